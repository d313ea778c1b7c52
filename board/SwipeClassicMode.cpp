// The "Target Mode" board's scene and set-up.
#include "board/SwipeClassicMode.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* SwipeClassicMode::createScene() { return sceneWith<SwipeClassicMode>(); }

SwipeClassicMode* SwipeClassicMode::create() { return engine::make<SwipeClassicMode>(); }

bool SwipeClassicMode::init() { return SwipeBoard::init(); }
