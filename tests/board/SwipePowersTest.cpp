// The powers on the swipe boards: the overlay's block queries, the Joker, the Magnifier and the
// Destroyer, each on the board as the HUD leaves it after spending.
#include <string>
#include <vector>

#include "board/SwipeClassicMode.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrame.h"
#include "engine/TouchListener.h"
#include "levels/DesignLevel.h"
#include "shell/SettingsKeys.h"
#include "tests/board/PowerFixture.h"

namespace boardtest {
namespace {

using namespace pieces;

// Level 1 of 4 x 4 one H short of its road: cell 1 is a blank.
const std::vector<int> kOneGap = {S, B, H, LB, B, B, B, V, B, B, B, V, B, H, B, F};

class SwipePowersTest : public PowerTest {
public:
    /// The power's store count and the HUD's label of it.
    void expectOwned(const SwipeBoard& board, int power, int owned) {
        EXPECT_EQ(getPowerValue(power), owned);
        EXPECT_EQ(board.hud->powerCountLabels[power - POWER_JOCKER]->getString(), std::to_string(owned));
    }

    /// A real drag of the block on cell `from` onto the block on cell `to`.
    void dragCell(SwipeBoard& board, int from, int to) {
        drag(blockAt(board, from)->getPosition(), blockAt(board, to)->getPosition());
    }
};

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

TEST_F(SwipePowersTest, AMagnifierOnACompleteRoadNobodyWalkedCompletesItOnceAndStaysSpent) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        boot();
        store().setBool(firstTimeHintKey(row.mode, 4), true);
        setPowerValue(POWER_MAGNIFIER, 3);
        chooseLevel(row.mode, 4, 1);
        SwipeBoard* board = row.open(*this);
        ASSERT_NE(board, nullptr);
        advanceSeconds(kPopInEnd);
        arrange(*board, board->solutionTypes);
        ASSERT_FALSE(board->pathDone);

        magnify(*board);
        advanceSeconds(0.5);

        EXPECT_TRUE(board->pathDone);
        EXPECT_EQ(praiseWords(*board), 1);
        EXPECT_EQ(messageBoxes(), 0u);
        EXPECT_EQ(typesByCell(*board), board->solutionTypes);
        EXPECT_EQ(getPowerValue(POWER_MAGNIFIER), 2);
        EXPECT_EQ(SelectedPower, POWER_MAGNIFIER);
    }
}

TEST_F(SwipePowersTest, AMagnifierWhileABlockStillMovesIsGivenBackAndEveryBlockEndsOnItsCell) {
    for (const bool carTap : {true, false}) {
        SCOPED_TRACE(carTap ? "in the shake of an early car tap" : "0.1 s after a drop");
        boot();
        SwipeBoard* board = openQuietBoard();
        ASSERT_NE(board, nullptr);
        arrange(*board, kNothingJoined);
        if (carTap) {
            tap(worldOf(board->car));
            advanceSeconds(0.8);  // the road pieces are shaking
        } else {
            dragCell(*board, 9, 2);
            advanceSeconds(0.1);
        }
        const int usedBefore = getUsedPower(POWER_MAGNIFIER);

        magnify(*board);

        expectOwned(*board, POWER_MAGNIFIER, 3);
        EXPECT_EQ(getUsedPower(POWER_MAGNIFIER), usedBefore + 1);  // the use stays counted
        advanceSeconds(2.0);
        expectSettled(*board);
        EXPECT_EQ(blockAt(*board, 1)->getBlockType(), B);  // the Magnifier moved nothing
    }
}

TEST_F(SwipePowersTest, ADragDuringTheMagnifiersMoveIsIgnored) {
    SwipeBoard* board = openQuietBoard();
    ASSERT_NE(board, nullptr);
    arrange(*board, kNothingJoined);
    Block* chosen = blockAt(*board, 2);  // the first H in table order
    Block* bystander = blockAt(*board, 9);

    magnify(*board);
    advanceSeconds(0.1);
    dragCell(*board, 9, 10);
    EXPECT_FALSE(board->isPicking);
    advanceSeconds(0.5);

    expectSettled(*board);
    EXPECT_EQ(blockAt(*board, 1), chosen);
    EXPECT_EQ(blockAt(*board, 9), bystander);
    EXPECT_EQ(board->moveState, SwipeBoard::MoveState::Idle);
    EXPECT_TRUE(board->touchListener->isEnabled());
    expectOwned(*board, POWER_MAGNIFIER, 2);
}

TEST_F(SwipePowersTest, AJokerAndADestroyerDoneAfterASwapInFlightGiveThePowerBackAndLeaveTheRoad) {
    for (const int power : {POWER_JOCKER, POWER_DESTROYER}) {
        SCOPED_TRACE(power);
        boot();
        SwipeBoard* board = openQuietBoard();
        ASSERT_NE(board, nullptr);
        arrange(*board, kNothingJoined);
        // The first blank in table order is the overlay's first copy, selected from the start.
        Block* blank = nullptr;
        for (Block* block : blocksOf(*board))
            if (blank == nullptr && block->getBlockType() == B) blank = block;
        ASSERT_NE(blank, nullptr);
        Block* road = blockAt(*board, 2);
        const std::string roadPicture =
            dynamic_cast<engine::ImageNode*>(road->getChildByTag(ROAD_SPRITE_TAG))->getSpriteFrame()->getName();
        drag(blank->getPosition(), road->getPosition());
        ASSERT_EQ(board->moveState, SwipeBoard::MoveState::Swapping);

        PowerUpJocker* overlay = openPick(*board, power);
        EXPECT_EQ(overlay->selectedCopy->getTag(), blank->getTag());
        advanceSeconds(0.5);  // the swap has landed and handed the blank's old tag to the road piece
        if (power == POWER_JOCKER) tap(worldOf(overlay->selectedCopy->getChildByTag(PowerUpJocker::kChangeTag)));
        tap(worldOf(overlay->selectedCopy->getChildByTag(PowerUpJocker::kDoneTag)));

        EXPECT_FALSE(isChildOf(overlay, *board));
        expectOwned(*board, power, 3);
        EXPECT_EQ(road->getBlockType(), H);
        EXPECT_TRUE(road->isVisible());
        EXPECT_EQ(dynamic_cast<engine::ImageNode*>(road->getChildByTag(ROAD_SPRITE_TAG))->getSpriteFrame()->getName(),
                  roadPicture);
        EXPECT_EQ(blank->getBlockType(), B);
        expectSettled(*board);
    }
}

TEST_F(SwipePowersTest, AJokerWithTheMissingPieceCompletesTheRoadOnce) {
    SwipeBoard* board = openQuietBoard();
    ASSERT_NE(board, nullptr);
    arrange(*board, kOneGap);
    board->isLevelCompleted();
    SelectedPower = POWER_JOCKER;

    board->PowerAction(POWER_JOCKER, 2373 + 1, H);

    EXPECT_EQ(blockAt(*board, 1)->getBlockType(), H);
    EXPECT_TRUE(board->pathDone);
    EXPECT_EQ(praiseWords(*board), 1);
    EXPECT_EQ(SelectedPower, POWER_NONE);
    // A hint or a Magnifier after it walks the complete road again and completes nothing more.
    board->FirstTimeHint();
    magnify(*board);
    EXPECT_EQ(praiseWords(*board), 1);
    EXPECT_EQ(messageBoxes(), 0u);
}

TEST_F(SwipePowersTest, ADestroyedBlankIsAnInvisibleEmptyCellThatKeepsItsTagAndTakesADrop) {
    SwipeBoard* board = openQuietBoard();
    ASSERT_NE(board, nullptr);
    arrange(*board, kNothingJoined);
    Block* blank = blockAt(*board, 6);
    const std::vector<int32_t> walked = board->walkTags;
    SelectedPower = POWER_DESTROYER;

    board->PowerAction(POWER_DESTROYER, 2373 + 6, 0);

    EXPECT_EQ(blank->getBlockType(), EMPTY_BLOCK);
    EXPECT_FALSE(blank->isVisible());
    EXPECT_EQ(blank->getTag(), 2373 + 6);
    EXPECT_EQ(SelectedPower, POWER_NONE);
    Block* dragged = blockAt(*board, 7);
    dragCell(*board, 7, 6);
    advanceSeconds(0.3);
    EXPECT_EQ(blockAt(*board, 6), dragged);
    EXPECT_EQ(blockAt(*board, 7), blank);
    expectSettled(*board);

    // No block on the tag, or another power: nothing happens.
    const std::vector<int32_t> types = typesByCell(*board);
    board->PowerAction(POWER_DESTROYER, 99, 0);
    board->PowerAction(POWER_NONE, 2373 + 5, H);
    EXPECT_EQ(typesByCell(*board), types);
}

TEST_F(SwipePowersTest, ThroughTheHudsIconsAMagnifierAndAnXrayLeaveOneGapThatAJokerCloses) {
    SwipeBoard* board = openQuietBoard();
    ASSERT_NE(board, nullptr);
    arrange(*board, kNothingJoined);
    Block* chosen = blockAt(*board, 2);  // the first H in table order
    const auto iconOf = [&](int power) { return worldOf(board->hud->powerIcons[power - POWER_JOCKER]); };

    tap(iconOf(POWER_MAGNIFIER));
    advanceSeconds(0.6);  // the move and the HUD's half second of deafness
    EXPECT_EQ(blockAt(*board, 1), chosen);
    expectSettled(*board);
    expectOwned(*board, POWER_MAGNIFIER, 2);

    tap(iconOf(POWER_XRAY));
    ASSERT_NE(find<PowerUpJocker>(), nullptr);
    advanceSeconds(1.0 + 16 * 0.05 + 3.0 + 16 * 0.05 + 0.3 + 0.1);
    EXPECT_EQ(find<PowerUpJocker>(), nullptr);
    expectOwned(*board, POWER_XRAY, 2);
    EXPECT_EQ(SelectedPower, POWER_XRAY);

    // The swap left the chosen H's blank on cell 2, the one cell the road still lacks.
    ASSERT_EQ(blockAt(*board, 2)->getBlockType(), B);
    tap(iconOf(POWER_JOCKER));
    PowerUpJocker* overlay = find<PowerUpJocker>();
    ASSERT_NE(overlay, nullptr);
    advanceSeconds(0.6);
    engine::ImageNode* copy = nullptr;
    for (engine::ImageNode* candidate : overlay->blockCopies)
        if (candidate != nullptr && candidate->getTag() == 2373 + 2) copy = candidate;
    ASSERT_NE(copy, nullptr);
    if (overlay->selectedCopy != copy) tap(copy->convertToWorldSpace({20, 20}));
    ASSERT_EQ(overlay->selectedCopy, copy);
    tap(worldOf(copy->getChildByTag(PowerUpJocker::kChangeTag)));  // the first picture: an H
    tap(worldOf(copy->getChildByTag(PowerUpJocker::kDoneTag)));
    EXPECT_EQ(find<PowerUpJocker>(), nullptr);
    EXPECT_EQ(blockAt(*board, 2)->getBlockType(), H);
    EXPECT_TRUE(board->pathDone);
    EXPECT_EQ(praiseWords(*board), 1);
    expectOwned(*board, POWER_JOCKER, 2);
    expectSettled(*board);
}

}  // namespace
}  // namespace boardtest
