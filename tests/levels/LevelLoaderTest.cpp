// The loaders publish one level in the layout globals; the getters hand out independent copies.
#include <gtest/gtest.h>

#include <functional>

#include "CatalogueEntries.h"
#include "levels/LevelCatalogue.h"
#include "shell/GameGlobals.h"

namespace {

// Checks what the level loaders leave in GridPositions, GridFixPaths, SourceDestinationTypes,
// DiamondIndexs and BoxScales. Each test starts from reset globals, picks a level through
// CurrentLevel and then runs a loader, mostly by way of load(). The tests compare the globals with
// fixed tables, seed them with stale values to show what a loader clears, and finally edit the
// copies from the getters to show that the globals stay as they were.
class LevelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameGlobals(); }

    // The level goes in through CurrentLevel, so it must be set before the call. The ASSERT
    // expects true even for level numbers that do not exist, and a failure leaves only this
    // helper, not the calling test.
    static void load(int32_t size, int32_t level) {
        CurrentLevel = level;
        ASSERT_TRUE(loadLevelOfSize(size));
    }
};

// Cell centres and scale are left out because they are published even when the level number is out
// of range.
bool levelListsEmpty() { return GridFixPaths.empty() && SourceDestinationTypes.empty() && DiamondIndexs.empty(); }

TEST_F(LevelLoaderTest, CellCentresAndScaleOfEverySizeAreExact) {
    struct Row {
        int32_t size;
        std::vector<float> xs, ys;
        float scale;
    };
    // The centres are written out because their spacing is uneven: the 4 x 4 columns lie 150, 151
    // and 151 apart, so one fixed step would not give them.
    const std::vector<Row> rows = {
        {3, {122, 321, 520}, {748, 548, 348}, 1.0f},
        {4, {95, 245, 396, 547}, {767, 621, 476, 328}, 0.76f},
        {5, {80, 201, 322, 443, 564}, {777, 657, 537, 417, 297}, 0.61f},
        {6, {71, 171, 271, 371, 471, 571}, {790, 690, 590, 490, 390, 290}, 0.5f},
        {7, {63, 149, 235, 321, 407, 493, 579}, {794, 709, 624, 539, 454, 369, 284}, 0.44f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        load(row.size, 1);
        ASSERT_EQ(GridPositions.size(), static_cast<size_t>(row.size * row.size));
        for (int32_t k = 0; k < row.size * row.size; ++k) {
            // Cells run row by row from the top, with y falling. For size 3, k = 5 gives column 2
            // and row 1, so the centre is (520, 548).
            const engine::Vec2 want(row.xs[static_cast<size_t>(k % row.size)], row.ys[static_cast<size_t>(k / row.size)]);
            EXPECT_EQ(GridPositions[static_cast<size_t>(k)], want) << "cell " << k;
        }
        EXPECT_EQ(BoxScales, row.scale);
        EXPECT_EQ(GridFixPaths.size(), GridPositions.size());
        EXPECT_EQ(SourceDestinationTypes.size(), 2u);
        EXPECT_EQ(DiamondIndexs.size(), 3u);
    }
}

TEST_F(LevelLoaderTest, ALoadReplacesEverythingOfTheLevelBefore) {
    // The larger level goes first: a loader that appended would leave 49 + 9 = 58 cells instead of
    // 9.
    load(7, 1);
    load(3, 1);
    EXPECT_EQ(GridPositions.size(), 9u);
    EXPECT_EQ(GridFixPaths.size(), 9u);
    EXPECT_EQ(SourceDestinationTypes, (std::vector<int32_t>{2, 6}));
    EXPECT_EQ(BoxScales, 1.0f);
}

TEST_F(LevelLoaderTest, NumbersOutsideTheCountPublishCellsButNoLevel) {
    struct Row {
        int32_t size, level;
    };
    // 3 x 3 levels 76 to 80 exist in the last band function but are out of reach; 5 x 5 levels 81 to
    // 100 reach the fifth band function, which has nothing for them; 101 reaches no band at all.
    const std::vector<Row> rows = {{3, 0}, {3, -1}, {3, 76}, {3, 78}, {3, 80}, {4, 0}, {4, 101}, {5, -1},
                                   {5, 81}, {5, 100}, {5, 101}, {6, 0}, {6, 101}, {7, -1}, {7, 76}, {7, 100}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.size << " x " << row.size << " level " << row.level);
        // One stale entry in each list makes the emptiness check below prove that the load cleared
        // them.
        GridFixPaths = {1};
        SourceDestinationTypes = {1};
        DiamondIndexs = {1};
        load(row.size, row.level);
        EXPECT_EQ(GridPositions.size(), static_cast<size_t>(row.size * row.size));
        EXPECT_GT(BoxScales, 0.0f);
        EXPECT_TRUE(levelListsEmpty());
    }
    EXPECT_EQ(loadExtraThree(76).board.size(), 9u) << "the entries are there all the same";
}

TEST_F(LevelLoaderTest, TheFiveAndSixLoadersCheckTheGridSize) {
    // Lists left from an earlier level show that the loaders empty them before they check the size.
    const auto leftOver = [] {
        GridPositions = {{1, 1}};
        GridFixPaths = {1};
        SourceDestinationTypes = {1};
        DiamondIndexs = {1};
    };
    // No grid size has the scale 0.25, so finding it unchanged shows that the loader did not set
    // one.
    BoxScales = 0.25f;
    CurrentLevel = 1;
    GridWidth = 6;
    GridHeight = 5;
    leftOver();
    LevelHeper();
    EXPECT_TRUE(GridPositions.empty());
    EXPECT_TRUE(levelListsEmpty());
    EXPECT_EQ(BoxScales, 0.25f);

    GridWidth = 4;
    GridHeight = 5;
    leftOver();
    // Unlike LevelHeper above, this loader still publishes the level's lists when the size does
    // not match; only the centres and the scale are held back.
    LevelHeperFive();
    EXPECT_TRUE(GridPositions.empty());
    EXPECT_EQ(BoxScales, 0.25f);
    EXPECT_EQ(GridFixPaths.size(), 25u) << "the level itself is still published";
    EXPECT_EQ(SourceDestinationTypes.size(), 2u);
    EXPECT_EQ(DiamondIndexs.size(), 3u);
}

TEST_F(LevelLoaderTest, EveryFamilyOfGettersHandsOutIndependentCopiesOfTheSameGlobals) {
    load(4, 62);
    struct Family {
        const char* name;
        std::function<std::vector<engine::Vec2>()> positions;
        std::function<std::vector<int32_t>()> fixPaths, ends, types, diamonds;
        std::function<float()> scale;
    };
    const std::vector<Family> families = {
        {"Three", getGridPositionsThree, getGridFixPathsThree, getSourceDestinationTypesThree, getGridTypesThree,
         getDiamondIndexsThree, getBoxScalesThree},
        {"Four", getGridPositionsFour, getGridFixPathsFour, getSourceDestinationTypesFour, getGridTypesFour,
         getDiamondIndexsFour, getBoxScalesFour},
        {"Five", getGridPositionsFive, getGridFixPathsFive, getSourceDestinationTypesFive, getGridTypesFive,
         getDiamondIndexsFive, getBoxScalesFive},
        {"Six", getGridPositions, getGridFixPaths, getSourceDestinationTypes, getGridTypes, getDiamondIndexs,
         getBoxScales},
        {"Seven", getGridPositionsSeven, getGridFixPathsSeven, getSourceDestinationTypesSeven, getGridTypesSeven,
         getDiamondIndexsSeven, getBoxScalesSeven},
    };
    // These snapshots are copies, not references; a reference would change along with the global
    // and hide a leak.
    const auto positions = GridPositions;
    const auto board = GridFixPaths;
    const auto ends = SourceDestinationTypes;
    const auto diamonds = DiamondIndexs;
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        auto gotPositions = f.positions();
        auto gotBoard = f.fixPaths();
        auto gotTypes = f.types();
        auto gotEnds = f.ends();
        auto gotDiamonds = f.diamonds();
        EXPECT_EQ(gotPositions, positions);
        EXPECT_EQ(gotBoard, board);
        // The types getter returns the same values as the fix paths getter, both equal to
        // GridFixPaths.
        EXPECT_EQ(gotTypes, board);
        EXPECT_EQ(gotEnds, ends);
        EXPECT_EQ(gotDiamonds, diamonds);
        // Every family reports the 4 x 4 scale, since the size in a getter's name does not select
        // the data.
        EXPECT_EQ(f.scale(), 0.76f);
        // The boards shuffle and edit their copies; nothing of that may reach the globals or the other copy.
        gotPositions[0] = {1, 1};
        gotTypes[0] = 0;
        gotEnds.clear();
        gotDiamonds.push_back(0);
        EXPECT_EQ(gotBoard, board);
        EXPECT_EQ(GridPositions, positions);
        EXPECT_EQ(GridFixPaths, board);
        EXPECT_EQ(SourceDestinationTypes, ends);
        EXPECT_EQ(DiamondIndexs, diamonds);
    }
}

}  // namespace
