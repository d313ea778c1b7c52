// The stand-in first scene.
#include "shell/StartupPlaceholder.h"

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Scene.h"

// Puts one layer that draws nothing into a new scene; the layer's init writes a single log line,
// and does so only after the base set-up succeeds.
engine::Scene* SplashScreenPlaceholder::createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::make<SplashScreenPlaceholder>());
    return scene;
}

bool SplashScreenPlaceholder::init() {
    if (!Layer::init()) return false;
    engine::Engine::get().log().write("start-up: the splash screen is not built yet; this empty scene stands in for it");
    return true;
}
