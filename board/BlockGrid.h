// A board's block layer as the road walk and the slide step see it: blocks looked up by cell tag,
// neighbours by an exact position test, and the walk run on the nodes. Written for any board that
// keeps its blocks in one layer tagged by cell (the swipe boards and the tap boards).
#pragma once

#include <cstdint>
#include <vector>

#include "board/RoadWalk.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}  // namespace engine
class Block;
class GameSetting;

/// How a walk resets the gates of every block before it starts.
enum class GateReset {
    FromType,  ///< each block's gates from its type (Block::ResetGate)
    AllOpen,   ///< all four gates open (Block::ResetAllGate)
};

/// A view of `blockLayer`, an n x n board whose block on cell k carries the tag CELL_TAG_BASE + k.
/// Holds no state of its own; the layer must outlive it.
class BlockGrid {
public:
    BlockGrid(engine::Node& blockLayer, int32_t side) : layer_(blockLayer), side_(side) {}

    /// Whether the node is a block of type EMPTY_BLOCK.
    static bool isBlockEmpty(const engine::Node* node);
    /// Closes the block's gate on `side` (its Close operation of that side).
    static void closeGate(Block& block, roadsearch::Side side);

    /// The layer's first child with the tag when it is a block; null otherwise.
    Block* blockWithTag(int32_t tag) const;
    /// The neighbour of `block` in a SWIPEDIRECTION: the block tagged one cell over, when it stands
    /// exactly in the same row (left, right) or column (up, down). Positions are resting positions,
    /// so a shaking block is on its cell. Null for no block, another row or column, or another value.
    Block* getSprite(const Block* block, int32_t direction) const;

    /// The road model of the layer as it stands: types by tag, links by getSprite.
    RoadGrid readRoad(const Block* start, const Block* finish) const;
    /// One walk on the nodes: resets the gates of `blocks` (in that order), walks the model read
    /// from the layer, and closes the gates the walk passed through as the road's marks (the start's
    /// four, then each step's two). Completion is the caller's.
    RoadWalk walk(const std::vector<Block*>& blocks, GateReset reset, const Block* start, const Block* finish,
                  RoadGrid* model = nullptr) const;

    /// The slide step: when the block tagged one cell over in `direction` is an empty block in the
    /// same row or column that does not move (it may be popping in), it jumps to `block`'s place at once, the pair is
    /// pushed onto `picked` and `holes`, `hud` (when given) refreshes its Undo, and the answer is
    /// where the empty block stood. Otherwise the answer is `block`'s own position.
    engine::Vec2 FindNeighbourUsingTag(Block* block, int32_t direction, std::vector<Block*>& holes,
                                       std::vector<Block*>& picked, GameSetting* hud) const;

private:
    /// The block tagged one cell over from `block` in `direction` and whether it stands in line.
    Block* inLine(const Block* block, int32_t direction) const;

    engine::Node& layer_;
    int32_t side_;
};
