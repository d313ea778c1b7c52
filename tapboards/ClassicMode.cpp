// The tap board's scene and set-up.
#include "tapboards/ClassicMode.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* ClassicMode::createScene() { return sceneWith<ClassicMode>(); }

ClassicMode* ClassicMode::create() { return engine::make<ClassicMode>(); }

bool ClassicMode::init() { return TapBoard::init(); }
