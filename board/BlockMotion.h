// The one "still moving" rule for a board's blocks, and where a block counts as standing while it
// shakes. Every board, power and tap board asks these rather than reading actions or positions.
#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
class TimedAction;
}  // namespace engine

/// The action tag of a block's pop-in (addPoppingBlock). A pop-in only scales its block, so a shake
/// may run beside it.
inline constexpr int kPopInActionTag = 0x5AE5;

/// Whether the block runs any timed action (a swap, a slide, a turn, a pop-in, a shake). Nothing
/// acts on such a block: it is not picked, is no drop or slide target, is not moved by a power, and
/// an undo that would move it waits.
bool isStillMoving(const engine::Node* block);

/// Whether the block runs a timed action other than a pop-in alone. A pop-in only scales its block
/// and changes no place, so an empty cell that only pops in is still a slide target.
bool isMovingBesidesPopIn(const engine::Node* block);

/// Where the block counts as standing: while it shakes, the cell its shake ends on; otherwise its
/// position. The road walk compares these, so a shaking piece still joins its neighbours.
engine::Vec2 restingPositionOf(const engine::Node* block);

/// Runs `shake` (relative moves) on the block as a CellShake that ends exactly where the block
/// rests now. A block that moves otherwise (a swap, a slide, a turn) is left alone and the shake
/// is dropped; a block still popping in shakes. Answers whether it runs.
bool shakeOnCell(engine::Node* block, engine::TimedAction* shake);
