// Every catalogue entry is one road from its start piece to its finish piece and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CatalogueEntries.h"
#include "levels/LevelCatalogue.h"
#include "shell/BlockType.h"
#include "shell/GameGlobals.h"

namespace {

class CatalogueRulesTest : public ::testing::Test {
protected:
    // The loaders publish through globals shared by the whole program, so each test starts from
    // reset ones.
    void SetUp() override { resetGameGlobals(); }
};

// Checks one entry against the rules every level obeys.
void expectSolvedBoard(int32_t size, const Entry& entry) {
    // A failed ASSERT leaves only this helper; the calling loop goes on to the next level.
    ASSERT_EQ(entry.board.size(), static_cast<size_t>(size * size));
    ASSERT_EQ(entry.ends.size(), 2u);
    const std::set<int32_t> allowed = {BLANK_BLOCK, HORIZONTAL_BLOCK, VERTICAL_BLOCK, CURVE_L_B, CURVE_R_T,
                                       CURVE_L_T,   CURVE_R_B,        SCREWED_B,      SCREWED_R, SCREWED_T,
                                       SCREWED_L};
    std::vector<int32_t> endCells;
    for (size_t k = 0; k < entry.board.size(); ++k) {
        EXPECT_TRUE(allowed.count(entry.board[k])) << "cell " << k << " holds " << entry.board[k];
        if (endOpening(entry.board[k]) != '?') endCells.push_back(static_cast<int32_t>(k));
    }
    std::vector<int32_t> ends = entry.ends;
    std::sort(ends.begin(), ends.end());
    // The cells were collected in ascending order, so only the entry's ends had to be sorted.
    EXPECT_EQ(endCells, ends) << "end pieces stand exactly on the start and the finish";

    const auto road = walkRoad(size, entry);
    ASSERT_TRUE(road) << "no road from start to finish";
    // Start, three diamond cells and finish make five.
    EXPECT_GE(road->size(), 5u);
    std::vector<int32_t> onRoad = *road;
    std::sort(onRoad.begin(), onRoad.end());
    std::vector<int32_t> notBlank;
    for (size_t k = 0; k < entry.board.size(); ++k)
        if (entry.board[k] != BLANK_BLOCK) notBlank.push_back(static_cast<int32_t>(k));
    // The walk never repeats a cell, so equal sorted lists mean that no piece lies off the road.
    EXPECT_EQ(onRoad, notBlank) << "the road passes exactly the cells that are not blank";
    EXPECT_LT(notBlank.size(), entry.board.size()) << "at least one blank";

    ASSERT_EQ(entry.diamonds.size(), 3u);
    // Diamond i has the type of road cell i + 1, the first three after the start. The bound on the
    // road's length matters because the check for five cells does not stop the helper.
    for (size_t i = 0; i < 3 && i + 1 < road->size(); ++i)
        EXPECT_EQ(entry.diamonds[i], entry.board[static_cast<size_t>((*road)[i + 1])]) << "diamond " << i;
}

TEST_F(CatalogueRulesTest, EveryEntryIsOneRoadFromStartToFinishWithItsDiamondTypes) {
    for (int32_t size = 3; size <= 7; ++size) {
        for (int32_t level = 1; level <= levelCountOfSize(size); ++level) {
            SCOPED_TRACE(::testing::Message() << size << " x " << size << " level " << level);
            expectSolvedBoard(size, loadEntry(size, level));
        }
    }
    for (int32_t level = 76; level <= 80; ++level) {
        SCOPED_TRACE(::testing::Message() << "3 x 3 level " << level << " beyond the count");
        expectSolvedBoard(3, loadExtraThree(level));
    }
}

TEST_F(CatalogueRulesTest, TheWalkRejectsBrokenRoads) {
    // 3 x 3 level 1 and three ways to spoil it: a piece turned, the finish facing away, a stray piece.
    const Entry good{{10008, 10003, 10014, 10006, 10005, 10001, 10012, 10007, 10001}, {2, 6}, {}};
    ASSERT_EQ(walkRoad(3, good), (std::vector<int32_t>{2, 1, 0, 3, 4, 7, 6}));
    Entry turned = good;
    // The road enters cell 4 from cell 3 on its left, a side this curve does not open.
    turned.board[4] = CURVE_R_B;
    EXPECT_FALSE(walkRoad(3, turned));
    Entry away = good;
    // The finish, cell 6, is reached from cell 7 on its right, but now opens upwards.
    away.board[6] = SCREWED_T;
    EXPECT_FALSE(walkRoad(3, away));
    Entry offBoard = good;
    // The start now leads down through cells 5 and 8, and the next step would leave the bottom
    // row.
    offBoard.board[2] = SCREWED_B;
    offBoard.board[5] = VERTICAL_BLOCK;
    offBoard.board[8] = VERTICAL_BLOCK;
    EXPECT_FALSE(walkRoad(3, offBoard));
}

}  // namespace
