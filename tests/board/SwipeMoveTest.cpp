// The player's move on the swipe boards through real touches: where a drop lands (swap or snap-back,
// the end piece's refusal), what cannot be picked, when each board counts, and the rotation board's
// quarter turn.
#include <algorithm>
#include <string>
#include <vector>

#include "board/GridRules.h"
#include "engine/ImageNode.h"
#include "engine/Touch.h"
#include "levels/DesignLevel.h"
#include "menus/LevelFailedPopup.h"
#include "tests/board/MoveFixture.h"

namespace boardtest {
namespace {

// Drives the swipe boards through touches at grid positions and checks what a drop, a refusal, a
// tap or an undo leaves behind. Most tests pick cells by block type with cellWhere, touch the
// board, step the clock, then compare block positions, types, overlays and the HUD's move count.
// The order matters: a drop starts motions that need time, so states are read right after the
// release, during the motion or after settling, depending on the rule under test. The rotation
// board is tested as well for its tap, which turns a piece instead of moving it.
class SwipeMoveTest : public MoveTest {
protected:
    // Gives null when the block has no child with the overlay tag or that child is not an image.
    // overlayShows turns that into false, while anyOverlayShown relies on each block of the board
    // carrying an overlay.
    static engine::ImageNode* overlayOf(const Block* block) {
        return dynamic_cast<engine::ImageNode*>(block->getChildByTag(OVERLAY_TAG));
    }
    static bool overlayShows(const Block* block, const std::string& frame) {
        const engine::ImageNode* overlay = overlayOf(block);
        return overlay != nullptr && overlay->isVisible() && overlay->getPictureName() == frame;
    }
    bool anyOverlayShown(const SwipeBoard& board) {
        for (const Block* block : blocksOf(board))
            if (overlayOf(block)->isVisible()) return true;
        return false;
    }
    // The cast is part of the answer: a board child that has this tag but is not a
    // LevelFailedPopup counts as no popup, and so does a missing child.
    bool failedPopupShown(const SwipeBoard& board) {
        return dynamic_cast<const LevelFailedPopup*>(board.getChildByTag(2373)) != nullptr;
    }
};

// The first four and TwoInReach end in a swap or probe its reach; BetweenBlocks and OntoEndPiece
// end in a snap-back. JustInReach and BetweenBlocks differ only in the sign of a 3 unit margin, so
// together they pin the edge of the drop circle.
enum class Drop { OntoBlank, OntoRoadPiece, OntoEmptyCell, JustInReach, BetweenBlocks, OntoEndPiece, TwoInReach };

struct DropRow {
    const char* name;
    Drop drop;
    int size;
};

// Runs each kind of drop on each swipe board. All rows share one path: choose the picked and
// target cells, work out the drop point, drag and release. The path then splits into the refusals,
// which must leave the table, the undo lists and the count untouched, and the swaps.
TEST_F(SwipeMoveTest, ADropSwapsWithTheFirstValidBlockInReachOrSnapsBackHome) {
    const std::vector<DropRow> rows = {
        {"onto a blank", Drop::OntoBlank, 3},         {"onto a road piece", Drop::OntoRoadPiece, 5},
        {"onto an empty cell", Drop::OntoEmptyCell, 4},
        {"just in reach below the bottom row", Drop::JustInReach, 7},
        {"just out of reach below the bottom row", Drop::BetweenBlocks, 7},
        {"onto an end piece", Drop::OntoEndPiece, 4}, {"two in reach", Drop::TwoInReach, 7},
    };
    for (const SwipeBoardRow& boardRow : swipeBoardRows()) {
        for (const DropRow& row : rows) {
            SCOPED_TRACE(boardRow.name + " " + row.name);
            boot();
            chooseLevel(boardRow.mode, row.size, 6);
            SwipeBoard* board = boardRow.open(*this);
            ASSERT_NE(board, nullptr);
            advanceSeconds(kPopInEnd);
            // A limit this high keeps the single move of a row from ending the level, so only the
            // drop decides the result.
            board->hud->moveLimit = 1000;
            int picked = -1, target = -1;
            engine::Vec2 dropAt;
            switch (row.drop) {
                case Drop::OntoBlank:
                case Drop::OntoEmptyCell:
                    picked = cellWhere(*board, isRoadType);
                    target = cellWhere(*board, isBlankType);
                    break;
                case Drop::OntoRoadPiece:
                    picked = cellWhere(*board, isBlankType);
                    target = cellWhere(*board, isRoadType);
                    break;
                case Drop::JustInReach:
                case Drop::BetweenBlocks:
                    // The search starts at the first cell of the bottom row, for size 7 at 7 x 6 =
                    // 42, since only there is nothing underneath that the circle could touch
                    // instead. End pieces are passed over because they refuse a drop.
                    target = cellWhere(*board, [](int32_t t) { return !isEndType(t); }, {}, row.size * (row.size - 1));
                    picked = cellWhere(*board, isBlankType, {target});
                    break;
                case Drop::OntoEndPiece:
                    picked = cellWhere(*board, isBlankType);
                    break;
                case Drop::TwoInReach: {
                    // Two cells side by side that take a drop, and a third block to drop between them.
                    for (int k = 0; k + 1 < row.size * row.size && target < 0; ++k) {
                        // Neighbouring numbers are not always neighbours on the board. For size 7,
                        // k = 6 gives 7 % 7 = 0 and is rejected, because cell 7 opens the next
                        // row.
                        const bool sameRow = (k + 1) % row.size != 0;
                        if (sameRow && !isEndType(blockAt(*board, k)->getBlockType()) &&
                            !isEndType(blockAt(*board, k + 1)->getBlockType()))
                            target = k;
                    }
                    // Both candidates are excluded, so the dragged block is a third one and
                    // lifting it leaves the two cells under the drop point occupied.
                    picked = cellWhere(*board, isBlankType, {target, target + 1});
                    break;
                }
            }
            // Only the picked cell is required here. For the drop onto an end piece target stays
            // -1, which is why targetBlock may be null and is used only after the refusal branch
            // has left the loop.
            ASSERT_GE(picked, 0);
            if (row.drop == Drop::OntoEmptyCell) {
                // As the Destroyer leaves a cell.
                blockAt(*board, target)->setBlockType(EMPTY_BLOCK);
                blockAt(*board, target)->setVisible(false);
            }
            const int finish = board->sourceDestination[1];
            const float boxHeight = blockAt(*board, 0)->getBoundingBox().size.height;
            switch (row.drop) {
                case Drop::JustInReach:
                case Drop::BetweenBlocks: {
                    // The circle's radius is 30 x the block scale, here well under 30.
                    const float reach = 30.0f * board->boxScale;
                    // The distance runs from the cell's centre to the drop point. With a box 80
                    // high and a scale of 0.5, the reach is 15: 40 + 15 - 3 = 52 lets the circle
                    // overlap the box by 3, while 40 + 15 + 3 = 58 leaves a gap of 3.
                    const float below = boxHeight * 0.5f + reach + (row.drop == Drop::JustInReach ? -3.0f : 3.0f);
                    dropAt = board->gridPositions[target] - engine::Vec2{0, below};
                    break;
                }
                case Drop::OntoEndPiece: dropAt = board->gridPositions[finish]; break;
                case Drop::TwoInReach:
                    // The midpoint is equally far from both cells, so distance cannot choose
                    // between them. The checks below expect the lower cell number to win.
                    dropAt = (board->gridPositions[target] + board->gridPositions[target + 1]) * 0.5f;
                    break;
                default: dropAt = board->gridPositions[target];
            }
            Block* pickedBlock = blockAt(*board, picked);
            Block* targetBlock = target >= 0 ? blockAt(*board, target) : nullptr;
            Block* finishBlock = blockAt(*board, finish);
            // Taken after the empty cell has been made and before the touch, so a refusal can be
            // compared with exactly the table the drag started from.
            const std::vector<int32_t> types = typesByCell(*board);

            touchBegan(board->gridPositions[picked]);
            ASSERT_TRUE(board->isPicking);
            EXPECT_EQ(board->pickedBlock, pickedBlock);
            // The swap later gives its blocks a z-order of cell + 1, which is at most 49 on a 7 x
            // 7 board. At 103 the dragged block stays above such values wherever it goes.
            EXPECT_EQ(pickedBlock->getLocalZOrder(), 103);
            EXPECT_TRUE(overlayShows(pickedBlock, "Border_White.png"));
            const engine::Vec2 from = board->gridPositions[picked];
            // Moves to a quarter, a half and three quarters of the way before the last move
            // reaches the drop point, so the drag passes over other blocks as a finger would. The
            // glow must follow the last position, not one met on the way.
            for (int i = 1; i <= 3; ++i) touchMoved(from + (dropAt - from) * (static_cast<float>(i) / 4.0f));
            touchMoved(dropAt);
            EXPECT_EQ(pickedBlock->getPosition(), dropAt);
            // Checked while the finger is still down: the end piece glows as the hovered block and
            // the dragged one turns red to announce the refusal. The release clears both overlays,
            // so this cannot be read later.
            if (row.drop == Drop::OntoEndPiece) {
                EXPECT_TRUE(overlayShows(finishBlock, "WhiteGlow.png"));
                EXPECT_EQ(finishBlock->getBorderState(), BORDER_GLOW);
                EXPECT_TRUE(overlayShows(pickedBlock, "Border_Red.png"));
                EXPECT_EQ(pickedBlock->getBorderState(), BORDER_RED);
            }
            touchEnded(dropAt);
            EXPECT_FALSE(board->isPicking);
            EXPECT_FALSE(anyOverlayShown(*board));

            // No time has passed since the release, so the dragged block must be home at once
            // rather than glide there. An empty undo list shows that a refused drop leaves nothing
            // to take back.
            if (row.drop == Drop::BetweenBlocks || row.drop == Drop::OntoEndPiece) {
                EXPECT_EQ(pickedBlock->getPosition(), board->gridPositions[picked]);
                EXPECT_FALSE(board->isMoving());
                EXPECT_TRUE(board->undoPicked.empty());
                EXPECT_EQ(typesByCell(*board), types);
                if (row.drop == Drop::OntoEndPiece) {
                    // Still for 0.2 s, then six shakes of 0.15 s that end exactly on its cell.
                    const engine::Vec2 home = board->gridPositions[finish];
                    int shakes = 0;
                    bool out = false;
                    for (int frame = 0; frame < 90; ++frame) {
                        stepFrames(1);
                        if (frame < 11) {
                            EXPECT_EQ(finishBlock->getPosition(), home) << "frame " << frame;
                        }
                        // Counts swings, not frames. A shake adds one only on the frame where the
                        // piece first passes 2.5 to the right of home, so the sequence in, out,
                        // out, in, out gives 2.
                        const bool nowOut = finishBlock->getPosition().x > home.x + 2.5f;
                        shakes += nowOut && !out ? 1 : 0;
                        out = nowOut;
                    }
                    EXPECT_EQ(shakes, 6);
                    EXPECT_FALSE(isStillMoving(finishBlock));
                    EXPECT_EQ(finishBlock->getPosition(), home);
                }
                // Some boards count a move only after it has settled, so time must pass before a
                // count of 0 proves that the refusal was free.
                advanceSeconds(0.5);
                EXPECT_EQ(board->hud->getMoves(), 0);
                expectSettled(*board);
                continue;
            }

            // A swap: both blocks move for 0.2 s, then stand exactly on each other's cell.
            EXPECT_TRUE(board->isMoving());
            // The undo lists hold the blocks themselves, not their cells, and are filled at the
            // release, before either block has arrived.
            ASSERT_EQ(board->undoPicked, std::vector<Block*>{pickedBlock});
            ASSERT_EQ(board->undoTargets, std::vector<Block*>{targetBlock});
            advanceSeconds(0.1);
            EXPECT_NE(targetBlock->getPosition(), board->gridPositions[picked]);
            advanceSeconds(0.1);
            // Compared for equality, not nearness: both blocks must end on the exact grid
            // positions. The table lookups that follow must then find each block under the other's
            // cell.
            EXPECT_EQ(pickedBlock->getPosition(), board->gridPositions[target]);
            EXPECT_EQ(targetBlock->getPosition(), board->gridPositions[picked]);
            EXPECT_FALSE(board->isMoving());
            EXPECT_EQ(blockAt(*board, target), pickedBlock);
            EXPECT_EQ(blockAt(*board, picked), targetBlock);
            EXPECT_EQ(pickedBlock->getLocalZOrder(), target + 1);
            EXPECT_EQ(targetBlock->getLocalZOrder(), picked + 1);
            EXPECT_EQ(board->undoPicked.size(), 1u);
            EXPECT_EQ(board->hud->getMoves(), 1);
            expectSettled(*board);
        }
    }
}

// Starts a refusal while the end piece's pop-in is still running. The shake changes the position
// and the pop-in changes the scale, so neither may stop the other or leave its value half way.
TEST_F(SwipeMoveTest, AnEndPieceStillGrowingInShakesAtTheRefusalAndEndsOnItsCell) {
    // The pop-in only scales a block: the refusal's shake runs beside it.
    boot();
    chooseLevel(5555, 7, 6);
    SwipeBoard* board = openBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    // The higher of the two end cells is used because blocks pop in by cell order. A blank at
    // least 5 cells earlier can then already be picked while this end piece is still growing.
    const int end = std::max(board->sourceDestination[0], board->sourceDestination[1]);
    Block* endBlock = blockAt(*board, end);
    const int blank = cellWhere(*board, isBlankType);
    ASSERT_GE(blank, 0);
    ASSERT_LE(blank + 5, end) << "the blank must have popped in while the end piece still grows";
    // Waits for the first frame on which the end piece has any size, so the refusal falls inside
    // its growth. The cap of 600 frames ends the wait if it never starts, and the assertion below
    // then reports it.
    for (int frame = 0; frame < 600 && endBlock->getScale() == 0.0f; ++frame) stepFrames(1);
    ASSERT_TRUE(isStillMoving(endBlock));

    const engine::Vec2 home = board->gridPositions[end];
    touchBegan(board->gridPositions[blank]);
    ASSERT_TRUE(board->isPicking);
    touchMoved(home);
    touchEnded(home);
    ASSERT_TRUE(isStillMoving(endBlock));
    bool shook = false;
    for (int frame = 0; frame < 90; ++frame) {
        stepFrames(1);
        shook = shook || endBlock->getPosition().x > home.x + 2.5f;
    }
    EXPECT_TRUE(shook);
    ASSERT_TRUE(settle(*board));
    EXPECT_EQ(endBlock->getPosition(), home);
    // Reaching the full block scale shows that the pop-in ran to its end beside the shake; the
    // position check alone would miss a piece left too small.
    EXPECT_EQ(endBlock->getScale(), board->boxScale);
    expectSettled(*board);
}

// The block that glowed last is remembered across drags, and a snap-back shakes it only when it is
// an end piece. Three drags show this in turn: a refusal on the finish, a drag that hovers
// nothing, and one that lets a blank glow before it misses.
TEST_F(SwipeMoveTest, ASnapBackShakesTheBlockThatGlowedLastEvenInAnEarlierDragOnlyIfItIsAnEndPiece) {
    boot();
    chooseLevel(5555, 7, 6);
    SwipeBoard* board = openSettledBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    const int finish = board->sourceDestination[1];
    Block* finishBlock = blockAt(*board, finish);
    const engine::Vec2 home = board->gridPositions[finish];
    const int blank = cellWhere(*board, isBlankType);
    const int otherBlank = cellWhere(*board, isBlankType, {blank});
    ASSERT_GE(otherBlank, 0);
    // Below the bottom row, out of every box and of the drop circle's reach.
    const int bottom = cellWhere(*board, [](int32_t t) { return !isEndType(t); }, {}, 42);
    const float boxHeight = blockAt(*board, 0)->getBoundingBox().size.height;
    const engine::Vec2 nowhere =
        board->gridPositions[bottom] - engine::Vec2{0, boxHeight * 0.5f + 30.0f * board->boxScale + 3.0f};
    // Steps 90 frames on each call, so it also lets the current shake run out before the next
    // drag. It must be called right after the release or the first swings would be lost.
    const auto finishShakes = [&] {
        int shakes = 0;
        bool out = false;
        for (int frame = 0; frame < 90; ++frame) {
            stepFrames(1);
            const bool nowOut = finishBlock->getPosition().x > home.x + 2.5f;
            shakes += nowOut && !out ? 1 : 0;
            out = nowOut;
        }
        return shakes;
    };

    dropOnCell(*board, blank, finish);  // the finish glows and refuses
    ASSERT_EQ(finishShakes(), 6);
    ASSERT_TRUE(settle(*board));

    // A later drag that hovers nothing: the finish glowed last, so it shakes again.
    touchBegan(board->gridPositions[blank]);
    touchMoved(nowhere);
    touchEnded(nowhere);
    EXPECT_EQ(finishShakes(), 6);
    ASSERT_TRUE(settle(*board));

    // Once a blank has glowed last, a snap-back shakes nothing.
    touchBegan(board->gridPositions[blank]);
    // Hovering the second blank replaces the finish as the last block that glowed. The next move
    // leaves its reach again, so the release is a snap-back and not a swap.
    touchMoved(board->gridPositions[otherBlank]);
    touchMoved(nowhere);
    touchEnded(nowhere);
    EXPECT_EQ(finishShakes(), 0);
    EXPECT_FALSE(isStillMoving(blockAt(*board, otherBlank)));
    EXPECT_EQ(board->hud->getMoves(), 0);
    expectSettled(*board);
}

// Each row prepares one kind of block that must refuse the pick. The board still claims the touch,
// and a full drag from the same cell must then change neither the table nor the count.
TEST_F(SwipeMoveTest, NothingIsPickedFromAnEndAFixedAnEmptyOrAMovingBlockYetTheTouchIsClaimed) {
    enum class Kind { End, Fixed, Empty, Moving };
    const std::vector<std::pair<const char*, Kind>> rows = {
        {"end piece", Kind::End}, {"fixed block", Kind::Fixed}, {"empty cell", Kind::Empty}, {"shaking piece", Kind::Moving}};
    for (const auto& [name, kind] : rows) {
        SCOPED_TRACE(name);
        boot();
        chooseLevel(5555, 4, 8);
        SwipeBoard* board = openSettledBoard<SwipeClassicMode>();
        ASSERT_NE(board, nullptr);
        int cell = -1;
        switch (kind) {
            case Kind::End: cell = board->sourceDestination[1]; break;
            case Kind::Fixed:
                cell = cellWhere(*board, isBlankType);
                blockAt(*board, cell)->setBlockType(FIXED_BLOCK);
                break;
            case Kind::Empty:
                cell = cellWhere(*board, isBlankType);
                blockAt(*board, cell)->setBlockType(EMPTY_BLOCK);
                blockAt(*board, cell)->setVisible(false);
                break;
            case Kind::Moving:
                // The car's refusal keeps every road piece shaking for 1.5 s.
                cell = cellWhere(*board, isRoadType);
                // Tapping the car while the road is not joined makes it refuse. After 0.7 s the
                // road pieces are shaking, which is the state this row needs.
                tap(board->car->getPosition());
                advanceSeconds(0.7);
                ASSERT_TRUE(isStillMoving(blockAt(*board, cell)));
                break;
        }
        ASSERT_GE(cell, 0);
        Block* block = blockAt(*board, cell);
        const engine::Vec2 at = board->gridPositions[cell];
        // Calls the handler directly because its return value is the point: true means the touch
        // is claimed even though nothing was picked.
        EXPECT_TRUE(board->onTouchesBegan(engine::Touch(0, at)));
        EXPECT_FALSE(board->isPicking);
        EXPECT_EQ(board->pickedBlock, nullptr);
        const int other = cellWhere(*board, isBlankType, {cell});
        // The drag ends on a different blank, a drop that would swap if the pick had been
        // accepted. An empty undo list therefore proves that the pick was refused, not the target.
        dragCell(*board, cell, board->gridPositions[other]);
        EXPECT_FALSE(board->isPicking);
        EXPECT_FALSE(board->isMoving());
        EXPECT_TRUE(board->undoPicked.empty());
        ASSERT_TRUE(settle(*board));
        EXPECT_EQ(block->getPosition(), at);
        EXPECT_EQ(board->hud->getMoves(), 0);
        expectSettled(*board);
    }
}

// Reads the count three times after one swap: at the release, after 0.25 s, when the 0.2 s swap
// has landed, and a second later. The last reading would show a move counted both at the drop and
// at the landing.
TEST_F(SwipeMoveTest, LibertyCountsOnceAtTheDropTheOthersOnceTheSwapHasSettled) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        boot();
        chooseLevel(row.mode, 5, 9);
        SwipeBoard* board = row.open(*this);
        ASSERT_NE(board, nullptr);
        advanceSeconds(kPopInEnd);
        const int piece = cellWhere(*board, isRoadType);
        const int blank = cellWhere(*board, isBlankType);
        dropOnCell(*board, piece, blank);
        // No frame has run since the release, so only mode 5554 may already show the move.
        EXPECT_EQ(board->hud->getMoves(), row.mode == 5554 ? 1 : 0);
        advanceSeconds(0.25);
        EXPECT_EQ(board->hud->getMoves(), 1);
        EXPECT_FALSE(board->pathDone);
        advanceSeconds(1);
        EXPECT_EQ(board->hud->getMoves(), 1);
    }
}

// The last allowed move can both reach the limit and join the road. In that case the finished road
// must win and no failed popup may appear; the same count without a joined road must fail.
TEST_F(SwipeMoveTest, AtTheLimitTheMoveThatJoinsTheRoadNeverFailsAndAnyOtherDoes) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        if (row.mode == 5554) continue;  // Liberty has no limit
        for (const bool joins : {true, false}) {
            SCOPED_TRACE(row.name + (joins ? " joining" : " not joining"));
            boot();
            chooseLevel(row.mode, 4, 11);
            SwipeBoard* board = row.open(*this);
            ASSERT_NE(board, nullptr);
            advanceSeconds(kPopInEnd);
            // The board is one swap short of its solution: dropping pieceCell's block on roadCell
            // closes the road.
            const auto [roadCell, pieceCell] = arrangeOneSwapFromSolved(*board);
            ASSERT_GE(roadCell, 0);
            // Leaves room for exactly one move. With a limit of 20 the count starts at 19, and the
            // drop brings it to 20.
            board->hud->moveCount = board->hud->moveLimit - 1;
            if (joins) {
                dropOnCell(*board, pieceCell, roadCell);
            } else {
                // roadCell is excluded because a drop there would join the road and turn this into
                // the other case.
                const int blank = cellWhere(*board, isBlankType, {roadCell});
                dropOnCell(*board, pieceCell, blank);
            }
            advanceSeconds(0.25);
            EXPECT_EQ(board->hud->getMoves(), board->hud->moveLimit);
            EXPECT_EQ(board->pathDone, joins);
            EXPECT_EQ(failedPopupShown(*board), !joins);
        }
    }
}

/// A piece of the rotation board with its pickup: a straight or a curve as asked. Opens levels of
/// size 4 until one has it; answers the cell, -1 when none of the first levels has one.
int openRotationBoardWithPickupOn(MoveTest& t, bool curve, SwipeBoard*& board) {
    // Each attempt boots again and replaces the caller's board, so on success board belongs to the
    // cell returned. When no level fits, it is left at the last board opened and only the -1
    // tells.
    for (int level = 2; level <= 40; ++level) {
        t.boot();
        BoardTest::chooseLevel(5556, 4, level);
        board = t.openSettledBoard<SwipeRotationMode>();
        const int cell = MoveTest::cellWhere(*board, [curve](int32_t type) {
            // Relies on the curve types being numbered from CURVE_L_B upward, above the straight
            // ones. The road type test comes first, so other types from that number on are not
            // taken for curves.
            return isRoadType(type) && (type >= CURVE_L_B) == curve;
        });
        // Goes on from k + 1 after each piece without a pickup, until cellWhere answers a negative
        // cell. Looking only at the first match would reject levels whose pickup lies on a later
        // piece.
        for (int k = cell; k >= 0; k = MoveTest::cellWhere(*board, [curve](int32_t type) {
                 return isRoadType(type) && (type >= CURVE_L_B) == curve;
             }, {}, k + 1))
            if (BoardTest::blockAt(*board, k)->getChildByTag(PICKUP_TAG) != nullptr) return k;
    }
    return -1;
}

// Follows one straight and one curve through a whole cycle of taps. After each turn the type, road
// picture, pickup position, footprint picture and move count must agree, since a turn replaces all
// of them together.
TEST_F(SwipeMoveTest, ATapTurnsAPieceAQuarterTurnWithItsPicturePickupAndFootprintAndCountsIt) {
    // Each piece's turns, clockwise, back to where it began.
    const std::vector<std::vector<int32_t>> cycles = {
        {HORIZONTAL_BLOCK, VERTICAL_BLOCK},
        {CURVE_L_B, CURVE_L_T, CURVE_R_T, CURVE_R_B},
    };
    for (const bool curve : {false, true}) {
        SCOPED_TRACE(curve ? "curve" : "straight");
        SwipeBoard* board = nullptr;
        const int cell = openRotationBoardWithPickupOn(*this, curve, board);
        ASSERT_GE(cell, 0);
        board->hud->moveLimit = 1000;
        Block* block = blockAt(*board, cell);
        const std::vector<int32_t>& cycle = cycles[curve ? 1 : 0];
        // The piece may start anywhere in its cycle, so its place is looked up first. A curve
        // starting at CURVE_R_T has index 2 and then passes 3, 0, 1 and 2 through the modulo
        // below.
        const auto at = std::find(cycle.begin(), cycle.end(), block->getBlockType());
        ASSERT_NE(at, cycle.end());
        std::size_t index = static_cast<std::size_t>(at - cycle.begin());
        const engine::Vec2 centre{block->getContentSize().width * 0.5f, block->getContentSize().height * 0.5f};
        // Every straight and curve picture of the theme has its footprint picture.
        auto* footprint = dynamic_cast<engine::ImageNode*>(block->getChildByTag(FOOTPRINT_TAG));
        ASSERT_NE(footprint, nullptr);
        for (std::size_t turn = 1; turn <= cycle.size(); ++turn) {
            SCOPED_TRACE(turn);
            tap(board->gridPositions[cell]);
            EXPECT_EQ(board->moveState, SwipeBoard::MoveState::Rotating);
            EXPECT_EQ(block->getLocalZOrder(), 100);
            advanceSeconds(0.2);
            // The middle of the turn: the piece has grown to twice its resting scale and stands at
            // 45 of its 90 degrees. Tolerances are needed here because the values are still in
            // motion.
            EXPECT_NEAR(block->getScale(), 2 * board->boxScale, 1e-3);
            EXPECT_NEAR(block->getRotation(), 45.0f, 1.0f);
            ASSERT_TRUE(settle(*board));
            index = (index + 1) % cycle.size();
            const int32_t type = cycle[index];
            EXPECT_EQ(block->getBlockType(), type);
            // The new type and picture already show the turned road, so the node's own rotation
            // must return to 0. Left at 90 degrees, the piece would look turned twice.
            EXPECT_EQ(block->getRotation(), 0.0f);
            EXPECT_EQ(block->getScale(), board->boxScale);
            const std::string picture = getResourceNameUsingType(type);
            EXPECT_EQ(dynamic_cast<engine::ImageNode*>(block->getChildByTag(ROAD_SPRITE_TAG))->getPictureName(), picture);
            EXPECT_EQ(block->getChildByTag(PICKUP_TAG)->getPosition(), centre + pickupOffsetOf(type));
            EXPECT_EQ(footprint->getPictureName(), "FootPrint_" + picture);
            EXPECT_EQ(board->hud->getMoves(), static_cast<int>(turn));
            // A turn that happened to join the road would complete the level and spoil the turns
            // still to come, so the test stops here if that occurs.
            ASSERT_FALSE(board->pathDone);
            expectSettled(*board);
        }
        EXPECT_EQ(block->getBlockType(), *at);
    }
}

// The drags run one after another on the same piece, and only those that turn it add to the
// expected count.
TEST_F(SwipeMoveTest, OnlyATapUnder20OnEachAxisTurnsAPieceAndATapOnABlankDoesNothing) {
    struct Row {
        engine::Vec2 drag;
        bool turns;
    };
    // The limit holds for each axis and is exclusive. A drag of (-19, -19) still turns although it
    // is about 26.9 long, while (19, 20) does not because its y alone reaches 20.
    const std::vector<Row> rows = {{{19, 0}, true},   {{0, 19}, true},  {{-19, -19}, true}, {{20, 0}, false},
                                   {{0, -20}, false}, {{19, 20}, false}, {{-20, 5}, false}};
    chooseLevel(5556, 4, 14);
    SwipeBoard* board = openSettledBoard<SwipeRotationMode>();
    ASSERT_NE(board, nullptr);
    board->hud->moveLimit = 1000;
    const int cell = cellWhere(*board, isRoadType);
    ASSERT_GE(cell, 0);
    Block* block = blockAt(*board, cell);
    int moves = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.drag);
        const int32_t type = block->getBlockType();
        dragCell(*board, cell, board->gridPositions[cell] + row.drag, 2);
        EXPECT_EQ(board->moveState, row.turns ? SwipeBoard::MoveState::Rotating : SwipeBoard::MoveState::Idle);
        ASSERT_TRUE(settle(*board));
        moves += row.turns ? 1 : 0;
        EXPECT_EQ(block->getBlockType() != type, row.turns);
        EXPECT_EQ(board->hud->getMoves(), moves);
        expectSettled(*board);
    }

    // A blank: no turn, no count, nothing running.
    const int blank = cellWhere(*board, isBlankType);
    tap(board->gridPositions[blank]);
    EXPECT_EQ(board->moveState, SwipeBoard::MoveState::Idle);
    EXPECT_FALSE(isStillMoving(blockAt(*board, blank)));
    EXPECT_EQ(blockAt(*board, blank)->getBlockType(), BLANK_BLOCK);
    EXPECT_EQ(board->hud->getMoves(), moves);
}

// Separates what undo restores from what it leaves alone: the swap goes back, but quarter turns
// and the move count stay. Neither undo nor a snap-back may walk the road, even when it is
// complete, so completion waits for the next real move.
TEST_F(SwipeMoveTest, UndoTakesBackOnlyTheSwapKeepsTheCountAndLikeASnapBackWalksNothing) {
    chooseLevel(5556, 4, 6);
    SwipeBoard* board = openSettledBoard<SwipeRotationMode>();
    ASSERT_NE(board, nullptr);
    board->hud->moveLimit = 1000;
    const std::vector<int32_t> solved = board->solutionTypes;
    arrange(*board, solved);
    const int piece = cellWhere(*board, isRoadType);
    // A second road piece, so the taps below still find it on its cell after the first piece has
    // been dragged away.
    const int turned = cellWhere(*board, isRoadType, {piece});
    const int blank = cellWhere(*board, isBlankType);
    const int otherBlank = cellWhere(*board, isBlankType, {blank});
    ASSERT_GE(otherBlank, 0);
    ASSERT_GE(turned, 0);

    dropOnCell(*board, piece, blank);  // breaks the road
    ASSERT_TRUE(settle(*board));
    // Four quarter turns bring the piece back; none of them is an undo entry.
    for (int turn = 0; turn < 4; ++turn) {
        // Four taps restore either kind of piece, a curve after one cycle and a straight after
        // two. The types then match the solution again once the swap is undone.
        tap(board->gridPositions[turned]);
        ASSERT_TRUE(settle(*board));
    }
    // One swap and four turns make 5 moves, yet the undo list holds just the swap.
    ASSERT_EQ(board->hud->getMoves(), 5);
    ASSERT_EQ(board->undoPicked.size(), 1u);

    board->UndoCall();  // joins the road again, unwalked
    EXPECT_EQ(typesByCell(*board), solved);
    EXPECT_TRUE(board->undoPicked.empty());
    EXPECT_EQ(board->hud->getMoves(), 5);
    EXPECT_FALSE(board->pathDone);
    // A snap-back: dropped below the bottom row, out of every box and of the drop circle's reach.
    const float boxHeight = blockAt(*board, 0)->getBoundingBox().size.height;
    // Cell 12 opens the bottom row of a 4 x 4 board, so nothing lies below it for the drop to
    // reach.
    const engine::Vec2 nowhere =
        board->gridPositions[12] - engine::Vec2{0, boxHeight * 0.5f + 30.0f * board->boxScale + 3.0f};
    touchBegan(board->gridPositions[blank]);
    touchMoved(nowhere);
    touchEnded(nowhere);
    ASSERT_TRUE(settle(*board));
    EXPECT_FALSE(board->pathDone);
    EXPECT_EQ(board->hud->getMoves(), 5);
    expectSettled(*board);

    // Swapping two blanks leaves the road as it is. The move itself starts the walk, which now
    // finds the road complete.
    dropOnCell(*board, blank, otherBlank);  // the next walk finds the road the undo joined
    ASSERT_TRUE(settle(*board));
    EXPECT_TRUE(board->pathDone);
}

// The bottom-right cell is the last one every loop over the cells reaches.
TEST_F(SwipeMoveTest, ADropOntoTheLastCellBottomRightSwapsOnEverySize) {
    // Covers last cells 8 to 48; a loop over rows or columns that stopped one short would miss the
    // target on each of these sizes.
    for (int size = 3; size <= 7; ++size) {
        SCOPED_TRACE(size);
        const int last = size * size - 1;
        SwipeBoard* board = nullptr;
        // The first level whose shuffled board has no end piece in that cell.
        for (int level = 1; level <= 10 && board == nullptr; ++level) {
            boot();
            chooseLevel(5554, size, level);
            board = openSettledBoard<SwipeStarMode>();
            ASSERT_NE(board, nullptr);
            // Clearing the pointer sends the loop on to the next level, because an end piece in
            // the last cell would refuse the drop. If all ten levels have one there, the assertion
            // after the loop reports it.
            if (isEndType(blockAt(*board, last)->getBlockType())) board = nullptr;
        }
        ASSERT_NE(board, nullptr);
        // Only a road piece or a blank can be dragged, and the last cell is excluded so that the
        // block is not dropped on its own place.
        const int picked = cellWhere(*board, [](int32_t t) { return isRoadType(t) || isBlankType(t); }, {last});
        ASSERT_GE(picked, 0);
        Block* pickedBlock = blockAt(*board, picked);
        Block* lastBlock = blockAt(*board, last);
        dropOnCell(*board, picked, last);
        ASSERT_TRUE(settle(*board));
        EXPECT_EQ(blockAt(*board, last), pickedBlock);
        EXPECT_EQ(blockAt(*board, picked), lastBlock);
        EXPECT_EQ(board->undoPicked, std::vector<Block*>{pickedBlock});
        expectSettled(*board);
    }
}

}  // namespace
}  // namespace boardtest
