// The pause popup over a paused board.
#pragma once

#include "engine/Layer.h"

/// The pause popup over a paused board.
class PausePopup : public engine::Layer {
public:
    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static PausePopup* create();

    ~PausePopup() override = default;
    bool init() override;
};
