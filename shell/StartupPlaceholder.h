// The first scene until the splash screen exists: an empty screen that says what it stands for.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}

/// Stands in for the splash screen as start-up's first scene.
class SplashScreenPlaceholder : public engine::Layer {
public:
    /// A new scene holding a new placeholder, owned by the release pool.
    static engine::Scene* createScene();
    /// Writes one log line saying that the splash screen is not there yet.
    bool init() override;
};
