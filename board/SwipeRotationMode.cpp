// The "Rotation Mode" board (mode code 5556): its profile, scene and factory.
#include "board/SwipeRotationMode.h"

#include <cmath>

#include "board/GameSetting.h"
#include "board/GridRules.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ImageNode.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "levels/DesignLevel.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/Block.h"
#include "shell/ScreenHelpers.h"

namespace {

// Lets a tap turn a road piece by a quarter, on top of the shared swipe board. The pick and drag
// hooks record two touch points, and the release hook compares them to tell a tap from a drag. A
// tap starts timed actions and marks the board as rotating; when they end, turned() applies the
// new type, walks the road again and counts the move.
const SwipeBoardProfile kProfile{
    .screenName = AnalyticsScreen::SwipeRotationMode,
    .setUpOrder = SetUpOrder::HudFirst,
    .swapRule = SwapRule::OnlyChanging,
    .handsTargetToHud = true,
    .footprintTag = FOOTPRINT_TAG,
    .rotationSigns = true,
    .missingPieceNotice = MissingPieceNotice::ByMagnifier,
    .carStart = CarStartRule::ByOpening,
    .pickupFrame = nullptr,
    .pickupScale = 1.0f,
    .countsAtDrop = false,
    .walkGates = GateReset::FromType,
    .logsWalkSteps = false,
    .driveTick = DriveTick::WhileCarActs,
    .footprintAfterLight = true,
    .footprintFadeIn = 0.2f,
    .exhaustEndsWithRoute = false,
    .exhaustAfterCarSound = false,
    .stopsExhaustAtFinish = false,
};

constexpr float kTapSlack = 20.0f;
constexpr int kTurningZ = 100;
constexpr float kTurnDuration = 0.4f;
// Half of kTurnDuration, so growing and shrinking back together last exactly as long as the turn.
constexpr float kTurnHalf = 0.2f;
constexpr float kTurnDegrees = 90.0f;
constexpr const char* kFootprintPrefix = "FootPrint_";

}  // namespace

engine::Scene* SwipeRotationMode::createScene() { return sceneWith<SwipeRotationMode>(); }

SwipeRotationMode* SwipeRotationMode::create() { return engine::make<SwipeRotationMode>(); }

SwipeRotationMode::SwipeRotationMode() : SwipeBoard(kProfile) {}

// The offset from the block's centre depends on the type, so call this after the type has changed.
void SwipeRotationMode::updateDiamondPosition(Block* block) {
    if (engine::Node* pickup = block->getChildByTag(PICKUP_TAG)) {
        const engine::Size size = block->getContentSize();
        pickup->setPosition(engine::Vec2{size.width * 0.5f, size.height * 0.5f} + pickupOffsetOf(block->getBlockType()));
    }
}

// Hidden symbols stay children of their blocks, so the release hook still finds them; its pathDone
// test is what stops turns on a finished road.
void SwipeRotationMode::HideRotationSign() {
    for (int i = 0; i < kMaxSide; ++i)
        for (int j = 0; j < kMaxSide; ++j)
            if (blocks[i][j] != nullptr)
                if (engine::Node* sign = blocks[i][j]->getChildByTag(ROTATION_SIGN_TAG)) sign->setVisible(false);
}

// Both points are set, so a release without any drag measures a distance of zero.
void SwipeRotationMode::blockPicked() {
    dragStart = touchPoint;
    dragCurrent = touchPoint;
}

void SwipeRotationMode::blockDragged() { dragCurrent = touchPoint; }

void SwipeRotationMode::releasedWithoutSwap() {
    Block* block = pickedBlock;
    const engine::Vec2 world = touchPointInWorld();
    // A turn once the road is complete would change nothing of it.
    if (block == nullptr || pathDone || !isTapped(block, world.x, world.y, false)) return;
    // Each axis is tested alone: a drag of (19, 19) still counts as a tap, one of (20, 0) does
    // not.
    if (std::abs(dragStart.x - dragCurrent.x) >= kTapSlack || std::abs(dragStart.y - dragCurrent.y) >= kTapSlack) return;
    if (!block->isRotateBlock() || block->getChildByTag(ROTATION_SIGN_TAG) == nullptr) return;
    block->setLocalZOrder(kTurningZ);
    block->runAction(engine::Sequence::create(engine::ScaleTo::create(kTurnHalf, 2 * boxScale),
                                              engine::ScaleTo::create(kTurnHalf, boxScale)));
    block->runAction(engine::RotateBy::create(kTurnDuration, kTurnDegrees));
    // Added after the rotation: the action manager steps a node's actions in the order they were
    // added, so the last rotation step does not overwrite the angle that turned() resets.
    block->runAction(engine::Sequence::create(engine::Delay::create(kTurnDuration),
                                              engine::Callback::create([this, block] { turned(block); })));
    // Any state but Idle makes isAnyBlockMoving() true, so a magnifier used during the turn is
    // given back.
    moveState = MoveState::Rotating;
    dragStart = {0, 0};
    dragCurrent = {0, 0};
}

void SwipeRotationMode::turned(Block* block) {
    moveState = MoveState::Idle;
    RefreshTag();
    // The picture set below already shows the turned road; keeping the 90 degrees would turn it
    // twice.
    block->setRotation(0);
    block->RotateBlock();
    const std::string picture = getResourceNameUsingType(block->getBlockType());
    if (auto* road = dynamic_cast<engine::ImageNode*>(block->getChildByTag(ROAD_SPRITE_TAG)))
        road->setSpriteFrame(picture);
    updateDiamondPosition(block);
    const std::string footprintFrame = kFootprintPrefix + picture;
    // Without a footprint frame for the new type, the footprint keeps its old picture.
    if (engine::Engine::get().spriteFrameCache().getSpriteFrameByName(footprintFrame) != nullptr)
        if (auto* footprint = dynamic_cast<engine::ImageNode*>(block->getChildByTag(FOOTPRINT_TAG)))
            footprint->setSpriteFrame(footprintFrame);
    // Walks before the count, because addMoves() is passed the pathDone this walk leaves.
    isLevelCompleted();
    hud->addMoves(pathDone);
}

void SwipeRotationMode::roadCompleted() { HideRotationSign(); }
