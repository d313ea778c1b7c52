// The size chooser: one row per board size of the chosen mode.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

/// The size chooser.
class GridSelection : public engine::Layer {
public:
    /// A new scene holding, as its only child, a new size chooser; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new size chooser after its set-up, owned by the release pool; null when the set-up fails.
    static GridSelection* create();

    ~GridSelection() override = default;
    bool init() override;
};
