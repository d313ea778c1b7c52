// The tap board's scene and set-up.
#include "tapboards/MoveMode.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* MoveMode::createScene() { return sceneWith<MoveMode>(); }

MoveMode* MoveMode::create() { return engine::make<MoveMode>(); }

bool MoveMode::init() { return TapBoard::init(); }
