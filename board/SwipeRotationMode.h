// The "Rotation Mode" board (mode code 5556).
#pragma once

#include "board/SwipeBoard.h"

namespace engine {
class Scene;
}  // namespace engine

/// The "Rotation Mode" swipe board; it takes no arguments and reads the level from the game globals. It
/// differs from the other two by its profile: its footprints carry a tag of their own and its turnable pieces a rotation symbol.
class SwipeRotationMode final : public SwipeBoard {
public:
    /// A new scene holding, as its only child, a new board; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new board after its set-up, owned by the release pool; null when the set-up fails.
    static SwipeRotationMode* create();

    SwipeRotationMode();

    /// Moves the block's pickup, if it has one, to where its current type carries it.
    void updateDiamondPosition(Block* block);
    /// Hides every block's rotation symbol.
    void HideRotationSign();

    /// Where the current drag began and where it is now, in board space.
    engine::Vec2 dragStart;
    engine::Vec2 dragCurrent;

protected:
    void blockPicked() override;
    void blockDragged() override;
    /// A tap on a straight or curve piece with its rotation symbol turns it a quarter turn.
    void releasedWithoutSwap() override;
    void roadCompleted() override;

private:
    /// The end of a turn: the type, picture, pickup and footprint follow, then a walk and a count.
    void turned(Block* block);
};
