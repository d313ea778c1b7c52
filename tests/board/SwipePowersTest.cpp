// The powers on the swipe boards: the overlay's block queries, the Joker, the Magnifier and the
// Destroyer, each on the board as the HUD leaves it after spending.
#include <vector>

#include "board/SwipeClassicMode.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

class SwipePowersTest : public BoardTest {};

TEST_F(SwipePowersTest, ThePlainBlocksAreTheBlanksRetaggedByTheirCellsAndAllBlocksAreTheTable) {
    chooseLevel(5555, 4, 3);
    SwipeBoard* board = openSettledBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    // Two blocks swapped by hand and not yet retagged: the query retags before it answers.
    Block* first = board->blocks[0][0];
    Block* second = board->blocks[3][3];
    const engine::Vec2 at = first->getPosition();
    first->setPosition(second->getPosition());
    second->setPosition(at);

    const std::vector<Block*> plain = board->getPlainBlock();
    expectSettled(*board);
    std::vector<Block*> blanks;
    for (Block* block : blocksOf(*board))
        if (block->getBlockType() == BLANK_BLOCK) blanks.push_back(block);
    ASSERT_FALSE(blanks.empty());
    EXPECT_EQ(plain, blanks);
    EXPECT_EQ(board->getAllBlock(), blocksOf(*board));

    for (Block* block : blanks) block->setBlockType(HORIZONTAL_BLOCK);
    EXPECT_TRUE(board->getPlainBlock().empty());
}

}  // namespace
}  // namespace boardtest
