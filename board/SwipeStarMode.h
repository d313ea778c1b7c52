// The "Liberty Mode" board (mode code 5554).
#pragma once

#include "board/SwipeBoard.h"

namespace engine {
class Scene;
}  // namespace engine

/// The "Liberty Mode" swipe board; it takes no arguments and reads the level from the game globals. It
/// differs from the other two by its profile: it loads its level before its HUD exists and has no target.
class SwipeStarMode final : public SwipeBoard {
public:
    /// A new scene holding, as its only child, a new board; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new board after its set-up, owned by the release pool; null when the set-up fails.
    static SwipeStarMode* create();

    SwipeStarMode();
};
