// The home screen, for now the least the splash hands over to: its set-up reports the screen and
// hides the host's cross-promotion popup and more-button, and switches input on.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

/// The home screen layer.
class MainScreen : public engine::Layer {
public:
    /// A new scene holding, as its only child, a new home screen whose set-up has run; owned by the
    /// release pool and not yet running (its actions and timers start when the engine enters it).
    static engine::Scene* createScene();
    /// A new home screen, owned by the release pool; null when its set-up fails.
    static MainScreen* create();

    ~MainScreen() override = default;
    /// Sends the analytics screen name, then hides the cross-promotion popup and the more-button;
    /// switches the engine's whole event dispatcher on.
    bool init() override;
};
