// The "Target Mode" board (mode code 5555): its profile, scene and factory.
#include "board/SwipeClassicMode.h"

#include "board/GridRules.h"
#include "engine/Scene.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/ScreenHelpers.h"

namespace {

// Sets the choices by which the shared board body plays this mode. The shuffle's count goes to the
// HUD as its target during the level load, so HudFirst matters: the HUD already exists by then.
// Initialisers must keep the struct's field order, and a field left out would silently become
// zero, false or null.
const SwipeBoardProfile kProfile{
    .screenName = AnalyticsScreen::SwipeClassicMode,
    .setUpOrder = SetUpOrder::HudFirst,
    .swapRule = SwapRule::CountEvery,
    .handsTargetToHud = true,
    .footprintTag = OVERLAY_TAG,
    .rotationSigns = false,
    .missingPieceNotice = MissingPieceNotice::ByHint,
    .carStart = CarStartRule::ByOpening,
    .pickupFrame = nullptr,
    .pickupScale = 1.0f,
    .countsAtDrop = false,
    .walkGates = GateReset::FromType,
    .logsWalkSteps = false,
    .driveTick = DriveTick::WhileCarActs,
    .footprintAfterLight = false,
    .footprintFadeIn = 0.2f,
    .exhaustEndsWithRoute = false,
    .exhaustAfterCarSound = false,
    .stopsExhaustAtFinish = false,
};

}  // namespace

engine::Scene* SwipeClassicMode::createScene() { return sceneWith<SwipeClassicMode>(); }

SwipeClassicMode* SwipeClassicMode::create() { return engine::make<SwipeClassicMode>(); }

// The base stores a reference, not a copy, so the profile must outlive the board; its namespace
// scope ensures that.
SwipeClassicMode::SwipeClassicMode() : SwipeBoard(kProfile) {}
