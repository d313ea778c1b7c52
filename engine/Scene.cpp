// The scene.
#include "engine/Scene.h"

#include "engine/Engine.h"

namespace engine {

// Makes pool-owned scenes that take the engine's window size when constructed.
Scene* Scene::create() { return make<Scene>(); }

Scene::Scene() {
    setAnchorIsPivotOnly(true);
    setContentSize(Engine::get().getWindowSize());
}

}  // namespace engine
