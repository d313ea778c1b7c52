// The move tap board with its self-driving car (mode code 5552).
#pragma once

#include "tapboards/TapBoard.h"

namespace engine {
class Scene;
}  // namespace engine

/// A tap board; it takes no arguments and reads the level from the game globals.
class MoveMode final : public TapBoard {
public:
    /// A new scene holding, as its only child, a new board; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new board after its set-up, owned by the release pool; null when the set-up fails.
    static MoveMode* create();

    MoveMode();

    /// Appends this board's built-in level.
    void LevelDesign() override;
};
