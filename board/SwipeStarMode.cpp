// The "Liberty Mode" board (mode code 5554): its profile, scene and factory.
#include "board/SwipeStarMode.h"

#include "board/GridRules.h"
#include "engine/Scene.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/ScreenHelpers.h"

namespace {

// Sets up a swipe board purely through profile values that the shared SwipeBoard code branches on;
// no hook is overridden here. The per-frame tick waits until the road is done, and footprints need
// not wait for the road to light up. The exhaust puffs stop once the car has no action left, and
// the finish also stops the exhaust's particle system.
const SwipeBoardProfile kProfile{
    .screenName = AnalyticsScreen::SwipeStarMode,
    .setUpOrder = SetUpOrder::LevelFirst,
    .swapRule = SwapRule::OnlyChanging,
    .handsTargetToHud = false,
    .footprintTag = OVERLAY_TAG,
    .rotationSigns = false,
    .missingPieceNotice = MissingPieceNotice::ByHint,
    .carStart = CarStartRule::RaisedBoxCentre,
    .pickupFrame = "T2_LevelCompleted_Diamond_2.png",
    .pickupScale = 0.6f,
    .countsAtDrop = true,
    .walkGates = GateReset::AllOpen,
    .logsWalkSteps = true,
    .driveTick = DriveTick::OnceRoadDone,
    .footprintAfterLight = false,
    .footprintFadeIn = 0.3f,
    .exhaustEndsWithRoute = true,
    .exhaustAfterCarSound = true,
    .stopsExhaustAtFinish = true,
};

}  // namespace

engine::Scene* SwipeStarMode::createScene() { return sceneWith<SwipeStarMode>(); }

SwipeStarMode* SwipeStarMode::create() { return engine::make<SwipeStarMode>(); }

SwipeStarMode::SwipeStarMode() : SwipeBoard(kProfile) {}
