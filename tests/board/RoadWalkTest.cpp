// The road walk without a scene: every solved level of the catalogue, and the walk's edge cases on
// small hand-made boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board/RoadWalk.h"
#include "board/SwipeLevel.h"
#include "tests/board/CatalogueLevels.h"
#include "levels/LevelCatalogue.h"
#include "shell/BlockType.h"
#include "shell/GameGlobals.h"

namespace {

// Builds a RoadGrid from a list of types with a start and a finish cell, runs walkRoad over it and
// compares the cells it returns. The catalogue test knows no expected route and checks properties
// instead: neighbouring steps, the right ends, full cover and no repeats. The table test gives
// exact lists for small 3 x 3 boards, most of them with roads that break off. The last test cuts
// links by hand in a settled grid to show that the walk obeys them and not the types alone.
constexpr int32_t B = BLANK_BLOCK;
constexpr int32_t E = EMPTY_BLOCK;
constexpr int32_t F = FIXED_BLOCK;
constexpr int32_t H = HORIZONTAL_BLOCK;
constexpr int32_t V = VERTICAL_BLOCK;
constexpr int32_t LB = CURVE_L_B;
constexpr int32_t RT = CURVE_R_T;
constexpr int32_t LT = CURVE_L_T;
constexpr int32_t RB = CURVE_R_B;
constexpr int32_t AS = ALL_BLOCK_STARAIGHT;
constexpr int32_t AC = ALL_BLOCK_CURVE;
constexpr int32_t SB = SCREWED_B;
constexpr int32_t SR = SCREWED_R;
constexpr int32_t ST = SCREWED_T;
constexpr int32_t SL = SCREWED_L;

// Cells in one row must differ by 1, others by a whole row. With side 3, cells 2 and 3 differ by 1
// but lie in rows 0 and 1, so they are not adjacent.
bool adjacent(int32_t a, int32_t b, int32_t side) {
    if (a / side == b / side) return std::abs(a - b) == 1;
    return std::abs(a - b) == side;
}

TEST(RoadWalkTest, EverySolvedLevelJoinsItsStartToItsFinishThroughAllItsNonBlankCells) {
    int walked = 0;
    boardtest::forEachCatalogueLevel([&](int32_t size, int32_t, const SwipeLevel& loaded) {
        const RoadGrid grid = RoadGrid::settled(size, loaded.solution, loaded.ends[0], loaded.ends[1]);
        const RoadWalk walk = walkRoad(grid);
        // A failed ASSERT leaves only this lambda call, so front() and back() below are not
        // reached with an empty path. The level then misses the walked count.
        ASSERT_TRUE(walk.reachesFinish);
        const std::vector<int32_t> path = walk.pathCells(grid);
        EXPECT_EQ(path, walk.walkCells(grid));
        EXPECT_EQ(path.front(), loaded.ends[0]);
        EXPECT_EQ(path.back(), loaded.ends[1]);
        for (std::size_t i = 1; i < path.size(); ++i) EXPECT_TRUE(adjacent(path[i - 1], path[i], size)) << i;
        std::set<int32_t> roadCells;
        for (int32_t k = 0; k < size * size; ++k)
            if (loaded.solution[k] != BLANK_BLOCK) roadCells.insert(k);
        // The set proves that the road covers exactly the non-blank cells but swallows repeats;
        // the size check after it catches those.
        EXPECT_EQ(std::set<int32_t>(path.begin(), path.end()), roadCells);
        EXPECT_EQ(path.size(), roadCells.size()) << "a cell entered twice";
        ++walked;
    });
    // 430 levels over the five sizes, so a catalogue loop that skips levels cannot pass unnoticed.
    EXPECT_EQ(walked, 75 + 100 + 80 + 100 + 75);
}

// In the cases below path and walk differ only when the road gets nowhere: path is then empty
// while walk still holds the start. A start directly beside the finish counts as such a case, even
// when the two open to each other.
struct WalkCase {
    std::string name;
    int32_t side;
    std::vector<int32_t> types;
    int32_t start;
    int32_t finish;
    std::vector<int32_t> path;  ///< pathTags as cells
    std::vector<int32_t> walk;  ///< walkTags as cells
    bool complete;
};

TEST(RoadWalkTest, EdgeCasesOfTheWalk) {
    // In the round-the-corner case the start on 0 opens down to 3, whose curve turns right through
    // 4 to 5, where the next curve turns down into the finish on 8.
    const std::vector<WalkCase> cases = {
        {"start opens onto the board's edge", 3, {ST, H, SL, B, B, B, B, B, B}, 0, 2, {}, {0}, false},
        {"start opens onto an empty cell", 3, {SR, E, SL, B, B, B, B, B, B}, 0, 2, {}, {0}, false},
        {"start opens onto a blank", 3, {SR, B, SL, B, B, B, B, B, B}, 0, 2, {}, {0}, false},
        {"start opens onto a fixed block", 3, {SR, F, SL, B, B, B, B, B, B}, 0, 2, {}, {0}, false},
        {"start opens onto a piece that does not open back", 3, {SR, V, SL, B, B, B, B, B, B}, 0, 2, {}, {0}, false},
        {"start right next to the finish", 3, {SR, SL, B, B, B, B, B, B, B}, 0, 1, {}, {0}, false},
        {"one straight joins start and finish", 3, {SR, H, SL, B, B, B, B, B, B}, 0, 2, {0, 1, 2}, {0, 1, 2}, true},
        {"a road into the finish's closed side", 3, {SR, H, SB, B, B, B, B, B, B}, 0, 2, {0, 1}, {0, 1}, false},
        {"a road into a finish that is not the board's finish", 3, {SR, H, SL, B, B, B, B, B, SL}, 0, 8, {0, 1},
         {0, 1}, false},
        {"a row's last piece is no neighbour of the next row's first", 3, {B, SR, H, H, H, SL, B, B, B}, 1, 5, {1, 2},
         {1, 2}, false},
        {"a combined straight stops the road", 3, {SR, AS, SL, B, B, B, B, B, B}, 0, 2, {}, {0}, false},
        {"a combined curve stops the road", 3, {SB, B, B, AC, B, B, ST, B, B}, 0, 6, {}, {0}, false},
        {"curves carry the road round a corner", 3, {SB, B, B, RT, H, LB, B, B, ST}, 0, 8, {0, 3, 4, 5, 8},
         {0, 3, 4, 5, 8}, true},
        {"the road ends at the first piece that does not open back", 3, {SB, B, B, V, B, B, H, B, ST}, 0, 8, {0, 3},
         {0, 3}, false},
        {"a start that is no end piece walks nowhere", 3, {H, H, SL, B, B, B, B, B, B}, 0, 2, {}, {0}, false},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RoadGrid grid = RoadGrid::settled(c.side, c.types, c.start, c.finish);
        const RoadWalk walk = walkRoad(grid);
        EXPECT_EQ(walk.pathCells(grid), c.path);
        EXPECT_EQ(walk.walkCells(grid), c.walk);
        EXPECT_EQ(walk.reachesFinish, c.complete);
        // A second walk over the same grid must agree, so walking may leave no trace in it.
        const RoadWalk again = walkRoad(grid);
        EXPECT_EQ(again.roadCells, walk.roadCells);
        EXPECT_EQ(again.reachesFinish, walk.reachesFinish);
    }
}

TEST(RoadWalkTest, ALinkTheBoardDoesNotFindStopsTheRoadThere) {
    // The row's two straights lead from 0 to cell 2 and then against the board's edge. The finish
    // on 5 is not reached, but the three cells are still road.
    RoadGrid grid = RoadGrid::settled(3, {SR, H, H, B, B, SL, B, B, B}, 0, 5);
    EXPECT_EQ(walkRoad(grid).roadCells, (std::vector<int32_t>{0, 1, 2}));
    // The block on cell 1 no longer stands in line with cell 2.
    grid.links[1] = 0;
    EXPECT_EQ(walkRoad(grid).roadCells, (std::vector<int32_t>{0, 1}));
    grid.links[0] = 0;
    // With its own link cut, even the start is no longer listed in roadCells.
    EXPECT_TRUE(walkRoad(grid).roadCells.empty());
}

}  // namespace
