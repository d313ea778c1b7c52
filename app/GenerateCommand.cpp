// The `generate` command.
#include "app/GenerateCommand.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/JavaMethods.h"
#include "engine/SpriteFrameCache.h"
#include "host/GameJavaHost.h"
#include "levels/LevelGeneratorRun.h"
#include "shell/GameGlobals.h"

namespace {

struct GenerateOptions {
    int size = 3;
    int levels = 1;
    double seconds = 600.0;
};

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<GenerateOptions> parseOptions(std::span<const std::string_view> arguments) {
    GenerateOptions options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size()) return std::nullopt;
        const std::string_view name = arguments[i];
        const std::string_view value = arguments[i + 1];
        if (name == "--size") {
            const auto size = parseNumber<int>(value);
            if (!size || *size < 3 || *size > 7) return std::nullopt;
            options.size = *size;
        } else if (name == "--levels") {
            const auto levels = parseNumber<int>(value);
            if (!levels || *levels < 1) return std::nullopt;
            options.levels = *levels;
        } else if (name == "--seconds") {
            const auto seconds = parseNumber<double>(value);
            if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return std::nullopt;
            options.seconds = *seconds;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int runGenerateCommand(const RunOptions&, std::span<const std::string_view> arguments) {
    const auto options = parseOptions(arguments);
    if (!options) {
        std::cerr << usage();
        return 2;
    }
    resetGameGlobals();
    engine::Engine& engine = engine::Engine::get();
    engine.setDesignSize({640, 1136});
    engine.javaMethods().setBackend(host::makeGameJavaHost());
    // The generator's blocks and road pictures are atlas frames, which start-up would load.
    for (int i = 1; i <= 6; ++i) engine.spriteFrameCache().addSpriteFramesWithFile("Marbelquist-" + std::to_string(i) + ".plist");

    const GeneratorRun run = runLevelGenerator(options->size, options->levels, options->seconds,
                                               [](const std::string& item) { std::cout << item << '\n'; });
    engine::Engine::reset();
    std::cout.flush();
    if (static_cast<int>(run.levels.size()) < options->levels) {
        std::cerr << "generate: " << run.levels.size() << " of " << options->levels << " levels in " << run.seconds
                  << " virtual seconds\n";
        return 1;
    }
    return std::cout ? 0 : 1;
}
