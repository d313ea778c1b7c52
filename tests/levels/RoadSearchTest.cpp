// The road search on plain grids: the road check and its printout, the restarts it asks for, the
// duplicate filter, the step limit and the gate orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GridBoard.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/FakePlatform.h"
#include "shell/GameGlobals.h"

namespace leveltest {
namespace {

constexpr int32_t H = HORIZONTAL_BLOCK, V = VERTICAL_BLOCK, LB = CURVE_L_B, RT = CURVE_R_T, LT = CURVE_L_T,
                  RB = CURVE_R_B, SB = SCREWED_B, SR = SCREWED_R, ST = SCREWED_T, SL = SCREWED_L, BL = BLANK_BLOCK;

// The 3 x 3 example: start 0 facing down, finish 5 facing down onto cell 8; cells 1, 2 and 4 hold
// pieces off the road.
const std::vector<int32_t> kExample = {SB, LB, RT, V, RB, SB, RT, H, LT};
// A road from 6 through every other cell to 8.
const std::vector<int32_t> kEveryCell = {RB, H, LB, V, RB, LT, ST, RT, SL};

class RoadSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        resetGameGlobals();
        engine::Engine::get().setPlatform(std::make_unique<engine::FakePlatform>());
        GridWidth = GridHeight = 3;
    }
    void TearDown() override {
        engine::Engine::reset();
        resetGameGlobals();
    }
    static const std::vector<std::string>& log() { return engine::Engine::get().log().getEntries(); }
};

TEST_F(RoadSearchTest, TheExampleRoadIsPrintedLetterForLetter) {
    GridBoard board(3, kExample, 0, 5);
    CurrentLevel = 76;
    board.isLevelCompleted();

    EXPECT_EQ(log(), (std::vector<std::string>{
                         "else if(CurrentLevel== 76) {",
                         "GridFixPaths.push_back(SCREWED_B);",
                         "GridFixPaths.push_back(BLANK_BLOCK);",
                         "GridFixPaths.push_back(BLANK_BLOCK);",
                         "GridFixPaths.push_back(VERTICAL_BLOCK);",
                         "GridFixPaths.push_back(BLANK_BLOCK);",
                         "GridFixPaths.push_back(SCREWED_B);",
                         "GridFixPaths.push_back(CURVE_R_T);",
                         "GridFixPaths.push_back(HORIZONTAL_BLOCK);",
                         "GridFixPaths.push_back(CURVE_L_T);",
                         "\nSourceDestinationTypes.push_back(0);",
                         "SourceDestinationTypes.push_back(5);\n",
                         "DiamondIndexs.push_back(VERTICAL_BLOCK);",
                         "DiamondIndexs.push_back(CURVE_R_T);",
                         "DiamondIndexs.push_back(HORIZONTAL_BLOCK);",
                         "}",
                     }));
    EXPECT_EQ(board.getPathTags(), (std::vector<int32_t>{2373, 2376, 2379, 2380, 2381, 2378}));
    const std::vector<int32_t> solved = {SB, BL, BL, V, BL, SB, RT, H, LT};
    EXPECT_EQ(board.types(), solved);
    EXPECT_EQ(board.pictures, (std::map<int32_t, int32_t>{{2374, BL}, {2375, BL}, {2377, BL}}));
    EXPECT_EQ(VectorPath, (std::vector<std::vector<int32_t>>{solved}));
    EXPECT_EQ(CurrentLevel, 77);
    EXPECT_TRUE(board.isLevelDone());
    // Restarts asked for earlier in the same search go; the printed level's own follows.
    EXPECT_EQ(board.restarts, (std::vector<std::string>{"drop", "later"}));
}

TEST_F(RoadSearchTest, ARoadOfFourCellsAsksForARestartThatALaterPrintDrops) {
    // 0 right into 1, 2 turning down onto the finish 5: four cells.
    GridBoard board(3, {SR, H, LB, V, RB, ST, RT, H, LT}, 0, 5);
    board.isLevelCompleted();
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(board.getPathTags(), (std::vector<int32_t>{2373, 2374, 2375, 2378}));
    EXPECT_EQ(board.restarts, (std::vector<std::string>{"later"}));
    EXPECT_FALSE(board.isLevelDone());
    EXPECT_EQ(CurrentLevel, 1);
    EXPECT_TRUE(board.pictures.empty());

    // The same search later lays the long road.
    const std::vector<int32_t> types = kExample;
    for (int k = 0; k < 9; ++k) board.at(k)->setBlockType(types[static_cast<size_t>(k)]);
    board.isLevelCompleted();
    EXPECT_EQ(log().front(), "else if(CurrentLevel== 1) {");
    EXPECT_EQ(board.restarts, (std::vector<std::string>{"later", "drop", "later"}));
    EXPECT_EQ(CurrentLevel, 2);
}

TEST_F(RoadSearchTest, ALayoutPrintedBeforeIsNotPrintedAgainAndTheSearchGoesOn) {
    VectorPath = {{SB, BL, BL, V, BL, SB, RT, H, LT}};
    GridBoard board(3, kExample, 0, 5);
    board.isLevelCompleted();
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(board.restarts.empty());
    EXPECT_FALSE(board.isLevelDone());
    EXPECT_EQ(CurrentLevel, 1);
    EXPECT_EQ(VectorPath.size(), 1u);
    // The cells off the road were blanked before the layout was compared.
    EXPECT_EQ(board.at(1)->getBlockType(), BL);

    GridBoard other(3, kEveryCell, 6, 8);
    other.isLevelCompleted();
    EXPECT_EQ(VectorPath.size(), 2u);
    EXPECT_TRUE(other.isLevelDone());
}

TEST_F(RoadSearchTest, TheRoadCheckPrintsOnlyARoadThatEntersTheFinishThroughItsOpening) {
    struct Row {
        const char* name;
        std::vector<int32_t> types;
        int start, finish;
        std::vector<int32_t> road;  // pathTags minus the base, after the check
        bool printed;
    };
    const Row rows[] = {
        {"the example", kExample, 0, 5, {0, 3, 6, 7, 8, 5}, true},
        {"the shortest road printed", {SR, H, LB, V, RB, V, RT, H, ST}, 0, 8, {0, 1, 2, 5, 8}, true},
        {"the finish facing away", {SB, LB, RT, V, RB, SL, RT, H, LT}, 0, 5, {0, 3, 6, 7, 8}, false},
        {"a piece turned on the way", {SB, LB, RT, V, RB, SB, RT, V, LT}, 0, 5, {0, 3, 6}, false},
        {"no fitting piece after the start", {SB, LB, RT, H, RB, SB, RT, H, LT}, 0, 5, {}, false},
        {"the start facing off the board", {SL, LB, RT, V, RB, SB, RT, H, LT}, 0, 5, {}, false},
        {"a start that is no end piece", {V, LB, RT, V, RB, SB, RT, H, LT}, 0, 5, {}, false},
        // Up the left column, along the top, down and back to the middle: nine cells, no blank.
        {"a road through every cell", kEveryCell, 6, 8, {6, 3, 0, 1, 2, 5, 4, 7, 8}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Engine::get().log().clear();
        VectorPath.clear();
        GridBoard board(3, row.types, row.start, row.finish);
        board.isLevelCompleted();
        std::vector<int32_t> road;
        for (int32_t tag : board.getPathTags()) road.push_back(tag - CELL_TAG_BASE);
        if (row.printed) {
            EXPECT_EQ(road, row.road);
        } else {
            EXPECT_TRUE(log().empty());
            EXPECT_FALSE(board.isLevelDone());
        }
        EXPECT_EQ(!log().empty(), row.printed);
    }
}

TEST_F(RoadSearchTest, TheStepThatReachesTheLimitAsksForTheRestartAndStillPrints) {
    // The search has come along 0, 3, 6 to 7, which faces right; the finish 5 looks down at 8.
    GridBoard board(3, {SB, LB, RT, V, RB, SB, RT, H, V}, 0, 5);
    board.at(7)->setGates({0, 1, 0, 0});
    board.setStepCount(7000);
    board.Test(board.at(7));
    EXPECT_TRUE(board.isRestartRequested());
    ASSERT_FALSE(log().empty());
    EXPECT_EQ(board.at(8)->getBlockType(), LT);
    EXPECT_EQ(board.restarts, (std::vector<std::string>{"now", "drop", "later"}));
    EXPECT_GT(board.getStepCount(), 7001);
}

TEST_F(RoadSearchTest, StepsAfterTheLimitReturnAtOnce) {
    GridBoard board(3, {SB, LB, RT, V, RB, SB, RT, H, LT}, 0, 5);
    board.setStepCount(7001);
    board.setRestartRequested();
    const auto before = board.types();
    board.Test(board.getStartBlock());
    EXPECT_EQ(board.getStepCount(), 7002);
    EXPECT_EQ(board.types(), before);
    EXPECT_TRUE(board.restarts.empty());

    // The 7001st step on a fresh board: one restart, its own placements tried, each nested step
    // returning at once.
    GridBoard fresh(3, {SB, LB, RT, BL, RB, SB, RT, H, LT}, 0, 5);
    fresh.setStepCount(7000);
    fresh.Test(fresh.getStartBlock());
    EXPECT_EQ(fresh.restarts, (std::vector<std::string>{"now"}));
    EXPECT_EQ(fresh.getStepCount(), 7004);  // its own and three nested ones
    const std::vector<int32_t> fits = {V, LT, RT};
    EXPECT_NE(std::find(fits.begin(), fits.end(), fresh.at(3)->getBlockType()), fits.end());
}

TEST_F(RoadSearchTest, OnlyAStepThatReachesTheLimitAsksForARestart) {
    // A search of one step: the piece at 4 has every gate shut, so it has no candidates to nest.
    struct Row {
        int32_t before;  // steps already taken
        std::vector<std::string> restarts;
    };
    const Row rows[] = {{6999, {}}, {7000, {"now"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.before);
        GridBoard board(3, kExample, 0, 5);
        board.at(4)->setGates({0, 0, 0, 0});
        board.setStepCount(row.before);
        board.Test(board.at(4));
        EXPECT_EQ(board.getStepCount(), row.before + 1);
        EXPECT_EQ(board.restarts, row.restarts);
        EXPECT_EQ(board.isRestartRequested(), !row.restarts.empty());
    }
}

TEST_F(RoadSearchTest, APieceWithBothOpeningsOpenTakesEachOrderFromItsOwnList) {
    struct Row {
        const char* name;
        int32_t type;                  // the piece at cell 4, both of its gates open
        std::vector<int32_t> fitting;  // sorted candidates of its first open gate: bottom, top, left, right
        int neighbour;                 // first open gate: right, left, top, bottom
        GateFlags piece, placed;       // gates after the placement of RB
        int finish;                    // where no placed piece looks, so no road check resets the gates
    };
    const Row rows[] = {
        // Candidates from the left, the neighbour on the right, the left gates closed.
        {"a straight across", H, {H, RT, RB}, 5, {0, 1, 0, 0}, {0, 0, 0, 1}, 2},
        // Candidates from the bottom, the neighbour on the left, the bottom gates closed.
        {"a curve left and down", LB, {V, RT, LT}, 3, {1, 0, 0, 0}, {0, 1, 0, 1}, 2},
        // Candidates from the top, the neighbour on the right, the top gates closed.
        {"a curve right and up", RT, {V, LB, RB}, 5, {0, 1, 0, 0}, {0, 1, 0, 0}, 2},
        // Candidates from the bottom, the neighbour above, the bottom gates closed.
        {"an upright", V, {V, RT, LT}, 1, {0, 0, 1, 0}, {0, 1, 0, 1}, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<int32_t> types(9, BL);
        types[0] = SB;
        types[4] = row.type;
        types[static_cast<size_t>(row.finish)] = SL;
        GridBoard board(3, types, 0, row.finish);
        board.at(4)->ResetGate();
        auto candidates = board.getMatchedType(board.at(4));
        std::sort(candidates.begin(), candidates.end());
        EXPECT_EQ(candidates, row.fitting);
        board.setStepCount(7001);
        board.setRestartRequested();
        board.OnTapped(board.at(4), RB);
        EXPECT_EQ(board.at(row.neighbour)->getBlockType(), RB);
        EXPECT_EQ(board.pictures, (std::map<int32_t, int32_t>{{CELL_TAG_BASE + row.neighbour, RB}}));
        EXPECT_EQ(board.at(4)->gates(), row.piece);
        EXPECT_EQ(board.at(row.neighbour)->gates(), row.placed);
    }
}

TEST_F(RoadSearchTest, NeighbourLookUpsAndTheFurtherBoardOperations) {
    GridBoard board(3, {SB, BL, BL, BL, H, BL, BL, BL, SL}, 0, 8);
    GridCell* centre = board.at(4);
    EXPECT_EQ(board.FindAdjcent(centre, ADJACENT_LEFT), board.at(3));
    EXPECT_EQ(board.FindAdjcent(centre, ADJACENT_RIGHT), board.at(5));
    EXPECT_EQ(board.FindAdjcent(centre, ADJACENT_TOP), board.at(1));
    EXPECT_EQ(board.FindAdjcent(centre, ADJACENT_BOTTOM), board.at(7));
    EXPECT_EQ(board.FindAdjcent(centre, SWIPE_LEFT), nullptr);
    EXPECT_EQ(board.getSprite(centre, SWIPE_DOWN), board.at(7));
    EXPECT_EQ(board.getSprite(centre, ADJACENT_LEFT), nullptr);
    // Tag 2376 is the next tag after cell 2, but stands in another row.
    EXPECT_EQ(board.FindAdjcent(board.at(2), ADJACENT_RIGHT), nullptr);
    EXPECT_EQ(board.FindAdjcent(board.at(0), ADJACENT_TOP), nullptr);

    struct Row {
        const char* name;
        int cell;
        GateFlags gates;
        int32_t type;
        bool exists;
    };
    const Row rows[] = {
        {"straight: right gate, onto the board", 4, {0, 1, 0, 0}, H, true},
        {"straight: right gate, off the board", 5, {1, 1, 0, 0}, H, false},
        {"straight: left gate when the right is closed", 5, {1, 0, 0, 0}, H, true},
        {"upright: bottom, else top", 7, {0, 0, 1, 0}, V, true},
        {"curve L_B with its right gate: left, then down", 4, {0, 1, 0, 0}, LB, true},
        {"curve L_B from the bottom row", 7, {0, 1, 0, 0}, LB, false},
        {"curve R_T with its bottom gate: up, then right", 4, {0, 0, 0, 1}, RT, true},
        {"curve R_T from the top-right corner", 2, {0, 0, 0, 1}, RT, false},
        {"a curve with neither gate open", 4, {1, 0, 0, 1}, LB, false},
        {"no piece", 4, {1, 1, 1, 1}, BL, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        board.at(row.cell)->setGates(row.gates);
        EXPECT_EQ(board.isAdjcentExist(board.at(row.cell), row.type), row.exists);
    }

    // isMatchedBlock resets only the second block's gates.
    board.at(3)->setBlockType(H);
    board.at(4)->setGates({0, 0, 1, 0});
    EXPECT_FALSE(board.isMatchedBlock(board.at(4), board.at(3)));
    EXPECT_EQ(board.at(3)->gates(), (GateFlags{1, 1, 0, 0}));
    board.at(4)->setGates({1, 0, 0, 0});
    EXPECT_TRUE(board.isMatchedBlock(board.at(4), board.at(3)));
}

}  // namespace
}  // namespace leveltest
