// The tap board's scene and set-up.
#include "tapboards/StarMode.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* StarMode::createScene() { return sceneWith<StarMode>(); }

StarMode* StarMode::create() { return engine::make<StarMode>(); }

bool StarMode::init() { return TapBoard::init(); }
