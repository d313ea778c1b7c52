// The first-level hint on the swipe boards: the next-piece search on the board's nodes, and the
// hand that shows the swap it found.
#include "board/BlockGrid.h"
#include "board/NextPiece.h"
#include "board/SwipeBoard.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ImageNode.h"
#include "engine/SettingsStore.h"
#include "engine/SystemServices.h"
#include "levels/RoadSearch.h"
#include "shell/Block.h"
#include "shell/GameGlobals.h"
#include "shell/SettingsKeys.h"

namespace {

constexpr float kHintDelay = 0.1f;
constexpr int kHintRepeats = 100;
constexpr int kHintSlide = 1;
constexpr float kHintPause = 0.2f;
constexpr float kHandShift = 50.0f;
constexpr engine::Vec2 kParked{10000, 10000};
constexpr float kPortraitWidth = 640.0f;
constexpr float kLandscapeWidth = 1136.0f;
constexpr const char* kNoHint = "Hint not Availabel";
constexpr const char* kNoHintTitle = "Information";

}  // namespace

void SwipeBoard::FirstTimeHint() {
    if (engine::Engine::get().settings().getBool(firstTimeHintKey(LevelMode, GridWidth))) return;
    isLevelCompleted();
    // A road this walk completed has no next piece; a second walk would find the same.
    if (pathDone || walkTags.empty()) return;
    const NextPiece next = searchNextPiece();
    switch (next.outcome) {
        case NextPieceOutcome::Found: {
            const BlockGrid grid(*blockLayer, GridWidth);
            const engine::Vec2 from = grid.blockWithTag(CELL_TAG_BASE + next.fillCell)->getPosition();
            const engine::Vec2 to = blocksInTableOrder()[next.candidate]->getPosition();
            OneWayHintAnimation(kHintDelay, from.x, from.y, to.x, to.y, kHintRepeats, kHintSlide);
            return;
        }
        case NextPieceOutcome::NoneOfType:
            if (profile.missingPieceNotice == MissingPieceNotice::ByHint) tellNoHint();
            return;
        case NextPieceOutcome::AllInRoad: isLevelCompleted(); return;
        case NextPieceOutcome::RoadComplete: return;
    }
}

void SwipeBoard::OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeats, int duration) {
    const engine::Size window = engine::Engine::get().getWindowSize();
    const float factor = window.width / (window.height >= window.width ? kPortraitWidth : kLandscapeWidth);
    const engine::Vec2 from{x1 + kHandShift * factor, y1};
    const engine::Vec2 to{x2 + kHandShift * factor, y2};
    hintHand->stopAllActions();
    hintHand->setPosition(from);
    // The fade-in sets only the opacity: the hand hidden at set-up shows after the first slide.
    hintHand->runAction(engine::Sequence::create(
        engine::Delay::create(delay), engine::FadeIn::create(0.0f),
        engine::Repeat::create(engine::Sequence::create(engine::MoveTo::create(static_cast<float>(duration), to),
                                                        engine::Hide::create(), engine::Place::create(from),
                                                        engine::Delay::create(kHintPause), engine::Show::create()),
                               static_cast<uint32_t>(repeats > 0 ? repeats : 0)),
        engine::Place::create(kParked)));
}

NextPiece SwipeBoard::searchNextPiece() {
    const BlockGrid grid(*blockLayer, GridWidth);
    NextPieceBoard model;
    model.road = grid.readRoad(startBlock, finishBlock);
    for (const int32_t tag : walkTags) model.walkCells.push_back(tag - CELL_TAG_BASE);
    model.solution = solutionTypes;
    for (const Block* block : blocksInTableOrder()) {
        model.tableCells.push_back(block->getTag() - CELL_TAG_BASE);
        model.tableTypes.push_back(block->getBlockType());
    }
    const NextPiece next = findNextPiece(model);
    if (next.outcome == NextPieceOutcome::RoadComplete || walkTags.empty()) return next;
    // With the start as the anchor, the pieces after it keep the gates the walk left them.
    if (next.anchorIndex > 0)
        for (std::size_t k = next.anchorIndex + 1; k < walkTags.size(); ++k)
            if (Block* block = grid.blockWithTag(walkTags[k])) block->ResetGate();
    // The start's one opening faces the walk's next entry, so a reset opens the gate the search took.
    if (Block* anchor = grid.blockWithTag(walkTags[next.anchorIndex])) {
        anchor->ResetGate();
        if (next.closedGate) BlockGrid::closeGate(*anchor, *next.closedGate);
    }
    return next;
}

void SwipeBoard::tellNoHint() {
    engine::Engine::get().system().showMessageBox(kNoHint, kNoHintTitle);
    isLevelCompleted();
}
