// The runner as the player's stand-in: input scripts, scene dumps and the screen a run starts on.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "app/PngImage.h"
#include "tests/app/DumpReader.h"
#include "tests/app/RunnerProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using apptest::count;
using apptest::fieldOf;
using apptest::hasLine;
using apptest::nodeLines;
using apptest::Output;
using apptest::run;

// A run on a fresh store with an input script written to a file of its own.
class RunnerScriptTest : public ::testing::Test {
protected:
    // Options follow the fresh store's path. A script that is not empty goes into a file of its
    // own and is passed as --input; an empty one adds no option and leaves the counter alone, so a
    // run without a script reads no input unless `options` names one.
    Output runWith(const std::string& options, const std::string& script = "", const std::string& shellSetUp = "") {
        std::string arguments = "--store " + store.path.string() + " " + options;
        if (!script.empty()) {
            // The counter moves on here, so after the call the file just written is "script-" and
            // scripts - 1; the tests rely on that to find its path in messages.
            const auto file = folder.path / ("script-" + std::to_string(scripts++));
            std::ofstream(file) << script;
            arguments += " --input " + file.string();
        }
        return run(arguments, "", shellSetUp);
    }
    // "T node DEPTH CLASS" and then the engine's fields in their order, positions with two decimals.
    static bool hasDumpShape(const std::string& line) {
        std::istringstream words(line);
        std::string time, kind, depth, name;
        words >> time >> kind >> depth >> name;
        // The third word must be made of digits, which also refuses "node none", the line of a
        // dump with no scene.
        if (kind != "node" || depth.empty() || depth.find_first_not_of("0123456789") != std::string::npos) return false;
        for (const char* key : {"tag", "x", "y", "sx", "sy", "rot", "vis", "z", "gz", "op", "actions"}) {
            std::string word;
            words >> word;
            // A field needs its key, "=" and at least one character of value, in this order; a
            // missing word fails too, as it is read as empty.
            if (!word.starts_with(std::string(key) + "=") || word.size() == std::string(key).size() + 1) return false;
            // In "x=12.50" the third character from the end is the point. The check above leaves
            // at least three characters in the word, so the index cannot go below zero.
            if ((std::string(key) == "x" || std::string(key) == "y") && word[word.size() - 3] != '.') return false;
        }
        // Words after "actions" are not looked at, so a node may add fields of its own, such as a
        // block's type.
        return true;
    }

    // Kept apart from the folder for scripts and pictures, so that a store file never counts as a
    // leftover there.
    mqtest::TemporaryFolder store;
    mqtest::TemporaryFolder folder;
    int scripts = 0;
};

// A bad line must stop the run with status 2, nothing on stdout and one message that gives the
// script's path and the line number.
TEST_F(RunnerScriptTest, EveryBadScriptLineIsRefusedWithItsNumberBeforeAnythingRuns) {
    struct Row {
        const char* script;
        const char* problem;  // after "FILE:"
    };
    const Row rows[] = {
        {"1 tap 10 10\n1 wave 3 4\n", "2: unknown event \"wave\" (tap, down, move, up, drag, back, background or foreground)"},
        {"1 tap 10\n", "1: tap takes 2 numbers, not 1"},
        {"1 tap 10 20 30\n", "1: tap takes 2 numbers, not 3"},
        {"1 back 3\n", "1: back takes 0 numbers, not 1"},
        {"1 drag 1 2 3\n", "1: drag takes 4 or 5 numbers, not 3"},
        {"1 tap ten 20\n", "1: \"ten\" is not a number"},
        {"1 tap nan 20\n", "1: \"nan\" is not a number"},
        {"# start\n\n2 tap 1 1\n1.5 tap 1 1\n", "4: the time 1.5 comes before 2.0, where the line before ends"},
        {"1 drag 0 0 10 10 1\n1.5 up 10 10\n", "2: the time 1.5 comes before 2.0, where the line before ends"},
        {"1 drag 0 0 10 10 -1\n", "1: a drag takes 0 to 3600 seconds, not -1.0"},
        {"-1 back\n", "1: the time \"-1\" is not a number of seconds from 0 to 315576000"},
        {"soon back\n", "1: the time \"soon\" is not a number of seconds from 0 to 315576000"},
        {"3\n", "1: a time and no event"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script);
        const Output out = runWith("--seconds 1", row.script);
        EXPECT_EQ(out.status, 2);
        EXPECT_EQ(out.out, "");
        // runWith has already moved the counter on, hence the minus one.
        const std::string file = (folder.path / ("script-" + std::to_string(scripts - 1))).string();
        EXPECT_EQ(out.err, "marbelquist: " + file + ":" + row.problem + "\n");
        // The store starts empty and no row should fill it, so a settings file here means that the
        // runner got past reading the script.
        EXPECT_FALSE(std::filesystem::exists(store.path / "settings.plist")) << "it ran";
    }
    // This goes through run, which falls back on the tests' shared store, since no script has to
    // be written.
    const Output missing = run("--input /no/such/script");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "marbelquist: --input: cannot read /no/such/script: No such file or directory\n");
}

// What a script or a command line may not do, and what it may: FILE stands for the script's path.
TEST_F(RunnerScriptTest, StricterScriptsAndOptionsSayWhatIsWrongWithTheirExitStatus) {
    // Command-line mistakes are followed by the usage text, script mistakes are not. Only its
    // beginning is given here, as a failed run's stderr is compared by its start.
    const std::string usage = "\nusage: marbelquist [OPTION]...\n";
    // Far longer than a message should repeat: the rows expect the first 40 characters in quotes
    // and then three dots.
    const std::string longField(100000, '7');
    // The array holds a zero byte after "1 t". The row therefore builds its string from the
    // array's size less the closing zero; built from the pointer alone it would end at "1 t".
    const char binary[] = "1 t\0a\x01\"\\\xff\x7f 2 3\n";
    struct Row {
        const char* name;
        std::string options;
        std::string script;
        int status;
        std::string err;  // what stderr starts with
        std::string out = "";
    };
    const Row rows[] = {
        {"a coordinate beyond a float", "", "1 tap 1e39 0\n", 2,
         "marbelquist: FILE:1: \"1e39\" is not a coordinate from -100000 to 100000\n"},
        {"an infinite coordinate", "", "1 down 0 -inf\n", 2,
         "marbelquist: FILE:1: \"-inf\" is not a coordinate from -100000 to 100000\n"},
        {"a drag's end off the range", "", "1 drag 0 0 0 100000.5\n", 2,
         "marbelquist: FILE:1: \"100000.5\" is not a coordinate from -100000 to 100000\n"},
        {"the range's ends", "--show input", "1 tap 100000 -100000\n", 0, "",
         "1.000 input tap 1e+05 -1e+05\n"},
        {"a long field is cut", "", "1 tap " + longField + " 0\n", 2,
         "marbelquist: FILE:1: \"" + longField.substr(0, 40) + "\"... is not a number\n"},
        {"a long time is cut", "", longField + " back\n", 2,
         "marbelquist: FILE:1: the time \"" + longField.substr(0, 40) +
             "\"... is not a number of seconds from 0 to 315576000\n"},
        {"binary bytes are escaped", "", std::string(binary, sizeof binary - 1), 2,
         "marbelquist: FILE:1: unknown event \"t\\x00a\\x01\\\"\\\\\\xff\\x7f\" (tap, down, move, up, drag, back, "
         "background or foreground)\n"},
        {"a tap in the background", "", "1 background\n2 tap 1 1\n", 2,
         "marbelquist: FILE:2: tap while the app is in the background since line 1: a paused app gets no touches "
         "until its foreground\n"},
        {"a touch's release in the background", "", "1 down 5 5\n2 background\n2.5 background\n3 up 5 5\n", 2,
         "marbelquist: FILE:4: up while the app is in the background since line 2"},
        {"keys in the background, touches after it", "--show input",
         "1 background\n2 back\n3 foreground\n4 drag 1 1 2 2\n", 0, "",
         "1.000 input background\n2.000 input back\n3.000 input foreground\n4.000 input drag 1.0 1.0 2.0 2.0 0.25\n"},
        {"events past the end", "--seconds 1 --show input", "1 back\n1.5 back\n2 tap 1 1\n", 0,
         "marbelquist: 2 input events come after the run ends at --seconds 1 and were not played\n",
         "1.000 input back\n"},
        {"one event past the end", "--seconds 0.5", "0.75 back\n", 0,
         "marbelquist: 1 input event comes after the run ends at --seconds 0.5 and was not played\n"},
        {"a folder as the script", "--input " + folder.path.string(), "", 2,
         "marbelquist: --input: cannot read " + folder.path.string() + ": Is a directory\n"},
        // Its reads fail for root too.
        {"a file that cannot be read", "--input /proc/self/mem", "", 2,
         "marbelquist: --input: cannot read /proc/self/mem: Input/output error\n"},
        {"--seconds twice", "--seconds 1 --seconds 1", "", 2, "marbelquist: --seconds is given twice; it takes one value" + usage},
        {"--store twice", "--store " + store.path.string(), "", 2, "marbelquist: --store is given twice"},
        {"--seed twice", "--seed 1 --seconds 1 --seed 2", "", 2, "marbelquist: --seed is given twice"},
        {"--date twice", "--date 2025-01-01T00:00 --date 2025-01-01T00:00", "", 2, "marbelquist: --date is given twice"},
        {"--input twice", "--input /dev/null", "1 back\n", 2, "marbelquist: --input is given twice"},
        {"--start twice", "--start home --start board 5554 3 1", "", 2, "marbelquist: --start is given twice"},
        {"--show adds its kinds", "--seed 1 --seconds 2 --start levels 5554 3 --show scene --show input", "1.5 back\n", 0,
         "", "0.017 scene LevelSelection\n1.500 input back\n1.517 scene TransitionRoundFade to GridSelection\n"},
        {"--dump and --picture repeat", "--seconds 0 --show node,picture --dump 0 --dump 0 --picture 0 " +
                                            (folder.path / "a.png").string() + " --picture 0 " +
                                            (folder.path / "b.png").string(), "", 0, "",
         "0.000 node none\n0.000 node none\n0.000 picture " + (folder.path / "a.png").string() + "\n0.000 picture " +
             (folder.path / "b.png").string() + "\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Output out = runWith(row.options, row.script);
        // Rows without a script do not move the counter, so this name is only of use to rows whose
        // message has FILE in it, and those have a script.
        const std::string file = (folder.path / ("script-" + std::to_string(scripts - 1))).string();
        std::string err = row.err;
        // The path is known only once the script is written, so it is put in place of the first
        // FILE here.
        if (const std::size_t at = err.find("FILE"); at != std::string::npos) err.replace(at, 4, file);
        EXPECT_EQ(out.status, row.status);
        // Enough for failed runs, where the usage text or the rest of a long message may follow;
        // only the first 400 characters are shown if it differs.
        EXPECT_TRUE(out.err.starts_with(err)) << out.err.substr(0, 400);
        if (row.status == 0) {
            // A successful run must print exactly this, so an unexpected warning fails the row.
            EXPECT_EQ(out.err, err);
            // An empty `out` in a row with status 0 means that stdout is not compared, not that it
            // must be empty.
            if (!row.out.empty()) {
                EXPECT_EQ(out.out, row.out);
            }
        } else {
            EXPECT_EQ(out.out, "");
        }
    }
}

// Frames come about a sixtieth of a second apart. An input at 0.5 meets a frame exactly, while one
// at 0.51 waits for the next, printed as 0.517.
TEST_F(RunnerScriptTest, AnInputLandsAtTheFirstFrameAtOrAfterItsTimeAndReachesTheScreen) {
    // The level chooser's back image leads to the size chooser.
    const Output out = runWith("--seed 1 --seconds 2 --start levels 5554 3 --show input,scene",
                               "0.5 down 300 300 # a comment\n0.51 up 300 300\n1 tap 66 1071\n");
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_TRUE(out.out.starts_with("0.017 scene LevelSelection\n"
                                    "0.500 input down 300.0 300.0\n"
                                    "0.517 input up 300.0 300.0\n"
                                    "1.000 input tap 66.0 1071.0\n"))
        << out.out;
    // Only the tap on the back image leaves.
    EXPECT_EQ(count(out.out, " scene "), 2u);
    EXPECT_TRUE(out.out.ends_with(" to GridSelection\n")) << out.out;
}

TEST_F(RunnerScriptTest, AScriptOnStandardInputSendsTheAppAwayAndBackAndPressesBack) {
    const auto file = folder.path / "stdin-script";
    std::ofstream(file) << "0.5 background\n1 foreground\n2.5 back\n";
    // Calls run directly, because runWith has no way to pass a redirection; "--input -" makes the
    // runner read the script from the file that the shell connects to stdin.
    const Output out = run("--store " + store.path.string() +
                               " --seed 1 --seconds 3 --start levels 5554 3 --input - --show input,music,scene",
                           "<" + file.string());
    ASSERT_EQ(out.status, 0) << out.err;
    // The output is compared whole, so the order within a frame counts as well: the input line
    // comes first, then the volume change it causes. The back key at 2.5 shows as a new scene one
    // frame later, at 2.517.
    EXPECT_EQ(out.out,
              "0.017 scene LevelSelection\n"
              "0.500 input background\n0.500 music volume 0\n"
              "1.000 input foreground\n1.000 music volume 1\n"
              "2.500 input back\n2.517 scene TransitionRoundFade to GridSelection\n");
}

TEST_F(RunnerScriptTest, ADragScrollsTheLevelListByItsLengthAndTheScriptGoesOnAfterIt) {
    // The dumps lie on both sides of the drag, which runs from 0.2 to 0.4. The back event at 0.4
    // is thus at the earliest time the script may go on.
    const Output out = runWith("--seed 1 --seconds 1 --start levels 5554 3 --show input,node --dump 0.1 --dump 0.6",
                               "0.2 drag 320 500 320 700 0.2\n0.4 back\n");
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_TRUE(hasLine(out.out, "0.200 input drag 320.0 500.0 320.0 700.0 0.2"));
    EXPECT_TRUE(hasLine(out.out, "0.400 input back"));
    // The list's inner container, the scroll view's child, follows the finger up by 200.
    std::vector<std::string> containers;
    const auto all = nodeLines(out.out);
    // A node's line is followed by that of its first child, so the container is the line after its
    // scroll view. Stopping one short of the end keeps i + 1 inside the list.
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i].find(" engine::ScrollView ") != std::string::npos) containers.push_back(fieldOf(all[i + 1], "y"));
    // One scroll view in each of the two dumps; a different number would make the subtraction
    // below compare the wrong nodes.
    ASSERT_EQ(containers.size(), 2u);
    // The finger goes from y 500 to y 700, so the list has to move by exactly 200.
    EXPECT_EQ(std::stof(containers[1]) - std::stof(containers[0]), 200.0f);
}

TEST_F(RunnerScriptTest, ADumpListsEveryNodeAndFindsEachBlockByTagAtItsCell) {
    // The dump times are given out of order on purpose of the check below: the one at 0 still has
    // to be the first in the output.
    const Output out = runWith("--seed 3 --seconds 1 --start board 5554 3 1 --dump 1 --dump 0");
    ASSERT_EQ(out.status, 0) << out.err;
    // At 0 no scene runs yet; the board's first frame is at 0.017.
    EXPECT_TRUE(hasLine(out.out, "0.000 node none"));
    // Keyed by tag, so two blocks with the same tag would leave fewer than nine entries and fail
    // the size check.
    std::map<int, std::pair<float, float>> cells;
    for (const std::string& line : nodeLines(out.out)) {
        // The dump at 0 is the single line "node none", which does not have the shape of a node.
        if (line.starts_with("0.000")) continue;
        EXPECT_TRUE(hasDumpShape(line)) << line;
        if (line.find(" Block ") == std::string::npos) continue;
        EXPECT_NE(fieldOf(line, "type"), "") << line;
        cells[std::stoi(fieldOf(line, "tag"))] = {std::stof(fieldOf(line, "x")), std::stof(fieldOf(line, "y"))};
    }
    // Index 0 is the line of the dump at 0, so the scene is at index 1 and the board, one level
    // deeper, at index 2.
    EXPECT_TRUE(nodeLines(out.out)[1].starts_with("1.000 node 0 engine::Scene tag=-1 "));
    EXPECT_TRUE(nodeLines(out.out)[2].starts_with("1.000 node 1 SwipeStarMode tag=-1 "));
    // Cell k of a 3 x 3 board holds the block tagged 2373 + k: rows from the top, columns from the left.
    ASSERT_EQ(cells.size(), 9u);
    // For k = 4 the tag is 2377: its x must equal that of 2374, the top of its column, and its y
    // that of 2376, the start of its row. It must also lie right of 2376 and below 2374.
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        // A missing tag makes at() throw, which fails the test instead of comparing made-up zeros.
        const auto [x, y] = cells.at(2373 + k);
        EXPECT_EQ(x, cells.at(2373 + k % 3).first);
        EXPECT_EQ(y, cells.at(2373 + 3 * (k / 3)).second);
        if (k % 3 > 0) {
            EXPECT_GT(x, cells.at(2373 + k - 1).first);
        }
        if (k >= 3) {
            // Positions grow upwards, so a lower row has the smaller y.
            EXPECT_LT(y, cells.at(2373 + k - 3).second);
        }
    }
}

TEST_F(RunnerScriptTest, TheSeedChoosesTheShuffle) {
    // Plays one board with the given seed and returns its blocks as "tag:type " pieces in dump
    // order. The store is new for each call, so nothing kept from one run can affect the next and
    // only the seed differs.
    const auto blocks = [&](const std::string& seed) {
        const mqtest::TemporaryFolder fresh;
        const Output out = run("--store " + fresh.path.string() + " --seed " + seed +
                               " --seconds 1 --start board 5554 3 1 --dump 1 --show node");
        std::string types;
        for (const std::string& line : nodeLines(out.out))
            if (line.find(" Block ") != std::string::npos) types += fieldOf(line, "tag") + ":" + fieldOf(line, "type") + " ";
        return types;
    };
    const std::string first = blocks("21");
    EXPECT_EQ(blocks("21"), first);
    // This also guards the check above: if the dumps held no blocks, all strings would be empty,
    // the first check would pass and this one would fail.
    EXPECT_NE(blocks("22"), first);
}

TEST_F(RunnerScriptTest, AStartScreenIsTheFirstSceneOpenedWithItsGlobalsAndMusic) {
    struct Row {
        const char* start;
        const char* scene;
    };
    const Row rows[] = {
        {"home", "0.017 scene MainScreen"},
        {"modes", "0.017 scene ModeSelection"},
        {"sizes 5555", "0.017 scene GridSelection"},
        {"levels 5556 5", "0.017 scene LevelSelection"},
        {"board 5555 4 2", "0.017 scene SwipeClassicMode"},
        {"board 5553 3 1", "0.017 scene RotationMode"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.start);
        const Output out = runWith(std::string("--seed 1 --seconds 0.5 --show scene --start ") + row.start);
        EXPECT_EQ(out.status, 0) << out.err;
        // The scene line must be the only output, so no other screen may come before the requested
        // one.
        EXPECT_EQ(out.out, std::string(row.scene) + "\n");
    }
    // A board's set-up starts the play-area music; the level chooser's size and the board's level
    // are the ones asked for.
    const Output board = runWith("--seed 1 --seconds 0.5 --start board 5555 4 2 --dump 0.5 --show music,node");
    // The music starts at 0.000, before the board's first frame at 0.017.
    EXPECT_TRUE(hasLine(board.out, "0.000 music play \"play area music.mp3\" loop")) << board.out;
    // Size 4 means a board of 4 x 4 blocks.
    EXPECT_EQ(count(board.out, " Block "), 16u);
    // Swipe and tap boards alike name their mode, size and level in a dump.
    for (const char* start : {"5555 4 2", "5552 5 3"}) {
        SCOPED_TRACE(start);
        const Output dump = runWith(std::string("--seed 1 --seconds 0.5 --dump 0.5 --show node --start board ") + start);
        // An assertion, not an expectation, because the next line reads index 1 and would run past
        // a shorter list.
        ASSERT_GT(nodeLines(dump.out).size(), 1u) << dump.err;
        const std::string line = nodeLines(dump.out)[1];
        // The three fields joined with spaces must give back the words passed to "--start board".
        EXPECT_EQ(fieldOf(line, "mode") + " " + fieldOf(line, "size") + " " + fieldOf(line, "level"), start) << line;
    }
    const Output levels = runWith("--seed 1 --seconds 0.5 --start levels 5556 5 --dump 0.5 --show node");
    // One button for each of the 80 levels that size 5 has, the same limit that "--start board"
    // reports for it.
    EXPECT_EQ(count(levels.out, " engine::Button "), 80u);
}

TEST_F(RunnerScriptTest, APictureIsWrittenAtTheEndOfItsFrameAndAFailedOneFailsTheRun) {
    const std::string file = (folder.path / "board.png").string();
    // The first picture can be written and the second cannot, as its folder does not exist. Both
    // lines are expected, so one run shows a success and a failure side by side.
    const Output out = runWith("--seed 1 --seconds 1 --start board 5554 3 1 --show picture --picture 0.5 " + file +
                               " --picture 0.75 " + (folder.path / "no" / "such.png").string());
    // Status 1 stands for a run that started and then failed at something; mistakes in the options
    // give 2, as the loop at the end checks.
    EXPECT_EQ(out.status, 1);
    const std::string missing = "cannot create a temporary file: No such file or directory";
    EXPECT_EQ(out.out, "0.500 picture " + file + "\n0.750 picture " + (folder.path / "no" / "such.png").string() +
                           " not written: " + missing + "\n");
    EXPECT_EQ(out.err, "marbelquist: cannot write the picture " + (folder.path / "no" / "such.png").string() + ": " +
                           missing + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path / "no")) << "the folder is not made";
    std::string why;
    const auto picture = readPngFile(file, why);
    // The reader gives its reason in `why`; stopping here keeps the two lines below from using an
    // empty result.
    ASSERT_TRUE(picture) << why;
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 1136);
    // A time that is not a number, an empty path and no path at all. The quotes work because the
    // arguments go through a shell, which turns '' into an empty word.
    for (const char* bad : {"--picture x a.png", "--picture 1 ''", "--picture 1"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(run(bad).status, 2);
    }
}

// A picture is written beside its path and renamed over it: whatever goes wrong, the path keeps
// what it held and nothing else is left in its folder.
TEST_F(RunnerScriptTest, APictureThatCannotBeWrittenLeavesItsPathAsItWas) {
    const std::string old = "the picture of an earlier run";
    const auto picture = folder.path / "shot.png";
    const std::string onBoard = "--seed 1 --seconds 1 --start board 5554 3 1 --show picture --picture 1 ";
    // Remembers which device /dev/null is, so that each row can tell whether the node was replaced
    // by a file, which a rename by root could do.
    struct stat device {};
    ASSERT_EQ(::stat("/dev/null", &device), 0);
    struct Row {
        const char* name;
        std::string path;
        std::string shellSetUp;
        std::string why;
    };
    // Going over the file size limit normally ends a process with the signal XFSZ. The trap makes
    // the shell ignore it, and the runner inherits that, so the write returns an error that can be
    // reported.
    const Row rows[] = {
        {"a device node", "/dev/null", "", "not a regular file"},
        // A limit on file sizes fails the write as a full disk does, root or not.
        {"a full disk", picture.string(), "ulimit -f 4; trap '' XFSZ", "cannot write: File too large"},
        {"a read-only folder", picture.string(), "chmod a-w " + folder.path.string(),
         "cannot create a temporary file: Permission denied"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The folder has to be writable for the old picture to be put there, whatever the row
        // before did to it.
        std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all);
        std::ofstream(picture) << old;
        // Converted to a string so that the text is compared and not two pointers.
        if (row.name == std::string("a read-only folder")) {
            // Tries out the row's condition before relying on it: if the folder can still be
            // written to without its write permission, the expected error cannot occur and the row
            // is skipped with a note.
            std::filesystem::permissions(folder.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            // Root writes into any folder.
            const bool writable = ::access(folder.path.c_str(), W_OK) == 0;
            // Put back before the skip or the run; the row's own chmod takes the permission away
            // again in the shell that starts the runner.
            std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all);
            if (writable) {
                std::cout << "note: no row \"" << row.name << "\": this user writes into read-only folders\n";
                continue;
            }
        }
        const Output out = runWith(onBoard + row.path, "", row.shellSetUp);
        // The chmod in the shell outlives the run, so the permissions are restored here for the
        // later rows and for the removal of the folder.
        std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all);
        EXPECT_EQ(out.status, 1);
        EXPECT_EQ(out.out, "1.000 picture " + row.path + " not written: " + row.why + "\n");
        EXPECT_EQ(out.err, "marbelquist: cannot write the picture " + row.path + ": " + row.why + "\n");
        EXPECT_EQ(apptest::slurp(picture.string()), old);
        // The old picture is the only entry allowed. These runs have no script, and the store is
        // in another folder, so a second entry could only be something the runner left.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1) << "no temporary file left";
        struct stat after {};
        ASSERT_EQ(::stat("/dev/null", &after), 0);
        // Still a character device with the same device number as before the rows.
        EXPECT_TRUE(S_ISCHR(after.st_mode) && after.st_rdev == device.st_rdev);
    }
    // A good picture replaces the old one, readable as a new file of the user's would be.
    const Output out = runWith(onBoard + picture.string());
    EXPECT_EQ(out.status, 0) << out.err;
    std::string why;
    EXPECT_TRUE(readPngFile(picture.string(), why)) << why;
    struct stat info {};
    ASSERT_EQ(::stat(picture.c_str(), &info), 0);
    // The mask can only be read by setting a new one, so it is set to 0 for a moment and put back
    // by the next line.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 the picture must have mode 0644. A temporary file that kept tighter
    // permissions after the rename would fail here.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(RunnerScriptTest, ABadStartIsRefusedWithUsage) {
    struct Row {
        const char* start;
        const char* problem;
    };
    // The empty row leaves --start without a value, since the shell drops the trailing space. The
    // highest level depends on the size: 75 for size 3, 100 for size 4 and 80 for size 5, so 81 is
    // refused only because the size is 5.
    const Row rows[] = {
        {"", "--start needs WHAT"},
        {"splash", "--start takes home, modes, sizes MODE, levels MODE SIZE or board MODE SIZE LEVEL, not \"splash\""},
        {"sizes", "--start sizes needs MODE"},
        {"sizes 5549", "--start sizes: MODE is 5550 to 5556, not \"5549\""},
        {"levels 5554 8", "--start levels: SIZE is 3 to 7, not \"8\""},
        {"board 5554 3", "--start board needs MODE SIZE LEVEL"},
        {"board 5554 3 0", "--start board: LEVEL is 1 to 75, not \"0\""},
        {"board 5554 5 81", "--start board: LEVEL is 1 to 80, not \"81\""},
        {"board 5554 4 x", "--start board: LEVEL is 1 to 100, not \"x\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.start);
        const Output out = run(std::string("--start ") + row.start);
        EXPECT_EQ(out.status, 2);
        EXPECT_EQ(out.out, "");
        // The problem must be the whole first line and the usage must follow at once; the rest of
        // the usage text is not compared.
        EXPECT_TRUE(out.err.starts_with("marbelquist: " + std::string(row.problem) + "\nusage: ")) << out.err;
    }
}

}  // namespace
