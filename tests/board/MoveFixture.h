// Moves on a swipe board through real touches: cells found by what they hold, drags onto cells,
// waiting for the board to settle, and a board set one swap away from its solution.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "board/BlockMotion.h"
#include "board/RoadWalk.h"
#include "shell/BlockType.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {

inline bool isEndType(int32_t type) { return type >= SCREWED_B && type <= SCREWED_L; }
/// A straight or curve piece that a board lets the player move (and turn).
inline bool isRoadType(int32_t type) { return type >= HORIZONTAL_BLOCK && type <= CURVE_R_B; }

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

    /// Whether any block of the board runs an action, or a drag or a settling move is under way.
    static bool isBusy(const SwipeBoard& board) {
        if (board.isMoving() || board.isPicking) return true;
        for (const Block* block : blocksOf(board))
            if (isStillMoving(block)) return true;
        return false;
    }

    /// Steps frames until nothing on the board moves any more, at most `seconds`; answers whether it settled.
    bool settle(const SwipeBoard& board, double seconds = 5.0) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && isBusy(board); ++frame) stepFrames(1);
        return !isBusy(board);
    }

    /// Arranges the solution with one road cell's piece and one blank exchanged, so that dropping the
    /// piece back onto its cell joins the road; answers {the road cell, the cell now holding its piece}.
    static std::pair<int, int> arrangeOneSwapFromSolved(SwipeBoard& board) {
        std::vector<int32_t> types = board.solutionTypes;
        int roadCell = -1, blankCell = -1;
        for (int k = 0; k < static_cast<int>(types.size()); ++k) {
            if (roadCell < 0 && isRoadType(types[k])) roadCell = k;
            if (blankCell < 0 && types[k] == BLANK_BLOCK) blankCell = k;
        }
        EXPECT_GE(roadCell, 0);
        EXPECT_GE(blankCell, 0);
        if (roadCell < 0 || blankCell < 0) return {-1, -1};
        std::swap(types[static_cast<std::size_t>(roadCell)], types[static_cast<std::size_t>(blankCell)]);
        arrange(board, types);
        const RoadGrid model = RoadGrid::settled(GridWidth, types, board.sourceDestination[0], board.sourceDestination[1]);
        EXPECT_FALSE(walkRoad(model).reachesFinish) << "the arranged board is already joined";
        return {roadCell, blankCell};
    }
};

}  // namespace boardtest
