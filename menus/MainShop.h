// The diamond shop.
#pragma once

#include "engine/Layer.h"

/// The diamond shop.
class MainShop : public engine::Layer {
public:
    /// A new shop after its set-up, owned by the release pool; null when the set-up fails.
    static MainShop* create();

    ~MainShop() override = default;
    bool init() override;
};
