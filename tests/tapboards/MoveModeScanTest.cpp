// The move board's scan on plain grids: the one fixed exit of each road piece, the fixed twins, a
// ring road, and where it stops next to a possible finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/RoadWalk.h"
#include "shell/BlockType.h"
#include "tapboards/CarScan.h"

namespace {

// Runs scanCarRoad on small grids written out cell by cell and compares the cells it queues, the
// path it finds and the stops it reports to a handler. Cells are numbered row by row from 0 at the
// top left, so around the centre cell 4 of a 3 x 3 grid lie 1 above, 3 to the left, 5 to the right
// and 7 below. A finish of -1 means that the grid has none.
constexpr int32_t E = EMPTY_BLOCK, B = BLANK_BLOCK, H = HORIZONTAL_BLOCK, V = VERTICAL_BLOCK, LB = CURVE_L_B,
                  RT = CURVE_R_T, LT = CURVE_L_T, RB = CURVE_R_B, FH = FIX_HORIZONTAL_BLOCK,
                  FV = FIX_VERTICAL_BLOCK, FLB = FIX_CURVE_L_B, FRT = FIX_CURVE_R_T, FLT = FIX_CURVE_L_T,
                  FRB = FIX_CURVE_R_B, SL = SCREWED_L, SR = SCREWED_R;

// The path begins with the car's own cell and the queue leaves it out, as in path 4, 5, 8 with
// queue 5, 8. Both are empty when the road does not get past the car's block.
struct ExitRow {
    std::string name;
    std::vector<int32_t> types;  // 3 x 3, the car on the centre cell 4
    std::vector<int32_t> queue;
    std::vector<int32_t> path;
};

TEST(MoveModeScan, EachPieceLeavesByItsOneFixedExitWhateverSideTheCarCameIn) {
    // The fixed exit is that of the piece under the car; pieces further on are left by the opening
    // they were not entered by. In the first row the car leaves 4 to the right, the curve on 5
    // turns the road down to 8, and it ends at the bottom edge. Cell 3 also fits but is not
    // queued.
    const std::vector<ExitRow> rows = {
        {"horizontal: right, the left ignored", {E, E, E, H, H, LB, E, E, V}, {5, 8}, {4, 5, 8}},
        {"horizontal entered from the right turns back", {E, E, E, H, H, H, E, E, E}, {5}, {4, 5}},
        {"fixed horizontal: right", {E, E, E, E, FH, H, E, E, E}, {5}, {4, 5}},
        {"vertical: below, never above", {E, V, E, E, V, E, E, V, E}, {7}, {4, 7}},
        {"fixed vertical: below", {E, E, E, E, FV, E, E, V, E}, {7}, {4, 7}},
        {"CURVE_L_B: below, not left", {E, E, E, H, LB, E, E, V, E}, {7}, {4, 7}},
        {"FIX_CURVE_L_B: below", {E, E, E, E, FLB, E, H, LT, E}, {7, 6}, {4, 7, 6}},
        {"CURVE_R_B: below, not right", {E, E, E, E, RB, H, E, V, E}, {7}, {4, 7}},
        {"FIX_CURVE_R_B: below", {E, E, E, E, FRB, E, E, FV, E}, {7}, {4, 7}},
        {"CURVE_L_T: left, not above", {E, V, E, H, LT, E, E, E, E}, {3}, {4, 3}},
        {"FIX_CURVE_L_T: left", {E, E, E, RB, FLT, E, V, E, E}, {3, 6}, {4, 3, 6}},
        {"CURVE_R_T: right first", {E, V, E, E, RT, H, E, E, E}, {5}, {4, 5}},
        {"CURVE_R_T: above when right is refused", {E, V, E, E, RT, B, E, E, E}, {1}, {4, 1}},
        {"FIX_CURVE_R_T: above when right is empty", {E, LB, E, E, FRT, E, E, E, E}, {1}, {4, 1}},
        {"fixed twins accepted on the way", {E, E, E, E, H, FLB, E, E, FV}, {5, 8}, {4, 5, 8}},
        {"vertical refuses a CURVE_R_B below", {E, E, E, E, V, E, E, RB, E}, {}, {}},
        {"a blank stops the road", {E, E, E, E, H, B, E, E, E}, {}, {}},
        {"a blank under the car scans nothing", {E, E, E, E, B, H, E, V, E}, {}, {}},
    };
    for (const ExitRow& row : rows) {
        SCOPED_TRACE(row.name);
        const RoadGrid grid = RoadGrid::settled(3, row.types, 4, -1);
        // The empty last argument means that no handler is asked about stops.
        const CarScan found = scanCarRoad(grid, 4, {});
        EXPECT_EQ(found.queueCells, row.queue);
        EXPECT_EQ(found.pathCells, row.path);
    }
}

TEST(MoveModeScan, TheStartTakesItsFirstStepOntoFixedPiecesToo) {
    // 4 x 4 level 1 of the move board: the start, a fixed curve, a vertical piece over a hole.
    const RoadGrid grid = RoadGrid::settled(4, {SR, FLB, B, B, E, V, E, E, E, E, E, E, B, FRT, FH, SL}, 0, 15);
    // The start on 0 leads right to the curve on 1, which turns down to the vertical piece on 5.
    // The cell below that, 9, is empty, so the road ends there.
    const CarScan found = scanCarRoad(grid, 0, {});
    EXPECT_EQ(found.pathCells, (std::vector<int32_t>{0, 1, 5}));
    EXPECT_EQ(found.queueCells, (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(found.closedGates.front().cell, 0);
}

TEST(MoveModeScan, ARingRoadEndsWithTheCarsBlockQueuedOnce) {
    const RoadGrid grid = RoadGrid::settled(3, {RB, LB, E, RT, LT, E, E, E, E}, -1, -1);
    const CarScan found = scanCarRoad(grid, 0, {});
    // The road goes down from 0 to 3, right to 4, up to 1 and left to 0 again. The car's cell
    // therefore comes last in the queue, and the scan stops there instead of going round again.
    EXPECT_EQ(found.queueCells, (std::vector<int32_t>{3, 4, 1, 0}));
}

TEST(MoveModeScan, StopsNextToPossibleFinishesAndEndsWhereTheHandlerSaysTheRoadIsDone) {
    // One call of the handler: the cell reached, or -1 beyond the board's edge, the cell it was
    // reached from, and whether an exit was refused there. The defaulted comparison lets whole
    // lists be compared.
    struct Reached {
        int32_t reached, from;
        bool refused;
        bool operator==(const Reached&) const = default;
    };
    const struct {
        std::string name;
        std::vector<int32_t> types;
        int32_t car, finish;
        // The stops expected in order. A finish right beside the car's block counts as a refused
        // exit, while one met further along the walk does not. In the third row the walk comes to
        // the finish on 8 from above, which is not its opening, so nothing is reported.
        std::vector<Reached> stops;
    } rows[] = {
        // Every refused exit asks, whatever the block it refused; the board decides.
        {"refused exit onto an end piece", {E, E, E, E, H, SL, E, E, E}, 4, 5, {{5, 4, true}}},
        {"refused exit onto a blank", {E, E, E, E, H, B, E, E, E}, 4, -1, {{5, 4, true}}},
        {"the walk asks only at the finish's opening", {E, E, E, E, H, LB, E, E, SL}, 4, 8, {}},
        {"the walk reaching the finish's opening", {E, E, E, H, H, SL, E, E, E}, 3, 5, {{5, 4, false}}},
        {"CURVE_R_T: both exits refused", {E, B, E, E, RT, B, E, E, E}, 4, -1, {{5, 4, true}, {1, 4, true}}},
        {"the start refused", {E, E, E, E, SR, B, E, E, E}, 4, -1, {{5, 4, true}}},
        // With no block there the board still retags before its (empty) completion test.
        {"refused exit at the board's edge", {E, E, E, E, E, H, E, E, E}, 5, -1, {{-1, 5, true}}},
        {"CURVE_R_T at the edge, then above", {E, E, B, E, E, RT, E, E, E}, 5, -1, {{-1, 5, true}, {2, 5, true}}},
        {"the start facing the edge", {E, E, E, E, E, SR, E, E, E}, 5, -1, {{-1, 5, true}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<Reached> stops;
        scanCarRoad(RoadGrid::settled(3, row.types, row.car, row.finish), row.car,
                    [&](const CarScan&, const ScanReach& reach) {
                        stops.push_back({reach.reached, reach.from, reach.refusedExit});
                        // False means that the road is not done, so the scan goes on. That is how
                        // CURVE_R_T comes to report its right exit and then its top one.
                        return false;
                    });
        EXPECT_EQ(stops, row.stops);
    }

    // Done at the right exit: the top one is not tried.
    int asked = 0;
    // The piece above on cell 1 would take the road if the top exit were tried, as the first test
    // shows. The empty queue and the single call thus prove that answering true ends the scan.
    const CarScan found = scanCarRoad(RoadGrid::settled(3, {E, V, E, E, RT, SL, E, E, E}, 4, 5), 4,
                                      [&](const CarScan& soFar, const ScanReach&) {
                                          ++asked;
                                          // Nothing has joined the path yet, not even the car's
                                          // cell, when its first exit is refused.
                                          EXPECT_TRUE(soFar.pathCells.empty());
                                          return true;
                                      });
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(found.queueCells.empty());
}

TEST(MoveModeScan, FixedPiecesHaveTheirTwinsOpenings) {
    EXPECT_EQ(roadTwinOf(FIX_HORIZONTAL_BLOCK), HORIZONTAL_BLOCK);
    EXPECT_EQ(roadTwinOf(FIX_CURVE_R_T), CURVE_R_T);
    EXPECT_EQ(roadTwinOf(FIX_CURVE_R_B), CURVE_R_B);
    // A piece without a twin comes back unchanged, as does one that is not fixed, such as
    // CURVE_L_B.
    EXPECT_EQ(roadTwinOf(FIX_ALL_BLOCK_STARAIGHT), FIX_ALL_BLOCK_STARAIGHT);
    EXPECT_EQ(roadTwinOf(CURVE_L_B), CURVE_L_B);
}

}  // namespace
