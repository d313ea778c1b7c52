// The popup telling the player there are not diamonds enough.
#pragma once

#include "engine/Layer.h"

/// The popup telling the player there are not diamonds enough.
class InsufficientDiamondPopup : public engine::Layer {
public:
    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static InsufficientDiamondPopup* create();

    ~InsufficientDiamondPopup() override = default;
    bool init() override;
};
