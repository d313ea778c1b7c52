// The level shuffle without a scene: over the whole catalogue with seeded picks, scripted passes,
// the boards it must leave alone, and the random picks through the platform's seam.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "board/Shuffle.h"
#include "board/SwipeLevel.h"
#include "engine/FakePlatform.h"
#include "levels/LevelCatalogue.h"
#include "shell/BlockType.h"
#include "shell/GameGlobals.h"
#include "tests/board/CatalogueLevels.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Drives shufflePass and shuffleLevel through two pick callbacks, one naming a road cell and one
// naming the cell it trades places with. Seeded picks draw from a FakePlatform and serve the
// catalogue run, where only general rules can be checked. Scripted picks name fixed cells, so
// single passes can be followed swap by swap. The game globals are reset at boot because the level
// loader reads the grid size and level from them.
class ShuffleTest : public mqtest::HeadlessTest {
protected:
    void boot() override {
        mqtest::HeadlessTest::boot();
        resetGameGlobals();
    }
};

constexpr int32_t B = BLANK_BLOCK;
constexpr int32_t H = HORIZONTAL_BLOCK;
constexpr int32_t V = VERTICAL_BLOCK;
constexpr int32_t F = FIXED_BLOCK;
constexpr int32_t S = SCREWED_R;
// Here E is an end piece open to the left, not EMPTY_BLOCK.
constexpr int32_t E = SCREWED_L;

/// Answers the cells it was given, in order; none once they run out. Counts its calls.
struct ScriptedPick {
    explicit ScriptedPick(std::vector<std::size_t> script) : cells(script.begin(), script.end()) {}
    // Ignores the types it is handed, so a script has to be written for the board as it will stand
    // at each call. The call is counted before the script is checked, so a request that gets no
    // cell shows up too.
    std::optional<std::size_t> operator()(const std::vector<int32_t>&) {
        ++calls;
        if (cells.empty()) return std::nullopt;
        const std::size_t cell = cells.front();
        cells.pop_front();
        return cell;
    }
    std::deque<std::size_t> cells;
    int calls = 0;
};

// Captures the script by reference: the test can read its call count afterwards, and a second pass
// goes on where the first stopped. The script must outlive the returned pick.
CellPick byRef(ScriptedPick& pick) {
    return [&pick](const std::vector<int32_t>& types) { return pick(types); };
}

// Path and blank picks made with the same platform share its random source, so the order of the
// calls decides which draw each one gets.
CellPick seeded(engine::Platform& platform, bool (*qualifies)(int32_t)) {
    return [&platform, qualifies](const std::vector<int32_t>& types) { return pickRandomCell(types, qualifies, platform); };
}

// Works on its own copy; two boards with equal sorted lists hold the same pieces, wherever these
// lie.
std::vector<int32_t> sorted(std::vector<int32_t> types) {
    std::sort(types.begin(), types.end());
    return types;
}

TEST_F(ShuffleTest, EveryCatalogueLevelEndsShuffledWithItsPiecesKeptAndACountWithinTheLimit) {
    engine::FakePlatform platform;
    int unshuffleable = 0;
    boardtest::forEachCatalogueLevel([&](int32_t, int32_t level, const SwipeLevel& loaded) {
        const std::vector<int32_t>& solved = loaded.gridTypes;
        for (const SwapRule rule : {SwapRule::CountEvery, SwapRule::OnlyChanging}) {
            SCOPED_TRACE(testing::Message() << "rule " << static_cast<int>(rule));
            const ShuffleOutcome outcome = shuffleLevel(solved, level, rule, seeded(platform, isPathPickType),
                                                        seeded(platform, isBlankPickType));
            EXPECT_EQ(sorted(outcome.types), sorted(solved));
            // Cells whose type the blank pick does not accept must keep their piece; the pick
            // accepts more than blanks, as the draw test below shows.
            for (std::size_t k = 0; k < solved.size(); ++k)
                if (!isBlankPickType(solved[k])) {
                    EXPECT_EQ(outcome.types[k], solved[k]) << "end piece at " << k;
                }
            // Handled apart because passSwaps is empty here, and the back() further down would
            // have no element to return.
            if (!isShuffleable(solved)) {
                ++unshuffleable;
                EXPECT_EQ(outcome.types, solved);
                EXPECT_TRUE(outcome.passSwaps.empty());
                EXPECT_EQ(outcome.target(), 0);
                continue;
            }
            EXPECT_NE(outcome.types, solved);
            ASSERT_FALSE(outcome.passSwaps.empty());
            // One more than the limit of level + 2 capped at 15, since a pass stops only after
            // going past it: level 1 allows 4 swaps, level 75 allows 16.
            for (const int32_t swaps : outcome.passSwaps) EXPECT_LE(swaps, std::min(level + 3, 16));
            // The target is the last pass's count, not the sum over the passes.
            EXPECT_EQ(outcome.target(), outcome.passSwaps.back());
            EXPECT_GE(outcome.target(), 1);
        }
    });
    // The catalogue gives every level a blank and a road piece.
    EXPECT_EQ(unshuffleable, 0);
}

TEST_F(ShuffleTest, TheLimitIsTheLevelPlusTwoUpToFifteenForAnyLevel) {
    // The cap works only upwards, so -5 gives -3. The largest int must give 15 without the + 2
    // overflowing, and the smallest gives itself plus 2.
    const std::vector<std::pair<int32_t, int32_t>> rows = {
        {1, 3}, {12, 14}, {13, 15}, {75, 15}, {0, 2}, {-5, -3}, {2147483647, 15}, {-2147483647 - 1, -2147483646}};
    for (const auto& [level, limit] : rows) EXPECT_EQ(shuffleLimitOf(level), limit) << level;
}

TEST_F(ShuffleTest, APassMeetsAMovedBlankAgainAndStopsOneSwapPastTheLimit) {
    {
        SCOPED_TRACE("the blank at 0 is swapped to cell 2 and met there again");
        std::vector<int32_t> types = {B, V, H, S};
        ScriptedPick path({2, 1});
        ScriptedPick blank({0, 2});
        // At cell 0 the blank trades with the H on 2, giving H V B S. The scan passes the V, finds
        // the blank again on 2 and trades it with the V on 1: two swaps from a board with one
        // blank.
        EXPECT_EQ(shufflePass(types, 3, SwapRule::OnlyChanging, byRef(path), byRef(blank)), 2);
        EXPECT_EQ(types, (std::vector<int32_t>{H, B, V, S}));
        EXPECT_EQ(path.calls, 2);
    }
    {
        SCOPED_TRACE("seven blanks, limit 3: four swaps, then the scan stops");
        std::vector<int32_t> types = {B, B, B, B, B, B, B, H};
        ScriptedPick path({7, 0, 1, 2, 3});
        ScriptedPick blank({0, 1, 2, 3, 4});
        // The H moves from 7 to 0, then to 1, 2 and 3 as the scan follows. Three swaps are still
        // within the limit, the fourth passes it, and the fifth scripted pair stays unused.
        EXPECT_EQ(shufflePass(types, 3, SwapRule::CountEvery, byRef(path), byRef(blank)), 4);
        EXPECT_EQ(path.calls, 4);
        EXPECT_EQ(types, (std::vector<int32_t>{B, B, B, H, B, B, B, B}));
    }
}

TEST_F(ShuffleTest, OnlyTargetModeMakesAndCountsSwapsThatChangeNothing) {
    // Picks of a cell with itself and of two cells of the same type, then one real swap.
    for (const SwapRule rule : {SwapRule::CountEvery, SwapRule::OnlyChanging}) {
        SCOPED_TRACE(static_cast<int>(rule));
        std::vector<int32_t> types = {B, B, B, H, H, S};
        ScriptedPick path({3, 3, 4});
        ScriptedPick blank({3, 4, 0});
        // The pairs are 3 with 3, 3 with 4 (both H) and 4 with 0. Only the last changes the board,
        // so the counts are 3 and 1 while the final types agree.
        const int32_t swaps = shufflePass(types, 3, rule, byRef(path), byRef(blank));
        EXPECT_EQ(swaps, rule == SwapRule::CountEvery ? 3 : 1);
        EXPECT_EQ(types, (std::vector<int32_t>{H, B, B, H, B, S}));
    }
}

TEST_F(ShuffleTest, APassThatLeavesTheSolvedBoardIsRunAgainAndTheLastCountIsTheTarget) {
    const std::vector<int32_t> solved = {B, H, V, S, E};
    // Pass 1: the blank swapped with itself (counted, nothing changes), then the scan ends.
    // Pass 2: cells 0 and 1 change places.
    ScriptedPick path({1, 1});
    ScriptedPick blank({1, 0});
    const ShuffleOutcome outcome = shuffleLevel(solved, 1, SwapRule::CountEvery, byRef(path), byRef(blank));
    // In the second pass the blank moves to cell 1, where the scan meets it again, but the path
    // script has run out and no swap is added. The result is one swap per pass and a target of 1,
    // not 2.
    EXPECT_EQ(outcome.passSwaps, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(outcome.target(), 1);
    EXPECT_EQ(outcome.types, (std::vector<int32_t>{H, B, V, S, E}));
}

TEST_F(ShuffleTest, ABoardWithoutABlankOrARoadPieceOrCellsStartsAsLoadedWithNoPickDrawn) {
    const std::vector<std::vector<int32_t>> boards = {
        {S, H, V, E},          // no blank
        {S, B, B, F, E},       // blanks, but no straight or curve
        {S, B, ALL_BLOCK_CURVE, E},
        {},
    };
    for (const auto& board : boards) {
        for (const SwapRule rule : {SwapRule::CountEvery, SwapRule::OnlyChanging}) {
            ScriptedPick path({});
            ScriptedPick blank({});
            const ShuffleOutcome outcome = shuffleLevel(board, 1, rule, byRef(path), byRef(blank));
            EXPECT_EQ(outcome.types, board);
            EXPECT_TRUE(outcome.passSwaps.empty());
            EXPECT_EQ(outcome.target(), 0);
            // Scripts count even calls they cannot answer, so zero proves that the board was
            // turned away before a pick was asked for.
            EXPECT_EQ(path.calls + blank.calls, 0);
        }
    }
}

TEST_F(ShuffleTest, PicksDrawOnlyQualifyingCellsThroughTheRandomDeviceAndRepeatWithTheSeed) {
    const std::vector<int32_t> types = {S, B, H, F, CURVE_L_B, E, V, B};
    auto draws = [&](engine::FakePlatform& platform) {
        std::vector<std::size_t> cells;
        for (int i = 0; i < 200; ++i) {
            // Dereferencing is allowed because the board has candidates for both picks; without
            // one the optional would be empty.
            cells.push_back(*pickRandomCell(types, isPathPickType, platform));
            cells.push_back(*pickRandomCell(types, isBlankPickType, platform));
        }
        return cells;
    };
    engine::FakePlatform first;
    const std::vector<std::size_t> cells = draws(first);
    engine::FakePlatform second;
    EXPECT_EQ(draws(second), cells);
    // 200 rounds of two picks make 400 tokens, so each pick asks the random device once.
    EXPECT_EQ(first.getRandomDeviceTokens(), std::vector<std::string>(400, "/dev/urandom"));

    std::vector<std::size_t> pathCells, blankCells;
    // The draws alternate, so even places hold path picks and odd ones blank picks.
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        pathCells.push_back(cells[i]);
        blankCells.push_back(cells[i + 1]);
    }
    auto distinct = [](std::vector<std::size_t> list) {
        // unique drops only equal neighbours, so the list has to be sorted first.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    };
    EXPECT_EQ(distinct(pathCells), (std::vector<std::size_t>{2, 4, 6}));
    // The blank pick also accepts straights, curves and the fixed block on 3; only the two end
    // pieces, on 0 and 5, are left out.
    EXPECT_EQ(distinct(blankCells), (std::vector<std::size_t>{1, 2, 3, 4, 6, 7}));

    // No candidate: no cell, and no chance drawn.
    engine::FakePlatform empty;
    EXPECT_EQ(pickRandomCell({S, B, E}, isPathPickType, empty), std::nullopt);
    EXPECT_EQ(pickRandomCell({}, isBlankPickType, empty), std::nullopt);
    EXPECT_TRUE(empty.getRandomDeviceTokens().empty());
}

TEST_F(ShuffleTest, ALevelOutsideTheCatalogueOrASizeOutsideThreeToSevenLoadsNothing) {
    struct Row {
        int32_t size;
        int32_t height;
        int32_t level;
    };
    // 76 and 101 lie one past the last level of their sizes, 5 x 4 is in range but not square, and
    // the extreme ints would expose an index calculation that overflows.
    const std::vector<Row> rows = {{3, 3, 0},  {3, 3, 76}, {4, 4, 101},         {7, 7, -1},
                                   {5, 4, 1},  {2, 2, 1},  {8, 8, 1},           {0, 0, 1},
                                   {6, 6, 2147483647}, {3, 3, -2147483647 - 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.size << " x " << row.height << " level " << row.level);
        // The loader gets only the width as an argument, so height and level must be in the
        // globals before the call.
        GridWidth = row.size;
        GridHeight = row.height;
        CurrentLevel = row.level;
        EXPECT_FALSE(loadSwipeLevel(row.size).has_value());
    }
    GridWidth = GridHeight = 4;
    CurrentLevel = 100;
    // The last 4 x 4 level still loads, which shows that the upper bound is inclusive and that the
    // refusals above come from the values tried.
    EXPECT_TRUE(loadSwipeLevel(4).has_value());
}

}  // namespace
