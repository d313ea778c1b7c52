// Driving the level generator unattended: run it frame by frame in virtual time and collect the
// levels it prints, for the runner's generate command and for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// What a run of the generator printed.
struct GeneratorRun {
    /// Each printed level's log items, in order, from its header to its closing brace.
    std::vector<std::vector<std::string>> levels;
    /// Virtual seconds the run took.
    double seconds = 0.0;
};

/// Sets the board size to `size` and runs DesignLevel as the running scene in frames of the
/// engine's animation interval, until `levels` levels have been printed or `seconds` virtual
/// seconds have passed. The engine needs its design size and the six atlases. `onItem` hears each
/// printed log item as it is written. A generator that ran out of roads without printing waits
/// for a touch in its corner; when no new generator has come for kIdleSeconds, the run touches
/// that corner, as the person running it would. The engine log's sink and the scene-change hook
/// are the run's while it lasts.
GeneratorRun runLevelGenerator(int32_t size, int32_t levels, double seconds,
                               const std::function<void(const std::string&)>& onItem = {});

/// Seconds without a new generator after which an unattended run restarts it.
inline constexpr double kIdleSeconds = 10.0;
