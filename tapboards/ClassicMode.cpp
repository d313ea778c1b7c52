// The slide tap board (mode code 5551): its rules, scene and factory.
#include "tapboards/ClassicMode.h"

#include "engine/Scene.h"
#include "levels/DesignLevel.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/ScreenHelpers.h"

namespace {

// Runs the shared tap board on one table of fixed rules: TapBoard builds the grid, slides, road
// walk and finish, and reads these values to choose between variants. A finish here stores the
// move count.
const TapBoardRules kRules{
    .screenName = AnalyticsScreen::ClassicMode,
    .hudZ = 0,
    .blockLayerZ = 1,
    .moveTarget = 10,
    .showsBest = true,
    .signs = SignPlacement::OnBlockLayer,
    .labels = CellLabels::HiddenByRetag,
    .pictureTag = ROAD_SPRITE_TAG,
    .placesPickups = false,
    .sidewaysStartRaise = {20, 20, 10, 0, 0},
    .decisionLog = DecisionLog::None,
    .finish = FinishStore::BestMoves,
    .levelOverrides = {},
};

}  // namespace

engine::Scene* ClassicMode::createScene() { return sceneWith<ClassicMode>(); }

ClassicMode* ClassicMode::create() { return engine::make<ClassicMode>(); }

ClassicMode::ClassicMode() : TapBoard(kRules) {}

// TapBoard::init calls this before it builds the grid, so the lists are filled in time.
void ClassicMode::LevelDesign() { appendBuiltInLevel(); }
