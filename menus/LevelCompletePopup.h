// The level-complete popup: moves, best, and Next, Restart and Level.
#pragma once

#include "engine/Layer.h"

/// The level-complete popup.
class LevelCompletePopup : public engine::Layer {
public:
    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static LevelCompletePopup* create();

    ~LevelCompletePopup() override = default;
    bool init() override;

    /// Shows the final move count and the best stored before this finish (0 when none), storing
    /// `moves` as the new best when it is the first or beats it.
    void setMoves(int moves, int best);
};
