// The tap boards as a player opens them: the boards' fixture (with its slide touches) and cells in
// world space.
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
};

}  // namespace taptest
