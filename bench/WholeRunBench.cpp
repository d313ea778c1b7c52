// A whole seeded run of the runner's main job, as a player plays it: from the splash through the
// menus into 7 x 7 level 1 of "Liberty Mode", solved by drags worked out from a dump of the shuffled
// board, the car tapped and driven to the finish, until the level-complete popup stands. Reported as
// virtual seconds played per wall second.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/MainJob.h"
#include "app/RunOptions.h"
#include "engine/PropertyListReader.h"
#include "levels/LevelCatalogue.h"
#include "shell/GameGlobals.h"
#include "tests/app/DumpReader.h"
#include "tests/app/PlayScript.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr int kSize = 7;
constexpr const char* kSeed = "3";
const apptest::SwipeMode& kMode = apptest::kSwipeModes[0];
constexpr std::string_view kFinishSound = " sound play \"car reached to finish line.mp3\"";
// The finish puts the popup up 0.3 s after the car reaches the line.
constexpr double kPopupDelay = 0.3;

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// One run of the main job on a fresh store, as `marbelquist ARGUMENTS` would run it, with what it
/// prints sent to `transcript` (a file) and the game's globals as a new process has them.
int runOnce(const std::vector<std::string>& arguments, const std::string& transcript) {
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const ParsedRunOptions parsed = parseRunOptions(views);
    if (!parsed.problem.empty()) return 2;
    resetGameGlobals();
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int into = ::open(transcript.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(into, STDOUT_FILENO);
    ::close(into);
    const int status = runMainJob(parsed.options);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    return status;
}

/// The whole play worked out once: the script, and how long the run lasts to the popup.
struct Play {
    std::filesystem::path script;
    double seconds = 0;
    std::string problem;
};

Play workOut(const mqtest::TemporaryFolder& folder) {
    Play play;
    play.script = folder.path / "play.txt";
    const std::string transcript = (folder.path / "transcript.txt").string();
    const double settled = apptest::boardSettled(kSize);
    const auto runOn = [&](const std::string& script, double seconds, const std::string& more) {
        std::ofstream(play.script) << script;
        const mqtest::TemporaryFolder store;
        std::vector<std::string> arguments = {"--store", store.path.string(), "--seed", kSeed, "--seconds",
                                              apptest::timeText(seconds), "--input", play.script.string()};
        if (!more.empty()) arguments.insert(arguments.end(), {"--dump", more});
        return runOnce(arguments, transcript) == 0 ? slurp(transcript) : std::string();
    };
    // The shuffled board, once it has popped in, and the catalogue's solved one.
    const std::string menus = apptest::menuTaps(kMode, kSize, true);
    const auto board = apptest::boardIn(apptest::dumpAt(runOn(menus, settled, apptest::timeText(settled)),
                                                        apptest::timeText(settled)));
    const auto solved = apptest::solvedLevel(catalogueLogItems(kSize), 1);
    if (!board || !solved) {
        play.problem = "no board or no solved level";
        return play;
    }
    const auto drags = apptest::dragsToSolve(board->types(), *solved);
    if (!drags) {
        play.problem = "the board does not hold the solved level's pieces";
        return play;
    }
    const double tap = settled + 0.5 + apptest::kDragPitch * static_cast<double>(drags->size());
    const std::string script = menus + apptest::dragLines(*board, *drags, settled + 0.5) + apptest::carTap(*board, tap);
    // The whole play, long enough for any drive, shows when the car reaches the finish.
    const std::string whole = runOn(script, tap + 120, apptest::timeText(tap));
    const auto road = apptest::boardIn(apptest::dumpAt(whole, apptest::timeText(tap)));
    if (!road || road->board["done"] != "1") {
        play.problem = "the drags did not complete the road";
        return play;
    }
    const std::size_t finish = whole.find(kFinishSound);
    if (finish == std::string::npos) {
        play.problem = "the car did not reach the finish";
        return play;
    }
    const std::size_t line = whole.rfind('\n', finish) + 1;
    play.seconds = std::stod(whole.substr(line, finish - line)) + kPopupDelay + 0.1;
    return play;
}

void BM_WholeRunFromTheSplashToAFinishedSevenBySevenLevel(benchmark::State& state) {
    const mqtest::TemporaryFolder folder;
    const Play play = workOut(folder);
    if (!play.problem.empty()) {
        state.SkipWithError(play.problem.c_str());
        return;
    }
    const std::string transcript = (folder.path / "transcript.txt").string();
    const std::string completed =
        "Completed_Mode_" + std::to_string(kMode.code) + "_ModeType_" + std::to_string(kSize) + "_Level_1";
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<mqtest::TemporaryFolder> store(std::in_place);
        const std::vector<std::string> arguments = {"--store", store->path.string(), "--seed", kSeed, "--seconds",
                                                    apptest::timeText(play.seconds), "--input", play.script.string()};
        state.ResumeTiming();
        const int status = runOnce(arguments, transcript);
        state.PauseTiming();
        const engine::PlistParse stored = engine::parsePropertyList(slurp(store->path / "settings.plist"));
        const engine::PlistValue* flag = stored.value ? stored.value->find(completed) : nullptr;
        if (status != 0 || flag == nullptr || flag->asBool() != true) {
            state.SkipWithError("the run did not finish the level");
            break;
        }
        store.reset();
        state.ResumeTiming();
    }
    // The run's length, and as a rate the virtual seconds played per wall second.
    state.counters["run_virtual_s"] = play.seconds;
    state.counters["virtual_s"] = benchmark::Counter(play.seconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WholeRunFromTheSplashToAFinishedSevenBySevenLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
