// Runs the runner executable and checks its command line, its transcript and its exit status.
#include <gtest/gtest.h>

#include <csignal>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/RunnerProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using apptest::count;
using apptest::hasLine;
using apptest::Output;
using apptest::run;

// "<seconds>.<three digits> <lower-case kind>[ <details>]"
bool isTranscriptLine(const std::string& line) {
    // The position that digits() and the two scans below share: each check goes on where the one
    // before stopped.
    std::size_t i = 0;
    // Steps over a run of digits and returns its length, so 0 means there was none at this place.
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        return i - from;
    };
    // The order matters: the bounds test guards line[i++], and || stops at the first failure. For
    // "0.017 scene SplashScreen" digits() gives 1, the dot is stepped over, digits() gives 3, and
    // i stands at 5, on the space. "0.0170 scene" gives 4 and is refused.
    if (digits() == 0 || i >= line.size() || line[i++] != '.' || digits() != 3) return false;
    if (i >= line.size() || line[i++] != ' ') return false;
    const std::size_t kind = i;
    while (i < line.size() && std::islower(static_cast<unsigned char>(line[i]))) ++i;
    // The kind needs at least one letter and must end at the end of the line or at a space, so
    // "1.000 " and "1.000 store2 x" both fail.
    return i > kind && (i == line.size() || line[i] == ' ');
}

// An empty text passes. std::getline hands back a last line without its newline just like a
// finished one, so a transcript cut off mid-line needs the separate check of its last character.
void expectWholeTranscriptLines(const std::string& text) {
    EXPECT_TRUE(text.empty() || text.back() == '\n') << "ends mid-line: " << text.substr(text.size() - 80);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(isTranscriptLine(line)) << line;
}

TEST(RunnerTest, TheMainJobBootsTheGameAndPrintsATimedTranscript) {
    // Both runs with --store use this folder, and what the second is expected to print depends on
    // what the first left in it.
    const mqtest::TemporaryFolder store;
    const Output out = run("--seconds 2 --store " + store.path.string());
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.err, "");
    expectWholeTranscriptLines(out.out);
    for (const char* line : {"0.000 syslog debug main: appInit",
                             "0.000 java org/marbelquist/engine/GameSurfaceView.multitouchoff()",
                             "0.000 store set \"InitDefaultValue\" true", "0.017 scene SplashScreen"})
        EXPECT_TRUE(hasLine(out.out, line)) << line << "\nin:\n" << out.out;

    // The next run finds the first-run defaults in the store.
    const Output again = run("--seconds 2 --store " + store.path.string());
    EXPECT_EQ(again.status, 0);
    EXPECT_FALSE(hasLine(again.out, "0.000 store set \"InitDefaultValue\" true")) << again.out;
    EXPECT_TRUE(hasLine(again.out, "0.017 scene SplashScreen")) << again.out;
    // Without --store the runner takes its folder from the environment, and that start must keep
    // stderr silent too.
    EXPECT_EQ(run("--seconds 2").err, "");
}

TEST(RunnerTest, TheSplashHandsOverToTheHomeScreen8sLaterAndAsksForSignIn) {
    const mqtest::TemporaryFolder store;
    const Output out = run("--seconds 10 --store " + store.path.string());
    ASSERT_EQ(out.status, 0);
    // The home screen's set-up runs inside the hand-over, sign-in follows, and the scene changes at
    // the end of that frame.
    std::size_t at = 0;
    for (const char* line : {"0.017 scene SplashScreen",
                             "8.017 java org/marbelquist/game/AnalyticsTracker.sendScreen(\"Marbelquist:MainScreen\")",
                             "8.017 java org/marbelquist/game/MainActivity.mainScreenFalse()",
                             "8.017 java org/marbelquist/game/MainActivity.hideMore()",
                             "8.017 java org/marbelquist/game/MainActivity.signin()", "8.017 scene MainScreen"}) {
        // The newline on each side makes this a match of a whole line, and starting at `at` makes
        // the list an ordered one, though other lines may stand in between.
        const std::size_t found = out.out.find(std::string("\n") + line + "\n", at);
        ASSERT_NE(found, std::string::npos) << line << "\nin order in:\n" << out.out;
        // found is the newline before the matched line, so the next search starts on that line's
        // first character. The newline that ends it is still ahead and can open the next match;
        // skipping the whole match would lose a line that follows directly.
        at = found + 1;
    }
    // The two are the splash and home screens matched above.
    EXPECT_EQ(count(out.out, " scene "), 2u) << "no other scene change in 10 s";
}

TEST(RunnerTest, TheStoreFolderComesFromTheArgumentElseTheEnvironment) {
    const mqtest::TemporaryFolder argument;
    const auto& fromEnvironment = apptest::defaultStore().path;
    // The temporary stream closes at the end of the statement, so the junk is on disk before the
    // runner starts. With a bad file in both folders, the one that gets renamed shows which folder
    // a run opened.
    std::ofstream(argument.path / "settings.plist") << "junk";
    std::ofstream(fromEnvironment / "settings.plist") << "junk";
    // Problems with the store reach the transcript as engine-log lines.
    const Output out = run("--seconds 0 --store " + argument.path.string());
    // A plain search rather than hasLine, because only the start of the line is given here.
    EXPECT_NE(out.out.find("0.000 log settings store: " + argument.path.string() + "/settings.plist is unusable"),
              std::string::npos)
        << out.out;
    EXPECT_TRUE(std::filesystem::exists(argument.path / "settings.plist.corrupt-1"));
    // Still under its own name, so the run with --store left the environment's folder alone.
    EXPECT_TRUE(std::filesystem::exists(fromEnvironment / "settings.plist"));
    // The same start without --store must now set the other file aside; only that effect is
    // checked, not the output.
    run("--seconds 0");
    EXPECT_TRUE(std::filesystem::exists(fromEnvironment / "settings.plist.corrupt-1"));
}

TEST(RunnerTest, BadCommandLinesSayWhatIsWrongAndPrintUsageOnStderrAndExitTwo) {
    struct Row {
        // Single quotes group text as in a shell: '' reaches the runner as an empty argument, and
        // '2025-06-15 10:30' as one argument with a space in it.
        const char* arguments;
        // A part of the message that must stand in the first line of stderr. Rows for an option
        // whose full wording is already pinned give only the quoted value.
        const char* problem;
    };
    // Several rows sit just past a limit: 315576000.5 is half a second over the longest run,
    // 4294967296 is one over the largest seed, and 2025 has no 29 February. The "--dump 12" row
    // gives no --seconds, so its message also pins the default length of 10.
    const Row rows[] = {
        {"--bogus", "unknown option or command \"--bogus\""},
        {"frobnicate", "unknown option or command \"frobnicate\""},
        {"--seconds", "--seconds needs N"},
        {"--seconds abc", "--seconds takes a number of seconds from 0 to 315576000, not \"abc\""},
        {"--seconds -1", "not \"-1\""},
        {"--seconds nan", "not \"nan\""},
        // Frame counts that do not fit once ran no frame at all and said nothing.
        {"--seconds 99999999999999999999", "not \"99999999999999999999\""},
        {"--seconds 1.7e308", "not \"1.7e308\""},
        {"--seconds 315576000.5", "not \"315576000.5\""},
        {"--store ''", "--store takes a folder, not an empty text"},
        {"--store", "--store needs DIR"},
        {"--seed -1", "--seed takes a whole number from 0 to 4294967295, not \"-1\""},
        {"--seed 4294967296", "not \"4294967296\""},
        {"--seed 1.5", "not \"1.5\""},
        {"--date 2025-02-29T10:00", "--date takes a date and time such as 2025-06-15T10:30, not \"2025-02-29T10:00\""},
        {"--date 2025-6-15T10:30", "not \"2025-6-15T10:30\""},
        {"--date '2025-06-15 10:30'", "not \"2025-06-15 10:30\""},
        {"--date 2025-06-15T24:00", "not \"2025-06-15T24:00\""},
        {"--show scene,bogus", "--show takes a comma list of scene,java,log,syslog,sound,music,store,input,msgbox,url,"
                               "node,picture; \"bogus\" is none of them"},
        {"--show ''", "\"\" is none of them"},
        {"--show scene,", "\"\" is none of them"},
        {"--dump 12", "--dump at 12 comes after the run ends at --seconds 10"},
        {"--picture 2.5 a.png --seconds 2", "--picture at 2.5 comes after the run ends at --seconds 2"},
        // The main job's options do not reach the subcommands.
        {"--seconds 0 generate", "generate comes first: the main job's options do not apply to it"},
        {"--store /tmp catalogue 3", "catalogue comes first"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments);
        const Output out = run(row.arguments);
        EXPECT_EQ(out.status, 2);
        // A refused command line must not have started a transcript.
        EXPECT_EQ(out.out, "");
        EXPECT_TRUE(out.err.starts_with("marbelquist: ")) << out.err;
        // The search is cut to the first line so that the usage text below it, which names the
        // same options, cannot satisfy it.
        EXPECT_NE(out.err.substr(0, out.err.find('\n')).find(row.problem), std::string::npos) << out.err;
        EXPECT_NE(out.err.find("\nusage: marbelquist [OPTION]...\n"), std::string::npos) << out.err;
    }
    // The longest run there is, is accepted.
    EXPECT_TRUE(run("--seconds 315576000 --bogus").err.starts_with("marbelquist: unknown option or command \"--bogus\""));
}

TEST(RunnerTest, ASeedRepeatsARunByteForByteAndTheDateSetsTheClock) {
    const auto seeded = [](const std::string& options) {
        // Each call gets its own store, since a used one changes the transcript: first-run
        // defaults are written only once. Runs then differ by their options alone.
        const mqtest::TemporaryFolder store;
        // Nine seconds reach past the hand-over at 8.017, so the comparison covers the home
        // screen's set-up as well.
        return run("--seconds 9 --store " + store.path.string() + " " + options);
    };
    const Output first = seeded("--seed 5");
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(seeded("--seed 5").out, first.out);
    // The daily challenge's draw follows the seed.
    EXPECT_NE(seeded("--seed 6").out, first.out);
    // The default start is 15 June 2025 (month 5 counted from 0).
    EXPECT_TRUE(hasLine(first.out, "0.000 store set \"InstallDate\" 15"));
    // The key holds the day, then the month counted from 0: 15 June gives 15_5, and 29 February
    // below gives 29_1.
    EXPECT_TRUE(hasLine(first.out, "0.000 store set \"DailyChallenge_15_5\" true"));
    // 2024 is a leap year, so this date is accepted while the same day in 2025 is refused as a bad
    // command line.
    const Output leapDay = seeded("--seed 5 --date 2024-02-29T08:00");
    EXPECT_TRUE(hasLine(leapDay.out, "0.000 store set \"InstallDate\" 29")) << leapDay.out;
    EXPECT_TRUE(hasLine(leapDay.out, "0.000 store set \"DailyChallenge_29_1\" true"));
}

TEST(RunnerTest, ShowPrintsOnlyTheKindsAsked) {
    const mqtest::TemporaryFolder store;
    const Output all = run("--seed 1 --seconds 9 --store " + store.path.string());
    // A second new store with the same seed leaves --show as the only difference between the two
    // runs.
    const mqtest::TemporaryFolder again;
    const Output some = run("--seed 1 --seconds 9 --show scene,java --store " + again.path.string());
    std::string want;
    std::istringstream lines(all.out);
    // Builds the expected text by filtering the full transcript. The words are looked for anywhere
    // in a line, so this relies on no other kind carrying " scene " or " java " in its details.
    for (std::string line; std::getline(lines, line);)
        if (line.find(" scene ") != std::string::npos || line.find(" java ") != std::string::npos) want += line + "\n";
    EXPECT_EQ(some.out, want);
    // Without this, two empty texts would compare equal and the test would pass on nothing.
    EXPECT_EQ(count(some.out, " scene "), 2u);
}

TEST(RunnerTest, HelpPrintsTheUsageWithALineForEveryOptionAndExitsZero) {
    // Help wins over other valid options, and the subcommands answer with the same text as the
    // main job.
    for (const char* arguments : {"--help", "-h", "--seconds 3 --help", "generate --help", "catalogue -h"}) {
        SCOPED_TRACE(arguments);
        const Output out = run(arguments);
        EXPECT_EQ(out.status, 0);
        EXPECT_EQ(out.err, "");
        EXPECT_TRUE(out.out.starts_with("usage: marbelquist [OPTION]...\n"
                                        "       marbelquist catalogue SIZE\n"
                                        "       marbelquist generate [--size N] [--levels K] [--seconds S] [--seed N]\n"))
            << out.out;
        // Each option must open a line indented by two spaces. The space at its end stops a longer
        // argument name from matching.
        for (const char* option : {"--seconds N ", "--store DIR ", "-h, --help ", "--size N ", "--levels K ",
                                   "--seconds S ", "--seed N ", "--date YYYY-MM-DDTHH:MM ", "--show KINDS "})
            EXPECT_TRUE(hasLine(out.out, "  " + std::string(option)) || out.out.find("\n  " + std::string(option)) !=
                                                                            std::string::npos)
                << option;
    }
}

TEST(RunnerTest, TheExitStatusSaysWhetherTheTranscriptAndTheStoreWereWritten) {
    const mqtest::TemporaryFolder store;
    // A regular file cannot hold entries, so creating a folder or settings.plist under this path
    // fails whatever the user's permissions.
    std::ofstream(store.path / "file") << "a file where the store's folder should be";
    struct Row {
        const char* name;
        // A std::string because some rows join in the folder's path at run time; a const char* to
        // such a temporary would dangle once the table is built.
        std::string arguments;
        // Appended to the command. On Linux, writes to /dev/full fail with "No space left on
        // device", which stands in for a full disk.
        const char* redirection;
        int status;
        // Compared with the whole of stderr, so a run may report its one problem and nothing else.
        // Failures while running exit with 1, apart from the 2 of a bad command line.
        std::string err;
    };
    const Row rows[] = {
        {"a full disk under stdout", "--seconds 1 --store " + store.path.string(), ">/dev/full", 1,
         "marbelquist: cannot write the transcript: No space left on device\n"},
        {"a store that cannot be written", "--seconds 1 --store " + (store.path / "file").string(), "", 1,
         "marbelquist: the settings store could not be written at its last flush: " +
             (store.path / "file" / "settings.plist").string() + "\n"},
        {"both fine", "--seconds 1 --store " + store.path.string(), "", 0, ""},
        {"the catalogue on a full disk", "catalogue 3", ">/dev/full", 1, "marbelquist: cannot write to standard output\n"},
        {"the generator on a full disk", "generate --seed 1", ">/dev/full", 1,
         "marbelquist: cannot write to standard output\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Output out = run(row.arguments, row.redirection);
        EXPECT_EQ(out.status, row.status);
        EXPECT_EQ(out.err, row.err);
    }
}

TEST(RunnerTest, IdenticalFailedFlushesPrintOnceAndACountWhenTheyEnd) {
    const mqtest::TemporaryFolder store;
    std::ofstream(store.path / "file") << "not a folder";
    const Output out = run("--seconds 1 --store " + (store.path / "file").string());
    // Start-up flushes dozens of times on a first start; each fails for the same cause.
    const std::string cause = "0.000 log settings store: cannot write " + (store.path / "file").string() +
                              "/settings.plist: cannot create folder";
    EXPECT_EQ(count(out.out, cause), 1u) << out.out;
    // One line for the first failure and one for the count of those that followed.
    EXPECT_EQ(count(out.out, " store flush failed"), 2u);
    EXPECT_TRUE(hasLine(out.out, "0.000 store flush failed"));
    // The count appears at 1.000, when the one-second run ends.
    const std::string countLine = "\n1.000 store flush failed ";
    const std::size_t at = out.out.find(countLine);
    // Has to stop the test here, because the substr below needs a real position.
    ASSERT_NE(at, std::string::npos) << out.out;
    const std::string rest = out.out.substr(at + countLine.size());
    // std::stoi reads the leading digits and stops at the space, so "37 more times" gives 37.
    EXPECT_GT(std::stoi(rest), 10);
    // Writing the number back out pins the exact wording and rules out a sign or leading zeros,
    // which std::stoi would accept.
    EXPECT_TRUE(rest.starts_with(std::to_string(std::stoi(rest)) + " more times\n")) << rest;
    // The reason comes before the first failure line. A missing cause would give npos, the largest
    // position, and fail here too.
    EXPECT_LT(out.out.find(cause), out.out.find("0.000 store flush failed"));
}

TEST(RunnerTest, AStopSignalEndsTheTranscriptOnAWholeLineAndTheProcessByThatSignal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const mqtest::TemporaryFolder store;
        // The longest run allowed, so that the signal ends the process and not the end of the run.
        apptest::RunningRunner runner("--seconds 315576000 --store " + store.path.string());
        // Waits until the home screen is up, so the signal arrives in the middle of a running game
        // with its transcript under way.
        ASSERT_TRUE(runner.readUntil("scene MainScreen\n"));
        const Output out = runner.stop(signal);
        // The process must die by the signal itself, so that whoever started it can tell a stop
        // from an ordinary exit.
        EXPECT_EQ(out.signal, signal);
        expectWholeTranscriptLines(out.out);
        EXPECT_TRUE(std::filesystem::exists(store.path / "settings.plist"));
    }
}

}  // namespace
