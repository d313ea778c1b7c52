// The move tap board with its self-driving car (mode code 5552): its rules, scene and factory.
#include "tapboards/MoveMode.h"

#include "engine/Scene.h"
#include "levels/DesignLevel.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/ScreenHelpers.h"

namespace {

const TapBoardRules kRules{
    .screenName = AnalyticsScreen::MoveMode,
    .hudZ = 100,
    .blockLayerZ = 0,
    .moveTarget = 0,
    .showsBest = false,
    .signs = SignPlacement::OnTheirBlocks,
    .labels = CellLabels::HiddenFromStart,
    .pictureTag = ROAD_SPRITE_TAG,
    .placesPickups = false,
    .sidewaysStartRaise = {20, 20, 10, 0, 0},
    .decisionLog = DecisionLog::None,
    .finish = FinishStore::NextLevel,
    .levelOverrides = {},
};

}  // namespace

engine::Scene* MoveMode::createScene() { return sceneWith<MoveMode>(); }

MoveMode* MoveMode::create() { return engine::make<MoveMode>(); }

MoveMode::MoveMode() : TapBoard(kRules) {}

void MoveMode::LevelDesign() { appendBuiltInLevel(); }
