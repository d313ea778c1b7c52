// The star board: its HUD over the blocks with the level only, the signs on their blocks, labels
// never seen, the diamonds at their offsets and on the blocks that carry them, the distances it logs
// on armed frames, and a finish that unlocks the next level but stores no best.
#include <string>
#include <vector>

#include "board/GridRules.h"
#include "levels/DesignLevel.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "shell/ProgressStore.h"
#include "tapboards/StarMode.h"
#include "tests/tapboards/TapFixture.h"

namespace taptest {
namespace {

constexpr int kMode = 5550;

// Opens star boards through the stores a player's choice goes through: the level is chosen for
// kMode first, because the board reads its size and level as it opens. The tests then look
// straight at the board's members and at the children of its blocks.
class StarModeTest : public TapBoardTest {
protected:
    StarMode* openStar(int size, int level) {
        chooseLevel(kMode, size, level);
        return openSettledBoard<StarMode>();
    }

    static engine::Vec2 middleOf(const engine::Node* node) {
        return {node->getContentSize().width / 2, node->getContentSize().height / 2};
    }

    /// The picture child of `block` showing `file`; null when none does.
    static const engine::ImageNode* childShowing(const Block* block, const std::string& file) {
        for (const engine::Node* child : block->getChildren())
            if (const auto* image = dynamic_cast<const engine::ImageNode*>(child);
                image != nullptr && image->getPictureName() == file)
                return image;
        return nullptr;
    }
};

TEST_F(StarModeTest, TheHudLiesOverTheBlocksWithTheLevelOnlyAndTheSignsAndHiddenLabelsSitOnTheBlocks) {
    // A completed flag and a best of 4 are stored before the board opens, so a board that showed
    // bests would have one to show.
    setLevelCompleted(kMode, 3, 1);
    setBestValue(kMode, 3, 1, 4);
    StarMode* board = openStar(3, 1);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->hud->getLocalZOrder(), 100);
    EXPECT_EQ(board->blockLayer->getLocalZOrder(), 0);
    EXPECT_EQ(board->moveTarget, 0);
    // A HUD made on its own gives the texts the labels start with. Equal target and best texts
    // mean the board wrote neither. The level label must start as something other than "1", or the
    // last check would pass without the board setting it.
    GameSetting* fresh = GameSetting::create();
    EXPECT_EQ(board->hud->targetLabel->getString(), fresh->targetLabel->getString());
    EXPECT_EQ(board->hud->bestLabel->getString(), fresh->bestLabel->getString()) << "a best stored, none shown";
    EXPECT_NE(fresh->levelLabel->getString(), "1");
    EXPECT_EQ(board->hud->levelLabel->getString(), "1");

    EXPECT_EQ(board->startMarker, nullptr);
    EXPECT_EQ(board->finishMarker, nullptr);
    // Cells count row by row from the top left, so on 3 x 3 the start, cell 6, is bottom left and
    // the finish, cell 8, is bottom right. The signs are children of those blocks, which is why
    // the two marker members stay null.
    const engine::ImageNode* start = childShowing(blockAt(*board, 6), "Start_Top.png");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getPosition(), middleOf(blockAt(*board, 6)));
    EXPECT_EQ(start->getLocalZOrder(), 0);
    EXPECT_EQ(start->getGlobalZOrder(), 1.0f);
    EXPECT_EQ(start->getScale(), 1.0f);
    const engine::ImageNode* finish = childShowing(blockAt(*board, 8), "Finish_Left.png");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->getPosition(), middleOf(blockAt(*board, 8)));
    EXPECT_EQ(finish->getGlobalZOrder(), 0.0f);

    // The labels follow their cells but are never seen, before a slide or after it.
    for (int slides = 0; slides < 2; ++slides) {
        for (int k = 0; k < 9; ++k) {
            SCOPED_TRACE(k);
            const auto* label = dynamic_cast<const engine::Label*>(blockAt(*board, k)->getChildByTag(TAG_LABEL_TAG));
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->isVisible());
            EXPECT_EQ(label->getString(), std::to_string(k));
        }
        slideCell(*board, 7, {0, 30});
    }
}

TEST_F(StarModeTest, TheDiamondsSitAtTheirTypesOffsetsAndTravelWithTheirBlocks) {
    StarMode* board = openStar(3, 1);
    ASSERT_NE(board, nullptr);
    // Each offset is added to the middle of the carrying block: the curve at cell 1 has its
    // diamond 30 left of and 10 below the middle, the straight piece at cell 3 exactly on it.
    const struct {
        int cell;
        int32_t type;
        engine::Vec2 offset;
    } rows[] = {{1, CURVE_L_B, {-30, -10}}, {3, VERTICAL_BLOCK, {0, 0}}, {7, CURVE_R_T, {30, 32}}};
    // Counting over all blocks comes first: with three carriers in total and three rows that each
    // find one, no other block can hold a diamond.
    int carriers = 0;
    for (const Block* block : blocksOf(*board)) carriers += block->getChildByTag(PICKUP_TAG) != nullptr;
    EXPECT_EQ(carriers, 3);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cell);
        const Block* block = blockAt(*board, row.cell);
        ASSERT_EQ(block->getBlockType(), row.type);
        const auto* pickup = dynamic_cast<const engine::ImageNode*>(block->getChildByTag(PICKUP_TAG));
        ASSERT_NE(pickup, nullptr);
        EXPECT_EQ(pickup->getPictureName(), "Theme1_Diamond.png");
        EXPECT_EQ(pickup->getLocalZOrder(), 15);
        EXPECT_EQ(pickup->getScale(), 1.0f);
        EXPECT_EQ(pickup->getPosition(), middleOf(block) + row.offset);
    }
    Block* curve = blockAt(*board, 7);
    // The position is in the block's own space. When the same Block object turns up at cell 4 with
    // this value unchanged, the diamond has moved on screen exactly as far as its block.
    const engine::Vec2 before = curve->getChildByTag(PICKUP_TAG)->getPosition();
    slideCell(*board, 7, {0, 30});
    ASSERT_EQ(blockAt(*board, 4), curve);
    EXPECT_EQ(curve->getChildByTag(PICKUP_TAG)->getPosition(), before);
}

TEST_F(StarModeTest, EveryArmedFrameLogsBothDistancesBeforeItsDecision) {
    StarMode* board = openStar(3, 1);
    ASSERT_NE(board, nullptr);
    // Only lines logged from here on are compared, so whatever opening the board logged does not
    // matter.
    const std::size_t seen = engineLog().size();
    const engine::Vec2 from = centreOf(*board, 7);
    // Four frames give three lines. The frame before any movement logs zeros, the move of (-5,
    // 12.5) is logged as 5 and 12.5, so without sign, and decides nothing. The move to 30 is still
    // logged on the frame that decides, and the frame after it logs nothing.
    touchBegan(from);
    stepFrames(1);
    touchMoved(from + engine::Vec2{-5, 12.5f});
    stepFrames(1);
    touchMoved(from + engine::Vec2{-5, 30});
    stepFrames(2);  // decides on the first, is disarmed on the second
    touchEnded(from + engine::Vec2{-5, 30});
    const std::vector<std::string> lines(engineLog().begin() + static_cast<std::ptrdiff_t>(seen), engineLog().end());
    EXPECT_EQ(lines, (std::vector<std::string>{"XX=0.000000 YY=0.000000", "XX=5.000000 YY=12.500000",
                                               "XX=5.000000 YY=30.000000"}));
}

TEST_F(StarModeTest, TheFinishMarksTheLevelAndUnlocksTheNextOnlyFromTheHighestButStoresNoBest) {
    // The next level is unlocked only when the level played is the highest stored: 1 of 1 gives 2,
    // 1 of 3 stays 3, 14 of 14 gives 15. The challenge count rises in the same two cases. Level 14
    // has level 1's layout but no pickups, hence 0 diamonds.
    const struct {
        const char* name;
        int level;
        int highest;  // stored before the board opens
        int unlockedAfter;
        int challengeCounted;
        int diamonds;
    } rows[] = {
        {"the highest unlocked level", 1, 1, 2, 1, 3},
        {"an older level", 1, 3, 3, 0, 3},
        {"the 3 x 3 fallback unlocks on", 14, 14, 15, 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boot();
        setCurrentLevel(kMode, 3, row.highest);
        // Compared as a difference, so a count left by an earlier row cannot disturb this one.
        const int challenge = getChallenge3x3();
        StarMode* board = openStar(3, row.level);
        ASSERT_NE(board, nullptr);
        // The finished road runs through cells 6, 3, 0, 1, 4, 7 and 8, so the car passes all three
        // diamonds, at 1, 3 and 7.
        slideCell(*board, 5, {-30, 0});  // completes level 1's layout
        ASSERT_TRUE(board->pathDone);
        // 1.2 s outlasts the car's turn after completion, and the 6 s after the tap cover the
        // shake, the drive and the finish, so the checks read the end state.
        advanceSeconds(1.2);
        tap(worldOfBlock(*board, board->car));
        advanceSeconds(6.0);
        EXPECT_TRUE(isLevelCompletedOrNot(kMode, 3, row.level));
        EXPECT_EQ(getCurrentLevel(kMode, 3), row.unlockedAfter);
        EXPECT_EQ(getChallenge3x3() - challenge, row.challengeCounted);
        EXPECT_EQ(getBestValue(kMode, 3, row.level), 0) << "no best, in any number of moves";
        EXPECT_EQ(board->hud->diamondCount, row.diamonds);
        EXPECT_EQ(getDiamondValue(kMode, 3, row.level), row.diamonds);
        EXPECT_EQ(blockAt(*board, 2)->getChildByTag(ROAD_SPRITE_TAG)->getOpacity(), 0) << "the blank broke off";
    }
}

TEST_F(StarModeTest, ABigBoardFinishesLevelOneAndUnlocksLevelTwo) {
    setCurrentLevel(kMode, 6, 1);
    // 6 x 6 has no level 40, so the loader asks for a reset to level 1. The finish must therefore
    // store under 1, the level really played, and unlock 2 because 1 was the highest stored.
    StarMode* board = openStar(6, 40);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(CurrentLevel, 1);
    // The finish is called directly, with no road completed and no drive.
    board->UnUsedBlockRemove();
    EXPECT_TRUE(isLevelCompletedOrNot(kMode, 6, 1));
    EXPECT_FALSE(isLevelCompletedOrNot(kMode, 6, 40));
    EXPECT_EQ(getCurrentLevel(kMode, 6), 2);
}

}  // namespace
}  // namespace taptest
