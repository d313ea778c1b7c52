// The swipe boards' set-up, level load and shuffle as a player opens them: the order of the set-up
// per board, what it leaves running, the target handed to the HUD, repeatable seeded runs, levels
// the catalogue does not have, and every catalogue level opened on each board.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardKind.h"
#include "board/SwipeClassicMode.h"
#include "board/SwipeRotationMode.h"
#include "board/SwipeStarMode.h"
#include "engine/Audio.h"
#include "engine/EngineLog.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/Label.h"
#include "engine/TouchListener.h"
#include "levels/LevelCatalogue.h"
#include "shell/ProgressStore.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

// Opens swipe boards through the shared fixture and reads back the state they hold once set up:
// scene nodes, HUD labels, tile lists, call timelines and the log. A selection made with
// chooseLevel comes before the open, because the set-up reads it. Tests that cover all three
// boards loop over one table and, outside the full catalogue sweep, call boot() on each pass so
// that nothing carries over. Random results can be compared because a fresh engine starts from the
// same seeds.
class SwipeBoardTest : public BoardTest {};

/// One board class, as the rows of the tests name it.
struct BoardRow {
    std::string name;
    // The mode number handed to chooseLevel; 5554 also marks the board without a move target.
    int mode;
    // Wraps openBoard<T>, whose board type is fixed at compile time, so that a loop over rows can
    // open different classes. The fixture is a parameter because the table is built without one.
    std::function<SwipeBoard*(SwipeBoardTest&)> open;
    BoardKind kind;
};

// The row order is part of the contract: the set-up order test pairs row r with its expected
// timeline r, so reordering or inserting rows here means changing that list too.
std::vector<BoardRow> boardRows() {
    return {
        {"SwipeClassicMode", 5555, [](SwipeBoardTest& t) -> SwipeBoard* { return t.openBoard<SwipeClassicMode>(); },
         BoardKind::SwipeClassicMode},
        {"SwipeRotationMode", 5556, [](SwipeBoardTest& t) -> SwipeBoard* { return t.openBoard<SwipeRotationMode>(); },
         BoardKind::SwipeRotationMode},
        {"SwipeStarMode", 5554, [](SwipeBoardTest& t) -> SwipeBoard* { return t.openBoard<SwipeStarMode>(); },
         BoardKind::SwipeStarMode},
    };
}

TEST_F(SwipeBoardTest, EachBoardSetsUpInItsOwnOrderAndLibertyLoadsItsLevelBeforeItsHud) {
    // One timeline per entry of boardRows(), in the same order. The first two send the GameSetting
    // screen before any shuffle has run; the third sends its own screen ahead of the music and has
    // shuffled by the time GameSetting goes out.
    const std::vector<std::vector<std::string>> expected = {
        {"music play area music.mp3", "sendScreen Marbelquist : SwipeClassicMode", "mainScreenFalse", "hideMore",
         "sendScreen Marbelquist : GameSetting (level not loaded)", "mainScreenFalse", "hideMore"},
        {"music play area music.mp3", "sendScreen Marbelquist : SwipeRotationMode", "mainScreenFalse", "hideMore",
         "sendScreen Marbelquist : GameSetting (level not loaded)", "mainScreenFalse", "hideMore"},
        {"sendScreen Marbelquist : SwipeStarMode", "mainScreenFalse", "hideMore", "music play area music.mp3",
         "sendScreen Marbelquist : GameSetting (level loaded)", "mainScreenFalse", "hideMore"},
    };
    const std::vector<BoardRow> rows = boardRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r].name);
        boot();
        chooseLevel(rows[r].mode, 4, 12);
        // Both hooks below append to this one list, which is what makes the order between music
        // and Java calls visible. It starts empty for each board.
        std::vector<std::string> timeline;
        engine().audio().setCallHook([&](const engine::AudioCall& call) {
            // Looping music alone is recorded, so one-shot sounds cannot disturb the expected
            // order.
            if (call.kind == engine::AudioCall::Kind::PlayMusic && call.loop == engine::Loop::Yes)
                timeline.push_back("music " + call.file);
        });
        // An entry is the method name plus its first argument, so sendScreen with "Marbelquist :
        // GameSetting" becomes "sendScreen Marbelquist : GameSetting", while a call without
        // arguments stays a bare name. A first argument that is not a string makes std::get throw.
        gameHost->setCallListener([&](const host::JavaCall& call) {
            std::string entry = call.method.name;
            if (!call.args.empty()) entry += " " + std::get<std::string>(call.args[0]);
            // The shuffle is the only reader of the random device during a set-up.
            if (entry == "sendScreen Marbelquist : GameSetting")
                entry += platform().getRandomDeviceTokens().empty() ? " (level not loaded)" : " (level loaded)";
            timeline.push_back(entry);
        });
        // The hooks must be in place before this call, since the whole timeline is produced inside
        // it.
        ASSERT_NE(rows[r].open(*this), nullptr);
        EXPECT_EQ(timeline, expected[r]);
    }
}

TEST_F(SwipeBoardTest, ASetUpBoardHasItsLayersListenersAndHandAndTakesTheBackKeyAfterOneSecond) {
    for (const BoardRow& row : boardRows()) {
        SCOPED_TRACE(row.name);
        boot();
        chooseLevel(row.mode, 5, 3);
        engine().eventDispatcher().setEnabled(false);  // as a level-end popup leaves it
        SwipeBoard* board = row.open(*this);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(boardKindOf(board), row.kind);
        EXPECT_TRUE(engine().eventDispatcher().isEnabled());
        EXPECT_EQ(engine().audio().getMusic(), "play area music.mp3");

        ASSERT_NE(board->hud, nullptr);
        EXPECT_EQ(board->hud->getParent(), board);
        EXPECT_EQ(board->hud->getLocalZOrder(), 1);
        EXPECT_EQ(board->blockLayer->getParent(), board);
        EXPECT_EQ(board->blockLayer->getLocalZOrder(), 2);
        EXPECT_EQ(board->background->getPictureName(), "Theme_2_Bg.png");
        EXPECT_EQ(board->background->getPosition(), engine::Vec2(320, 568));
        EXPECT_EQ(board->hintHand->getPictureName(), "HandIndicaiton.png");
        EXPECT_EQ(board->hintHand->getAnchorPoint(), engine::Vec2(0.5f, 0.8f));
        EXPECT_EQ(board->hintHand->getLocalZOrder(), 100);
        EXPECT_EQ(board->hintHand->getGlobalZOrder(), 1.0f);
        EXPECT_EQ(board->hintHand->getScale(), 1.0f);
        EXPECT_FALSE(board->hintHand->isVisible());
        EXPECT_EQ(board->getScaleX(), 1.0f);

        EXPECT_TRUE(board->touchListener->isEnabled());
        EXPECT_FALSE(board->touchListener->isSwallowTouches());
        EXPECT_FALSE(board->keyListener->isEnabled());
        // The two advances bracket the one-second delay: at 0.95 s the back key is still off, at
        // 1.05 s it is on. The margins leave room for whole frames.
        advanceSeconds(0.95);
        EXPECT_FALSE(board->keyListener->isEnabled());
        advanceSeconds(0.1);
        EXPECT_TRUE(board->keyListener->isEnabled());
    }
}

TEST_F(SwipeBoardTest, WithoutTheTallScreenTheBoardSqueezesItselfSideways) {
    chooseLevel(5555, 3, 1);
    // Cleared before the board opens, because the squeeze is applied during set-up. Width alone
    // shrinks to 0.75; the height scale stays 1.
    isIphone5 = false;
    SwipeBoard* board = openBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getScaleX(), 0.75f);
    EXPECT_EQ(board->getScaleY(), 1.0f);
}

TEST_F(SwipeBoardTest, TheShuffleCountBecomesTheTargetOnTargetAndRotationBoardsOnly) {
    for (const BoardRow& row : boardRows()) {
        // Level 13 is the first at which the upper bound below reaches its cap: min(13 + 3, 16) =
        // 16, against min(1 + 3, 16) = 4 for level 1.
        for (const int level : {1, 13}) {
            SCOPED_TRACE(testing::Message() << row.name << " level " << level);
            boot();
            chooseLevel(row.mode, 6, level);
            SwipeBoard* board = row.open(*this);
            ASSERT_NE(board, nullptr);
            EXPECT_NE(board->gridTypes, board->solutionTypes);
            // Sorted copies must match, which shows that the shuffle moves tiles around without
            // adding, losing or changing one. The boards' own lists stay unsorted.
            std::vector<int32_t> shuffled = board->gridTypes, solved = board->solutionTypes;
            std::sort(shuffled.begin(), shuffled.end());
            std::sort(solved.begin(), solved.end());
            EXPECT_EQ(shuffled, solved);
            EXPECT_EQ(board->hud->levelLabel->getString(), std::to_string(level));
            if (row.mode == 5554) {
                EXPECT_EQ(board->hud->moveLimit, 0);
                EXPECT_EQ(board->hud->targetLabel->getString(), "--");
                continue;
            }
            // The HUD's limit is the shuffle count plus 3, so the count is recovered by
            // subtraction. On level 1 it lies in 1 to 4, giving a limit of 4 to 7, and the label
            // shows the limit rather than the count.
            const int32_t target = board->hud->moveLimit - 3;
            EXPECT_GE(target, 1);
            EXPECT_LE(target, std::min(level + 3, 16));
            EXPECT_EQ(board->hud->targetLabel->getString(), std::to_string(board->hud->moveLimit));
        }
    }
}

TEST_F(SwipeBoardTest, TheBestShowsOnlyForALevelCompletedBefore) {
    chooseLevel(5556, 4, 9);
    // A stored best without the completed flag must still show as "--".
    setBestValue(5556, 4, 9, 14);
    EXPECT_EQ(openBoard<SwipeRotationMode>()->hud->bestLabel->getString(), "--");
    boot();
    chooseLevel(5556, 4, 9);
    // The best is not stored again after boot(), so the expected 14 also relies on saved progress
    // outliving the engine.
    setLevelCompleted(5556, 4, 9);
    EXPECT_EQ(openBoard<SwipeRotationMode>()->hud->bestLabel->getString(), "14");
}

TEST_F(SwipeBoardTest, ASeededRunRepeatsItsShuffleAndARestartShufflesAgain) {
    chooseLevel(5555, 7, 40);
    SwipeBoard* first = openBoard<SwipeClassicMode>();
    // Taken by value, as later opens and the reboot replace the board it came from.
    const std::vector<int32_t> types = first->gridTypes;
    const int32_t limit = first->hud->moveLimit;
    // A restart on the same engine draws new chance.
    SwipeBoard* again = openBoard<SwipeClassicMode>();
    EXPECT_NE(again->gridTypes, types);
    // A new engine with the same seeds repeats the first board.
    boot();
    // The same selection has to be repeated: equal seeds give an equal shuffle only for the same
    // level.
    chooseLevel(5555, 7, 40);
    SwipeBoard* repeated = openBoard<SwipeClassicMode>();
    EXPECT_EQ(repeated->gridTypes, types);
    EXPECT_EQ(repeated->hud->moveLimit, limit);
}

TEST_F(SwipeBoardTest, ALevelOrSizeTheCatalogueLacksOpensAnEmptyBoardWithOneLogLine) {
    struct Row {
        int size;
        int height;
        int level;
    };
    // Covers levels below 1 and past the last one, sizes outside 3 to 7, a grid that is not
    // square, and both ends of int. The smallest int is written as a subtraction because
    // 2147483648 does not fit in an int before the minus applies.
    const std::vector<Row> rows = {{3, 3, 0}, {3, 3, 76},         {5, 5, 81}, {7, 7, -3},
                                   {2, 2, 1}, {8, 8, 1},          {10, 10, 1}, {5, 4, 1},
                                   {4, 4, 2147483647}, {6, 6, -2147483647 - 1}};
    for (const BoardRow& boardRow : boardRows()) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << boardRow.name << " " << row.size << " x " << row.height << " level "
                                            << row.level);
            boot();
            chooseLevel(boardRow.mode, row.size, row.level);
            // Set after chooseLevel, which takes a single size; the 5 x 4 row is the one where
            // height and width differ.
            GridHeight = row.height;
            SwipeBoard* board = boardRow.open(*this);
            ASSERT_NE(board, nullptr);
            EXPECT_FALSE(board->hasLevel());
            EXPECT_EQ(board->blockLayer->getChildrenCount(), 0u);
            EXPECT_EQ(board->car, nullptr);
            EXPECT_EQ(board->startBlock, nullptr);
            EXPECT_TRUE(board->gridTypes.empty());
            EXPECT_EQ(board->hud->getParent(), board);
            std::vector<std::string> lines;
            for (const std::string& line : engineLog())
                if (line.find("not in the catalogue") != std::string::npos) lines.push_back(line);
            EXPECT_EQ(lines.size(), 1u);
            // Tag refresh, cell lookup and five seconds of running must all cope with a board that
            // has no blocks, car or start.
            board->RefreshTag();
            EXPECT_EQ(board->getSpriteAtPosition({0, 0}), nullptr);
            advanceSeconds(5);
        }
    }
}

TEST_F(SwipeBoardTest, EveryCatalogueLevelOpensOnEachBoardAndRunsPastItsPopInWithNothingMissing) {
    for (const BoardRow& row : boardRows()) {
        for (int size = 3; size <= 7; ++size) {
            // Levels count from 1, so the size's level count is itself the last valid number.
            for (int level = 1; level <= levelCountOfSize(size); ++level) {
                SCOPED_TRACE(testing::Message() << row.name << " " << size << " x " << size << " level " << level);
                chooseLevel(row.mode, size, level);
                // One engine serves the whole sweep, so the log is emptied before each open;
                // otherwise an earlier level's lines would be reported under this one.
                engine().log().clear();
                SwipeBoard* board = row.open(*this);
                ASSERT_NE(board, nullptr);
                ASSERT_TRUE(board->hasLevel());
                // One child per cell plus three more: 12 on a 3 x 3 board, 52 on a 7 x 7.
                EXPECT_EQ(board->blockLayer->getChildrenCount(), static_cast<std::size_t>(size * size + 3));
                // Five coarse steps of one second carry the board past its pop-in, after which the
                // car must have settled at the board's scale.
                for (int s = 0; s < 5; ++s) engine().step(1.0f);
                EXPECT_EQ(board->car->getScale(), board->boxScale);
                // The asset set ships no font files; labels measure with the system font's metric. On
                // level 1 the hint walks the road, and "Liberty Mode" logs each step of a walk.
                for (const std::string& line : engineLog())
                    if (line.rfind("label: cannot load the font", 0) != 0 && line.rfind("Passing Sp:: ", 0) != 0)
                        ADD_FAILURE() << line;
            }
        }
    }
}

}  // namespace
}  // namespace boardtest
