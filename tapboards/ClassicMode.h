// The slide tap board (mode code 5551).
#pragma once

#include "tapboards/TapBoard.h"

namespace engine {
class Scene;
}  // namespace engine

/// A tap board; it takes no arguments and reads the level from the game globals.
class ClassicMode final : public TapBoard {
public:
    /// A new scene holding, as its only child, a new board; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new board after its set-up, owned by the release pool; null when the set-up fails.
    static ClassicMode* create();

    ClassicMode();

    /// Appends this board's built-in level.
    void LevelDesign() override;
};
