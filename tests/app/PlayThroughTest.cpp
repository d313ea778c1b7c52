// The game end to end through the real runner, as a player plays it: from the splash through the
// home screen and the mode, size and level choosers into 3 x 3 level 1 of each swipe mode, solved by
// drags worked out from a dump of the shuffled board and the catalogue's solved board, then the car
// and the level-complete popup, with the settings store file read after. A run killed while the car
// drives leaves a store that the next start reads cleanly, the level still open.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/PlistValue.h"
#include "engine/PropertyListReader.h"
#include "tests/app/DumpReader.h"
#include "tests/app/PlayScript.h"
#include "tests/app/RunnerProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using apptest::BoardView;
using apptest::Drag;
using apptest::DumpNode;
using apptest::kSwipeModes;
using apptest::menuTaps;
using apptest::Output;
using apptest::SwipeMode;
using apptest::timeText;

constexpr const char* kSeed = "11";

// The menus open the board at 22; the drags start once it has popped in.
const double kBoardDump = apptest::boardSettled(3);
const double kFirstDrag = kBoardDump + 0.5;
// From the car tap to the popup surely standing: the 1.5 s wait, the drive, the finish's 0.3 s.
constexpr double kPopupWait = 10.0;

/// A dump's coordinate as an input line prints it, with one decimal.
std::string inputText(const DumpNode& node, const std::string& key) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", node.number(key));
    return buffer;
}

/// The solved board of a catalogue level, as `marbelquist catalogue` prints it.
std::vector<int32_t> catalogueLevel(int size, int level) {
    const Output out = apptest::runCommand("catalogue", std::to_string(size));
    EXPECT_EQ(out.status, 0) << out.err;
    const std::optional<std::vector<int32_t>> solved = apptest::solvedLevel(apptest::lines(out.out), level);
    EXPECT_TRUE(solved) << out.out;
    return solved.value_or(std::vector<int32_t>{});
}

std::optional<engine::PlistDict> readStore(const mqtest::TemporaryFolder& store) {
    const std::string file = (store.path / "settings.plist").string();
    const engine::PlistParse parse = engine::parsePropertyList(apptest::slurp(file));
    if (!parse.value || parse.value->asDict() == nullptr) {
        ADD_FAILURE() << "the store does not read: " << parse.error;
        return std::nullopt;
    }
    return *parse.value->asDict();
}

std::string levelCompletedKey(int mode) { return "LevelCompleted_Mode_" + std::to_string(mode) + "_ModeType_3"; }
std::string completedKey(int mode) { return "Completed_Mode_" + std::to_string(mode) + "_ModeType_3_Level_1"; }

/// The node of the class and every node below it, in the dump's order; empty when there is none.
std::vector<DumpNode> subtree(const std::vector<DumpNode>& nodes, const std::string& className) {
    const auto from =
        std::find_if(nodes.begin(), nodes.end(), [&](const DumpNode& node) { return node.className == className; });
    auto to = from;
    while (to != nodes.end() && (to == from || to->depth > from->depth)) ++to;
    return {from, to};
}

class PlayThroughTest : public ::testing::Test {
protected:
    /// A seeded run from the splash on `store` with `script` as its input.
    Output play(const mqtest::TemporaryFolder& store, double seconds, const std::string& script,
                const std::string& more) {
        return apptest::run(arguments(store, seconds, script, more));
    }
    std::string arguments(const mqtest::TemporaryFolder& store, double seconds, const std::string& script,
                          const std::string& more) {
        const auto file = folder.path / ("script-" + std::to_string(scripts++));
        std::ofstream(file) << script;
        return "--store " + store.path.string() + " --seed " + kSeed + " --seconds " + timeText(seconds) +
               " --input " + file.string() + " " + more;
    }

    /// What the first run finds: the board after the menus, the drags that solve it, the script
    /// that plays them, and what that run printed and stored.
    struct Plan {
        BoardView board;
        std::vector<Drag> drags;
        std::string script;
        double roadDone = 0;  ///< when the last swap has settled
        Output firstRun;
        engine::PlistDict storeOnTheBoard;
        bool complete = false;  ///< everything above was found
    };
    Plan makePlan(const SwipeMode& mode) {
        Plan plan;
        const mqtest::TemporaryFolder store;
        plan.firstRun = play(store, kBoardDump, menuTaps(mode, 3, true), "--dump " + timeText(kBoardDump));
        EXPECT_EQ(plan.firstRun.status, 0) << plan.firstRun.err;
        const std::optional<BoardView> board =
            apptest::boardIn(apptest::dumpAt(plan.firstRun.out, timeText(kBoardDump)));
        if (!board) {
            ADD_FAILURE() << "no board at " << kBoardDump << ":\n" << plan.firstRun.out;
            return plan;
        }
        plan.board = *board;
        if (auto stored = readStore(store)) plan.storeOnTheBoard = *stored;

        const std::vector<int32_t> solved = catalogueLevel(3, 1);
        EXPECT_NE(board->types(), solved) << "not shuffled";
        const auto drags = apptest::dragsToSolve(board->types(), solved);
        if (!drags) {
            ADD_FAILURE() << "the board does not hold the solved board's pieces";
            return plan;
        }
        plan.drags = *drags;
        // Only blanks and road pieces are picked up, and only they take a drop.
        for (const Drag& drag : plan.drags) {
            EXPECT_EQ(board->cells[drag.from]["movable"], "1") << drag.from;
            EXPECT_EQ(board->cells[drag.to]["movable"], "1") << drag.to;
        }
        plan.script = menuTaps(mode, 3, true) + apptest::dragLines(*board, plan.drags, kFirstDrag);
        plan.roadDone = kFirstDrag + apptest::kDragPitch * static_cast<double>(plan.drags.size());
        plan.complete = true;
        return plan;
    }

    mqtest::TemporaryFolder folder;
    int scripts = 0;
};

TEST_F(PlayThroughTest, LevelOneOfEachSwipeModeIsPlayedFromTheSplashToTheLevelCompletePopup) {
    const std::vector<int32_t> solved = catalogueLevel(3, 1);
    ASSERT_EQ(solved.size(), 9u);
    for (const SwipeMode& mode : kSwipeModes) {
        SCOPED_TRACE(mode.name);
        const Plan plan = makePlan(mode);
        ASSERT_TRUE(plan.complete);
        EXPECT_EQ(plan.board.board.className, mode.boardClass);
        EXPECT_EQ(plan.board.board["mode"], std::to_string(mode.code));
        EXPECT_EQ(plan.board.board["size"], "3");
        EXPECT_EQ(plan.board.board["level"], "1");
        EXPECT_EQ(plan.board.board["done"], "0");
        ASSERT_FALSE(plan.drags.empty());
        const engine::PlistValue* opened = plan.storeOnTheBoard.find(levelCompletedKey(mode.code));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(*opened, engine::PlistValue(std::int64_t{1}));

        const double carTap = plan.roadDone;
        const double popup = carTap + kPopupWait;
        const std::string script = plan.script + apptest::carTap(plan.board, carTap);
        const mqtest::TemporaryFolder store;
        const Output out = play(store, popup, script,
                                "--dump " + timeText(kBoardDump) + " --dump " + timeText(carTap) + " --dump " +
                                    timeText(popup));
        ASSERT_EQ(out.status, 0) << out.err;

        // The same seed and the same input so far: the same transcript, byte for byte.
        ASSERT_GE(out.out.size(), plan.firstRun.out.size());
        EXPECT_EQ(out.out.substr(0, plan.firstRun.out.size()), plan.firstRun.out);

        // The drags have put every block where the catalogue has it, and the road is done.
        const std::optional<BoardView> road = apptest::boardIn(apptest::dumpAt(out.out, timeText(carTap)));
        ASSERT_TRUE(road);
        EXPECT_EQ(road->types(), solved);
        EXPECT_EQ(road->board["done"], "1");
        EXPECT_EQ(road->board.integer("moves"), static_cast<int>(plan.drags.size()));
        EXPECT_TRUE(apptest::hasLine(out.out, timeText(carTap) + " input tap " + inputText(plan.board.car, "x") + " " +
                                                  inputText(plan.board.car, "y")));

        // The car has reached the finish once, and the level-complete popup stands over the board
        // with the level, the moves and, on a first finish, the same count as the best and no badge.
        EXPECT_EQ(apptest::count(out.out, " sound play \"car reached to finish line.mp3\""), 1u);
        const std::vector<DumpNode> popupNodes =
            subtree(apptest::dumpAt(out.out, timeText(popup)), "LevelCompletePopup");
        ASSERT_FALSE(popupNodes.empty()) << out.out;
        EXPECT_EQ(popupNodes[0].depth, 2);
        EXPECT_EQ(popupNodes[0]["z"], "11000");
        const std::string moves = std::to_string(plan.drags.size());
        const std::vector<std::string> texts = {"Level Complete", "Level 1", "Moves: " + moves, "Best: " + moves};
        for (const std::string& text : texts) {
            EXPECT_TRUE(std::any_of(popupNodes.begin(), popupNodes.end(),
                                    [&](const DumpNode& node) { return node["text"] == text && node["vis"] == "1"; }))
                << text;
        }
        const auto badge = std::find_if(popupNodes.begin(), popupNodes.end(), [](const DumpNode& node) {
            return node["img"] == "LevelCompleted_HighScore.png";
        });
        ASSERT_NE(badge, popupNodes.end());
        EXPECT_EQ((*badge)["sx"], "0");

        // The store holds the finish and the pickups, and everything else it held on the board.
        const std::optional<engine::PlistDict> after = readStore(store);
        ASSERT_TRUE(after);
        const std::string level = std::to_string(mode.code) + "_ModeType_3_Level_1";
        const std::vector<engine::PlistEntry> changes = {
            {levelCompletedKey(mode.code), std::int64_t{2}},
            {completedKey(mode.code), true},
            {"BestValue_Mode_" + level, std::int64_t(plan.drags.size())},
            {"FirstTimeHint_" + std::to_string(mode.code) + "_3", true},
            // The car collected the three pickups; a first play adds 1 + 2 + 3 to the total.
            {"DaimondValue_Mode_" + level, std::int64_t{3}},
            {"TotalDiamond", std::int64_t{6}},
            // One more level finished today on 3 x 3.
            {"Challenge_3x3", std::int64_t{1}},
        };
        engine::PlistDict expected = plan.storeOnTheBoard;
        for (const engine::PlistEntry& change : changes) expected.set(change.key, change.value);
        for (const engine::PlistEntry& entry : expected) {
            SCOPED_TRACE(entry.key);
            const engine::PlistValue* stored = after->find(entry.key);
            ASSERT_NE(stored, nullptr);
            EXPECT_EQ(*stored, entry.value);
        }
        EXPECT_EQ(after->size(), expected.size());
    }
}

TEST_F(PlayThroughTest, ARunKilledWhileTheCarDrivesLeavesAStoreTheNextStartReadsWithTheLevelOpen) {
    const SwipeMode& mode = kSwipeModes[0];
    const Plan plan = makePlan(mode);
    ASSERT_TRUE(plan.complete);
    const double carTap = plan.roadDone;
    const std::string script = plan.script + apptest::carTap(plan.board, carTap);
    // The drive starts 1.5 s after the tap. A dump each frame from then on fills the pipe the test
    // stops reading, so the runner waits, mid-drive, for the kill.
    const double killAt = carTap + 1.6;
    std::string dumps;
    for (int frame = 0; frame < 30; ++frame) dumps += " --dump " + timeText(killAt + frame / 60.0);
    const mqtest::TemporaryFolder store;
    {
        apptest::RunningRunner runner(arguments(store, carTap + 30, script, dumps));
        ASSERT_TRUE(runner.readUntil(" node 0 engine::Scene"));
        const Output killed = runner.stop(SIGKILL);
        EXPECT_EQ(killed.signal, SIGKILL);
        EXPECT_EQ(apptest::count(killed.out, "car reached to finish line.mp3"), 0u);
        const std::vector<std::string> all = apptest::nodeLines(killed.out);
        ASSERT_FALSE(all.empty());
        const std::string firstDump = all.front().substr(0, all.front().find(' '));
        const std::optional<BoardView> driving = apptest::boardIn(apptest::dumpAt(killed.out, firstDump));
        ASSERT_TRUE(driving);
        EXPECT_EQ(driving->board["done"], "1");
        // The car's opacity carries the drive's state: 253 while it drives.
        EXPECT_EQ(driving->car["op"], "253");
    }

    // The next start reads the store as the kill left it, and the level chooser still shows level 2
    // locked: level 1 was not finished.
    const Output next = play(store, 19, menuTaps(mode, 3, false), "--dump 19");
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.err, "");
    EXPECT_EQ(next.out.find("corrupt"), std::string::npos) << next.out;
    for (const auto& entry : std::filesystem::directory_iterator(store.path))
        EXPECT_EQ(entry.path().filename(), "settings.plist");
    const std::vector<DumpNode> chooser = apptest::dumpAt(next.out, "19.000");
    const auto levelTwo = std::find_if(chooser.begin(), chooser.end(), [](const DumpNode& node) {
        return node.className == "engine::Button" && node["tag"] == "1" && node["img"].starts_with("Diamond");
    });
    ASSERT_NE(levelTwo, chooser.end()) << next.out;
    EXPECT_EQ((*levelTwo)["img"], "DiamondLockBox.png");
    const std::optional<engine::PlistDict> after = readStore(store);
    ASSERT_TRUE(after);
    EXPECT_EQ(*after->find(levelCompletedKey(mode.code)), engine::PlistValue(std::int64_t{1}));
    const engine::PlistValue* completed = after->find(completedKey(mode.code));
    EXPECT_TRUE(completed == nullptr || *completed == engine::PlistValue(false));
}

}  // namespace
