// The level-layout holder layer.
#include "shell/GameConfig.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

// Leaves creation to the engine's helpers and set-up to Layer; InitDesign ignores both arguments,
// so the layout keeps its defaults.
engine::Scene* GameConfig::createScene() { return sceneWith<GameConfig>(); }

GameConfig* GameConfig::create() { return engine::make<GameConfig>(); }

GameConfig::~GameConfig() = default;

bool GameConfig::init() { return Layer::init(); }

void GameConfig::InitDesign(int /*width*/, int /*height*/) {}
