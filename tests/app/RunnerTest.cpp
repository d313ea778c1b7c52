// Runs the runner executable and checks its command line and transcript.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/TemporaryFolder.h"

namespace {

// Every run gets a store folder of its own, so that no test reads or moves the user's store.
const engine::testing::TemporaryFolder& defaultStore() {
    static const engine::testing::TemporaryFolder folder;
    return folder;
}

struct RunResult {
    int status = -1;
    std::string text;
};

// Runs the runner with `arguments` and a shell redirection choosing which stream is read.
RunResult runner(const std::string& arguments, const char* redirection) {
    // The machine's texture key, if it has one, must not change the transcript.
    const std::string command = "env -u MARBELQUIST_TEXTURE_KEY MARBELQUIST_STORE=" + defaultStore().path.string() +
                                " " + std::string(MQ_RUNNER) + " " + arguments + " " + redirection;
    RunResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.text += buffer;
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// "<seconds>.<three digits> <lower-case kind>[ <details>]"
bool isTranscriptLine(const std::string& line) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        return i - from;
    };
    if (digits() == 0 || i >= line.size() || line[i++] != '.' || digits() != 3) return false;
    if (i >= line.size() || line[i++] != ' ') return false;
    const std::size_t kind = i;
    while (i < line.size() && std::islower(static_cast<unsigned char>(line[i]))) ++i;
    return i > kind && (i == line.size() || line[i] == ' ');
}

constexpr const char* kStdout = "2>/dev/null";
constexpr const char* kStderr = "2>&1 >/dev/null";

bool hasLine(const std::string& text, const std::string& line) {
    return text.starts_with(line + "\n") || text.find("\n" + line + "\n") != std::string::npos;
}

TEST(RunnerTest, TheMainJobBootsTheGameAndPrintsATimedTranscript) {
    const engine::testing::TemporaryFolder store;
    const RunResult out = runner("--seconds 2 --store " + store.path.string(), kStdout);
    EXPECT_EQ(out.status, 0);
    std::istringstream lines(out.text);
    for (std::string text; std::getline(lines, text);) EXPECT_TRUE(isTranscriptLine(text)) << text;
    for (const char* line : {"0.000 syslog debug main: appInit",
                             "0.000 java org/marbelquist/engine/GameSurfaceView.multitouchoff()",
                             "0.000 store set \"InitDefaultValue\" true", "0.017 scene SplashScreen"})
        EXPECT_TRUE(hasLine(out.text, line)) << line << "\nin:\n" << out.text;

    // The next run finds the first-run defaults in the store.
    const RunResult again = runner("--seconds 2 --store " + store.path.string(), kStdout);
    EXPECT_EQ(again.status, 0);
    EXPECT_FALSE(hasLine(again.text, "0.000 store set \"InitDefaultValue\" true")) << again.text;
    EXPECT_TRUE(hasLine(again.text, "0.017 scene SplashScreen")) << again.text;
    EXPECT_EQ(runner("--seconds 2", kStderr).text, "");
}

TEST(RunnerTest, TheSplashHandsOverToTheHomeScreen8sLaterAndAsksForSignIn) {
    const engine::testing::TemporaryFolder store;
    const RunResult out = runner("--seconds 10 --store " + store.path.string(), kStdout);
    ASSERT_EQ(out.status, 0);
    // The home screen's set-up runs inside the hand-over, sign-in follows, and the scene changes at
    // the end of that frame.
    std::size_t at = 0;
    for (const char* line : {"0.017 scene SplashScreen",
                             "8.017 java org/marbelquist/game/AnalyticsTracker.sendScreen(\"Marbelquist:MainScreen\")",
                             "8.017 java org/marbelquist/game/MainActivity.mainScreenFalse()",
                             "8.017 java org/marbelquist/game/MainActivity.hideMore()",
                             "8.017 java org/marbelquist/game/MainActivity.signin()", "8.017 scene MainScreen"}) {
        const std::size_t found = out.text.find(std::string("\n") + line + "\n", at);
        ASSERT_NE(found, std::string::npos) << line << "\nin order in:\n" << out.text;
        at = found + 1;
    }
    std::size_t scenes = 0;
    for (std::size_t i = out.text.find(" scene "); i != std::string::npos; i = out.text.find(" scene ", i + 1)) ++scenes;
    EXPECT_EQ(scenes, 2u) << "no other scene change in 10 s";
}

TEST(RunnerTest, TheStoreFolderComesFromTheArgumentElseTheEnvironment) {
    const engine::testing::TemporaryFolder argument;
    std::ofstream(argument.path / "settings.plist") << "junk";
    std::ofstream(defaultStore().path / "settings.plist") << "junk";
    // Problems with the store reach the transcript as engine-log lines.
    const RunResult out = runner("--seconds 0 --store " + argument.path.string(), kStdout);
    EXPECT_NE(out.text.find("0.000 log settings store: " + argument.path.string() + "/settings.plist is unusable"),
              std::string::npos)
        << out.text;
    EXPECT_TRUE(std::filesystem::exists(argument.path / "settings.plist.corrupt-1"));
    EXPECT_TRUE(std::filesystem::exists(defaultStore().path / "settings.plist"));
    runner("--seconds 0", kStdout);
    EXPECT_TRUE(std::filesystem::exists(defaultStore().path / "settings.plist.corrupt-1"));
}

TEST(RunnerTest, BadCommandLinesPrintUsageOnStderrAndExitTwo) {
    for (const char* arguments : {"--bogus", "--seconds", "--seconds abc", "--seconds -1", "frobnicate"}) {
        SCOPED_TRACE(arguments);
        const RunResult out = runner(arguments, kStdout);
        EXPECT_EQ(out.status, 2);
        EXPECT_EQ(out.text, "");
        EXPECT_TRUE(runner(arguments, kStderr).text.starts_with("usage: marbelquist")) << arguments;
    }
}

}  // namespace
