// What the three swipe boards share: the state the HUD, the power overlay and the level-end popups
// reach, and the board operations they call. Only the three final board classes derive from it, and
// no run-time type test names it (see BoardKind.h).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class ImageNode;
class Touch;
}  // namespace engine
class Block;
class GameSetting;

/// The shared body of SwipeClassicMode, SwipeRotationMode and SwipeStarMode. Nodes are held as plain
/// pointers: every one belongs to the engine's node tree.
class SwipeBoard : public engine::Layer {
public:
    ~SwipeBoard() override = default;

    /// The layer's own set-up.
    bool init() override;

    /// Claims the touch unless the road is complete.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    /// Undoes the last swap at once; called by the HUD's Undo.
    void UndoCall();
    /// One whole road walk from the start piece; completes the road when it reaches the finish.
    void isLevelCompleted();
    /// The first-level hint's hand gesture.
    void FirstTimeHint();
    /// Stops the hint hand and parks it off-screen at (10000, 10000).
    void HideHint();
    /// Applies one power: `cellTag` is the chosen block's tag (2373 + cell) for the Joker and the
    /// Destroyer, else 0; `blockType` is the Joker's new type, else 0.
    void PowerAction(int32_t power, int32_t cellTag, int32_t blockType);
    /// Retags every block by its cell, then the blank blocks in table order.
    std::vector<Block*> getPlainBlock();
    /// Every block of the grid in table order, without retagging.
    std::vector<Block*> getAllBlock();
    /// The finish, run once as the car route's last step.
    void UnUsedBlockRemove();

    /// The board's HUD, a child of the board; null until the set-up makes it.
    GameSetting* hud = nullptr;
    /// The road joins the start piece to the finish piece.
    bool pathDone = false;
    /// The solved board, one block type code per cell.
    std::vector<int32_t> solutionTypes;
    /// The undo history, one entry each per swap: the block dropped on, the block picked up.
    std::vector<engine::ImageNode*> undoTargets;
    std::vector<engine::ImageNode*> undoPicked;

protected:
    SwipeBoard() = default;
};
