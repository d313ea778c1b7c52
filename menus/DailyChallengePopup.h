// The daily-challenge popup: today's three sizes and their claims.
#pragma once

#include "engine/Layer.h"

/// The daily-challenge popup.
class DailyChallengePopup : public engine::Layer {
public:
    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static DailyChallengePopup* create();

    ~DailyChallengePopup() override = default;
    bool init() override;
};
