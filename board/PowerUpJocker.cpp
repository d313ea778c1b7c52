// The power overlay's scene, set-up and operations.
#include "board/PowerUpJocker.h"

#include "engine/Scene.h"
#include "engine/Touch.h"
#include "shell/ScreenHelpers.h"

engine::Scene* PowerUpJocker::createScene() { return sceneWith<PowerUpJocker>(); }

PowerUpJocker* PowerUpJocker::create() { return engine::make<PowerUpJocker>(); }

bool PowerUpJocker::init() { return engine::Layer::init(); }

void PowerUpJocker::setGrid(const std::vector<Block*>&) {}

void PowerUpJocker::setGrid(const std::vector<Block*>&, const std::vector<int32_t>&) {}

void PowerUpJocker::selectedEffect(engine::ImageNode*) {}

bool PowerUpJocker::onTouchesBegan(const engine::Touch&) { return true; }

void PowerUpJocker::onTouchesMoved(const engine::Touch&) {}

void PowerUpJocker::onTouchesEnded(const engine::Touch&) {}

void PowerUpJocker::EnableTouch() {}

void PowerUpJocker::DisableTouch() {}

void PowerUpJocker::EnabledKeyBack() {}

void PowerUpJocker::DisableKeyBack() {}
