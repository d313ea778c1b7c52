// The one place that tells the seven board classes apart by run-time type. The HUD, the power
// overlay and the level-end popups find the board they sit on here; no board class derives from
// another, so a board is never taken for one of its relatives.
#pragma once

namespace engine {
class Node;
}  // namespace engine
class SwipeBoard;
class TapBoard;

/// The seven board classes, and None for any other node.
enum class BoardKind {
    None,
    StarMode,
    SwipeStarMode,
    ClassicMode,
    SwipeClassicMode,
    RotationMode,
    SwipeRotationMode,
    MoveMode,
};

/// The class of `node` among the seven boards, tried in the order StarMode, SwipeStarMode,
/// ClassicMode, SwipeClassicMode, RotationMode, SwipeRotationMode, MoveMode; None for a null node
/// or any other class.
BoardKind boardKindOf(const engine::Node* node);
/// The class of `node` among the swipe boards, tried in the order SwipeStarMode, SwipeClassicMode,
/// SwipeRotationMode; None for a null node, a tap board or any other class.
BoardKind swipeBoardKindOf(const engine::Node* node);

/// `node` as a swipe board when swipeBoardKindOf finds one, else null.
SwipeBoard* asSwipeBoard(engine::Node* node);
/// `node` as a tap board when boardKindOf finds one of the four, else null.
TapBoard* asTapBoard(engine::Node* node);
