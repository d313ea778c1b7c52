// The shortcut button panel the two choosers add to themselves.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

/// The shortcut button panel the two choosers add to themselves.
class ButtonPanel : public engine::Layer {
public:
    /// A new scene holding, as its only child, a new panel; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new panel after its set-up, owned by the release pool; null when the set-up fails.
    static ButtonPanel* create();

    ~ButtonPanel() override = default;
    bool init() override;
};
