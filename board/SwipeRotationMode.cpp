// The "Rotation Mode" board (mode code 5556): its profile, scene and factory.
#include "board/SwipeRotationMode.h"

#include "board/GridRules.h"
#include "engine/Scene.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/Block.h"
#include "shell/ScreenHelpers.h"

namespace {

const SwipeBoardProfile kProfile{
    .screenName = AnalyticsScreen::SwipeRotationMode,
    .setUpOrder = SetUpOrder::HudFirst,
    .swapRule = SwapRule::OnlyChanging,
    .handsTargetToHud = true,
    .footprintTag = FOOTPRINT_TAG,
    .rotationSigns = true,
    .carStart = CarStartRule::ByOpening,
    .pickupFrame = nullptr,
    .pickupScale = 1.0f,
};

}  // namespace

engine::Scene* SwipeRotationMode::createScene() { return sceneWith<SwipeRotationMode>(); }

SwipeRotationMode* SwipeRotationMode::create() { return engine::make<SwipeRotationMode>(); }

SwipeRotationMode::SwipeRotationMode() : SwipeBoard(kProfile) {}

void SwipeRotationMode::updateDiamondPosition(Block* block) {
    if (engine::Node* pickup = block->getChildByTag(PICKUP_TAG)) {
        const engine::Size size = block->getContentSize();
        pickup->setPosition(engine::Vec2{size.width * 0.5f, size.height * 0.5f} + pickupOffsetOf(block->getBlockType()));
    }
}

void SwipeRotationMode::HideRotationSign() {
    for (int i = 0; i < kMaxSide; ++i)
        for (int j = 0; j < kMaxSide; ++j)
            if (blocks[i][j] != nullptr)
                if (engine::Node* sign = blocks[i][j]->getChildByTag(ROTATION_SIGN_TAG)) sign->setVisible(false);
}
