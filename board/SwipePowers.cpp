// The powers on a swipe board: the one board operation that applies a power, and the two block
// queries the power overlay is fed from.
#include "board/BlockGrid.h"
#include "board/BlockMotion.h"
#include "board/GridRules.h"
#include "board/NextPiece.h"
#include "board/PowerRefund.h"
#include "board/SwipeBoard.h"
#include "engine/Actions.h"
#include "engine/ImageNode.h"
#include "engine/TouchListener.h"
#include "levels/DesignLevel.h"
#include "levels/RoadSearch.h"
#include "shell/Block.h"
#include "shell/GameGlobals.h"
#include "shell/PowerType.h"

namespace {

constexpr float kMagnifierMove = 0.3f;
constexpr float kMagnifierRate = 0.5f;

engine::TimedAction* magnifierMove(engine::Vec2 to) {
    return engine::Eased::createOut(kMagnifierRate, engine::MoveTo::create(kMagnifierMove, to));
}

}  // namespace

void SwipeBoard::PowerAction(int32_t power, int32_t cellTag, int32_t blockType) {
    switch (power) {
        case POWER_JOCKER:
        case POWER_DESTROYER: {
            Block* block = BlockGrid(*blockLayer, GridWidth).blockWithTag(cellTag);
            if (block == nullptr) return;
            // The overlay chose a blank by its tag; a swap that landed since may have handed that
            // tag to a road piece, which must stay as it is.
            if (block->getBlockType() != BLANK_BLOCK) {
                givePowerBack(power, hud);
                return;
            }
            if (power == POWER_DESTROYER) {
                block->setVisible(false);
                block->setBlockType(EMPTY_BLOCK);
                SelectedPower = POWER_NONE;
                return;
            }
            if (auto* picture = dynamic_cast<engine::ImageNode*>(block->getChildByTag(ROAD_SPRITE_TAG)))
                picture->setSpriteFrame(getResourceNameUsingType(blockType));
            block->setBlockType(blockType);
            isLevelCompleted();
            SelectedPower = POWER_NONE;
            return;
        }
        case POWER_MAGNIFIER: magnify(); return;
        case POWER_XRAY:
            SelectedPower = POWER_XRAY;
            isLevelCompleted();
            return;
        default: return;
    }
}

void SwipeBoard::magnify() {
    SelectedPower = POWER_MAGNIFIER;
    // It moves its two blocks from where they stand, so a block still moving would end off its cell.
    if (isAnyBlockMoving()) {
        givePowerBack(POWER_MAGNIFIER, hud);
        return;
    }
    isLevelCompleted();
    if (pathDone || walkTags.empty()) return;
    const NextPiece next = searchNextPiece();
    switch (next.outcome) {
        case NextPieceOutcome::Found: break;
        case NextPieceOutcome::NoneOfType:
            if (profile.missingPieceNotice == MissingPieceNotice::ByMagnifier) tellNoHint();
            return;
        case NextPieceOutcome::AllInRoad: isLevelCompleted(); return;
        case NextPieceOutcome::RoadComplete: return;
    }
    Block* filler = BlockGrid(*blockLayer, GridWidth).blockWithTag(CELL_TAG_BASE + next.fillCell);
    Block* chosen = blocksInTableOrder()[next.candidate];
    const engine::Vec2 fillAt = filler->getPosition();
    const engine::Vec2 chosenAt = chosen->getPosition();
    // No touch and no pick-up until the walk after the move.
    const bool touchWasOn = touchListener->isEnabled();
    touchListener->setEnabled(false);
    moveState = MoveState::Swapping;
    // Started first, so the filler has landed when the chosen block's callback retags.
    filler->runAction(magnifierMove(chosenAt));
    chosen->runAction(engine::Sequence::create(magnifierMove(fillAt), engine::Callback::create([this, touchWasOn] {
                                                   moveState = MoveState::Idle;
                                                   if (touchWasOn) touchListener->setEnabled(true);
                                                   RefreshTag();
                                                   isLevelCompleted();
                                               })));
}

bool SwipeBoard::isAnyBlockMoving() const {
    if (moveState != MoveState::Idle) return true;
    for (const Block* block : blocksInTableOrder())
        if (isStillMoving(block)) return true;
    return false;
}

std::vector<Block*> SwipeBoard::getPlainBlock() {
    // The overlay copies each block's tag, so the tags must name the cells the blocks stand on.
    RefreshTag();
    std::vector<Block*> plain;
    for (Block* block : blocksInTableOrder())
        if (block->getBlockType() == BLANK_BLOCK) plain.push_back(block);
    return plain;
}

std::vector<Block*> SwipeBoard::getAllBlock() { return blocksInTableOrder(); }
