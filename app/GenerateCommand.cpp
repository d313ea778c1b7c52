// The `generate` command.
#include "app/GenerateCommand.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/Arguments.h"
#include "app/RunPlatform.h"
#include "engine/Engine.h"
#include "engine/JavaMethods.h"
#include "engine/SpriteFrameCache.h"
#include "host/GameJavaHost.h"
#include "levels/LevelGeneratorRun.h"
#include "shell/GameGlobals.h"

namespace {

// What the command runs with; parseOptions overwrites the fields whose options are given. The
// defaults are repeated in the texts of kOptionHelp, so change both together.
struct GenerateOptions {
    int size = 3;
    int levels = 1;
    double seconds = 600.0;
    std::optional<std::uint32_t> seed;
};

constexpr HelpLine kOptionHelp[] = {
    {"--size N", "board size, 3 to 7; 3 when absent"},
    {"--levels K", "levels to print, at least 1; 1 when absent"},
    {"--seconds S", "virtual seconds at most, 0 to 315576000; 600 when absent"},
    {"--seed N", "one seed (0 to 4294967295) for the generator's chance, so that a run repeats"},
};

// Answers why the arguments are refused; empty when they are fine.
std::string parseOptions(std::span<const std::string_view> arguments, GenerateOptions& options) {
    // Arguments are taken as name and value pairs, hence the step of 2. A repeated option is
    // accepted and its last value wins.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        // Tested before the name is looked up, so a lone trailing word is reported as lacking a
        // value even when it is no known option.
        if (i + 1 >= arguments.size()) return "generate: " + std::string(name) + " needs a value";
        const std::string_view value = arguments[i + 1];
        const std::string shown = quoteField(value);
        if (name == "--size") {
            const auto size = parseNumber<int>(value);
            if (!size || *size < 3 || *size > 7) return "generate: --size takes 3 to 7, not " + shown;
            options.size = *size;
        } else if (name == "--levels") {
            const auto levels = parseNumber<int>(value);
            if (!levels || *levels < 1) return "generate: --levels takes a whole number from 1, not " + shown;
            options.levels = *levels;
        } else if (name == "--seconds") {
            const auto seconds = parseRunSeconds(value);
            if (!seconds) return "generate: --seconds takes 0 to 315576000, not " + shown;
            options.seconds = *seconds;
        } else if (name == "--seed") {
            // Reading into an unsigned 32-bit type does the whole range check: "-1" and
            // "4294967296" both fail to parse.
            const auto seed = parseNumber<std::uint32_t>(value);
            if (!seed) return "generate: --seed takes 0 to 4294967295, not " + shown;
            options.seed = *seed;
        } else {
            return "generate: unknown option " + quoteField(name);
        }
    }
    return {};
}

}  // namespace

std::span<const HelpLine> generateOptionHelp() { return kOptionHelp; }

int runGenerateCommand(std::span<const std::string_view> arguments) {
    // Help is looked for in every position before anything is parsed, so "--size -h" prints the
    // usage instead of refusing "-h" as a size.
    for (const std::string_view argument : arguments)
        if (isHelpOption(argument)) return printUsage();
    GenerateOptions options;
    if (const std::string problem = parseOptions(arguments, options); !problem.empty()) return usageError(problem);
    // Global state and the engine are touched from here on, after the arguments have been
    // accepted.
    resetGameGlobals();
    engine::Engine& engine = engine::Engine::get();
    // Without --seed the empty optional is passed on. This command has no date option, so the date
    // is left empty too.
    useRunPlatform(engine, options.seed, std::nullopt);
    engine.setDesignSize({640, 1136});
    engine.javaMethods().setBackend(host::makeGameJavaHost());
    // The generator's blocks and road pictures are atlas frames, which start-up would load.
    for (int i = 1; i <= 6; ++i) engine.spriteFrameCache().addSpriteFramesWithFile("Marbelquist-" + std::to_string(i) + ".plist");

    // Items are written as the generator hands them over, so those already found are on stdout
    // even when time runs out before K levels.
    const GeneratorRun run = runLevelGenerator(options.size, options.levels, options.seconds,
                                               [](const std::string& item) { std::cout << item << '\n'; });
    // The result is a local object, so its level count and seconds can still be read after the
    // engine is reset.
    engine::Engine::reset();
    // A failed write is reported ahead of a shortfall, so one run gives one of the two notes.
    if (!finishOutput()) return 1;
    // The cast keeps the comparison signed, as options.levels is an int.
    if (static_cast<int>(run.levels.size()) < options.levels) {
        std::cerr << "generate: " << run.levels.size() << " of " << options.levels << " levels in " << run.seconds
                  << " virtual seconds\n";
        return 1;
    }
    return 0;
}
