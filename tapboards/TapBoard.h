// What the four tap boards share: the HUD and the undo history the HUD reads and undoes. Only the
// four final board classes derive from it, and no run-time type test names it (see BoardKind.h).
#pragma once

#include <vector>

#include "engine/Layer.h"

class Block;
class GameSetting;

/// The shared body of ClassicMode, RotationMode, StarMode and MoveMode. Nodes are held as plain
/// pointers: every one belongs to the engine's node tree.
class TapBoard : public engine::Layer {
public:
    ~TapBoard() override = default;

    /// The layer's own set-up.
    bool init() override;

    /// Undoes the last slide; called by the HUD's Undo.
    void UndoCall();

    /// The board's HUD, a child of the board; null until the set-up makes it.
    GameSetting* hud = nullptr;
    /// The undo history, one entry each per slide: the empty-cell block slid into, the block that slid.
    std::vector<Block*> undoHoles;
    std::vector<Block*> undoPicked;

protected:
    TapBoard() = default;
};
