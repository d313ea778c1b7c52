// Run-time board classification.
#include "board/BoardKind.h"

#include "board/SwipeClassicMode.h"
#include "board/SwipeRotationMode.h"
#include "board/SwipeStarMode.h"
#include "tapboards/ClassicMode.h"
#include "tapboards/MoveMode.h"
#include "tapboards/RotationMode.h"
#include "tapboards/StarMode.h"

namespace {

template <class Board>
bool is(const engine::Node* node) {
    // A null node fails the cast and answers false. The cast also accepts classes derived from
    // Board, so the order of the tests would start to matter if one board class came to inherit
    // from another.
    return dynamic_cast<const Board*>(node) != nullptr;
}

}  // namespace

BoardKind boardKindOf(const engine::Node* node) {
    if (is<StarMode>(node)) return BoardKind::StarMode;
    if (is<SwipeStarMode>(node)) return BoardKind::SwipeStarMode;
    if (is<ClassicMode>(node)) return BoardKind::ClassicMode;
    if (is<SwipeClassicMode>(node)) return BoardKind::SwipeClassicMode;
    if (is<RotationMode>(node)) return BoardKind::RotationMode;
    if (is<SwipeRotationMode>(node)) return BoardKind::SwipeRotationMode;
    if (is<MoveMode>(node)) return BoardKind::MoveMode;
    return BoardKind::None;
}

BoardKind swipeBoardKindOf(const engine::Node* node) {
    if (is<SwipeStarMode>(node)) return BoardKind::SwipeStarMode;
    if (is<SwipeClassicMode>(node)) return BoardKind::SwipeClassicMode;
    if (is<SwipeRotationMode>(node)) return BoardKind::SwipeRotationMode;
    return BoardKind::None;
}

SwipeBoard* asSwipeBoard(engine::Node* node) {
    // The static cast is sound because a dynamic cast has just matched one of the concrete swipe
    // boards. It needs their full definitions, which the includes above supply. A null node is
    // classed as None and stays null.
    return swipeBoardKindOf(node) == BoardKind::None ? nullptr : static_cast<SwipeBoard*>(node);
}

TapBoard* asTapBoard(engine::Node* node) {
    switch (boardKindOf(node)) {
        case BoardKind::StarMode:
        case BoardKind::ClassicMode:
        case BoardKind::RotationMode:
        case BoardKind::MoveMode:
            return static_cast<TapBoard*>(node);
        // Takes in None as well as the three swipe kinds, which are not TapBoards and must not
        // reach the cast above.
        default:
            return nullptr;
    }
}
