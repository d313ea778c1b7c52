// Moves on a swipe board through real touches: cells found by what they hold, drags onto cells,
// and waiting for the board to settle.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "board/BlockMotion.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {

class MoveTest : public BoardTest {
public:
    /// The first cell, from `from` on, whose block's type passes `test` and that is none of `except`;
    /// -1 when none.
    static int cellWhere(const SwipeBoard& board, const std::function<bool(int32_t)>& test,
                         const std::vector<int>& except = {}, int from = 0) {
        for (int k = from; k < GridWidth * GridWidth; ++k) {
            if (std::find(except.begin(), except.end(), k) != except.end()) continue;
            if (const Block* block = blockAt(board, k); block != nullptr && test(block->getBlockType())) return k;
        }
        return -1;
    }

    /// Picks up cell `from`'s block, drags it in `moves` steps to `to` and releases it there.
    void dragCell(const SwipeBoard& board, int from, engine::Vec2 to, int moves = 4) {
        drag(board.gridPositions[static_cast<std::size_t>(from)], to, moves);
    }
    void dropOnCell(const SwipeBoard& board, int from, int onto) {
        dragCell(board, from, board.gridPositions[static_cast<std::size_t>(onto)]);
    }

    /// Whether any block of the board runs an action, or a drag (on a tap board an armed slide) or a
    /// settling move is under way.
    template <class Board>
    static bool isBusy(const Board& board) {
        if (board.isPicking) return true;
        if constexpr (std::is_base_of_v<SwipeBoard, Board>)
            if (board.isMoving()) return true;
        for (const Block* block : blocksOf(board))
            if (isStillMoving(block)) return true;
        return false;
    }

    /// Steps frames until nothing on the board moves any more, at most `seconds`; answers whether it settled.
    template <class Board>
    bool settle(const Board& board, double seconds = 5.0) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && isBusy(board); ++frame) stepFrames(1);
        return !isBusy(board);
    }
};

}  // namespace boardtest
