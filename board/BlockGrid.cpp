// The block layer's view for the road walk and the slide step.
#include "board/BlockGrid.h"

#include "board/BlockMotion.h"
#include "board/GameSetting.h"
#include "engine/Node.h"
#include "shell/Block.h"
#include "shell/SwipeDirection.h"

namespace {

using roadsearch::Side;

// readRoad tests links in this order, and walk closes the start's gates in it: left, right, top,
// bottom.
constexpr Side kSides[] = {Side::Left, Side::Right, Side::Top, Side::Bottom};

// Bottom leaves the switch to share the final return, so a value outside the four sides also
// yields SWIPE_DOWN.
constexpr int32_t directionOf(Side side) {
    switch (side) {
        case Side::Left: return SWIPE_LEFT;
        case Side::Right: return SWIPE_RIGHT;
        case Side::Top: return SWIPE_UP;
        case Side::Bottom: break;
    }
    return SWIPE_DOWN;
}

/// The side of cell `to` seen from its neighbour `from`.
Side sideBetween(int32_t from, int32_t to, int32_t side) {
    // Cells run row by row from the top, so a difference of one is sideways and a difference of
    // `side` is a row. On a board 4 wide, seen from cell 5, cell 4 is Left, 6 is Right, 1 is Top
    // and 9 is Bottom. Cells that do not touch also come out as Bottom, so pass only consecutive
    // cells of a road.
    if (to == from - 1) return Side::Left;
    if (to == from + 1) return Side::Right;
    return to == from - side ? Side::Top : Side::Bottom;
}

}  // namespace

bool BlockGrid::isBlockEmpty(const engine::Node* node) {
    // The cast yields null for a null node and for a node that is no Block, so both answer false.
    const auto* block = dynamic_cast<const Block*>(node);
    return block != nullptr && block->getBlockType() == EMPTY_BLOCK;
}

void BlockGrid::closeGate(Block& block, Side side) {
    switch (side) {
        case Side::Left: block.CloseLetfGate(); return;
        case Side::Right: block.CloseRightGate(); return;
        case Side::Top: block.CloseTopGate(); return;
        case Side::Bottom: block.CloseBottomGate(); return;
    }
}

Block* BlockGrid::blockWithTag(int32_t tag) const { return dynamic_cast<Block*>(layer_.getChildByTag(tag)); }

Block* BlockGrid::inLine(const Block* block, int32_t direction) const {
    const auto side = roadsearch::sideOf(direction);
    // `side` must hold a value before the switch below dereferences it, and the null test must
    // come before getTag.
    if (block == nullptr || !side || direction < SWIPE_LEFT || direction > SWIPE_DOWN) return nullptr;
    const int32_t tag = block->getTag();
    int32_t neighbourTag = 0;
    // Tags alone cannot see the board's edge. On a 4 x 4 board, right of cell 3 is the tag of cell
    // 4, a real block at the start of the next row; only the position test below turns it down.
    switch (*side) {
        case Side::Left: neighbourTag = tag - 1; break;
        case Side::Right: neighbourTag = tag + 1; break;
        case Side::Top: neighbourTag = tag - side_; break;
        case Side::Bottom: neighbourTag = tag + side_; break;
    }
    Block* neighbour = blockWithTag(neighbourTag);
    if (neighbour == nullptr) return nullptr;
    // Exact comparisons on purpose: they keep a tag one off from reaching into the next row.
    const engine::Vec2 at = restingPositionOf(block);
    // Only a shake is looked through here. A block in a slide or swap is compared where it stands
    // at this moment, so it links to a neighbour only while their row or column matches exactly.
    const engine::Vec2 there = restingPositionOf(neighbour);
    const bool horizontal = *side == Side::Left || *side == Side::Right;
    return (horizontal ? there.y == at.y : there.x == at.x) ? neighbour : nullptr;
}

Block* BlockGrid::getSprite(const Block* block, int32_t direction) const { return inLine(block, direction); }

RoadGrid BlockGrid::readRoad(const Block* start, const Block* finish) const {
    RoadGrid grid;
    grid.side = side_;
    const int32_t cells = side_ * side_;
    grid.types.assign(static_cast<std::size_t>(cells), RoadGrid::kNoBlock);
    grid.links.assign(static_cast<std::size_t>(cells), 0);
    for (int32_t k = 0; k < cells; ++k) {
        const Block* block = blockWithTag(CELL_TAG_BASE + k);
        // A cell without a block keeps kNoBlock and no links from the fills above.
        if (block == nullptr) continue;
        grid.types[k] = block->getBlockType();
        // Each block asks about its own four sides, so a touching pair is tested twice, once from
        // each end. The index test runs first and spares the layer lookup at the board's edge.
        for (Side side : kSides)
            if (grid.neighbourOf(k, side) >= 0 && getSprite(block, directionOf(side)) != nullptr) grid.setLinked(k, side);
    }
    // A null end, or one whose tag lies outside the board, becomes -1. With side 4 the accepted
    // tags are CELL_TAG_BASE to CELL_TAG_BASE + 15.
    const auto cellOf = [cells](const Block* end) {
        const int32_t cell = end != nullptr ? end->getTag() - CELL_TAG_BASE : -1;
        return cell >= 0 && cell < cells ? cell : -1;
    };
    grid.startCell = cellOf(start);
    grid.finishCell = cellOf(finish);
    return grid;
}

RoadWalk BlockGrid::walk(const std::vector<Block*>& blocks, GateReset reset, const Block* start, const Block* finish,
                         RoadGrid* model) const {
    // readRoad looks at types and positions, not at gates, so the gates are output here. The reset
    // must still come before the closing below, or it would wipe the new marks. A block on the
    // layer that is not in `blocks` keeps its old gates.
    for (Block* block : blocks) {
        if (reset == GateReset::FromType)
            block->ResetGate();
        else
            block->ResetAllGate();
    }
    const RoadGrid grid = readRoad(start, finish);
    RoadWalk found = walkRoad(grid);
    if (!found.roadCells.empty()) {
        // This dereference and those in the loop rely on walkRoad naming only cells where readRoad
        // found a block.
        Block* first = blockWithTag(CELL_TAG_BASE + found.roadCells[0]);
        for (Side side : kSides) closeGate(*first, side);
        for (std::size_t i = 1; i < found.roadCells.size(); ++i) {
            const int32_t from = found.roadCells[i - 1];
            const int32_t to = found.roadCells[i];
            const Side toward = sideBetween(from, to, side_);
            // The start already has all four gates closed, hence i > 1. For the road 5, 6, 10 on a
            // board 4 wide, the first step goes Right and closes only the gate where 6 is entered;
            // the second goes Bottom and closes the bottom of 6 and the facing gate of 10.
            if (i > 1) closeGate(*blockWithTag(CELL_TAG_BASE + from), toward);
            closeGate(*blockWithTag(CELL_TAG_BASE + to), roadsearch::opposite(toward));
        }
    }
    if (model != nullptr) *model = grid;
    return found;
}

engine::Vec2 BlockGrid::FindNeighbourUsingTag(Block* block, int32_t direction, std::vector<Block*>& holes,
                                              std::vector<Block*>& picked, GameSetting* hud) const {
    Block* hole = inLine(block, direction);
    // Refusing answers the block's own position, so `block` must not be null. A caller can tell
    // that nothing happened because the answer equals where the block stands.
    if (hole == nullptr || !isBlockEmpty(hole) || isMovingBesidesPopIn(hole)) return block->getPosition();
    // Read before the hole jumps, or the answer would be the block's own place. With the block at
    // (100, 50) and the hole at (150, 50), the hole goes to (100, 50) and the answer is (150, 50).
    // The block is not moved here and no tag changes; both are left to the caller.
    const engine::Vec2 target = hole->getPosition();
    hole->setPosition(block->getPosition());
    // Both lists grow together, so the same index names a pair as long as they had equal length
    // before.
    picked.push_back(block);
    holes.push_back(hole);
    if (hud != nullptr) hud->RefreshUndoButton();
    return target;
}
