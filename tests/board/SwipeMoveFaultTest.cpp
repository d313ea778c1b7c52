// The moves' lifecycle under overlapping input: nothing is picked while a move settles, nothing is
// dropped onto a moving block, a shaking piece still joins the road and ends on its cell, an undo
// waits for its blocks, the road completes once; and a seeded storm of touches leaves every block on
// one cell.
#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Touch.h"
#include "tests/board/MoveFixture.h"

namespace boardtest {
namespace {

// Most cases start one drop away from a complete road, so a single move shows whether the walk
// after it runs and what it finds.
class SwipeMoveFaultTest : public MoveTest {
protected:
    /// Opens the board settled, with no limit in reach, one swap away from its solution.
    SwipeBoard* openOneSwapFromSolved(const SwipeBoardRow& row, int size, int level, int& roadCell, int& pieceCell) {
        // A null return leaves both cells as the caller set them, hence the callers' -1 and their
        // checks before use. On success, dropping the block of pieceCell onto roadCell completes
        // the road.
        boot();
        chooseLevel(row.mode, size, level);
        SwipeBoard* board = row.open(*this);
        if (board == nullptr) return nullptr;
        advanceSeconds(kPopInEnd);
        board->hud->moveLimit = 1000;
        std::tie(roadCell, pieceCell) = arrangeOneSwapFromSolved(*board);
        return board;
    }
};

TEST_F(SwipeMoveFaultTest, WhileASwapSettlesATouchPicksNothingSoTheRoadItJoinsIsWalkedWhole) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        int roadCell = -1, pieceCell = -1;
        SwipeBoard* board = openOneSwapFromSolved(row, 4, 10, roadCell, pieceCell);
        ASSERT_NE(board, nullptr);
        ASSERT_GE(roadCell, 0);
        // The swap is still under way 0.1 s after this drop and has settled by 0.25 s. The touches
        // in between try to pull a piece out of the road just before it is walked.
        dropOnCell(*board, pieceCell, roadCell);
        advanceSeconds(0.1);
        // A piece of the road the swap joins, and the swap's own moving target: both stay put.
        const int other = cellWhere(*board, isRoadType, {roadCell, pieceCell});
        ASSERT_GE(other, 0);
        // The direct calls show that the touch is accepted (true) although nothing is picked.
        // After completion the same call returns false, as
        // TheRoadCompletesOnceAndLaterWalksOrTouchesStartNothingAgain checks.
        EXPECT_TRUE(board->onTouchesBegan(engine::Touch(0, board->gridPositions[other])));
        EXPECT_FALSE(board->isPicking);
        ASSERT_FALSE(board->undoTargets.empty());
        EXPECT_TRUE(board->onTouchesBegan(engine::Touch(0, board->undoTargets.back()->getPosition())));
        EXPECT_FALSE(board->isPicking);
        // The same press now goes through the fixture's touch helpers and is dragged 200 up. Had
        // the piece been picked, it would have left its cell and the walk below could miss it.
        touchBegan(board->gridPositions[other]);
        touchMoved(board->gridPositions[other] + engine::Vec2{0, 200});
        EXPECT_EQ(blockAt(*board, other)->getPosition(), board->gridPositions[other]);
        advanceSeconds(0.15);  // the swap's walk runs with the finger still down
        touchEnded(board->gridPositions[other] + engine::Vec2{0, 200});
        EXPECT_TRUE(board->pathDone);
        // One move is the swap alone; the refused press and its late release add none.
        EXPECT_EQ(board->hud->getMoves(), 1);
        ASSERT_TRUE(settle(*board));
        expectSettled(*board);
    }

    // The same while a turn settles.
    chooseLevel(5556, 4, 14);
    SwipeBoard* board = openSettledBoard<SwipeRotationMode>();
    ASSERT_NE(board, nullptr);
    const int piece = cellWhere(*board, isRoadType);
    tap(board->gridPositions[piece]);
    ASSERT_EQ(board->moveState, SwipeBoard::MoveState::Rotating);
    advanceSeconds(0.2);
    const int other = cellWhere(*board, isRoadType, {piece});
    // The turn is still running, so this drag must find nothing to pick. The empty undoPicked
    // shows that no swap was recorded, and the single move counted below is the turn.
    dropOnCell(*board, other, cellWhere(*board, isBlankType));
    EXPECT_FALSE(board->isPicking);
    EXPECT_TRUE(board->undoPicked.empty());
    ASSERT_TRUE(settle(*board));
    EXPECT_EQ(board->hud->getMoves(), 1);
    expectSettled(*board);
}

TEST_F(SwipeMoveFaultTest, APieceInTheCarsRefusalShakeIsNoTargetAndTakesTheSameDropOnceStill) {
    chooseLevel(5555, 5, 12);
    SwipeBoard* board = openSettledBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    const int blank = cellWhere(*board, isBlankType);
    const int piece = cellWhere(*board, isRoadType);
    Block* pieceBlock = blockAt(*board, piece);
    // Tapping the car while the road is open makes the road pieces shake, and they are still
    // shaking 0.7 s later.
    tap(board->car->getPosition());
    advanceSeconds(0.7);
    ASSERT_TRUE(isStillMoving(pieceBlock));
    dropOnCell(*board, blank, piece);
    // isMoving tells of a move in progress, not of a shake: it is false here although pieceBlock
    // is still in motion. A drop must therefore look at the target block itself as well.
    EXPECT_FALSE(board->isMoving());
    EXPECT_TRUE(board->undoPicked.empty());
    // The refused block is already back on its own cell, before any more time is advanced, and the
    // refusal costs no move.
    EXPECT_EQ(blockAt(*board, blank)->getPosition(), board->gridPositions[blank]);
    ASSERT_TRUE(settle(*board));
    EXPECT_EQ(pieceBlock->getPosition(), board->gridPositions[piece]);
    EXPECT_EQ(board->hud->getMoves(), 0);
    expectSettled(*board);

    // The identical drop now succeeds, which shows that the shake was the only reason for the
    // refusal.
    dropOnCell(*board, blank, piece);
    ASSERT_TRUE(settle(*board));
    EXPECT_EQ(blockAt(*board, blank), pieceBlock);
    EXPECT_EQ(board->hud->getMoves(), 1);
    expectSettled(*board);
}

TEST_F(SwipeMoveFaultTest, AShakingEndOrRoadPieceStillJoinsTheRoad) {
    enum class Shaking { Start, Finish, RoadPieces };
    const std::vector<std::pair<const char*, Shaking>> rows = {
        {"start after a snap-back onto it", Shaking::Start},
        {"finish after a snap-back onto it", Shaking::Finish},
        {"road pieces in the car's refusal", Shaking::RoadPieces}};
    // A sideways shake parts a piece only from its neighbours above and below: the end pieces
    // shaken here open up or down.
    const auto opensUpOrDown = [](int32_t type) { return type == SCREWED_B || type == SCREWED_T; };
    for (const auto& [name, shaking] : rows) {
        SCOPED_TRACE(name);
        int roadCell = -1, pieceCell = -1;
        SwipeBoard* board = nullptr;
        // Index 0 of sourceDestination is the start cell and 1 the finish cell. The road-pieces
        // row gets 1 too but does not use it.
        const int endIndex = shaking == Shaking::Start ? 0 : 1;
        // Looks for the first level whose end piece opens up or down. The road-pieces row takes
        // level 2 at once, and if no level up to 40 fits, the assertion on the end's type below
        // fails.
        for (int level = 2; level <= 40; ++level) {
            board = openOneSwapFromSolved(swipeBoardRows()[0], 5, level, roadCell, pieceCell);
            ASSERT_NE(board, nullptr);
            if (shaking == Shaking::RoadPieces ||
                opensUpOrDown(blockAt(*board, board->sourceDestination[endIndex])->getBlockType()))
                break;
        }
        ASSERT_GE(roadCell, 0);
        // The cell the last drop starts from. It changes to the spare cell when the joining piece
        // is first moved there.
        int from = pieceCell;
        std::vector<Block*> watched;
        if (shaking == Shaking::RoadPieces) {
            // The piece that will join the road is mid-swap when the car is tapped, so it alone
            // escapes the shake; it is dropped home once it has stopped and the others shake.
            const int spare = cellWhere(*board, isBlankType, {roadCell});
            dropOnCell(*board, pieceCell, spare);
            advanceSeconds(0.05);
            tap(board->car->getPosition());
            advanceSeconds(0.75);
            from = spare;
            // Tags follow the cells: the block on cell c carries 2373 + c. The moved piece now has
            // the tag of the spare cell and is left out, as it does not shake.
            for (Block* block : blocksOf(*board))
                if (isRoadType(block->getBlockType()) && block->getTag() != 2373 + from) watched.push_back(block);
        } else {
            const int end = board->sourceDestination[endIndex];
            ASSERT_TRUE(opensUpOrDown(blockAt(*board, end)->getBlockType()));
            watched.push_back(blockAt(*board, end));
            // Dropping a blank onto an end piece is refused and sets that piece shaking. The blank
            // at roadCell is left out of the search, so the gap in the road stays as it is.
            dropOnCell(*board, cellWhere(*board, isBlankType, {roadCell}), end);
            advanceSeconds(0.35);
        }
        // The shakes are still running, yet no move is, so the board must accept the next drop.
        ASSERT_FALSE(board->isMoving());
        dropOnCell(*board, from, roadCell);
        ASSERT_TRUE(board->isMoving());
        // Step to the frame the swap's walk runs in; the watched pieces are off their cells then.
        while (board->isMoving()) stepFrames(1);
        // An x off the cell in the very frame of the walk shows that the road was joined while
        // these pieces were displaced. Without this check the test could pass after the shakes had
        // ended.
        for (const Block* block : watched)
            EXPECT_NE(block->getPosition().x, board->gridPositions[static_cast<std::size_t>(block->getTag() - 2373)].x);
        EXPECT_TRUE(board->pathDone);
        ASSERT_TRUE(settle(*board));
        expectSettled(*board);
    }
}

TEST_F(SwipeMoveFaultTest, OverlappingShakesOfOnePieceEndExactlyOnItsCell) {
    chooseLevel(5555, 7, 21);
    SwipeBoard* board = openSettledBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    const int finish = board->sourceDestination[1];
    const int blank = cellWhere(*board, isBlankType);
    // Each drop onto the finish is refused and shakes it. The three start about 0, 0.37 and 0.78 s
    // in, so that a new shake begins before the last one is over.
    dropOnCell(*board, blank, finish);
    advanceSeconds(0.37);
    dropOnCell(*board, blank, finish);
    advanceSeconds(0.41);
    dropOnCell(*board, blank, finish);
    // Two refusals a second apart overlap each road piece's two shakes.
    tap(board->car->getPosition());
    advanceSeconds(1.03);
    tap(board->car->getPosition());
    ASSERT_TRUE(settle(*board));
    // The comparison is exact: a shake that took an already displaced position as its home would
    // leave an offset here, however small.
    EXPECT_EQ(blockAt(*board, finish)->getPosition(), board->gridPositions[finish]);
    expectSettled(*board);
}

TEST_F(SwipeMoveFaultTest, AnUndoWhileItsBlocksMoveOrAreHeldWaitsAndKeepsItsEntry) {
    chooseLevel(5555, 4, 13);
    SwipeBoard* board = openSettledBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    const int piece = cellWhere(*board, isRoadType);
    const int blank = cellWhere(*board, isBlankType);
    Block* pieceBlock = blockAt(*board, piece);
    Block* blankBlock = blockAt(*board, blank);
    const std::vector<int32_t> before = typesByCell(*board);
    dropOnCell(*board, piece, blank);
    advanceSeconds(0.1);
    // The refused undo leaves the entry in place and the button white, its colour while there is
    // something to undo.
    board->UndoCall();
    EXPECT_EQ(board->undoPicked.size(), 1u);
    EXPECT_EQ(board->hud->undoButton->getColour(), (engine::Colour3B{255, 255, 255}));
    ASSERT_TRUE(settle(*board));
    // The refused call is not queued: once the swap has settled the pieces are still exchanged,
    // and the undo has to be called again.
    EXPECT_EQ(blockAt(*board, blank), pieceBlock);
    expectSettled(*board);

    // Held: the picked block of the entry is under the finger.
    touchBegan(board->gridPositions[blank]);
    ASSERT_TRUE(board->isPicking);
    // A shift of 3 by 3 keeps the finger on the block's own cell, so the release puts the block
    // back without a swap or a move counted.
    touchMoved(board->gridPositions[blank] + engine::Vec2{3, 3});
    board->UndoCall();
    EXPECT_EQ(board->undoPicked.size(), 1u);
    touchEnded(board->gridPositions[blank] + engine::Vec2{3, 3});
    expectSettled(*board);

    // Once still, the undo exchanges them at once and keeps the count.
    board->UndoCall();
    EXPECT_TRUE(board->undoPicked.empty());
    // Checked with no time advanced in between, so the undo must place both blocks in the same
    // call. The blocks are compared by pointer, since two blocks may share a type.
    EXPECT_EQ(blockAt(*board, piece), pieceBlock);
    EXPECT_EQ(blockAt(*board, blank), blankBlock);
    EXPECT_EQ(typesByCell(*board), before);
    EXPECT_EQ(board->hud->getMoves(), 1);
    // The button turns grey as the last entry goes.
    EXPECT_EQ(board->hud->undoButton->getColour(), (engine::Colour3B{166, 166, 166}));
    expectSettled(*board);
}

TEST_F(SwipeMoveFaultTest, TheRoadCompletesOnceAndLaterWalksOrTouchesStartNothingAgain) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        int roadCell = -1, pieceCell = -1;
        SwipeBoard* board = openOneSwapFromSolved(row, 5, 18, roadCell, pieceCell);
        ASSERT_NE(board, nullptr);
        ASSERT_GE(roadCell, 0);
        dropOnCell(*board, pieceCell, roadCell);
        ASSERT_TRUE(settle(*board));
        ASSERT_TRUE(board->pathDone);
        const std::vector<int32_t> path = board->pathTags;
        const std::size_t carActions = board->car->getNumberOfRunningActions();
        EXPECT_EQ(praiseWords(*board), 1);
        // Both hands are put at places of the test's own choosing, so that a second completion
        // that parked or placed them again would show.
        board->hintHand->setPosition(300, 300);
        board->hud->handHint->setPosition(40, 40);

        // The hint's ending and the Magnifier walk again; a drag finds nothing to pick.
        board->isLevelCompleted();
        board->isLevelCompleted();
        EXPECT_FALSE(board->onTouchesBegan(engine::Touch(0, board->gridPositions[roadCell])));
        dropOnCell(*board, roadCell, pieceCell);
        advanceSeconds(0.5);
        EXPECT_EQ(board->pathTags, path);
        EXPECT_EQ(board->walkTags, path);
        EXPECT_EQ(praiseWords(*board), 1);
        EXPECT_EQ(board->car->getNumberOfRunningActions(), carActions);
        EXPECT_EQ(board->hintHand->getPosition(), engine::Vec2(300, 300));
        EXPECT_EQ(board->hud->handHint->getPosition(), engine::Vec2(40, 40));
        EXPECT_EQ(board->hud->getMoves(), 1);
        expectSettled(*board);
    }
}

TEST_F(SwipeMoveFaultTest, ASeededStormOfTouchesCarTapsAndUndosLeavesEveryBlockOnOneCell) {
    constexpr int kEvents = 3000;
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        for (const int size : {3, 7}) {
            SCOPED_TRACE(row.name + " " + std::to_string(size));
            boot();
            chooseLevel(row.mode, size, 5);
            SwipeBoard* board = row.open(*this);
            ASSERT_NE(board, nullptr);
            advanceSeconds(kPopInEnd);
            // The seed depends on mode and size alone, for example 55557 for mode 5555 at size 7,
            // so a failing event number can be reached again by the same run.
            platform().seedRandom(static_cast<uint32_t>(row.mode * 10 + size));
            // Draws from 0 to n - 1; n must not be zero. Each draw moves the shared sequence on,
            // so an added or reordered call changes all later events.
            const auto chance = [this](uint32_t n) { return static_cast<int>(platform().nextRandom() % n); };
            // The pieces the board holds, a turn aside: turns change a straight or curve's type.
            const auto sorted = [](std::vector<int32_t> types) {
                // Relies on the curve types lying at or above CURVE_L_B and the straight ones
                // below it. Two boards then compare equal if they differ only in turns and places.
                for (int32_t& type : types)
                    if (isRoadType(type)) type = type >= CURVE_L_B ? CURVE_L_B : HORIZONTAL_BLOCK;
                std::sort(types.begin(), types.end());
                return types;
            };
            const int cells = size * size;
            std::vector<int32_t> pieces;
            int completed = 0, swaps = 0, checks = 0;
            // Must run again for each newly opened board, since both the limit and the reference
            // pieces belong to one board. The huge limit keeps the storm from running out of
            // moves.
            const auto prepare = [&] {
                board->hud->moveLimit = 1 << 30;
                pieces = sorted(typesByCell(*board));
            };
            prepare();
            for (int event = 0; event < kEvents; ++event) {
                const float box = blockAt(*board, 0)->getBoundingBox().size.width;
                const auto nearCell = [&](float spread) {
                    const engine::Vec2 centre = board->gridPositions[static_cast<std::size_t>(chance(static_cast<uint32_t>(cells)))];
                    // Gives an offset of up to half of spread times the block width either way:
                    // 0.45 widths for a spread of 0.9, 1.5 widths for 3.0.
                    const auto jitter = [&] { return (static_cast<float>(chance(1001)) / 1000.0f - 0.5f) * spread * box; };
                    // Braces evaluate their elements from left to right, so x is drawn before y
                    // with any compiler and the sequence stays the same.
                    return centre + engine::Vec2{jitter(), jitter()};
                };
                // Out of 100 events about 55 are drags, 15 taps near a cell, 5 car taps, 13 undos
                // and 12 pauses of up to 39 frames.
                const int kind = chance(100);
                const std::size_t entries = board->undoPicked.size();
                if (kind < 55) {
                    const engine::Vec2 from = nearCell(0.9f);
                    // One drag in four may end well outside its target cell, on a neighbour or off
                    // the grid.
                    const engine::Vec2 to = nearCell(chance(4) == 0 ? 3.0f : 0.5f);
                    const int moves = 1 + chance(4);
                    touchBegan(from);
                    for (int m = 1; m <= moves; ++m) {
                        touchMoved(from + (to - from) * (static_cast<float>(m) / static_cast<float>(moves)));
                        stepFrames(chance(3));
                    }
                    touchEnded(to);
                } else if (kind < 70) {
                    tap(nearCell(0.1f));
                } else if (kind < 75) {
                    tap(board->car->getPosition());
                } else if (kind < 88) {
                    board->UndoCall();
                } else {
                    stepFrames(chance(40));
                }
                // An accepted swap is the case where the undo list has grown during the event;
                // refused drops leave it as it was and undos shorten it.
                swaps += board->undoPicked.size() > entries ? 1 : 0;
                // Waiting 7 frames at most lets many events arrive while the previous move is
                // still settling.
                stepFrames(chance(8));
                // Checks run at events 49, 99 and so on up to 2999, at least 60 in all, and also
                // whenever the road is complete. Settling more often would take away the overlaps
                // the storm is meant to cause.
                if (event % 50 != 49 && !board->pathDone) continue;
                ASSERT_TRUE(settle(*board)) << "event " << event;
                expectSettled(*board);
                ASSERT_EQ(sorted(typesByCell(*board)), pieces) << "event " << event;
                // A walk now, as the hint and the Magnifier run one, agrees with the model's.
                if (!board->pathDone) board->isLevelCompleted();
                // The model is built from the types by cell and the two end cells alone, so it
                // gives a second answer that owes nothing to the board's own walk.
                const RoadGrid model = RoadGrid::settled(size, typesByCell(*board), board->sourceDestination[0],
                                                         board->sourceDestination[1]);
                const RoadWalk walk = walkRoad(model);
                std::vector<int32_t> pathTags;
                for (const int32_t cell : walk.pathCells(model)) pathTags.push_back(2373 + cell);
                ASSERT_EQ(board->pathTags, pathTags) << "event " << event;
                ASSERT_EQ(board->pathDone, walk.reachesFinish) << "event " << event;
                ++checks;
                // A failed check inside expectSettled does not leave this function by itself, so
                // the storm stops here before one fault repeats through later events.
                if (HasFailure()) return;
                if (board->pathDone) {
                    ++completed;
                    // A finished board accepts no more picks, so the storm goes on with a new one.
                    // The random sequence continues and is not seeded again.
                    board = row.open(*this);
                    ASSERT_NE(board, nullptr);
                    advanceSeconds(kPopInEnd);
                    prepare();
                }
            }
            // Guards against a storm that passes because nearly nothing happened: it asks for more
            // than 300 swaps and more than 50 checks.
            EXPECT_GT(swaps, kEvents / 10);
            EXPECT_GT(checks, kEvents / 60);
            // The number of completed roads is only reported, as it depends on what the seed
            // happens to produce.
            RecordProperty(row.name + "_" + std::to_string(size) + "_completed", completed);
        }
    }
}

}  // namespace
}  // namespace boardtest
