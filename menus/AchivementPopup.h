// The achievement list with its claims.
#pragma once

#include "engine/Layer.h"

/// The achievement list with its claims.
class AchivementPopup : public engine::Layer {
public:
    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static AchivementPopup* create();

    ~AchivementPopup() override = default;
    bool init() override;
};
