// The level generator: a tool scene that builds a board of road blocks, lays a random road from a
// start end piece to a finish end piece and prints each new level to the engine's log in the
// catalogue's source form, then replaces itself by a fresh generator. No screen of the game opens it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/KeyListener.h"
#include "engine/Layer.h"
#include "levels/RoadSearch.h"
#include "shell/Block.h"

namespace engine {
class Scene;
class Touch;
class TouchListener;
}  // namespace engine

/// The tag of a block's road picture.
inline constexpr int32_t ROAD_SPRITE_TAG = 789789;

/// One generator per scene. Only CurrentLevel and VectorPath outlive it; every restart builds the
/// board, the end cells and the counters anew. The search of RoadSearch runs 1.0 s after the set-up,
/// in one go; the board shows its outcome from the next frame on.
class DesignLevel : public engine::Layer, public RoadSearch<Block> {
public:
    /// A new scene holding a new generator, owned by the release pool. When no generator can be
    /// built (a board size without cell positions), the scene stays empty.
    static engine::Scene* createScene();
    /// A new generator after its set-up, owned by the release pool; null when the set-up fails.
    static DesignLevel* create();

    DesignLevel() = default;
    ~DesignLevel() override = default;

    /// Does nothing; the set-up never switches the tick on.
    void update(float dt) override;
    /// Lays out the board of GridWidth x GridHeight cells and starts the search 1.0 s later; false
    /// when the layer's set-up fails, the size has no cell positions (square, 3 to 7 cells a side)
    /// or the block frame is missing.
    bool init() override;
    /// Does nothing.
    virtual void onKeyReleased(engine::KeyCode key);
    /// Keeps the location; a touch in the bottom-right corner (x > 500, y < 100) restarts the
    /// generator through a 0.2 s fade and is not claimed; any other touch is claimed.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Keep the location; nothing else.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    /// Chooses the end cells (0, 3 or 6; 2, 5 or 8) and their end pieces, and fills the type pool.
    void GridDesign();
    /// Builds the board of blocks with their road pictures and number labels, tags them, sets the
    /// pieces' gates and starts the search 1.0 s later.
    void InitAllPossibleBlock();
    /// The end pieces whose opening faces into a 3 x 3 board from `cell`, freshly shuffled; empty
    /// for a cell outside 0 to 8.
    std::vector<int32_t> getPossibleBlockAtIndex(int32_t cell);
    /// The picture of a type in theme 1; "Theme_1_Path_0.png" for other themes and unknown types.
    static std::string getResourceNameUsingType(int32_t type);
    /// Gives the block at each cell position its cell tag, the z-order k + 1 and the label "k".
    void RefreshTag();
    /// The first block of the board whose position equals `point` exactly; null when none.
    Block* getSpriteAtPosition(engine::Vec2 point) const;
    /// Swaps the positions and the tags of two blocks, shows each block's type picture as the
    /// block's own image and gives each the z-order of its new cell index.
    void ExchangeBlock(Block* a, Block* b);

    void EnabledKeyBack();
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();

    /// The cell centres of a square board of 3 to 7 cells a side, row by row from the top; empty
    /// for any other size.
    static std::vector<engine::Vec2> cellPositionsOfSize(int32_t width, int32_t height);

    const std::vector<engine::Vec2>& getCellPositions() const { return cellPositions; }
    /// Start cell, finish cell.
    const std::vector<int32_t>& getEndCells() const { return endCells; }
    /// The start's end piece, the finish's end piece.
    const std::vector<int32_t>& getEndPieceTypes() const { return endPieceTypes; }
    const std::vector<int32_t>& getTypePool() const { return typePool; }
    engine::Vec2 getTouchPoint() const { return touchPoint; }
    const engine::KeyListener* getKeyListener() const { return keyListener; }
    const engine::TouchListener* getTouchListener() const { return touchListener; }

protected:
    Block* cellWithTag(int32_t tag) const override;
    void showRoadPicture(Block* block, int32_t type) override;
    void restartNow() override;
    void restartLater() override;
    void dropPendingRestarts() override;

private:
    /// Replaces the running scene by a new generator through the 0.2 s fade.
    static void restartWithFade();

    // Registered with the event dispatcher, which retains them.
    engine::KeyListener* keyListener = nullptr;
    engine::TouchListener* touchListener = nullptr;
    engine::Vec2 touchPoint;
    std::vector<int32_t> roadTypes;
    std::vector<int32_t> endPieceTypes;
    std::vector<engine::Vec2> cellPositions;
    std::vector<int32_t> typePool;
    std::vector<int32_t> endCells;
};
