// The tap boards as a player opens them: the boards' fixture, and touches in board space with the
// frames the slide decision needs.
#pragma once

#include "tapboards/ClassicMode.h"
#include "tests/board/BoardFixture.h"

namespace taptest {

class TapBoardTest : public boardtest::BoardTest {
public:
    /// Opens ClassicMode on `size` x `size` level `level` and waits out its pop-in.
    ClassicMode* openClassic(int size, int level) {
        chooseLevel(5551, size, level);
        return openSettledBoard<ClassicMode>();
    }

    /// The centre of cell k's block in world space (the board and its layer rest at the origin).
    static engine::Vec2 centreOf(const TapBoard& board, int k) {
        const Block* block = blockAt(board, k);
        return block->getParent()->convertToWorldSpace(block->getPosition());
    }

    /// A touch that begins at `from`, moves to `to` and stays down over the next frame's decision,
    /// then lifts; `settle` seconds after, for the slide to arrive.
    void slideTouch(engine::Vec2 from, engine::Vec2 to, double settle = 0.2) {
        touchBegan(from);
        touchMoved(to);
        stepFrames(1);
        touchEnded(to);
        advanceSeconds(settle);
    }

    /// A slide of cell k's block by (dx, dy) design units.
    void slideCell(const TapBoard& board, int k, engine::Vec2 by) {
        const engine::Vec2 from = centreOf(board, k);
        slideTouch(from, from + by);
    }
};

}  // namespace taptest
