// The "Target Mode" board (mode code 5555).
#pragma once

#include "board/SwipeBoard.h"

namespace engine {
class Scene;
}  // namespace engine

/// The "Target Mode" swipe board; it takes no arguments and reads the level from the game globals. It
/// differs from the other two by its profile: counts every swap of its shuffle and hands the count to the HUD as its target.
class SwipeClassicMode final : public SwipeBoard {
public:
    /// A new scene holding, as its only child, a new board; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new board after its set-up, owned by the release pool; null when the set-up fails.
    static SwipeClassicMode* create();

    SwipeClassicMode();
};
