// Slides through real touches: the per-frame decision and its thresholds, the slide target's exact
// row and column tests, a hole still popping in, and undo, with what the player hears and the HUD
// counts.
#include <algorithm>
#include <string>
#include <vector>

#include "board/BlockMotion.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ImageNode.h"
#include "tests/tapboards/TapFixture.h"

namespace taptest {
namespace {

class TapSlideTest : public TapBoardTest {
protected:
    /// The sound effects played since the last call.
    std::vector<std::string> newEffects() {
        // Reads the audio log from the cursor to its end and keeps the effects; other kinds of
        // call are passed over but still count as seen.
        std::vector<std::string> effects;
        const std::vector<engine::AudioCall>& calls = audioCalls();
        for (std::size_t i = seen; i < calls.size(); ++i)
            if (calls[i].kind == engine::AudioCall::Kind::PlayEffect) effects.push_back(calls[i].file);
        seen = calls.size();
        return effects;
    }
    // An index into the audio log, not a count of effects. It must go back to 0 when the log
    // starts over, since a cursor beyond the end makes newEffects return nothing.
    std::size_t seen = 0;
};

// Works on its own copy, so the caller's list stays usable as the grid before the slide. A slide
// is an exchange: swapped(start, 7, 4) puts the block's type in 4 and the hole's in 7.
std::vector<int32_t> swapped(std::vector<int32_t> types, int a, int b) {
    std::swap(types[static_cast<std::size_t>(a)], types[static_cast<std::size_t>(b)]);
    return types;
}

// Exactly 20 is too little and 20.5 is enough. The longer axis must win, so 25 by 25 waits and 26
// by 25 goes left, yet a drift of 35 beside 40 is turned down. In the column 0 row, cell 6 minus 1
// is cell 5, a hole, but 5 / 3 is row 1 and 6 / 3 is row 2, so it is refused.
TEST_F(TapSlideTest, TheDecisionSlidesOnceItsStrictTestsHoldAndTheTargetMustBeAHoleInLine) {
    const std::string slid = "block move.mp3";
    const std::string refused = "wrong move.mp3";
    const struct {
        const char* name;
        int size, level, cell;
        // Offsets from the cell's centre, not from the previous move: {-25, 25} then {-26, 25}
        // ends 26 to the left, not 51.
        std::vector<engine::Vec2> moves;  // each held over one frame
        // When true, no frame runs between the move and the lift, and since the decision is made
        // per frame, even a drag of 40 has no effect.
        bool liftBeforeTick;
        int into;                         // the cell it ends on; -1 when it stays
        // Tells two failures apart: an empty list means no decision was made, while the refusal
        // sound means a direction was decided but its target would not do.
        std::vector<std::string> sounds;
    } rows[] = {
        {"exactly 20 to the left decides nothing", 3, 1, 5, {{-20, 0}}, false, -1, {}},
        {"20.5 to the left slides", 3, 1, 5, {{-20.5f, 0}}, false, 4, {slid}},
        {"25 by 25 waits, 26 by 25 slides", 3, 1, 5, {{-25, 25}, {-26, 25}}, false, 4, {slid}},
        {"40 by 35 never slides, silently", 3, 1, 5, {{-40, 35}, {-40, 35}}, false, -1, {}},
        {"a lift before the tick slides nothing", 3, 1, 5, {{-40, 0}}, true, -1, {}},
        {"upward into the hole above", 3, 1, 7, {{0, 21}}, false, 4, {slid}},
        {"toward a block, not a hole", 3, 1, 1, {{-30, 0}}, false, -1, {refused}},
        {"leftward from column 0 reaches the row above's hole", 3, 10, 6, {{-30, 0}}, false, -1, {refused}},
        {"4 x 4 column 2, rows 0 to 1", 4, 9, 2, {{0, -30}}, false, -1, {refused}},
        {"4 x 4 column 2, rows 2 to 1", 4, 9, 10, {{0, 30}}, false, -1, {refused}},
        {"4 x 4 column 2, rows 2 to 3", 4, 9, 10, {{0, -30}}, false, 14, {slid}},
        {"two holes side by side: one cell per touch", 4, 5, 6, {{-100, 0}}, false, 5, {slid}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boot();
        // Goes with the boot above, so that the cursor does not point past the sounds of the new
        // round.
        seen = 0;
        ClassicMode* board = openClassic(row.size, row.level);
        ASSERT_NE(board, nullptr);
        const std::vector<int32_t> before = typesByCell(*board);
        Block* block = blockAt(*board, row.cell);
        // The result is dropped on purpose: it moves the cursor past the sounds of the opening,
        // leaving those of the touch for the check below.
        newEffects();
        const engine::Vec2 from = centreOf(*board, row.cell);
        touchBegan(from);
        for (const engine::Vec2 by : row.moves) {
            touchMoved(from + by);
            // One frame per move gives each offset its own decision. A move that decides nothing
            // leaves the touch alive for the next one.
            if (!row.liftBeforeTick) stepFrames(1);
        }
        touchEnded(from + row.moves.back());
        // Time for the slide to end, so that the grid is read at rest.
        advanceSeconds(0.3);

        EXPECT_EQ(newEffects(), row.sounds);
        // A refused or undecided drag costs the player no move.
        EXPECT_EQ(board->hud->getMoves(), row.into >= 0 ? 1 : 0);
        EXPECT_EQ(typesByCell(*board), row.into >= 0 ? swapped(before, row.cell, row.into) : before);
        // Compares the block itself, not its type: a slide must carry the same object to the new
        // cell rather than rewrite the types of two blocks.
        EXPECT_EQ(blockAt(*board, row.into >= 0 ? row.into : row.cell), block);
        expectSettled(*board);
        // Cell 5 into 4 on level 1 completes the road, which empties the history.
        EXPECT_EQ(board->undoPicked.size(), row.into >= 0 && !board->pathDone ? 1u : 0u);
        EXPECT_FALSE(board->isPicking);
    }
}

TEST_F(TapSlideTest, OneDecisionPerTouchAndABlankCarriesItsObject) {
    // 3 x 3 level 11: a blank in cell 0 with the hole beside it in cell 1.
    ClassicMode* board = openClassic(3, 11);
    ASSERT_NE(board, nullptr);
    Block* blank = blockAt(*board, 0);
    ASSERT_EQ(blank->getBlockType(), BLANK_BLOCK);
    // Kept from before the slide, so the later comparison shows that the same node travelled along
    // and was not made anew.
    engine::Node* object = blank->getChildByTag(789789);
    const engine::Vec2 from = centreOf(*board, 0);
    touchBegan(from);
    touchMoved(from + engine::Vec2{30, 0});
    stepFrames(1);
    touchMoved(from + engine::Vec2{-30, 0});  // the touch is used up: no second decision
    stepFrames(1);
    touchEnded(from);
    advanceSeconds(0.2);
    EXPECT_EQ(blockAt(*board, 1), blank);
    EXPECT_EQ(blank->getChildByTag(789789), object);
    EXPECT_EQ(board->hud->getMoves(), 1);
    EXPECT_EQ(board->dragStart, engine::Vec2(100000, 100000));
}

// The refused slide in the middle must leave no entry: a single undo has to bring back the
// starting grid and empty both history lists.
TEST_F(TapSlideTest, UndoSlidesBackWithoutACountOrAWalkAndGreysTheButtonWhenTheHistoryEnds) {
    ClassicMode* board = openClassic(3, 1);
    ASSERT_NE(board, nullptr);
    const std::vector<int32_t> start = typesByCell(*board);
    // Taken from a fresh board with no history, so this is the colour the button must return to
    // once the last entry is undone.
    const engine::Colour3B grey = board->hud->undoButton->getColour();
    board->UndoCall();  // nothing to undo: only the button is refreshed
    EXPECT_EQ(board->hud->undoButton->getColour(), grey);

    slideCell(*board, 7, {0, 30});  // 7 up into 4
    slideCell(*board, 3, {30, 0});  // refused: cell 4 now holds a block
    EXPECT_EQ(board->hud->getMoves(), 1);
    EXPECT_EQ(board->hud->undoButton->getColour(), engine::Colour3B(255, 255, 255));
    // Copied after the slide and before the undo, so any new walk of the road by the undo would
    // show as a difference.
    const std::vector<int32_t> pathBefore = board->pathTags;

    board->UndoCall();
    advanceSeconds(0.2);
    EXPECT_EQ(typesByCell(*board), start);
    expectSettled(*board);
    // The count stays at 1, since an undo neither gives the move back nor adds one; the slide that
    // follows makes it 2.
    EXPECT_EQ(board->hud->getMoves(), 1);
    EXPECT_EQ(board->pathTags, pathBefore) << "undo walks nothing";
    EXPECT_TRUE(board->undoPicked.empty());
    EXPECT_TRUE(board->undoHoles.empty());
    EXPECT_EQ(board->hud->undoButton->getColour(), grey);

    slideCell(*board, 5, {-30, 0});
    EXPECT_EQ(board->hud->getMoves(), 2) << "a slide after an undo counts again";
}

TEST_F(TapSlideTest, NothingActsOnWhatStillMovesSoEveryBlockAndHoleEndsOnACellCentre) {
    {
        SCOPED_TRACE("an undo during the slide keeps its entry and only refreshes the button");
        ClassicMode* board = openClassic(3, 1);
        ASSERT_NE(board, nullptr);
        const std::vector<int32_t> start = typesByCell(*board);
        const engine::Vec2 from = centreOf(*board, 7);
        // Two frames are too few for the slide to end, so the undo below arrives while the block
        // is under way.
        slideTouch(from, from + engine::Vec2{0, 30}, 2 * kFrameStep);
        board->UndoCall();
        // The entry survives the ignored undo. Had it been dropped, the slide that then completes
        // could no longer be taken back.
        EXPECT_EQ(board->undoPicked.size(), 1u);
        advanceSeconds(0.2);
        expectSettled(*board);
        EXPECT_EQ(typesByCell(*board), swapped(start, 7, 4));
    }
    {
        SCOPED_TRACE("a hole on its way back is no slide target");
        // 4 x 4 level 5, row 1: two holes, then a curve and a straight.
        boot();
        ClassicMode* board = openClassic(4, 5);
        ASSERT_NE(board, nullptr);
        const std::vector<int32_t> start = typesByCell(*board);
        // Cell 6 goes left into 5, so the hole now lies in 6, right beside the straight in cell 7.
        slideCell(*board, 6, {-30, 0});
        board->UndoCall();  // the hole goes back along the row, from cell 6 to cell 5
        stepFrames(1);
        const engine::Vec2 straight = centreOf(*board, 7);
        // Drags the straight toward cell 6 just as the hole is leaving it. The grid must end as it
        // started and the count stay at 1, from the first slide alone.
        slideTouch(straight, straight + engine::Vec2{-30, 0}, 0.3);
        expectSettled(*board);
        EXPECT_EQ(typesByCell(*board), start);
        EXPECT_EQ(board->hud->getMoves(), 1);
    }
}

// Both passes make the same drag on the same level, so the shake alone accounts for the different
// outcome.
TEST_F(TapSlideTest, AHoleThatOnlyPopsInTakesTheSlideWhileAPoppingHoleThatAlsoShakesDoesNot) {
    for (const bool shaking : {false, true}) {
        SCOPED_TRACE(shaking ? "popping in and shaking" : "only popping in");
        boot();
        chooseLevel(5551, 7, 1);
        ClassicMode* board = openBoard<ClassicMode>();
        ASSERT_NE(board, nullptr);
        // An empty cell under a movable block that pops in at least five visible blocks, 0.25 s,
        // earlier: the block has stopped while the hole still grows. The 7 x 7 holes pop in until
        // about 3.2 s.
        const auto shownBefore = [board](int cell) {
            // Counts the visible blocks before a cell, which sets its pop-in delay, as hidden ones
            // add none. On 3 x 3 level 1, cell 5 has four before it and starts at 1.0 + 4 x 0.05 =
            // 1.2 s.
            return std::count_if(board->gridTypes.begin(), board->gridTypes.begin() + cell,
                                 [](int32_t type) { return type != EMPTY_BLOCK; });
        };
        int hole = -1;
        // Starts at 7 because the top row has no cell above it; k - 7 is the cell above on a board
        // 7 wide. The search ends at the first match.
        for (int k = 7; k < 49 && hole < 0; ++k) {
            const Block* above = blockAt(*board, k - 7);
            if (board->gridTypes[static_cast<std::size_t>(k)] == EMPTY_BLOCK && above->isMoveAble() &&
                above->getBlockType() != EMPTY_BLOCK && shownBefore(k) - shownBefore(k - 7) >= 5)
                hole = k;
        }
        // Without a match hole stays -1 and the indexes below would be negative, so a changed
        // level layout stops the test here.
        ASSERT_GE(hole, 0);
        Block* block = blockAt(*board, hole - 7);
        Block* empty = blockAt(*board, hole);
        // Steps until the hole has begun to grow and the block above has stopped. The cap of 300
        // frames keeps a board that never gets there from hanging the test, and the two assertions
        // after it confirm the state was reached.
        for (int frame = 0; frame < 300 && (empty->getScale() == 0.0f || isStillMoving(block)); ++frame) stepFrames(1);
        ASSERT_FALSE(isStillMoving(block));
        ASSERT_TRUE(isStillMoving(empty)) << "the hole has popped in already";
        if (shaking) {
            // Moves 5 to the right and 5 back over 0.2 s, so the hole ends where it began and the
            // final settled check can hold.
            ASSERT_TRUE(shakeOnCell(empty, engine::Sequence::create(engine::MoveBy::create(0.1f, {5, 0}),
                                                                    engine::MoveBy::create(0.1f, {-5, 0}))));
        }

        const engine::Vec2 from = centreOf(*board, hole - 7);
        slideTouch(from, from + engine::Vec2{0, -30}, 0.3);
        EXPECT_EQ(blockAt(*board, shaking ? hole - 7 : hole), block);
        EXPECT_EQ(board->hud->getMoves(), shaking ? 0 : 1);
        // The refusal sound shows that the drag was decided and the shaking hole turned down, not
        // that the touch went unnoticed.
        EXPECT_EQ(played("wrong move.mp3"), shaking ? 1 : 0);
        advanceSeconds(1.0);
        expectSettled(*board);
    }
}

}  // namespace
}  // namespace taptest
