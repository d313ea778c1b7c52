// The power shop.
#pragma once

#include "engine/Layer.h"

/// The power shop.
class BoosterPopup : public engine::Layer {
public:
    /// A new shop after its set-up, owned by the release pool; null when the set-up fails.
    static BoosterPopup* create();

    ~BoosterPopup() override = default;
    bool init() override;
};
