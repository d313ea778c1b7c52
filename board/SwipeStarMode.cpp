// The "Liberty Mode" board's scene and set-up.
#include "board/SwipeStarMode.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* SwipeStarMode::createScene() { return sceneWith<SwipeStarMode>(); }

SwipeStarMode* SwipeStarMode::create() { return engine::make<SwipeStarMode>(); }

bool SwipeStarMode::init() { return SwipeBoard::init(); }
