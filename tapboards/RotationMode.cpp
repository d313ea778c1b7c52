// The rotation tap board (mode code 5553): its rules, scene and factory.
#include "tapboards/RotationMode.h"

#include "engine/Scene.h"
#include "levels/DesignLevel.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/ScreenHelpers.h"

namespace {

// The road picture's tag on this board, which the turn reads as well.
constexpr int32_t kRotationPictureTag = 5891;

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
};

}  // namespace

engine::Scene* RotationMode::createScene() { return sceneWith<RotationMode>(); }

RotationMode* RotationMode::create() { return engine::make<RotationMode>(); }

RotationMode::RotationMode() : TapBoard(kRules) {}

void RotationMode::LevelDesign() { appendBuiltInLevel(); }
