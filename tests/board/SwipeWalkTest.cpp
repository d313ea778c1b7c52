// The road walk on the swipe boards' nodes: it agrees with the walk over the model after random
// swaps, leaves the road's gates closed, and completes the road once per board.
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "board/RoadWalk.h"
#include "board/SwipeClassicMode.h"
#include "board/SwipeRotationMode.h"
#include "board/SwipeStarMode.h"
#include "engine/EngineLog.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "levels/DesignLevel.h"
#include "board/GridRules.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

class SwipeWalkTest : public BoardTest {};

// A block's tag is 2373 plus its cell, so cell 4 becomes 2377. The order of the cells is kept, so
// comparing two lists also compares the order in which the walk stepped.
std::vector<int32_t> tagsOf(const std::vector<int32_t>& cells) {
    std::vector<int32_t> tags;
    for (const int32_t cell : cells) tags.push_back(2373 + cell);
    return tags;
}

// Works only while the types from SCREWED_B to SCREWED_L, both included, are numbered without
// others between them.
bool isEnd(int32_t type) { return type >= SCREWED_B && type <= SCREWED_L; }

/// The gate of `block` that faces its neighbour `other`, both on cells of an n x n board.
bool gateTowardOpen(const Block& block, const Block& other, int n) {
    // The side follows from the difference of the cell numbers: on a 3 x 3 board, from cell 4,
    // cell 3 is left, 5 is right, 1 is above and 7 is below. The last return takes whatever is
    // left over, so callers must pass true neighbours, as consecutive cells of a road are.
    const int from = block.getTag() - 2373;
    const int to = other.getTag() - 2373;
    if (to == from - 1) return block.isOpenLeftGate();
    if (to == from + 1) return block.isOpenRightGate();
    if (to == from - n) return block.isOpenTopGate();
    return block.isOpenBottomGate();
}

TEST_F(SwipeWalkTest, TheBoardsWalkAgreesWithTheModelsAfterRandomSwapsAndClosesTheRoadsGates) {
    // The fixed seed gives the same swaps on every run. One generator serves all boards, so a new
    // row or size changes the swaps of the boards after it.
    std::mt19937 chance(1303);
    int joined = 0;  // walks that passed at least two pieces
    int completed = 0;
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        for (const int size : {3, 5, 7}) {
            SCOPED_TRACE(row.name + " " + std::to_string(size));
            boot();
            chooseLevel(row.mode, size, 4);
            SwipeBoard* board = row.open(*this);
            ASSERT_NE(board, nullptr);
            const int cells = size * size;
            // From the solved board, so that the roads walked are long ones and some reach the finish.
            arrange(*board, board->solutionTypes);
            for (int swap = 0; swap < 60; ++swap) {
                // Solves the board again at swaps 0, 6, 12 and so on, so at most six swaps pile up
                // and the roads do not crumble into stubs.
                if (swap % 6 == 0) arrange(*board, board->solutionTypes);
                // Both picks may be the same cell; the swap then changes nothing and the walk is
                // still compared.
                const int a = static_cast<int>(chance() % cells);
                const int b = static_cast<int>(chance() % cells);
                Block* first = blockAt(*board, a);
                Block* second = blockAt(*board, b);
                // The start and the finish must stay put, because the model below takes their
                // places from sourceDestination, which this swap does not touch.
                if (isEnd(first->getBlockType()) || isEnd(second->getBlockType())) continue;
                const engine::Vec2 at = first->getPosition();
                first->setPosition(second->getPosition());
                second->setPosition(at);
                // The swap only exchanged positions. The tags have to follow before the walk,
                // since both the expected lists and the cells are told by tag.
                board->RefreshTag();
                // Called for its effects, not its result: it fills pathTags and walkTags and
                // closes the gates that are checked below.
                board->isLevelCompleted();

                const RoadGrid model = RoadGrid::settled(size, typesByCell(*board), board->sourceDestination[0],
                                                         board->sourceDestination[1]);
                const RoadWalk walk = walkRoad(model);
                ASSERT_EQ(board->pathTags, tagsOf(walk.pathCells(model))) << "swap " << swap;
                ASSERT_EQ(board->walkTags, tagsOf(walk.walkCells(model))) << "swap " << swap;
                // Checked one way only: the board is reused from swap to swap, so pathDone may
                // already be set by an earlier arrangement.
                if (walk.reachesFinish) {
                    EXPECT_TRUE(board->pathDone);
                }
                completed += walk.reachesFinish ? 1 : 0;
                if (walk.roadCells.empty()) continue;
                // The first road cell is the start, so three cells mean a start and two pieces.
                joined += walk.roadCells.size() >= 3 ? 1 : 0;
                const Block* start = board->startBlock;
                EXPECT_FALSE(start->isOpenLeftGate() || start->isOpenRightGate() || start->isOpenTopGate() ||
                             start->isOpenBottomGate());
                // Both sides of each crossed edge must be shut. The last piece's way out is not
                // checked, as no road cell follows it.
                for (std::size_t i = 1; i < walk.roadCells.size(); ++i) {
                    const Block* previous = blockAt(*board, walk.roadCells[i - 1]);
                    const Block* piece = blockAt(*board, walk.roadCells[i]);
                    EXPECT_FALSE(gateTowardOpen(*piece, *previous, size)) << "entry of " << piece->getTag();
                    EXPECT_FALSE(gateTowardOpen(*previous, *piece, size)) << "exit of " << previous->getTag();
                }
            }
        }
    }
    // Without these totals the test could pass on roads too short to exercise the gate checks.
    EXPECT_GT(joined, 100);
    EXPECT_GT(completed, 0);
}

TEST_F(SwipeWalkTest, ASolvedBoardCompletesItsRoadOnceAndALaterWalkOnlyRefillsTheLists) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        boot();
        chooseLevel(row.mode, 4, 7);
        SwipeBoard* board = row.open(*this);
        ASSERT_NE(board, nullptr);
        advanceSeconds(kPopInEnd);
        // Fills the undo lists and moves the hand, so that the emptying and the parking checked
        // below are visible changes and not the state the board had anyway.
        board->undoTargets.push_back(blockAt(*board, 0));
        board->undoPicked.push_back(blockAt(*board, 1));
        board->hintHand->setPosition(300, 300);
        const std::size_t logBefore = engineLog().size();

        arrange(*board, board->solutionTypes);
        board->isLevelCompleted();

        ASSERT_TRUE(board->pathDone);
        ASSERT_FALSE(board->pathTags.empty());
        EXPECT_EQ(board->pathTags, board->walkTags);
        EXPECT_EQ(board->pathTags.front(), board->startBlock->getTag());
        EXPECT_EQ(board->pathTags.back(), board->finishBlock->getTag());
        EXPECT_TRUE(board->undoTargets.empty());
        EXPECT_TRUE(board->undoPicked.empty());
        EXPECT_EQ(board->hud->undoButton->getColour(), (engine::Colour3B{166, 166, 166}));
        EXPECT_EQ(board->hintHand->getPosition(), engine::Vec2(10000, 10000));
        EXPECT_TRUE(board->carFire->isVisible());
        EXPECT_EQ(board->hud->handHint->getPosition(), board->car->getPosition());
        // Counts the labels among the board's direct children. It is a lambda because the count is
        // taken again after the later walks.
        const auto praiseWords = [board] {
            return std::count_if(board->getChildren().begin(), board->getChildren().end(),
                                 [](const engine::Node* n) { return dynamic_cast<const engine::Label*>(n) != nullptr; });
        };
        EXPECT_EQ(praiseWords(), 1);
        EXPECT_EQ(board->car->getNumberOfRunningActions(), 1u);
        // The car pulses: up to the scale plus 0.05 in 0.2 s, back in 0.1 s.
        advanceSeconds(0.2);
        EXPECT_NEAR(board->car->getScale(), board->boxScale + 0.05f, 1e-4);
        advanceSeconds(0.1);
        EXPECT_NEAR(board->car->getScale(), board->boxScale, 1e-4);
        if (row.mode == 5556) {
            for (const Block* block : blocksOf(*board)) {
                if (const engine::Node* sign = block->getChildByTag(ROTATION_SIGN_TAG)) {
                    EXPECT_FALSE(sign->isVisible());
                }
            }
        }

        // The Star board logs each piece it steps onto; the others log nothing of the walk.
        std::vector<std::string> passing;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        for (std::size_t i = logBefore; i < engineLog().size(); ++i)
            if (engineLog()[i].rfind("Passing Sp:: ", 0) == 0) passing.push_back(engineLog()[i]);
        std::vector<std::string> expected;
        // Start and finish are left out: a path of start, a, b, finish expects lines for a and b.
        // In the other modes the list stays empty, so a single such line fails the test.
        if (row.mode == 5554)
            for (std::size_t i = 1; i + 1 < board->pathTags.size(); ++i)
                expected.push_back("Passing Sp:: " + std::to_string(board->pathTags[i]));
        EXPECT_EQ(passing, expected);

        // Two more walks must rebuild the same lists without appending to them, and must not
        // repeat the completion: the hand stays at 300, 300, and there is still one label and one
        // action on the car.
        const std::vector<int32_t> path = board->pathTags;
        board->hintHand->setPosition(300, 300);
        board->isLevelCompleted();
        board->isLevelCompleted();
        EXPECT_EQ(board->pathTags, path);
        EXPECT_EQ(board->walkTags, path);
        EXPECT_EQ(board->hintHand->getPosition(), engine::Vec2(300, 300));
        EXPECT_EQ(praiseWords(), 1);
        EXPECT_EQ(board->car->getNumberOfRunningActions(), 1u);
    }
}

TEST_F(SwipeWalkTest, ABoardWithoutItsLevelWalksNowhere) {
    // Opening must still give a board, and its walk must end with empty lists and the flag unset.
    chooseLevel(5555, 3, 400);
    SwipeBoard* board = openBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    board->isLevelCompleted();
    EXPECT_TRUE(board->pathTags.empty());
    EXPECT_TRUE(board->walkTags.empty());
    EXPECT_FALSE(board->pathDone);
}

}  // namespace
}  // namespace boardtest
