// The star tap board (mode code 5550): its rules, scene and factory.
#include "tapboards/StarMode.h"

#include "engine/Scene.h"
#include "levels/DesignLevel.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/ScreenHelpers.h"

namespace {

// Runs the shared tap board on its own table of rules; nothing else differs from TapBoard. A
// moveTarget of 0 means the HUD gets no target, and the finish marks the level completed and
// unlocks the next.
const TapBoardRules kRules{
    .screenName = AnalyticsScreen::StarMode,
    .hudZ = 100,
    .blockLayerZ = 0,
    .moveTarget = 0,
    .showsBest = false,
    .signs = SignPlacement::OnTheirBlocks,
    .labels = CellLabels::HiddenFromStart,
    .pictureTag = ROAD_SPRITE_TAG,
    .placesPickups = true,
    .sidewaysStartRaise = {20, 20, 10, 0, 0},
    .decisionLog = DecisionLog::Distances,
    .finish = FinishStore::NextLevel,
    .levelOverrides = {},
};

}  // namespace

engine::Scene* StarMode::createScene() { return sceneWith<StarMode>(); }

StarMode* StarMode::create() { return engine::make<StarMode>(); }

StarMode::StarMode() : TapBoard(kRules) {}

// Must fill the level lists here, since TapBoard::init builds the grid from them right afterwards.
void StarMode::LevelDesign() { appendBuiltInLevel(); }
