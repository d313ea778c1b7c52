// The power overlay through real taps: the Joker's and the Destroyer's pick form over a board's
// blanks, and the X-Ray view's timeline and layout.
#include <string>
#include <vector>

#include "board/GridRules.h"
#include "board/SwipeClassicMode.h"
#include "engine/ImageNode.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrame.h"
#include "levels/DesignLevel.h"
#include "shell/SettingsKeys.h"
#include "tests/board/PowerFixture.h"

namespace boardtest {
namespace {

// Each test opens a board, spends one power through the PowerTest helpers and hangs the overlay on
// the board as a child. Simulated taps and clock steps then drive it, and the results are read
// from the overlay's own nodes, the board's blocks and the power globals. A copy's tag leads back
// to its cell, so a choice made on a copy can be checked on the block beneath. The clock has to
// move before the first tap on a copy, because copies and X-Ray cells grow from nothing.
constexpr int kChanges[] = {1, 2, 3, 4, 5, 6, 1};

class PowerUpJockerTest : public PowerTest {
public:
    // Gives an empty string for a null node, a node that is no ImageNode, or one without a frame,
    // so a missing picture fails a comparison instead of crashing the test.
    static std::string frameOf(const engine::Node* node) {
        const auto* image = dynamic_cast<const engine::ImageNode*>(node);
        return image != nullptr && image->getSpriteFrame() != nullptr ? image->getSpriteFrame()->getName() : "";
    }

    static engine::Node* childOf(const engine::Node* copy, int tag) { return copy->getChildByTag(tag); }

    // Reads only the visible flags. A button scaled to zero or parked far away still counts as
    // shown, so the tests check Done's scale and Change's position on their own.
    static bool buttonsShown(const engine::Node* copy) {
        return childOf(copy, PowerUpJocker::kStrokeTag)->isVisible() && childOf(copy, PowerUpJocker::kDoneTag)->isVisible() &&
               childOf(copy, PowerUpJocker::kChangeTag)->isVisible() && childOf(copy, PowerUpJocker::kCloseTag)->isVisible();
    }

    // Not the negation of buttonsShown: with some buttons visible and others not, both return
    // false.
    static bool buttonsHidden(const engine::Node* copy) {
        return !childOf(copy, PowerUpJocker::kStrokeTag)->isVisible() && !childOf(copy, PowerUpJocker::kDoneTag)->isVisible() &&
               !childOf(copy, PowerUpJocker::kChangeTag)->isVisible() && !childOf(copy, PowerUpJocker::kCloseTag)->isVisible();
    }

    // The point comes from the copy's transform at the moment of the call, so the copy must
    // already have its full scale; at scale 0 its buttons would share one point.
    void tapChild(const engine::Node* copy, int tag) { tap(worldOf(childOf(copy, tag))); }
};

TEST_F(PowerUpJockerTest, TheJokersChangesStepThroughTheSixPicturesAndDonePassesTheOneShown) {
    SwipeBoard* board = openQuietBoard();
    ASSERT_NE(board, nullptr);
    PowerUpJocker* overlay = openPick(*board, POWER_JOCKER);
    advanceSeconds(0.5);  // every copy has popped in
    engine::ImageNode* copy = overlay->selectedCopy;
    ASSERT_EQ(copy, overlay->blockCopies[0]);
    // A copy carries the same tag as the block it stands for, 2373 plus the cell: tag 2378 would
    // be cell 5.
    Block* chosen = blockAt(*board, copy->getTag() - 2373);
    ASSERT_EQ(chosen->getBlockType(), BLANK_BLOCK);
    EXPECT_EQ(copy->getScale(), board->boxScale);
    EXPECT_TRUE(buttonsShown(copy));
    EXPECT_EQ(childOf(copy, PowerUpJocker::kDoneTag)->getScale(), 0.0f);

    // Done before any Change: its empty box takes no tap.
    tapChild(copy, PowerUpJocker::kDoneTag);
    EXPECT_TRUE(isChildOf(overlay, *board));
    EXPECT_EQ(chosen->getBlockType(), BLANK_BLOCK);

    // Seven Changes over six pictures: the seventh wraps from 6 back to 1. Done therefore passes
    // picture 1, which the checks below expect as HORIZONTAL_BLOCK.
    for (const int picture : kChanges) {
        tapChild(copy, PowerUpJocker::kChangeTag);
        EXPECT_EQ(frameOf(copy), "Theme_2_Path_" + std::to_string(picture) + ".png");
        EXPECT_EQ(childOf(copy, PowerUpJocker::kDoneTag)->getScale(), 1.0f);
    }
    tapChild(copy, PowerUpJocker::kDoneTag);

    // isChildOf compares pointers and does not read through the overlay's, so it can still be
    // asked after the overlay has left the board.
    EXPECT_FALSE(isChildOf(overlay, *board));
    EXPECT_EQ(chosen->getBlockType(), HORIZONTAL_BLOCK);
    // The type alone is not enough: the road sprite must show the new type's picture, and white
    // means no tint is left on it.
    EXPECT_EQ(frameOf(chosen->getChildByTag(ROAD_SPRITE_TAG)), getResourceNameUsingType(HORIZONTAL_BLOCK));
    EXPECT_EQ(chosen->getChildByTag(ROAD_SPRITE_TAG)->getColour(), (engine::Colour3B{255, 255, 255}));
    EXPECT_EQ(SelectedPower, POWER_NONE);
    // Three owned, one spent on opening; Done takes no second one.
    EXPECT_EQ(getPowerValue(POWER_JOCKER), 2);
    expectSettled(*board);
}

TEST_F(PowerUpJockerTest, SelectingAnotherCopyRestoresTheFirstAndStartsItsChangesAfresh) {
    SwipeBoard* board = openQuietBoard();
    ASSERT_NE(board, nullptr);
    PowerUpJocker* overlay = openPick(*board, POWER_JOCKER);
    advanceSeconds(0.5);
    engine::ImageNode* first = overlay->blockCopies[0];
    engine::ImageNode* second = overlay->blockCopies[1];
    ASSERT_NE(second, nullptr);
    const std::string own = frameOf(first);
    // The copy's name holds the frame name it began with, the picture expected back once another
    // copy is selected.
    EXPECT_EQ(first->getName(), own);
    tapChild(first, PowerUpJocker::kChangeTag);
    tapChild(first, PowerUpJocker::kChangeTag);
    ASSERT_EQ(overlay->changeIndex, 2);

    tap(worldOf(second));

    EXPECT_EQ(overlay->selectedCopy, second);
    EXPECT_EQ(frameOf(first), own);
    EXPECT_TRUE(buttonsHidden(first));
    EXPECT_TRUE(buttonsShown(second));
    EXPECT_EQ(childOf(second, PowerUpJocker::kDoneTag)->getScale(), 0.0f);
    EXPECT_EQ(overlay->changeIndex, 0);

    // A tap on the selected copy changes nothing; the first Change shows the first picture again.
    tapChild(second, PowerUpJocker::kChangeTag);
    tap(second->convertToWorldSpace({20, 20}));  // a corner, clear of its buttons
    // Selecting the copy anew would have put the index back to 0, as it did when the second copy
    // was first chosen.
    EXPECT_EQ(overlay->changeIndex, 1);
    EXPECT_EQ(frameOf(second), "Theme_2_Path_1.png");
}

TEST_F(PowerUpJockerTest, CloseGivesTheJokerBackAndTheHudShowsItAtOnce) {
    SwipeBoard* board = openQuietBoard();
    ASSERT_NE(board, nullptr);
    setPowerValue(POWER_JOCKER, 5);
    const int usedBefore = getUsedPower(POWER_JOCKER);
    PowerUpJocker* overlay = openPick(*board, POWER_JOCKER);
    // openPick changes the stored count but not the HUD. Refreshing here brings the label to 4, so
    // the 5 expected later can only come from Close.
    board->hud->RefreshPowerLabel();
    ASSERT_EQ(getPowerValue(POWER_JOCKER), 4);
    advanceSeconds(0.5);
    const std::vector<int32_t> types = typesByCell(*board);

    tapChild(overlay->selectedCopy, PowerUpJocker::kCloseTag);

    EXPECT_FALSE(isChildOf(overlay, *board));
    EXPECT_EQ(getPowerValue(POWER_JOCKER), 5);
    EXPECT_EQ(board->hud->powerCountLabels[0]->getString(), "5");
    // Close returns the owned power, 4 back to 5, but the use recorded on opening stays counted.
    EXPECT_EQ(getUsedPower(POWER_JOCKER), usedBefore + 1);
    EXPECT_EQ(typesByCell(*board), types);
}

TEST_F(PowerUpJockerTest, TheDestroyersDoneShowsAtOnceAndEmptiesTheSelectedCell) {
    SwipeBoard* board = openQuietBoard();
    ASSERT_NE(board, nullptr);
    PowerUpJocker* overlay = openPick(*board, POWER_DESTROYER);
    advanceSeconds(0.5);
    engine::ImageNode* copy = overlay->selectedCopy;
    EXPECT_TRUE(buttonsShown(copy));
    // There is no picture to choose first, so Done is at full size from the start, unlike the
    // Joker's.
    EXPECT_EQ(childOf(copy, PowerUpJocker::kDoneTag)->getScale(), 1.0f);
    // Change keeps its visible flag, which is why buttonsShown holds, but it stands far out of
    // reach of a tap.
    EXPECT_EQ(childOf(copy, PowerUpJocker::kChangeTag)->getPosition(), (engine::Vec2{100000, 100000}));
    Block* chosen = blockAt(*board, copy->getTag() - 2373);

    tapChild(copy, PowerUpJocker::kDoneTag);

    EXPECT_FALSE(isChildOf(overlay, *board));
    EXPECT_EQ(chosen->getBlockType(), EMPTY_BLOCK);
    // The block stays in the board's table as an empty, hidden one; it is not removed.
    EXPECT_FALSE(chosen->isVisible());
    EXPECT_EQ(SelectedPower, POWER_NONE);
    EXPECT_EQ(getPowerValue(POWER_DESTROYER), 2);
}

TEST_F(PowerUpJockerTest, TheXrayPopsItsShownCellsStandsThreeSecondsShrinksAwayAndRemovesItself) {
    SwipeBoard* board = openQuietBoard();
    ASSERT_NE(board, nullptr);
    // A solved board with two empty cells, and a board shuffled away from the layout.
    GridFixPaths[5] = EMPTY_BLOCK;
    GridFixPaths[9] = EMPTY_BLOCK;
    // The swaps move live blocks off their cells, so the position and type checks below would
    // catch an X-Ray that copied the board as it stands instead of GridFixPaths.
    swapCells(*board, 4, 8);
    swapCells(*board, 1, 14);
    PowerUpJocker* overlay = openXray(*board);
    const float scale = BoxScales;
    ASSERT_EQ(scale, board->boxScale);
    double clock = 0.0;
    // Takes times counted from the overlay's opening and advances by the difference, so they must
    // be given in rising order: 1.25 after 0.98 steps 0.27 s.
    const auto advanceTo = [&](double at) {
        advanceSeconds(at - clock);
        clock = at;
    };
    // xrayCells is indexed by row, then column: cell 9 is [2][1].
    const auto cell = [&](int n) { return overlay->xrayCells[n / 4][n % 4]; };
    for (int n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(cell(n), nullptr);
        EXPECT_EQ(cell(n)->getPosition(), GridPositions[n]);
        EXPECT_EQ(cell(n)->getBlockType(), GridFixPaths[n]);
        EXPECT_EQ(cell(n)->isVisible(), n != 5 && n != 9);
    }

    // Shown cells start 0.05 s apart from 1.0 s. Cells 5 and 9 are hidden and take no turn, so
    // cell 15 is 14th and starts at 1.0 + 13 x 0.05 = 1.65 s.
    advanceTo(0.98);
    for (int n = 0; n < 16; ++n) EXPECT_EQ(cell(n)->getScale(), 0.0f) << n;
    advanceTo(1.25);
    EXPECT_EQ(cell(0)->getScale(), scale);
    advanceTo(1.63);  // the 14th shown cell, 15, pops at 1.65 s
    EXPECT_EQ(cell(15)->getScale(), 0.0f);
    advanceTo(1.9);
    advanceTo(4.68);
    // Hidden cells 5 and 9 have the block scale by now too; only their visible flag keeps them out
    // of sight.
    for (int n = 0; n < 16; ++n) EXPECT_EQ(cell(n)->getScale(), scale) << n;
    EXPECT_EQ(overlay->backdrop->getOpacity(), 255);
    advanceTo(4.95);  // cell 0 has shrunk; cell 15 waits until 5.45 s
    EXPECT_EQ(cell(0)->getScale(), 0.0f);
    EXPECT_EQ(cell(15)->getScale(), scale);
    advanceTo(5.48);
    EXPECT_EQ(overlay->backdrop->getOpacity(), 255);  // the fade starts at 5.5 s
    advanceTo(5.78);
    EXPECT_TRUE(isChildOf(overlay, *board));
    EXPECT_LT(overlay->backdrop->getOpacity(), 255);
    advanceTo(5.83);
    EXPECT_FALSE(isChildOf(overlay, *board));
    // Unlike the Joker's and the Destroyer's Done, the X-Ray leaves SelectedPower set when it
    // goes.
    EXPECT_EQ(SelectedPower, POWER_XRAY);
}

TEST_F(PowerUpJockerTest, AnXrayOpenedDuringTheSevenBySevenPopInShowsEveryCellAtTheBlockScale) {
    store().setBool(firstTimeHintKey(5555, 7), true);
    chooseLevel(5555, 7, 1);
    SwipeBoard* board = openBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    advanceSeconds(3.1);  // the HUD is live, the last blocks still pop in
    // Makes sure the last block is still growing; a scale read from it now would be wrong for the
    // overlay.
    ASSERT_NE(board->blocks[6][6]->getScale(), board->boxScale);
    PowerUpJocker* overlay = openXray(*board);

    // Touches go to the overlay alone.
    tap(board->blocks[0][1]->getPosition());
    EXPECT_FALSE(board->isPicking);
    // At the 4 x 4 view's pace even a 49th cell would start at 1.0 + 48 x 0.05 = 3.4 s, so growth
    // is over by 4 s.
    advanceSeconds(4.0);

    int shown = 0;
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            const Block* cell = overlay->xrayCells[i][j];
            ASSERT_NE(cell, nullptr) << i << j;
            EXPECT_EQ(cell->isVisible(), cell->getBlockType() != EMPTY_BLOCK) << i << j;
            if (cell->isVisible()) {
                ++shown;
                EXPECT_EQ(cell->getScale(), 0.44f) << i << j;
            }
        }
    }
    // Without this the loop would pass on a view with no visible cell.
    EXPECT_GT(shown, 0);
}

TEST_F(PowerUpJockerTest, APickFormOpenedDuringThePopInSizesItsCopiesByTheBlockScaleSoItsButtonsTakeTaps) {
    store().setBool(firstTimeHintKey(5555, 7), true);
    chooseLevel(5555, 7, 1);
    setPowerValue(POWER_JOCKER, 3);
    SwipeBoard* board = openBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    advanceSeconds(0.5);  // nothing has popped in yet
    PowerUpJocker* overlay = openPick(*board, POWER_JOCKER);
    // Even 49 copies would have their last start at 0.2 + 48 x 0.01 = 0.68 s, well before this
    // second is over.
    advanceSeconds(1.0);  // every copy has popped in, 0.01 s apart from 0.2 s; the blocks have not
    ASSERT_EQ(board->blocks[6][6]->getScale(), 0.0f);

    int copies = 0;
    // The table has null slots, so they are skipped and the copies counted, to prove that some
    // were checked.
    for (const engine::ImageNode* copy : overlay->blockCopies) {
        if (copy != nullptr) {
            ++copies;
            EXPECT_EQ(copy->getScale(), 0.44f);
        }
    }
    EXPECT_GT(copies, 0);
    tapChild(overlay->selectedCopy, PowerUpJocker::kCloseTag);
    EXPECT_FALSE(isChildOf(overlay, *board));
    EXPECT_EQ(getPowerValue(POWER_JOCKER), 3);
}

}  // namespace
}  // namespace boardtest
