// The rotation tap board (mode code 5553): its rules, scene and factory, and the tap that turns.
#include "tapboards/RotationMode.h"

#include <cmath>

#include "board/BlockMotion.h"
#include "board/GameSetting.h"
#include "board/GridRules.h"
#include "engine/ImageNode.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "levels/DesignLevel.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/Block.h"
#include "shell/ScreenHelpers.h"

namespace {

// The road picture's tag on this board, which the turn reads as well.
constexpr int32_t kRotationPictureTag = 5891;
// A lift within this of the touch's start, along both axes, is a tap.
constexpr float kTapSlack = 20.0f;

const TapBoardRules kRules{
    .screenName = AnalyticsScreen::RotationMode,
    .hudZ = 0,
    .blockLayerZ = 1,
    .moveTarget = 10,
    .showsBest = true,
    .signs = SignPlacement::OnBlockLayer,
    .labels = CellLabels::HiddenByRetag,
    .pictureTag = kRotationPictureTag,
    .placesPickups = true,
    .sidewaysStartRaise = {20, 20, 10, 0, 0},
    .decisionLog = DecisionLog::Undecided,
    .finish = FinishStore::BestMoves,
    .levelOverrides = {},
    .blank = BlankPicture::ObjectOnly,
    .rotationSigns = true,
    .fireScaleX = 0.5f,
};

}  // namespace

engine::Scene* RotationMode::createScene() { return sceneWith<RotationMode>(); }

RotationMode* RotationMode::create() { return engine::make<RotationMode>(); }

RotationMode::RotationMode() : TapBoard(kRules) {}

void RotationMode::LevelDesign() { appendBuiltInLevel(); }

void RotationMode::onTouchesEnded(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    Block* block = pickedBlock;
    const engine::Vec2 world = convertToWorldSpace(touchPoint);
    const bool tapped = std::fabs(dragStart.x - dragCurrent.x) < kTapSlack &&
                        std::fabs(dragStart.y - dragCurrent.y) < kTapSlack &&
                        dragStart != engine::Vec2{kDecided, kDecided};
    // Only this touch's own pick turns: an earlier pick is stale, and right after a turn its drag
    // points would pass for a tap. Once the road is done nothing turns, like nothing slides.
    if (block != nullptr && block == touchPick && !pathDone && !isStillMoving(block) && tapped &&
        isTapped(block, world.x, world.y, false) && block->isRotateBlock())
        turn(block);
    isPicking = false;
}

void RotationMode::turn(Block* block) {
    block->RotateBlock();
    if (auto* picture = dynamic_cast<engine::ImageNode*>(block->getChildByTag(kRotationPictureTag)))
        showPicture(*picture, getResourceNameUsingType(block->getBlockType()));
    dragStart = {0, 0};
    dragCurrent = {0, 0};
    isLevelCompleted();
    hud->addMoves(false);
}

void RotationMode::HideRotationSign() {
    for (auto& row : blocks)
        for (Block* block : row)
            if (block != nullptr)
                if (engine::Node* sign = block->getChildByTag(ROTATION_SIGN_TAG)) sign->setVisible(false);
}

void RotationMode::roadCompleted() { HideRotationSign(); }
