// The panel's set-up.
#include "menus/ButtonPanel.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* ButtonPanel::createScene() { return sceneWith<ButtonPanel>(); }

ButtonPanel* ButtonPanel::create() { return engine::make<ButtonPanel>(); }

bool ButtonPanel::init() { return engine::Layer::init(); }
