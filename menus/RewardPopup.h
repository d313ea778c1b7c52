// The daily-reward popup: a box to open for a prize.
#pragma once

#include "engine/Layer.h"

/// The daily-reward popup.
class RewardPopup : public engine::Layer {
public:
    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static RewardPopup* create();

    ~RewardPopup() override = default;
    bool init() override;
};
