// The mode chooser's set-up.
#include "menus/ModeSelection.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* ModeSelection::createScene() { return sceneWith<ModeSelection>(); }

ModeSelection* ModeSelection::create() { return engine::make<ModeSelection>(); }

bool ModeSelection::init() { return engine::Layer::init(); }
