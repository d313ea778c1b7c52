// A headless game as start-up leaves it for the boards: the shell's fixture with the six atlases, a
// tall screen and theme 2; and a board opened as the level chooser opens one.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/GameSetting.h"
#include "board/RoadWalk.h"
#include "board/SwipeBoard.h"
#include "board/SwipeClassicMode.h"
#include "board/SwipeRotationMode.h"
#include "board/SwipeStarMode.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "shell/Block.h"
#include "shell/BlockType.h"
#include "shell/GameGlobals.h"
#include "tests/board/BlockTypes.h"
#include "tests/shell/ShellFixture.h"

namespace boardtest {

class BoardTest : public shelltest::ShellTest {
public:
    /// Seconds after which every board's pop-in has ended (7 x 7: 1 + 49 x 0.05 + 0.2).
    static constexpr double kPopInEnd = 4.0;

    void boot() override {
        shelltest::ShellTest::boot();
        for (int i = 1; i <= 6; ++i)
            engine().spriteFrameCache().addSpriteFramesWithFile("Marbelquist-" + std::to_string(i) + ".plist");
        isIphone5 = true;
        SelectedTheme = 2;
    }

    /// Sets the board globals as the choosers do.
    static void chooseLevel(int mode, int size, int level) {
        LevelMode = mode;
        GridWidth = size;
        GridHeight = size;
        CurrentLevel = level;
    }

    /// Runs (or replaces the running scene by) a new scene of the board and steps the frame that makes
    /// it the running scene; answers the board, null when the scene holds none.
    template <class Board>
    Board* openBoard() {
        engine::Scene* boardScene = Board::createScene();
        if (runningScene() == nullptr)
            engine().runScene(boardScene);
        else
            engine().replaceScene(boardScene);
        stepFrames(1);
        if (boardScene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<Board*>(boardScene->getChildren().front());
    }

    /// Opens the board and waits until its grid, signs and car have popped in.
    template <class Board>
    Board* openSettledBoard() {
        Board* board = openBoard<Board>();
        advanceSeconds(kPopInEnd);
        return board;
    }

    // The helpers below serve the swipe and the tap boards alike.

    /// The block that carries cell k's tag; null when none does.
    template <class Board>
    static Block* blockAt(const Board& board, int k) {
        return dynamic_cast<Block*>(board.blockLayer->getChildByTag(2373 + k));
    }

    /// The type of each cell's block, by tag; 0 where no block carries the cell's tag.
    template <class Board>
    static std::vector<int32_t> typesByCell(const Board& board) {
        std::vector<int32_t> types;
        for (int k = 0; k < GridWidth * GridWidth; ++k) {
            const Block* block = blockAt(board, k);
            types.push_back(block != nullptr ? block->getBlockType() : 0);
        }
        return types;
    }

    /// Moves the board's blocks at once so that cell k holds a block of `types`[k], then retags;
    /// `types` must rearrange what the board holds, with the end pieces where they stand.
    template <class Board>
    static void arrange(Board& board, const std::vector<int32_t>& types) {
        std::vector<Block*> free = blocksOf(board);
        for (std::size_t k = 0; k < types.size(); ++k) {
            auto it = std::find_if(free.begin(), free.end(), [&](Block* b) { return b->getBlockType() == types[k]; });
            ASSERT_NE(it, free.end()) << "no block of type " << types[k] << " left for cell " << k;
            (*it)->setPosition(board.gridPositions[k]);
            free.erase(it);
        }
        board.RefreshTag();
    }

    /// Every block on a cell centre, each cell's centre under one block, and each block tagged by its cell.
    template <class Board>
    static void expectSettled(const Board& board) {
        const std::vector<Block*> all = blocksOf(board);
        std::vector<int> holders(board.gridPositions.size(), 0);
        for (const Block* block : all) {
            const auto at = std::find(board.gridPositions.begin(), board.gridPositions.end(), block->getPosition());
            ASSERT_NE(at, board.gridPositions.end()) << "block tagged " << block->getTag() << " off its cell at "
                                                     << block->getPosition();
            const auto cell = static_cast<std::size_t>(at - board.gridPositions.begin());
            ++holders[cell];
            EXPECT_EQ(block->getTag(), 2373 + static_cast<int>(cell));
        }
        for (std::size_t k = 0; k < holders.size(); ++k) EXPECT_EQ(holders[k], 1) << "cell " << k;
    }

    /// Arranges the solution with cells `a` and `b` exchanged, a road that swapping them back
    /// joins (expected not joined yet).
    static void arrangeSolutionSwapped(SwipeBoard& board, int a, int b) {
        std::vector<int32_t> types = board.solutionTypes;
        std::swap(types[static_cast<std::size_t>(a)], types[static_cast<std::size_t>(b)]);
        arrange(board, types);
        const RoadGrid model = RoadGrid::settled(GridWidth, types, board.sourceDestination[0], board.sourceDestination[1]);
        EXPECT_FALSE(walkRoad(model).reachesFinish) << "the arranged board is already joined";
    }

    /// Arranges the solution with its first road cell's piece and its first blank exchanged, so that
    /// dropping the piece back onto its cell joins the road; answers {the road cell, the cell now
    /// holding its piece}, {-1, -1} (and a failure) when the solution lacks either.
    static std::pair<int, int> arrangeOneSwapFromSolved(SwipeBoard& board) {
        const std::vector<int32_t>& types = board.solutionTypes;
        int roadCell = -1, blankCell = -1;
        for (int k = 0; k < static_cast<int>(types.size()); ++k) {
            if (roadCell < 0 && isRoadType(types[k])) roadCell = k;
            if (blankCell < 0 && types[k] == BLANK_BLOCK) blankCell = k;
        }
        EXPECT_GE(roadCell, 0);
        EXPECT_GE(blankCell, 0);
        if (roadCell < 0 || blankCell < 0) return {-1, -1};
        arrangeSolutionSwapped(board, roadCell, blankCell);
        return {roadCell, blankCell};
    }

    /// The praise words on the board: one per completion.
    static int praiseWords(const SwipeBoard& board) {
        int words = 0;
        for (const engine::Node* child : board.getChildren())
            if (dynamic_cast<const engine::Label*>(child) != nullptr) ++words;
        return words;
    }

    /// Where cell `cell`'s grid point lies in world space, where a touch reaches it.
    template <class Board>
    static engine::Vec2 worldOfCell(const Board& board, int cell) {
        return board.blockLayer->convertToWorldSpace(board.gridPositions[static_cast<std::size_t>(cell)]);
    }
    /// Where a node of the block layer (a block, the car) stands in world space.
    template <class Board>
    static engine::Vec2 worldOfBlock(const Board& board, const engine::Node* node) {
        return board.blockLayer->convertToWorldSpace(node->getPosition());
    }

    /// A touch that begins at `from`, moves to `to` and stays down over the next frame, where a tap
    /// board decides its slide, then lifts; `settle` seconds after, for the slide to arrive.
    void slideTouch(engine::Vec2 from, engine::Vec2 to, double settle = 0.2) {
        touchBegan(from);
        touchMoved(to);
        stepFrames(1);
        touchEnded(to);
        advanceSeconds(settle);
    }
    /// A slide of cell k's block by (dx, dy) design units.
    template <class Board>
    void slideCell(const Board& board, int k, engine::Vec2 by, double settle = 0.2) {
        const engine::Vec2 from = worldOfBlock(board, blockAt(board, k));
        slideTouch(from, from + by, settle);
    }

    /// The blocks of the board in table order.
    template <class Board>
    static std::vector<Block*> blocksOf(const Board& board) {
        std::vector<Block*> all;
        for (int i = 0; i < GridWidth; ++i)
            for (int j = 0; j < GridWidth; ++j)
                if (board.blocks[i][j] != nullptr) all.push_back(board.blocks[i][j]);
        return all;
    }
};

/// One swipe board class, as table rows name it: its name, its mode code and how to open it.
struct SwipeBoardRow {
    std::string name;
    int mode;
    std::function<SwipeBoard*(BoardTest&)> open;
};

/// The three swipe boards, "Target Mode", "Rotation Mode" and "Liberty Mode".
inline std::vector<SwipeBoardRow> swipeBoardRows() {
    return {
        {"SwipeClassicMode", 5555, [](BoardTest& t) -> SwipeBoard* { return t.openBoard<SwipeClassicMode>(); }},
        {"SwipeRotationMode", 5556, [](BoardTest& t) -> SwipeBoard* { return t.openBoard<SwipeRotationMode>(); }},
        {"SwipeStarMode", 5554, [](BoardTest& t) -> SwipeBoard* { return t.openBoard<SwipeStarMode>(); }},
    };
}

}  // namespace boardtest
