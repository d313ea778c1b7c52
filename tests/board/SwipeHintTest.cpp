// The first-level hint on the swipe boards: its gesture's timeline, when it shows at all, and its
// life end to end through the pop-in, real touches and a complete road.
#include <string>
#include <vector>

#include "board/SwipeClassicMode.h"
#include "board/SwipeRotationMode.h"
#include "board/SwipeStarMode.h"
#include "engine/ImageNode.h"
#include "engine/SettingsStore.h"
#include "shell/Block.h"
#include "shell/SettingsKeys.h"
#include "tests/board/PowerFixture.h"

namespace boardtest {
namespace {

using pieces::kNothingJoined;

// The board leaves the hand here after a pick-up, after the last slide and once the road is
// complete. The hand can still be flagged visible at this spot, so the tests check position and
// visibility separately.
constexpr engine::Vec2 kParked{10000, 10000};
// The hand points from beside a block, so each expected place is a block's position plus this
// shift.
constexpr engine::Vec2 kHandShift{50, 0};
// The 4 x 4 pop-in ends when the finish sign has popped in: 1 + 16 x 0.05 + 0.2 s.
constexpr double kFourPopInEnd = 2.0;
constexpr float kNear = 1.0f;

class SwipeHintTest : public PowerTest {
public:
    void expectNear(engine::Vec2 actual, engine::Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, kNear);
        EXPECT_NEAR(actual.y, expected.y, kNear);
    }
};

TEST_F(SwipeHintTest, ThePopInsGestureRunsUnseenUntilItsFirstSlideHasEnded) {
    chooseLevel(5555, 4, 1);
    SwipeBoard* board = openBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    advanceSeconds(0.5);
    // The road must be open when the hint walks it, since a complete one would be finished there
    // and the hand parked with no gesture.
    arrange(*board, kNothingJoined);
    swapCells(*board, 2, 4);
    const engine::Vec2 from = blockAt(*board, 1)->getPosition() + kHandShift;
    engine::ImageNode* hand = board->hintHand;

    advanceSeconds(kFourPopInEnd - 0.5 + 0.05);
    EXPECT_EQ(hand->getPosition(), from);
    EXPECT_GT(hand->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hand->getOpacity(), 255);  // the fade-in only sets the opacity
    advanceSeconds(1.1);                 // the slide is over, the pause nearly
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), from);
    advanceSeconds(0.2);
    EXPECT_TRUE(hand->isVisible());
}

TEST_F(SwipeHintTest, TheGestureSlidesOncePerOnePointTwoSecondsAndParksAfterItsHundredthSlide) {
    chooseLevel(5555, 4, 1);
    SwipeBoard* board = openSettledBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    arrange(*board, kNothingJoined);
    swapCells(*board, 2, 4);
    const engine::Vec2 from = blockAt(*board, 1)->getPosition() + kHandShift;
    const engine::Vec2 to = blockAt(*board, 4)->getPosition() + kHandShift;
    engine::ImageNode* hand = board->hintHand;

    // Calling the hint directly starts a new gesture, which puts its time zero at clock 0.0
    // however long the pop-in's own gesture has run.
    board->FirstTimeHint();
    EXPECT_EQ(hand->getPosition(), from);
    double clock = 0.0;
    // Takes times counted from the gesture's start, which must not decrease, and advances by the
    // difference. The jump from slide 2 to slide 60 is thus one step, from 3.6 s to 72.6 s.
    const auto advanceTo = [&](double at) {
        advanceSeconds(at - clock);
        clock = at;
    };
    for (const int slide : {0, 1, 2, 60, 99}) {
        SCOPED_TRACE(slide);
        advanceTo(0.1 + 1.2 * slide + 0.5);  // halfway through the slide
        expectNear(hand->getPosition(), (from + to) * 0.5f);
        advanceTo(0.1 + 1.2 * slide + 1.1);  // in the pause after it, back at the start and hidden
        EXPECT_EQ(hand->getPosition(), from);
        EXPECT_FALSE(hand->isVisible());
    }
    // The hundredth slide has index 99 and its pause ends at 0.1 + 120 = 120.1 s, so this check at
    // 120.15 s is the first after the gesture's end.
    advanceTo(0.1 + 1.2 * 100 + 0.05);
    EXPECT_EQ(hand->getPosition(), kParked);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
}

TEST_F(SwipeHintTest, TheHintShowsOnLevelOneOnlyUntilALevelOfItsModeAndSizeIsFinished) {
    struct Row {
        std::string name;
        int mode;
        int size;
        int level;
        bool hinted;
    };
    // Only mode 5555 at size 4 is marked as finished, so the second and third rows show that mode
    // and size both count. The last row has no mark of its own, which leaves its level as the
    // reason for no hint.
    const std::vector<Row> rows = {
        {"Target Mode 4 x 4, finished before", 5555, 4, 1, false},
        {"Rotation Mode 4 x 4, never finished", 5556, 4, 1, true},
        {"Target Mode 5 x 5, never finished", 5555, 5, 1, true},
        {"Liberty Mode 4 x 4, never finished", 5554, 4, 1, true},
        {"Target Mode 4 x 4 level 2", 5555, 4, 2, false},
        {"Rotation Mode 5 x 5 level 2", 5556, 5, 2, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        boot();
        store().setBool(firstTimeHintKey(5555, 4), true);
        chooseLevel(row.mode, row.size, row.level);
        SwipeBoard* board = nullptr;
        for (const SwipeBoardRow& opener : swipeBoardRows())
            if (opener.mode == row.mode) board = opener.open(*this);
        ASSERT_NE(board, nullptr);
        // Noted before the pop-in ends, so that an unhinted row can show the hand still where
        // set-up put it, wherever that is.
        const engine::Vec2 atSetUp = board->hintHand->getPosition();
        advanceSeconds(kPopInEnd);
        EXPECT_EQ(board->hintHand->getNumberOfRunningActions() > 0, row.hinted);
        EXPECT_EQ(board->hintHand->isVisible(), row.hinted);
        if (!row.hinted) {
            EXPECT_EQ(board->hintHand->getPosition(), atSetUp);
        }
    }
}

TEST_F(SwipeHintTest, APickUpHidesTheHandAsItIsAndTheNextSettledDragStartsANewGesture) {
    chooseLevel(5555, 4, 1);
    SwipeBoard* board = openSettledBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    advanceSeconds(1.0);  // the hand has shown
    ASSERT_TRUE(board->hintHand->isVisible());
    ASSERT_GT(board->hintHand->getNumberOfRunningActions(), 0u);
    arrange(*board, kNothingJoined);

    // Two blanks off the road trade places: the road stays open.
    const engine::Vec2 first = blockAt(*board, 9)->getPosition();
    const engine::Vec2 second = blockAt(*board, 10)->getPosition();
    // The pick-up ends the gesture and moves the hand away but leaves its visible flag alone. The
    // flag was therefore required to be true before this touch.
    touchBegan(first);
    EXPECT_EQ(board->hintHand->getPosition(), kParked);
    EXPECT_EQ(board->hintHand->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(board->hintHand->isVisible());
    touchMoved((first + second) * 0.5f);
    touchMoved(second);
    touchEnded(second);
    // The drop alone brings nothing back: the new gesture needs the swap to settle with the road
    // still open.
    EXPECT_EQ(board->hintHand->getPosition(), kParked);
    advanceSeconds(0.25);  // the swap has settled
    ASSERT_FALSE(board->pathDone);
    EXPECT_EQ(board->hintHand->getPosition(), blockAt(*board, 1)->getPosition() + kHandShift);
    EXPECT_GT(board->hintHand->getNumberOfRunningActions(), 0u);
}

TEST_F(SwipeHintTest, ACompleteRoadNobodyWalkedIsCompletedOnceByThePopInsHint) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        boot();
        chooseLevel(row.mode, 4, 1);
        SwipeBoard* board = row.open(*this);
        ASSERT_NE(board, nullptr);
        advanceSeconds(0.5);
        // This sets the pieces without a move, so pathDone stays false until something walks the
        // road. Here that is the hint at 2.0 s, and the checks follow at 2.05 s.
        arrange(*board, board->solutionTypes);
        ASSERT_FALSE(board->pathDone);

        advanceSeconds(kFourPopInEnd - 0.5 + 0.05);

        ASSERT_TRUE(board->pathDone);
        EXPECT_EQ(praiseWords(*board), 1);
        EXPECT_EQ(messageBoxes(), 0u);
        EXPECT_EQ(board->hintHand->getPosition(), kParked);
        ASSERT_FALSE(board->pathTags.empty());
        EXPECT_EQ(board->pathTags.back(), board->finishBlock->getTag());
    }
}

}  // namespace
}  // namespace boardtest
