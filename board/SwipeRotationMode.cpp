// The "Rotation Mode" board's scene and set-up.
#include "board/SwipeRotationMode.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* SwipeRotationMode::createScene() { return sceneWith<SwipeRotationMode>(); }

SwipeRotationMode* SwipeRotationMode::create() { return engine::make<SwipeRotationMode>(); }

bool SwipeRotationMode::init() { return SwipeBoard::init(); }
