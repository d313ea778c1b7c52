// The level chooser: the levels of the chosen mode and size.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

/// The level chooser.
class LevelSelection : public engine::Layer {
public:
    /// A new scene holding, as its only child, a new level chooser; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new level chooser after its set-up, owned by the release pool; null when the set-up fails.
    static LevelSelection* create();

    ~LevelSelection() override = default;
    bool init() override;
};
