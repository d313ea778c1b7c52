// The tap boards' built-in levels: the loader's answers by size and level, and one check over the
// whole transcribed table.
#include "tapboards/TapLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "shell/BlockType.h"
#include "tests/board/BlockTypes.h"

namespace {

using boardtest::isEndType;

// Builds block types from short codes by adding EMPTY_BLOCK, so 0 is the empty cell and 8 is
// EMPTY_BLOCK + 8. The tables below can then be read in the order of the cells.
std::vector<int32_t> codes(std::initializer_list<int32_t> minus10000) {
    std::vector<int32_t> types;
    for (const int32_t code : minus10000) types.push_back(EMPTY_BLOCK + code);
    return types;
}

// Four outcomes are told apart for a level the table lacks. 3 x 3 deals level 1's types and ends
// without pickups and asks for the message; 4 x 4 and 5 x 5 give centres only; 6 x 6 gives its one
// level and asks for the reset; an unknown or unequal size gives nothing at all.
TEST(TapLevelsTest, LevelsTheTableLacksFallBackOnThreeByThreeOnlyAndBigBoardsKeepOneLevel) {
    // Listed row by row: the hole is at index 4, and the end pieces 13 and 14 are at indexes 6 and
    // 8, the ends expected below.
    const std::vector<int32_t> firstOf3 = codes({8, 5, 1, 4, 0, 4, 13, 6, 14});
    const struct {
        const char* name;
        int32_t width, height, level;
        std::size_t centres;
        std::vector<int32_t> types;
        std::vector<int32_t> ends;
        std::vector<int32_t> pickups;
        bool resetsLevel, message;
    } rows[] = {
        {"3 x 3 level 1", 3, 3, 1, 9, firstOf3, {6, 8}, {1, 3, 7}, false, false},
        {"3 x 3 level 14", 3, 3, 14, 9, firstOf3, {6, 8}, {}, false, true},
        {"3 x 3 level 0", 3, 3, 0, 9, firstOf3, {6, 8}, {}, false, true},
        {"4 x 4 level 11", 4, 4, 11, 16, {}, {}, {}, false, false},
        {"5 x 5 level 0", 5, 5, 0, 25, {}, {}, {}, false, false},
        {"6 x 6 level 40", 6, 6, 40, 36,
         codes({0, 8, 5, 0, 8, 14, 8, 4, 5, 0, 6, 5, 4, 13, 0, 0, 4, 0, 6, 3, 5, 6, 3, 5, 8, 3, 3, 6, 3, 7, 6, 0, 3, 3, 0, 4}),
         {5, 13}, {11, 25, 28}, true, false},
        {"size 8", 8, 8, 1, 0, {}, {}, {}, false, false},
        {"size 2", 2, 2, 1, 0, {}, {}, {}, false, false},
        {"not square", 3, 4, 1, 0, {}, {}, {}, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TapLevelLoad load = loadTapLevel(row.width, row.height, row.level);
        // Centres are counted apart from the types because they depend on the size alone: 4 x 4
        // level 11 still has 16 centres while its type list is empty.
        EXPECT_EQ(load.positions.size(), row.centres);
        EXPECT_EQ(load.types, row.types);
        EXPECT_EQ(load.ends, row.ends);
        EXPECT_EQ(load.pickups, row.pickups);
        EXPECT_EQ(load.resetsLevelToOne, row.resetsLevel);
        EXPECT_EQ(load.showsMissingLevel, row.message);
    }
}

TEST(TapLevelsTest, CellCentresAndScalesPerSizeWithTheCrookedColumnOfFourByFour) {
    // The first centre is the top left cell and the last the bottom right one: y falls from 748 to
    // 348 on 3 x 3, so y grows upwards while cell numbers grow downwards.
    const struct {
        int32_t n;
        float scale;
        engine::Vec2 first, last;
    } rows[] = {
        {3, 1.0f, {122, 748}, {520, 348}}, {4, 0.76f, {95, 767}, {547, 328}}, {5, 0.61f, {80, 777}, {564, 297}},
        {6, 0.5f, {71, 790}, {571, 290}},  {7, 0.44f, {63, 794}, {579, 284}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.n);
        const TapLevelLoad load = loadTapLevel(row.n, row.n, 1);
        ASSERT_EQ(load.positions.size(), static_cast<std::size_t>(row.n * row.n));
        EXPECT_EQ(load.boxScale, row.scale);
        EXPECT_EQ(load.positions.front(), row.first);
        EXPECT_EQ(load.positions.back(), row.last);
    }
    // Index row * 4 + 2 picks cells 2, 6, 10 and 14. Their x values differ by up to 2, so centres
    // worked out from one even spacing would not pass. Index 4 + 1 is cell 5, in the second row
    // and second column.
    const TapLevelLoad four = loadTapLevel(4, 4, 1);
    const float column2[] = {396, 397, 395, 395};
    for (int row = 0; row < 4; ++row) EXPECT_EQ(four.positions[static_cast<std::size_t>(row * 4 + 2)].x, column2[row]);
    EXPECT_EQ(four.positions[4 + 1], engine::Vec2(245, 621));
}

TEST(TapLevelsTest, EveryBuiltInLevelIsWholeWithEndPiecesAtItsEndsAndPickupsOnTheBoard) {
    // Collects the level numbers per size in table order, so a missing, repeated or reordered
    // level shows up in the one comparison with the expected map.
    std::map<int32_t, std::vector<int32_t>> numbers;
    for (const TapLevelEntry& entry : builtInTapLevels()) {
        SCOPED_TRACE(std::to_string(entry.size) + " x " + std::to_string(entry.size) + " level " +
                     std::to_string(entry.number));
        const int32_t cells = entry.size * entry.size;
        const std::vector<int32_t> types = typesOf(entry);
        // This and the check of the ends' range stop the test when they fail, because start and
        // finish are used below as indexes into the types.
        ASSERT_EQ(types.size(), static_cast<std::size_t>(cells));
        for (const int32_t type : types) EXPECT_TRUE(type >= EMPTY_BLOCK && type <= SCREWED_L) << type;
        EXPECT_TRUE(std::count(types.begin(), types.end(), EMPTY_BLOCK) > 0) << "no empty cell to slide into";
        ASSERT_TRUE(entry.start >= 0 && entry.start < cells && entry.finish >= 0 && entry.finish < cells);
        EXPECT_NE(entry.start, entry.finish);
        EXPECT_TRUE(isEndType(types[static_cast<std::size_t>(entry.start)]));
        EXPECT_TRUE(isEndType(types[static_cast<std::size_t>(entry.finish)]));
        const std::vector<int32_t> pickups = pickupsOf(entry);
        // A level carries either no pickups or exactly three.
        EXPECT_TRUE(pickups.empty() || pickups.size() == 3) << pickups.size();
        for (const int32_t cell : pickups) EXPECT_TRUE(cell >= 0 && cell < cells) << cell;
        numbers[entry.size].push_back(entry.number);
    }
    const std::map<int32_t, std::vector<int32_t>> expected = {{3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
                                                              {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                                              {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                                              {6, {1}},
                                                              {7, {1}}};
    EXPECT_EQ(numbers, expected);
    // Levels 12 and 13 share one layout and the same ends; their pickups are not compared.
    const TapLevelLoad twelve = loadTapLevel(3, 3, 12);
    const TapLevelLoad thirteen = loadTapLevel(3, 3, 13);
    EXPECT_EQ(twelve.types, thirteen.types);
    EXPECT_EQ(twelve.ends, thirteen.ends);
    // Level 4 has its two ends side by side, at cells 0 and 1, both of the same type, so ends need
    // be neither apart nor of different kinds.
    const TapLevelLoad four = loadTapLevel(3, 3, 4);
    EXPECT_EQ(four.types[0], SCREWED_B);
    EXPECT_EQ(four.types[1], SCREWED_B);
    EXPECT_EQ(four.ends, (std::vector<int32_t>{0, 1}));
}

TEST(TapLevelsTest, AnOverrideReplacesItsLevelButNeverTheFallback) {
    // The patch replaces levels 1 and 2 with a layout that runs from cell 0 to cell 8. Level 2
    // must then report ends 0 and 8, and level 3, which the patch lacks, must stay as built in.
    const TapLevelEntry patch[] = {{3, 1, 0, 8, "", "12 00 05 / 00 03 07 / 08 06 14"},
                                   {3, 2, 0, 8, "", "12 00 05 / 00 03 07 / 08 06 14"}};
    EXPECT_EQ(loadTapLevel(3, 3, 2, patch).ends, (std::vector<int32_t>{0, 8}));
    EXPECT_EQ(loadTapLevel(3, 3, 3, patch).types, loadTapLevel(3, 3, 3).types);
    // Level 14 falls back on level 1, which the patch also replaces. Its ends must still be 6 and
    // 8, not the patch's 0 and 8, so the fallback comes from the built-in table.
    EXPECT_EQ(loadTapLevel(3, 3, 14, patch).types, loadTapLevel(3, 3, 14).types);
    EXPECT_EQ(loadTapLevel(3, 3, 14, patch).ends, (std::vector<int32_t>{6, 8}));
}

}  // namespace
