// The language popup: one tile per language.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

/// The language popup.
class MultiLanguagePopup : public engine::Layer {
public:
    /// A new scene holding, as its only child, a new popup; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static MultiLanguagePopup* create();

    ~MultiLanguagePopup() override = default;
    bool init() override;
};
