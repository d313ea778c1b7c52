// The level generator's scene: its board, end cells and pictures, its input, its restarts in
// virtual time, and the levels it prints when left to run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CatalogueEntries.h"
#include "engine/EngineLog.h"
#include "engine/FadingTransition.h"
#include "engine/ImageNode.h"
#include "engine/JavaMethods.h"
#include "engine/KeyListener.h"
#include "engine/Label.h"
#include "engine/Ref.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchListener.h"
#include "host/GameJavaHost.h"
#include "levels/DesignLevel.h"
#include "levels/LevelGeneratorRun.h"
#include "shell/GameGlobals.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Short names keep the hand-laid boards below readable as rows of cells.
constexpr int32_t H = HORIZONTAL_BLOCK, V = VERTICAL_BLOCK, LB = CURVE_L_B, RT = CURVE_R_T, LT = CURVE_L_T,
                  RB = CURVE_R_B, SB = SCREWED_B, SR = SCREWED_R, ST = SCREWED_T, SL = SCREWED_L, BL = BLANK_BLOCK;

/// A generator whose step counter a test may set.
class CountedDesignLevel : public DesignLevel {
public:
    using RoadSearch<Block>::stepCount;
};

// Gives each test a headless engine with the picture sheets loaded and a Java host that records
// the calls made to it. Time moves on only as a test steps frames or seconds.
class DesignLevelTest : public mqtest::HeadlessTest {
protected:
    // The base set-up comes first, because the lines after it already use the engine.
    void SetUp() override {
        HeadlessTest::SetUp();
        resetGameGlobals();
        engine().setDesignSize({640, 1136});
        for (int i = 1; i <= 6; ++i)
            ASSERT_TRUE(engine().spriteFrameCache().addSpriteFramesWithFile("Marbelquist-" + std::to_string(i) + ".plist"));
        host = host::makeGameJavaHost();
        engine().javaMethods().setBackend(host);
    }
    // The globals are reset here as well as in the set-up, so that a grid size, theme or level
    // number changed by a test does not reach the next one.
    void TearDown() override {
        HeadlessTest::TearDown();
        resetGameGlobals();
    }

    /// Runs `scene` (a new generator scene unless given) and steps one frame.
    /// Runs `scene` (a new generator scene unless given) and steps one frame; the log starts empty
    /// (the labels' font, which the asset set lacks, is logged at the set-up).
    DesignLevel* start(engine::Scene* scene = DesignLevel::createScene()) {
        // The default argument is evaluated at each call, so a call without a scene gets a fresh
        // generator.
        engine().runScene(scene);
        stepFrames(1);
        engine().log().clear();
        return generator();
    }
    // Looks the generator up afresh, because a restart puts another one in its place. Gives null
    // when no scene runs, the scene is empty or its first child is something else.
    DesignLevel* generator() {
        engine::Scene* scene = runningScene();
        if (scene == nullptr || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<DesignLevel*>(scene->getChildren().front());
    }
    // Finds the block by its tag, so k means the place on the board: after an exchange the same k
    // gives the other block.
    static Block* block(DesignLevel* level, int k) { return dynamic_cast<Block*>(level->getChildByTag(CELL_TAG_BASE + k)); }
    static std::string roadPicture(DesignLevel* level, int k) {
        const auto* road = dynamic_cast<engine::ImageNode*>(block(level, k)->getChildByTag(ROAD_SPRITE_TAG));
        return road != nullptr ? road->getPictureName() : std::string("(none)");
    }
    /// Types every cell as given, for a road check set up by hand.
    static void lay(DesignLevel* level, const std::vector<int32_t>& types) {
        // Needs a block for each type given, so the list may not be longer than the board. The end
        // cells stay as the set-up drew them.
        for (int k = 0; k < static_cast<int>(types.size()); ++k) block(level, k)->setBlockType(types[static_cast<size_t>(k)]);
    }

    std::shared_ptr<host::RecordingJavaHost> host;
};

TEST_F(DesignLevelTest, TheSetUpLaysOutTheBoardAndTheSearchComesOneSecondLater) {
    // Created apart from start(), so that the Java calls made by the creation alone can be checked
    // before the scene runs.
    engine::Scene* scene = DesignLevel::createScene();
    std::vector<std::string> calls;
    for (const host::JavaCall& call : host->calls()) calls.push_back(call.method.name);
    EXPECT_EQ(calls, (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
    EXPECT_EQ(std::get<std::string>(host->calls()[0].args[0]), "Marbelquist : DesignLevel");

    DesignLevel* level = start(scene);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->getChildrenCount(), 9u);
    const auto& pool = level->getTypePool();
    ASSERT_EQ(pool.size(), 54u);
    // The pool repeats six consecutive types nine times, beginning with the horizontal piece.
    for (size_t e = 0; e < pool.size(); ++e) EXPECT_EQ(pool[e], HORIZONTAL_BLOCK + static_cast<int32_t>(e % 6));

    const int32_t startCell = level->getEndCells()[0];
    const int32_t finishCell = level->getEndCells()[1];
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        Block* b = block(level, k);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getPosition(), level->getCellPositions()[static_cast<size_t>(k)]);
        EXPECT_EQ(b->getLocalZOrder(), k + 1);
        EXPECT_EQ(b->getScale(), 1.0f);
        const auto* number = dynamic_cast<engine::Label*>(b->getChildByTag(100));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), std::to_string(k));
        EXPECT_EQ(number->getLocalZOrder(), 50);
        // The two end cells take their drawn end pieces and the others take the pool entry one
        // past their own index: cell 5 reads pool[6], which is the horizontal piece again.
        const int32_t type = k == startCell    ? level->getEndPieceTypes()[0]
                             : k == finishCell ? level->getEndPieceTypes()[1]
                                               : pool[static_cast<size_t>(k + 1)];
        EXPECT_EQ(b->getBlockType(), type);
        EXPECT_EQ(roadPicture(level, k), DesignLevel::getResourceNameUsingType(type));
        // Every piece opens its own sides; an end piece only its opening.
        const GateFlags gates{b->isOpenLeftGate(), b->isOpenRightGate(), b->isOpenTopGate(), b->isOpenBottomGate()};
        EXPECT_EQ(gates, *gateOpeningsOf(type));
    }
    EXPECT_EQ(level->getStartBlock(), block(level, startCell));
    EXPECT_EQ(level->getFinishBlock(), block(level, finishCell));
    // On a 3 x 3 board the pool gives the other cells these pieces.
    const std::vector<int32_t> poolPieces = {V, LB, RT, LT, RB, H, V, LB, RT};
    for (int k = 0; k < 9; ++k) {
        // Which cells are the ends is left to chance here, so these are passed over wherever they
        // fall.
        if (k == startCell || k == finishCell) continue;
        EXPECT_EQ(block(level, k)->getBlockType(), poolPieces[static_cast<size_t>(k)]);
    }

    EXPECT_FALSE(level->getTouchListener()->isSwallowTouches());
    // The search may end in a restart that replaces the generator at once; keep it to read it.
    engine::RetainScope<DesignLevel> keep(level);
    // Stops short of the one-second delay; the next 0.2 s carry the clock past it.
    advanceSeconds(0.9);
    EXPECT_EQ(level->getStepCount(), 0);
    advanceSeconds(0.2);
    EXPECT_GT(level->getStepCount(), 0);
}

TEST_F(DesignLevelTest, TheBackKeyIsHeardAfterOneSecondAndDoesNothing) {
    DesignLevel* level = start();
    // The listener is still expected to wake after a second, so its delay must not depend on the
    // actions stopped here.
    level->stopAllActions();  // no search, so that the generator stays
    EXPECT_FALSE(level->getKeyListener()->isEnabled());
    pressBack();
    advanceSeconds(0.9);
    EXPECT_FALSE(level->getKeyListener()->isEnabled());
    advanceSeconds(0.2);
    EXPECT_TRUE(level->getKeyListener()->isEnabled());
    // The creation has already made calls, so the press is judged by the count not growing.
    const size_t called = host->calls().size();
    pressBack();
    stepFrames(1);
    EXPECT_TRUE(engineLog().empty());
    EXPECT_EQ(host->calls().size(), called);
    EXPECT_EQ(generator(), level);
}

TEST_F(DesignLevelTest, CellCentresOfEverySize) {
    struct Row {
        int32_t size;
        std::vector<float> xs, ys;
    };
    // The xs run from left to right and the ys from the top row down, with y growing upwards. Cell
    // 5 of the 3 x 3 board is row 1, column 2, at (520, 548).
    const Row rows[] = {
        {3, {122, 321, 520}, {748, 548, 348}},
        {4, {95, 245, 396, 547}, {767, 621, 476, 328}},
        {5, {80, 201, 322, 443, 564}, {777, 657, 537, 417, 297}},
        {6, {71, 171, 271, 371, 471, 571}, {790, 690, 590, 490, 390, 290}},
        {7, {63, 149, 235, 321, 407, 493, 579}, {794, 709, 624, 539, 454, 369, 284}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        const auto positions = DesignLevel::cellPositionsOfSize(row.size, row.size);
        ASSERT_EQ(positions.size(), static_cast<size_t>(row.size * row.size));
        for (int32_t r = 0; r < row.size; ++r) {
            for (int32_t c = 0; c < row.size; ++c) {
                float x = row.xs[static_cast<size_t>(c)];
                // The third column of the 4 x 4 board is not straight: 396, 397, then 395 twice.
                // Rows 2 and 3 are the only ones that share an x, and they are also the only pair
                // of that column expected to be linked in the neighbour test further down.
                if (row.size == 4 && c == 2) x = r == 0 ? 396.0f : r == 1 ? 397.0f : 395.0f;
                EXPECT_EQ(positions[static_cast<size_t>(r * row.size + c)], engine::Vec2(x, row.ys[static_cast<size_t>(r)]));
            }
        }
    }
    // Sizes outside 3 to 7 and boards that are not square have no positions.
    EXPECT_TRUE(DesignLevel::cellPositionsOfSize(2, 2).empty());
    EXPECT_TRUE(DesignLevel::cellPositionsOfSize(8, 8).empty());
    EXPECT_TRUE(DesignLevel::cellPositionsOfSize(4, 5).empty());

    // No board for such a size: the generator refuses and its scene stays empty.
    GridWidth = 4;
    GridHeight = 5;
    EXPECT_TRUE(DesignLevel::createScene()->getChildren().empty());
}

TEST_F(DesignLevelTest, EndCellsAndEndPiecesComeFromTheThreeByThreeTables) {
    // Each cell takes the end pieces that open onto another cell of the board: the top left corner
    // 0 takes bottom and right, the centre 4 takes all four.
    const std::map<int32_t, std::set<int32_t>> pieces = {
        {0, {SB, SR}},     {1, {SB, SR, SL}}, {2, {SL, SB}},     {3, {SR, ST, SB}},    {4, {SR, ST, SB, SL}},
        {5, {SL, ST, SB}}, {6, {ST, SR}},     {7, {ST, SR, SL}}, {8, {ST, SL}},
    };
    DesignLevel* level = start();
    for (const auto& [cell, expected] : pieces) {
        SCOPED_TRACE(cell);
        std::set<int32_t> firsts;
        // Collects the pieces that came first. With an even shuffle, one of four pieces would miss
        // first place in 60 tries with a chance of 0.75 to the 60th, about 3 in 100 million.
        for (int i = 0; i < 60; ++i) {
            const auto list = level->getPossibleBlockAtIndex(cell);
            EXPECT_EQ(std::set<int32_t>(list.begin(), list.end()), expected);
            // Together with the set comparison this rules out duplicates, and it makes sure
            // front() has an element.
            ASSERT_EQ(list.size(), expected.size());
            firsts.insert(list.front());
        }
        EXPECT_EQ(firsts, expected) << "each piece comes first now and then";
    }
    EXPECT_TRUE(level->getPossibleBlockAtIndex(9).empty());
    EXPECT_TRUE(level->getPossibleBlockAtIndex(-1).empty());

    // The start is drawn first, from 0, 3 and 6, then the finish from 2, 5 and 8. The expected
    // cells fit remainders by three: 5 leaves 2 and gives cell 6, 7 leaves 1 and gives cell 5.
    platform().queueRandom({5, 7});
    level->GridDesign();
    EXPECT_EQ(level->getEndCells(), (std::vector<int32_t>{6, 5}));
    // The larger sizes must still draw from the 3 x 3 cells, so on a 7 x 7 board both ends lie
    // within indices 0 to 8.
    for (int32_t size : {3, 4, 7}) {
        SCOPED_TRACE(size);
        GridWidth = GridHeight = size;
        for (int i = 0; i < 30; ++i) {
            level->GridDesign();
            const int32_t s = level->getEndCells()[0], f = level->getEndCells()[1];
            EXPECT_TRUE(s == 0 || s == 3 || s == 6);
            EXPECT_TRUE(f == 2 || f == 5 || f == 8);
            EXPECT_TRUE(pieces.at(s).count(level->getEndPieceTypes()[0]));
            EXPECT_TRUE(pieces.at(f).count(level->getEndPieceTypes()[1]));
        }
    }
}

TEST_F(DesignLevelTest, PictureNamesByTypeAndTheme) {
    // The path numbers do not follow the order of the types: the right end piece is 12, after top
    // with 10 and left with 11. Types without a picture of their own fall back to Path_0.
    const std::map<int32_t, std::string> names = {
        {EMPTY_BLOCK, "Theme_1_Path_0.png"},  {BL, "Theme_1_EmptyBox.png"},        {FIXED_BLOCK, "Theme_1_FixBlock.png"},
        {H, "Theme_1_Path_1.png"},            {V, "Theme_1_Path_2.png"},           {LB, "Theme_1_Path_3.png"},
        {RT, "Theme_1_Path_4.png"},           {LT, "Theme_1_Path_5.png"},          {RB, "Theme_1_Path_6.png"},
        {ALL_BLOCK_STARAIGHT, "Theme_1_Path_7.png"}, {ALL_BLOCK_CURVE, "Theme_1_Path_8.png"},
        {SB, "Theme_1_Path_9.png"},           {SR, "Theme_1_Path_12.png"},         {ST, "Theme_1_Path_10.png"},
        {SL, "Theme_1_Path_11.png"},          {FIX_HORIZONTAL_BLOCK, "Theme_1_Path_0.png"}, {0, "Theme_1_Path_0.png"},
    };
    for (const auto& [type, name] : names) {
        SCOPED_TRACE(type);
        // Set again in each pass, because the pass before leaves theme 2 behind, where every type
        // gets the fallback name.
        SelectedTheme = 1;
        EXPECT_EQ(DesignLevel::getResourceNameUsingType(type), name);
        SelectedTheme = 2;
        EXPECT_EQ(DesignLevel::getResourceNameUsingType(type), "Theme_1_Path_0.png");
    }
}

TEST_F(DesignLevelTest, OnlyATouchInsideTheBottomRightCornerRestarts) {
    DesignLevel* level = start();
    // The corner is x above 500 and y below 100, both strict. The first two points each miss by
    // standing exactly on one edge.
    for (engine::Vec2 at : {engine::Vec2(500, 99), engine::Vec2(501, 100), engine::Vec2(300, 600)}) {
        SCOPED_TRACE(::testing::Message() << at);
        tap(at);
        // The point is recorded even when the touch restarts nothing.
        EXPECT_EQ(level->getTouchPoint(), at);
        stepFrames(1);
        EXPECT_EQ(generator(), level);
    }
    // The restart hangs on the beginning of the touch; where the finger goes afterwards does not
    // matter.
    touchBegan({501, 99});
    touchMoved({300, 300});  // not claimed: the move goes nowhere
    EXPECT_EQ(level->getTouchPoint(), engine::Vec2(501, 99));
    touchEnded({300, 300});
    stepFrames(1);
    const auto* fade = dynamic_cast<engine::FadingTransition*>(runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.2f);
    // Longer than the 0.2 s fade, so the new scene is running by now.
    advanceSeconds(0.3);
    ASSERT_NE(generator(), nullptr);
    EXPECT_NE(generator(), level);
}

TEST_F(DesignLevelTest, APrintedLevelShowsItsBlanksForFiveSecondsThenTheGeneratorFadesToANewOne) {
    platform().queueRandom({0, 1});  // start cell 0, finish cell 5
    DesignLevel* level = start();
    ASSERT_EQ(level->getEndCells(), (std::vector<int32_t>{0, 5}));
    // The road runs 0, 3, 6, 7, 8, 5, six cells. Cells 1, 2 and 4 lie off it and must become
    // blank.
    lay(level, {SB, LB, RT, V, RB, SB, RT, H, LT});
    CurrentLevel = 76;
    level->isLevelCompleted();

    // The diamonds are the types on the road's second to fourth cells, here cells 3, 6 and 7:
    // vertical, right-top and horizontal.
    const auto expected = levelEntryLogItems(76, {SB, BL, BL, V, BL, SB, RT, H, LT}, 0, 5, {V, RT, H});
    EXPECT_EQ(engineLog(), expected);
    // The level is printed under the old number and counted up afterwards.
    EXPECT_EQ(CurrentLevel, 77);
    for (int k : {1, 2, 4}) EXPECT_EQ(roadPicture(level, k), "Theme_1_EmptyBox.png");

    // The pending search went with the other actions; the board stays as printed.
    advanceSeconds(4.95);
    EXPECT_EQ(generator(), level);
    // More than one second has passed, so a search still pending would have taken steps by now.
    EXPECT_EQ(level->getStepCount(), 0);
    advanceSeconds(0.1);
    ASSERT_NE(dynamic_cast<engine::FadingTransition*>(runningScene()), nullptr);
    advanceSeconds(0.3);
    EXPECT_NE(generator(), level);
    // The number survives the change of generator, which lets the printed levels count on.
    EXPECT_EQ(CurrentLevel, 77);
}

TEST_F(DesignLevelTest, ATooShortRoadsRestartIsDroppedWhenTheSameSearchPrints) {
    platform().queueRandom({0, 1});
    DesignLevel* level = start();
    level->stopAllActions();  // this test lays the roads itself
    // This road runs 0, 1, 2, 5. Four cells are too few to print, so the check only plans a
    // restart 5 s ahead.
    lay(level, {SR, H, LB, V, RB, ST, RT, H, LT});
    level->isLevelCompleted();
    EXPECT_TRUE(engineLog().empty());
    advanceSeconds(2.0);
    // A six-cell road at 2 s, which prints and plans its own restart for 7 s.
    lay(level, {SB, LB, RT, V, RB, SB, RT, H, LT});
    level->isLevelCompleted();
    EXPECT_FALSE(engineLog().empty());

    advanceSeconds(4.0);  // past the short road's 5 s
    // At 6 s the short road's restart, due at 5 s, would have shown. The same generator proves it
    // was dropped.
    EXPECT_EQ(generator(), level);
    advanceSeconds(1.1);  // past the print's 5 s
    EXPECT_NE(dynamic_cast<engine::FadingTransition*>(runningScene()), nullptr);
}

TEST_F(DesignLevelTest, SeveralShortRoadsEndInOneNewGenerator) {
    platform().queueRandom({0, 1});
    DesignLevel* level = start();
    level->stopAllActions();
    lay(level, {SR, H, LB, V, RB, ST, RT, H, LT});
    level->isLevelCompleted();
    level->isLevelCompleted();
    int changes = 0;
    // Set after both checks, so it counts only the scene changes that the restarts cause.
    engine().setSceneChangeHook([&](engine::Scene&) { ++changes; });
    advanceSeconds(5.5);
    // Two restarts carried out separately would give more than one fade and one new scene.
    EXPECT_EQ(changes, 2);  // the fade, then the generator it brings
    EXPECT_NE(generator(), level);
    ASSERT_NE(generator(), nullptr);
}

TEST_F(DesignLevelTest, TheStepLimitReplacesTheGeneratorWithoutATransition) {
    auto* level = engine::make<CountedDesignLevel>();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(level);
    start(scene);
    level->stopAllActions();
    // The count is set to the point where the next step asks for the replacement, which spares a
    // real search of that length.
    level->stepCount = 7000;
    level->Test(level->getStartBlock());
    // The request is raised within the call itself; the scene changes with the next frame.
    EXPECT_TRUE(level->isRestartRequested());
    stepFrames(1);
    EXPECT_EQ(dynamic_cast<engine::SceneTransition*>(runningScene()), nullptr);
    ASSERT_NE(generator(), nullptr);
    EXPECT_NE(generator(), level);
}

TEST_F(DesignLevelTest, TheGeneratorIsReplacedOnlyByTheStepThatReachesTheLimit) {
    engine().runScene(engine::Scene::create());
    // The first value brings the count exactly to the limit and must change nothing. The second
    // takes it one past the limit, and that step replaces the generator.
    for (const int32_t before : {RoadSearch<Block>::kStepLimit - 1, RoadSearch<Block>::kStepLimit}) {
        SCOPED_TRACE(before);
        auto* level = engine::make<CountedDesignLevel>();
        // Keeps the generator alive after its scene is replaced, because its count and request
        // flag are read afterwards.
        engine::RetainScope<CountedDesignLevel> keep(level);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(level);
        engine().replaceScene(scene);
        stepFrames(1);
        level->stopAllActions();
        // One step without candidates: a cell with every gate shut.
        Block* cell = level->getCell(1, 1);
        cell->CloseLetfGate();
        cell->CloseRightGate();
        cell->CloseTopGate();
        cell->CloseBottomGate();
        level->stepCount = before;
        level->Test(cell);
        // With its gates shut the cell leads nowhere, so one call counts exactly one step. A
        // nested step would blur which count triggers the restart.
        EXPECT_EQ(level->getStepCount(), before + 1);
        stepFrames(1);
        const bool replaced = generator() != level;
        EXPECT_EQ(replaced, before == RoadSearch<Block>::kStepLimit);
        EXPECT_EQ(level->isRestartRequested(), replaced);
    }
}

TEST_F(DesignLevelTest, ASearchOnTheLargestBoardNestsThousandsOfStepsAndEndsAtTheLimit) {
    // Pieces are laid over pieces already laid, so a 7 x 7 search nests some 6,000 steps deep.
    GridWidth = GridHeight = 7;
    engine().runScene(engine::Scene::create());
    bool reachedLimit = false;
    // The searches are random and one may end before the limit, so up to five are tried and the
    // loop stops at the first that reaches it.
    for (int attempt = 0; attempt < 5 && !reachedLimit; ++attempt) {
        engine().replaceScene(DesignLevel::createScene());
        stepFrames(1);
        DesignLevel* level = generator();
        ASSERT_NE(level, nullptr);
        engine::RetainScope<DesignLevel> keep(level);
        advanceSeconds(1.1);
        reachedLimit = level->isRestartRequested();
        // The step to one past the limit raises the request. A higher count shows that the search
        // went on stepping after it.
        EXPECT_TRUE(!reachedLimit || level->getStepCount() > RoadSearch<Block>::kStepLimit + 1);
    }
    EXPECT_TRUE(reachedLimit);
}

TEST_F(DesignLevelTest, TheFourByFourThirdColumnLinksOnlyItsBottomTwoRows) {
    GridWidth = GridHeight = 4;
    DesignLevel* level = start();
    const auto cell = [&](int i, int j) { return level->getCell(i, j); };
    // Both directions of a missing link are checked, downwards from row 0 and upwards from row 1,
    // as well as the gap between rows 1 and 2.
    EXPECT_EQ(level->FindAdjcent(cell(0, 2), ADJACENT_BOTTOM), nullptr);
    EXPECT_EQ(level->FindAdjcent(cell(1, 2), ADJACENT_TOP), nullptr);
    EXPECT_EQ(level->FindAdjcent(cell(1, 2), ADJACENT_BOTTOM), nullptr);
    EXPECT_EQ(level->getSprite(cell(2, 2), SWIPE_UP), nullptr);
    EXPECT_EQ(level->FindAdjcent(cell(2, 2), ADJACENT_BOTTOM), cell(3, 2));
    EXPECT_EQ(level->getSprite(cell(3, 2), SWIPE_UP), cell(2, 2));
    // The uneven column loses vertical links only: this link to the right holds, and so does the
    // vertical one in the second column below.
    EXPECT_EQ(level->FindAdjcent(cell(0, 2), ADJACENT_RIGHT), cell(0, 3));
    EXPECT_EQ(level->getSprite(cell(1, 1), SWIPE_DOWN), cell(2, 1));
    // Ties the two ways of naming a cell together: tag index 15 is row 3, column 3, that is 3 * 4
    // + 3.
    EXPECT_EQ(block(level, 15), cell(3, 3));
}

TEST_F(DesignLevelTest, ExchangeSwapsPlacesTagsAndOrders) {
    DesignLevel* level = start();
    Block* a = block(level, 1);
    Block* b = block(level, 7);
    const engine::Vec2 pa = a->getPosition(), pb = b->getPosition();
    level->ExchangeBlock(a, b);
    EXPECT_EQ(a->getPosition(), pb);
    EXPECT_EQ(b->getPosition(), pa);
    EXPECT_EQ(a->getTag(), CELL_TAG_BASE + 7);
    EXPECT_EQ(b->getTag(), CELL_TAG_BASE + 1);
    // The exchange sets the order to the cell index itself, whereas the set-up uses the index plus
    // one. Block a therefore gets 7, not the 8 that cell 7 had before.
    EXPECT_EQ(a->getLocalZOrder(), 7);
    EXPECT_EQ(b->getLocalZOrder(), 1);
    EXPECT_EQ(a->getPictureName(), DesignLevel::getResourceNameUsingType(a->getBlockType()));
}

// The types of the printed names; the fixed straights print as the movable ones, which come first.
int32_t typeOfName(const std::string& name) {
    // Goes upwards and returns the first match, which is how a name shared by two types resolves
    // to the lower one. An unknown name gives -1.
    for (int32_t type = EMPTY_BLOCK; type <= FIX_ALL_BLOCK_CURVE; ++type)
        if (getNameFromTypes(type) == name) return type;
    return -1;
}

// Returns the text after the first `before` up to the next `after`, or an empty string when
// `before` is missing. Without an `after` it runs to the end of the text.
std::string between(const std::string& text, const std::string& before, const std::string& after) {
    const size_t from = text.find(before);
    if (from == std::string::npos) return {};
    const size_t start = from + before.size();
    return text.substr(start, text.find(after, start) - start);
}

TEST_F(DesignLevelTest, LeftToRunItPrintsLevelsThatCountUpAndFollowTheCatalogueRules) {
    const GeneratorRun run = runLevelGenerator(3, 20, 3000.0);
    // Fatal, because the loop below reads the stored boards by the index of the printed levels.
    ASSERT_EQ(run.levels.size(), 20u) << "in " << run.seconds << " s";
    EXPECT_EQ(CurrentLevel, 21);
    EXPECT_EQ(VectorPath.size(), 20u);
    for (size_t i = 0; i < run.levels.size(); ++i) {
        const auto& items = run.levels[i];
        SCOPED_TRACE(::testing::Message() << "level " << i + 1);
        ASSERT_EQ(items.size(), 1u + 9u + 2u + 3u + 1u);
        EXPECT_EQ(items.front(), "else if(CurrentLevel== " + std::to_string(i + 1) + ") {");
        // The entry is rebuilt from the printed text alone, so the rules below are checked on what
        // was printed and not on the generator's own state.
        Entry entry;
        for (size_t k = 1; k <= 9; ++k) entry.board.push_back(typeOfName(between(items[k], "GridFixPaths.push_back(", ");")));
        // The search for the call text skips the line break that begins this item. std::stoi
        // throws on an empty string, so a malformed item fails the test here.
        entry.ends = {std::stoi(between(items[10], "SourceDestinationTypes.push_back(", ");")),
                      std::stoi(between(items[11], "SourceDestinationTypes.push_back(", ");"))};
        for (size_t k = 12; k < 15; ++k) entry.diamonds.push_back(typeOfName(between(items[k], "DiamondIndexs.push_back(", ");")));
        // Printing the parsed entry again must give the same items, which shows that the parsing
        // lost nothing.
        EXPECT_EQ(items, levelEntryLogItems(static_cast<int32_t>(i + 1), entry.board, entry.ends[0], entry.ends[1],
                                            entry.diamonds));
        EXPECT_EQ(entry.board, VectorPath[i]);

        // 1: the end pieces stand exactly on the start and the finish.
        std::vector<int32_t> endCells;
        for (int32_t k = 0; k < 9; ++k)
            if (endOpening(entry.board[static_cast<size_t>(k)]) != '?') endCells.push_back(k);
        // Sorted because the start may have the larger index, as with start 6 and finish 5, while
        // endCells is filled in ascending order.
        std::vector<int32_t> ends = entry.ends;
        std::sort(ends.begin(), ends.end());
        EXPECT_EQ(endCells, ends);
        // 2: one road from the start to the finish.
        const auto road = walkRoad(3, entry);
        // Fatal, since the road is dereferenced below.
        ASSERT_TRUE(road) << entry;
        // 3: every cell off the road is blank.
        std::vector<int32_t> onRoad = *road, notBlank;
        std::sort(onRoad.begin(), onRoad.end());
        for (int32_t k = 0; k < 9; ++k)
            if (entry.board[static_cast<size_t>(k)] != BL) notBlank.push_back(k);
        EXPECT_EQ(onRoad, notBlank);
        // 5: the diamond types are the road's cells 2 to 4.
        for (size_t d = 0; d < 3; ++d)
            EXPECT_EQ(entry.diamonds[d], entry.board[static_cast<size_t>((*road)[d + 1])]);
    }
}

}  // namespace
