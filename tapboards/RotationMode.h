// The rotation tap board (mode code 5553): the slide board whose road pieces also turn when tapped.
#pragma once

#include "tapboards/TapBoard.h"

namespace engine {
class Scene;
}  // namespace engine

/// A tap board; it takes no arguments and reads the level from the game globals.
class RotationMode final : public TapBoard {
public:
    /// A new scene holding, as its only child, a new board; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new board after its set-up, owned by the release pool; null when the set-up fails.
    static RotationMode* create();

    RotationMode();

    /// Appends this board's built-in level.
    void LevelDesign() override;
    /// Turns the block this touch picked a quarter turn, instantly and silently, when the finger
    /// lifts over it within 20 of where it went down, no slide was decided and the road is open;
    /// the turn walks the road and counts a move. Disarms in every case.
    void onTouchesEnded(const engine::Touch& touch) override;
    /// Hides the rotation sign of every block that has one.
    void HideRotationSign();

private:
    void roadCompleted() override;
    void turn(Block* block);
};
