// The level chooser's set-up.
#include "menus/LevelSelection.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* LevelSelection::createScene() { return sceneWith<LevelSelection>(); }

LevelSelection* LevelSelection::create() { return engine::make<LevelSelection>(); }

bool LevelSelection::init() { return engine::Layer::init(); }
