// The settings popup: settings, support and community pages.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

/// The settings popup.
class SettingPopup : public engine::Layer {
public:
    /// A new scene holding, as its only child, a new popup; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static SettingPopup* create();

    ~SettingPopup() override = default;
    bool init() override;
};
