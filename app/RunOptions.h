// The main job's options: what to run, for how long, on which store, and what to print.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Commands.h"
#include "app/InputScript.h"
#include "app/StartScreen.h"
#include "engine/Platform.h"

/// What the main job's command line asks for.
struct RunOptions {
    /// Virtual seconds the main job runs.
    double seconds = 10.0;
    /// Folder of the settings store; empty for the default location.
    std::string storeDir;
    /// The one seed of every chance the engine and the game draw; the machine's chance when none.
    std::optional<std::uint32_t> seed;
    /// Where the local clock starts (it then moves with virtual time); the machine's clock when
    /// neither this nor a seed is given, SeededPlatform::defaultStart() with only a seed.
    std::optional<engine::LocalTime> date;
    /// The only kinds of transcript line printed; every kind when none is given.
    std::optional<std::set<std::string, std::less<>>> shownKinds;
    /// The input script's events, read and checked whole before the run.
    std::vector<InputEvent> input;
    /// The screen the run begins on.
    StartScreen start;
    /// Virtual times at the end of whose frames the running scene's tree is printed.
    std::vector<double> dumps;
    /// A screen picture to write at the end of the frame at a virtual time.
    struct Picture {
        double time = 0;
        std::string file;
    };
    std::vector<Picture> pictures;
};

/// The outcome of reading the main job's command line.
struct ParsedRunOptions {
    RunOptions options;
    /// Why the command line is refused; empty when it is fine.
    std::string problem;
    /// Whether the usage follows the problem (not for a bad line in an input script).
    bool showUsage = true;
    /// -h or --help was given: print the usage and run nothing.
    bool help = false;
};

/// Reads the main job's options; every value is checked here, before anything runs.
ParsedRunOptions parseRunOptions(std::span<const std::string_view> arguments);

/// The main job's options, one usage line each.
std::span<const HelpLine> runOptionHelp();
