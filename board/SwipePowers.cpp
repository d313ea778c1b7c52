// The powers on a swipe board: the one board operation that applies a power, and the two block
// queries the power overlay is fed from.
#include "board/SwipeBoard.h"

#include "shell/Block.h"

std::vector<Block*> SwipeBoard::getPlainBlock() {
    // The overlay copies each block's tag, so the tags must name the cells the blocks stand on.
    RefreshTag();
    std::vector<Block*> plain;
    for (Block* block : blocksInTableOrder())
        if (block->getBlockType() == BLANK_BLOCK) plain.push_back(block);
    return plain;
}

std::vector<Block*> SwipeBoard::getAllBlock() { return blocksInTableOrder(); }
