// The size chooser's set-up.
#include "menus/GridSelection.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* GridSelection::createScene() { return sceneWith<GridSelection>(); }

GridSelection* GridSelection::create() { return engine::make<GridSelection>(); }

bool GridSelection::init() { return engine::Layer::init(); }
