// How the catalogue's entries are spread: end cells, openings, road lengths per band, the reversed
// roads, the inner finish cell, the repeats, and the entries known in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "CatalogueEntries.h"
#include "levels/LevelCatalogue.h"
#include "shell/GameGlobals.h"

namespace {

// Expected figures for the levels first to last, both ends included. The mean is written to one
// decimal, the precision at which bandText compares it.
struct Band {
    int32_t first, last, min, max;
    double mean;
};

// The expectations for one board size, used as the test parameter. The four maps count levels, so
// each sums to the number of levels of that size, 75 for 3 x 3. A cell or letter that no level
// uses is left out, not listed with zero.
struct SizeSpread {
    int32_t size;
    std::map<int32_t, int> startCells;
    std::map<char, int> startOpens;
    std::map<int32_t, int> finishCells;
    std::map<char, int> finishOpens;
    Band road;  // over every level of the size
    // Mirrors the road figures, because road and blanks together fill the board: at 3 x 3, roads
    // of 5 to 8 cells leave 4 to 1 blanks, and the means 6.1 and 2.9 add up to 9.
    Band blanks;
    std::vector<Band> bands;
    std::set<int32_t> reversed;              // levels whose start cell has the larger index
    // Groups of levels that are equal in full. Inside a group the numbers must ascend, since the
    // test collects them in level order; the order of the groups is free, since it sorts them.
    std::vector<std::vector<int32_t>> repeats;
};

std::vector<std::vector<int32_t>> repeatsFour() {
    return {{3, 8},     {4, 6},     {10, 16, 18}, {13, 17},     {19, 26},     {23, 25},     {24, 27},     {29, 34},
            {32, 36},   {35, 37},   {38, 39, 41}, {42, 45, 47}, {50, 56, 57}, {51, 52},     {54, 55},     {63, 69},
            {64, 70},   {65, 68},   {74, 80},     {75, 82},     {76, 84},     {79, 81, 85}, {86, 87, 89}, {93, 95, 96}};
}

// GoogleTest finds this by argument-dependent lookup and shows a failing parameter as "3 x 3"
// instead of dumping its contents. It must stay in the namespace of SizeSpread to be found.
void PrintTo(const SizeSpread& spread, std::ostream* out) { *out << spread.size << " x " << spread.size; }

// The local static is built on the first call, so the suite registration below can use it whatever
// the order of static initialization.
const std::vector<SizeSpread>& spreads() {
    static const std::vector<SizeSpread> all = {
        {3,
         {{0, 21}, {1, 20}, {2, 15}, {3, 11}, {6, 8}},
         {{'R', 26}, {'B', 22}, {'L', 19}, {'T', 8}},
         {{2, 9}, {5, 12}, {6, 16}, {7, 17}, {8, 21}},
         {{'L', 31}, {'T', 20}, {'R', 16}, {'B', 8}},
         {1, 75, 5, 8, 6.1},
         {1, 75, 1, 4, 2.9},
         {{1, 20, 5, 8, 6.2}, {21, 40, 5, 8, 6.0}, {41, 60, 5, 7, 6.1}, {61, 75, 5, 8, 6.0}},
         {52, 54, 60, 64, 65, 68, 69, 73, 74, 75},
         {{22, 72}, {50, 55}}},
        {4,
         {{0, 37}, {1, 36}, {3, 12}, {7, 11}, {15, 4}},
         {{'R', 73}, {'B', 12}, {'T', 10}, {'L', 5}},
         {{9, 12}, {11, 13}, {12, 38}, {13, 9}, {14, 10}, {15, 18}},
         {{'T', 47}, {'L', 28}, {'R', 17}, {'B', 8}},
         {1, 100, 5, 15, 9.4},
         {1, 100, 1, 11, 6.6},
         {{1, 20, 6, 15, 9.6}, {21, 40, 7, 15, 9.3}, {41, 60, 5, 13, 10.7}, {61, 75, 7, 13, 9.5}, {76, 100, 6, 10, 8.1}},
         {97, 98, 99, 100},
         repeatsFour()},
        {5,
         {{0, 26}, {1, 25}, {3, 11}, {4, 18}},
         {{'R', 53}, {'B', 27}},
         {{21, 38}, {22, 16}, {23, 11}, {24, 15}},
         {{'T', 60}, {'R', 20}},
         {1, 80, 6, 17, 10.8},
         {1, 80, 8, 19, 14.2},
         {{1, 20, 8, 17, 11.2}, {21, 40, 6, 14, 9.8}, {41, 60, 7, 17, 11.1}, {61, 75, 8, 14, 10.7}, {76, 80, 8, 16, 11.6}},
         {},
         {{4, 14}}},
        {6,
         {{0, 10}, {1, 33}, {2, 8}, {3, 24}, {4, 15}, {5, 10}},
         {{'B', 66}, {'R', 26}, {'L', 8}},
         {{31, 10}, {32, 39}, {33, 8}, {34, 17}, {35, 26}},
         {{'T', 50}, {'L', 25}, {'R', 25}},
         {1, 100, 7, 22, 12.1},
         {1, 100, 14, 29, 23.9},
         {{1, 20, 10, 17, 13.2}, {21, 40, 9, 22, 13.6}, {41, 60, 7, 15, 10.0}, {61, 75, 7, 19, 13.0}, {76, 100, 8, 22, 11.3}},
         {},
         {}},
        {7,
         {{0, 16}, {2, 22}, {3, 13}, {4, 8}, {7, 16}},
         {{'B', 48}, {'R', 14}, {'L', 13}},
         {{41, 16}, {43, 8}, {44, 13}, {45, 14}, {47, 8}, {48, 16}},
         {{'T', 36}, {'L', 26}, {'R', 13}},
         {1, 75, 8, 29, 14.7},
         {1, 75, 20, 41, 34.3},
         {{1, 20, 11, 29, 16.8}, {21, 40, 11, 18, 13.9}, {41, 60, 8, 20, 13.4}, {61, 75, 10, 28, 14.7}},
         {},
         {}},
    };
    return all;
}

// The mean to one decimal, halves rounded up, in whole numbers so that no floating error decides.
int32_t tenthsOfMean(int64_t total, int64_t count) { return static_cast<int32_t>((20 * total + count) / (2 * count)); }

// Takes the mean in tenths, so 5, 8 and 61 give "5-8 (6.1)". Splitting with / and % expects a
// value that is not negative.
std::string bandText(int32_t min, int32_t max, int32_t tenths) {
    return std::to_string(min) + "-" + std::to_string(max) + " (" + std::to_string(tenths / 10) + "." +
           std::to_string(tenths % 10) + ")";
}

// Adding 0.5 before the cut to an integer rounds to the nearest tenth. A product such as 6.1 * 10
// may land just below 61 in binary, and a bare cast would then give 60.
std::string bandText(const Band& band) {
    return bandText(band.min, band.max, static_cast<int32_t>(band.mean * 10 + 0.5));
}

// Runs each test once per board size, with the entries of that size loaded and their roads walked
// before the body starts.
class CatalogueSpreadTest : public ::testing::TestWithParam<SizeSpread> {
protected:
    void SetUp() override {
        resetGameGlobals();
        const int32_t size = GetParam().size;
        for (int32_t level = 1; level <= levelCountOfSize(size); ++level) {
            entries_[level] = loadEntry(size, level);
            const auto road = walkRoad(size, entries_[level]);
            // A fatal failure here also keeps the test body from running, so the bodies may rely
            // on an entry and a length for each level.
            ASSERT_TRUE(road) << "level " << level;
            // The length counts cells, both end cells included: the road 2, 1, 0, 3, 4, 7, 6 has
            // length 7.
            lengths_[level] = static_cast<int32_t>(road->size());
        }
    }

    // Min, max and mean of `value` over the levels first to last, as "min-max (mean)".
    template <class F>
    std::string measured(int32_t first, int32_t last, F value) const {
        // Both start values lie outside what a board can yield, at most 49 cells at 7 x 7, so the
        // first level replaces them. The range must hold at least one level, because its count is
        // the divisor below.
        int32_t min = 1000, max = -1;
        int64_t total = 0;
        for (int32_t level = first; level <= last; ++level) {
            const int32_t v = value(level);
            min = std::min(min, v);
            max = std::max(max, v);
            total += v;
        }
        // Both ends count, so levels 61 to 75 are 15 levels. A total of 125 over 20 levels,
        // exactly 6.25, becomes (2500 + 20) / 40 = 63 tenths and prints as 6.3.
        return bandText(min, max, tenthsOfMean(total, last - first + 1));
    }

    // Keyed by level number from 1. The map's ascending order is what puts the repeat groups in
    // level order.
    std::map<int32_t, Entry> entries_;
    std::map<int32_t, int32_t> lengths_;
};

TEST_P(CatalogueSpreadTest, EndCellsAndOpeningsAreSpreadAsTabled) {
    const SizeSpread& want = GetParam();
    std::map<int32_t, int> startCells, finishCells;
    std::map<char, int> startOpens, finishOpens;
    for (const auto& [level, entry] : entries_) {
        // A missing key starts at zero, so the tallies hold just the cells that occur. Comparing
        // whole maps then catches an unexpected cell as well as a wrong count.
        ++startCells[entry.ends[0]];
        ++finishCells[entry.ends[1]];
        // The opening is read from the piece lying on the end cell. A piece that is no end piece
        // would be tallied under '?', which no table lists.
        ++startOpens[endOpening(entry.board[static_cast<size_t>(entry.ends[0])])];
        ++finishOpens[endOpening(entry.board[static_cast<size_t>(entry.ends[1])])];
    }
    EXPECT_EQ(startCells, want.startCells);
    EXPECT_EQ(startOpens, want.startOpens);
    EXPECT_EQ(finishCells, want.finishCells);
    EXPECT_EQ(finishOpens, want.finishOpens);
}

TEST_P(CatalogueSpreadTest, RoadLengthsAndBlanksPerSizeAndBandAreAsTabled) {
    const SizeSpread& want = GetParam();
    const int32_t cells = want.size * want.size;
    const auto length = [&](int32_t level) { return lengths_.at(level); };
    const auto blanks = [&](int32_t level) {
        const auto& board = entries_.at(level).board;
        return static_cast<int32_t>(std::count(board.begin(), board.end(), 10001));
    };
    // Comparing the formatted text checks minimum, maximum and rounded mean in one go, and a
    // failure shows them together.
    EXPECT_EQ(measured(1, want.road.last, length), bandText(want.road)) << "road lengths";
    EXPECT_EQ(measured(1, want.road.last, blanks), bandText(want.blanks)) << "blanks";
    for (const Band& band : want.bands)
        EXPECT_EQ(measured(band.first, band.last, length), bandText(band)) << "levels " << band.first << "-" << band.last;
    // A cell that is neither road nor blank would make the sum fall short. Level 1 of 3 x 3 has 7
    // road cells and 2 blanks, which makes 9.
    for (int32_t level = 1; level <= want.road.last; ++level) EXPECT_EQ(length(level) + blanks(level), cells);
}

TEST_P(CatalogueSpreadTest, EndsLieOnTheBorderAndRoadsRunFromTheSmallerIndexButWhereListed) {
    const SizeSpread& want = GetParam();
    const int32_t n = want.size;
    // Row is cell / n and column is cell % n. On a 4 x 4 board cell 9 is row 2, column 1, so it
    // fails all four conditions and is an inner cell.
    const auto onBorder = [n](int32_t cell) {
        return cell / n == 0 || cell / n == n - 1 || cell % n == 0 || cell % n == n - 1;
    };
    for (const auto& [level, entry] : entries_) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        // These twelve levels are the 12 counted for finish cell 9 in the 4 x 4 table; a change to
        // one place needs the other.
        const bool innerFinish = n == 4 && level >= 62 && level <= 73;
        EXPECT_TRUE(onBorder(entry.ends[0]));
        if (innerFinish) EXPECT_EQ(entry.ends[1], 9);
        else EXPECT_TRUE(onBorder(entry.ends[1]));
        // Checks both directions: a listed level must start at the larger index, and an unlisted
        // one must not.
        EXPECT_EQ(entry.ends[0] > entry.ends[1], want.reversed.count(level) == 1);
    }
}

TEST_P(CatalogueSpreadTest, OnlyTheListedLevelsRepeatAnEarlierOne) {
    const SizeSpread& want = GetParam();
    std::map<std::vector<int32_t>, std::vector<int32_t>> byBoard;
    std::vector<std::vector<int32_t>> equalEntries;
    for (const auto& [level, entry] : entries_) {
        // Groups by board alone, while the loop below groups by the whole entry. The difference
        // between the two shows levels with one board but other ends or diamonds.
        byBoard[entry.board].push_back(level);
        bool placed = false;
        // Comparing with the first member is enough, since the members of a group equal each
        // other. A level that matches no group opens its own.
        for (auto& group : equalEntries)
            if (entries_.at(group.front()) == entry) {
                group.push_back(level);
                placed = true;
            }
        if (!placed) equalEntries.push_back({level});
    }
    // Groups of one are levels without a twin, which the tables do not list.
    std::erase_if(equalEntries, [](const auto& g) { return g.size() < 2; });
    std::vector<std::vector<int32_t>> repeats = want.repeats;
    std::sort(repeats.begin(), repeats.end());
    std::sort(equalEntries.begin(), equalEntries.end());
    EXPECT_EQ(equalEntries, repeats);

    // Only 3 x 3 level 68 shares a board without being equal: level 28 driven the other way.
    std::vector<std::vector<int32_t>> sharedBoards;
    for (const auto& [board, levels] : byBoard)
        if (levels.size() > 1) sharedBoards.push_back(levels);
    // Added only after the comparison of equal entries, because this pair shares its board but not
    // its ends. Sorting then puts it between {22, 72} and {50, 55}.
    if (want.size == 3) {
        repeats.push_back({28, 68});
        std::sort(repeats.begin(), repeats.end());
        EXPECT_EQ(entries_.at(28).ends, (std::vector<int32_t>{2, 6}));
        EXPECT_EQ(entries_.at(68).ends, (std::vector<int32_t>{6, 2}));
    }
    // The map yields its groups in order of board contents, not of level numbers, so they need
    // sorting before the comparison.
    std::sort(sharedBoards.begin(), sharedBoards.end());
    EXPECT_EQ(sharedBoards, repeats);
}

// The last argument names the instances Size3 to Size7. GoogleTest needs these names to be unique,
// so a size may appear once in the table.
INSTANTIATE_TEST_SUITE_P(Sizes, CatalogueSpreadTest, ::testing::ValuesIn(spreads()),
                         [](const auto& param) { return "Size" + std::to_string(param.param.size); });

// Checks whole entries cell by cell, one first level per size plus 4 x 4 level 62, whose finish is
// an inner cell.
TEST(CatalogueDrawnEntriesTest, LoadExactlyAsDrawn) {
    resetGameGlobals();
    struct Drawn {
        int32_t size, level;
        Entry entry;
        std::vector<int32_t> road;
    };
    // The three diamond types are those of the road's second to fourth cells, in road order. For 3
    // x 3 level 1 the road begins 2, 1, 0, 3, and cells 1, 0 and 3 hold 10003, 10008 and 10006.
    const std::vector<Drawn> drawn = {
        {3, 1, {{10008, 10003, 10014, 10006, 10005, 10001, 10012, 10007, 10001}, {2, 6}, {10003, 10008, 10006}},
         {2, 1, 0, 3, 4, 7, 6}},
        {4, 1, {{10012, 10003, 10003, 10005, 10001, 10001, 10001, 10004, 10001, 10001, 10001, 10004, 10001, 10001,
                 10001, 10013}, {0, 15}, {10003, 10003, 10005}},
         {0, 1, 2, 3, 7, 11, 15}},
        {4, 62, {{10001, 10012, 10003, 10005, 10008, 10003, 10003, 10007, 10004, 10011, 10001, 10001, 10006, 10007,
                  10001, 10001}, {1, 9}, {10003, 10005, 10007}},
         {1, 2, 3, 7, 6, 5, 4, 8, 12, 13, 9}},
        {5, 1, {{10012, 10005, 10001, 10001, 10001, 10001, 10004, 10001, 10001, 10001, 10001, 10004, 10001,
                 10008, 10005, 10008, 10007, 10001, 10004, 10004, 10006, 10003, 10003, 10007, 10013}, {0, 24},
                {10005, 10004, 10004}},
         {0, 1, 6, 11, 16, 15, 20, 21, 22, 23, 18, 13, 14, 19, 24}},
        {6, 1, {{10011, 10001, 10001, 10001, 10001, 10001, 10004, 10001, 10001, 10001, 10001, 10001,
                 10004, 10001, 10001, 10001, 10001, 10001, 10006, 10003, 10003, 10003, 10005, 10001,
                 10001, 10001, 10001, 10001, 10006, 10005, 10001, 10001, 10001, 10001, 10001, 10013}, {0, 35},
                {10004, 10004, 10006}},
         {0, 6, 12, 18, 19, 20, 21, 22, 28, 29, 35}},
        {7, 1, {{10011, 10008, 10005, 10001, 10001, 10001, 10001, 10006, 10007, 10006, 10005, 10001, 10001,
                 10001, 10001, 10001, 10001, 10004, 10001, 10001, 10001, 10001, 10001, 10001, 10004, 10001,
                 10001, 10001, 10001, 10001, 10001, 10004, 10001, 10001, 10001, 10001, 10001, 10001, 10006,
                 10003, 10003, 10005, 10001, 10001, 10001, 10001, 10001, 10001, 10013}, {0, 48},
                {10006, 10007, 10008}},
         {0, 7, 8, 1, 2, 9, 10, 17, 24, 31, 38, 39, 40, 41, 48}},
    };
    for (const Drawn& d : drawn) {
        SCOPED_TRACE(::testing::Message() << d.size << " x " << d.size << " level " << d.level);
        const Entry loaded = loadEntry(d.size, d.level);
        EXPECT_EQ(loaded, d.entry);
        // An entry without a road would yield no value, which compares unequal to the drawn road
        // and fails here without being dereferenced.
        EXPECT_EQ(walkRoad(d.size, loaded), d.road);
    }
}

}  // namespace
