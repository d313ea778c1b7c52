// The level-failed popup of a board whose move limit ran out.
#pragma once

#include "engine/Layer.h"

/// The level-failed popup of a board whose move limit ran out.
class LevelFailedPopup : public engine::Layer {
public:
    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static LevelFailedPopup* create();

    ~LevelFailedPopup() override = default;
    bool init() override;

    /// Shows the move limit reached and the move count; stores nothing.
    void setMoves(int moves, int target);
};
