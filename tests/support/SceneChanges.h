// How tests name the scenes that became the running scene, with the screen each leads to.
#pragma once

#include <string>

#include "engine/Scene.h"
#include "engine/SceneTransition.h"

namespace mqtest {

/// One scene that became the running scene.
struct SceneChangeRecord {
    /// "TransitionRoundFade > ModeSelection" for a transition to a scene holding a ModeSelection,
    /// "ModeSelection" for such a scene itself.
    std::string what;
    /// Virtual seconds since the engine started.
    double at = 0.0;
};

/// The readable class name of the scene's first child; "empty scene" when it has none.
inline std::string screenOf(const engine::Scene* scene) {
    return scene->getChildren().empty() ? std::string("empty scene") : scene->getChildren().front()->getClassName();
}

/// The scene as SceneChangeRecord::what names it.
inline std::string describeScene(const engine::Scene& scene) {
    if (const auto* transition = dynamic_cast<const engine::SceneTransition*>(&scene))
        return transition->getClassName() + " > " + screenOf(transition->getIncomingScene());
    return screenOf(&scene);
}

}  // namespace mqtest
