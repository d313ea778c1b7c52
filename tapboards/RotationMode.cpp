// The tap board's scene and set-up.
#include "tapboards/RotationMode.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* RotationMode::createScene() { return sceneWith<RotationMode>(); }

RotationMode* RotationMode::create() { return engine::make<RotationMode>(); }

bool RotationMode::init() { return TapBoard::init(); }
