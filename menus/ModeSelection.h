// The mode chooser: one box per mode, opening the size chooser or a tap board.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

/// The mode chooser.
class ModeSelection : public engine::Layer {
public:
    /// A new scene holding, as its only child, a new mode chooser; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new mode chooser after its set-up, owned by the release pool; null when the set-up fails.
    static ModeSelection* create();

    ~ModeSelection() override = default;
    bool init() override;
};
