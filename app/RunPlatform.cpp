// The runner's platform choice.
#include "app/RunPlatform.h"

#include <memory>
#include <random>

#include "engine/Engine.h"
#include "engine/SeededPlatform.h"
#include "engine/SystemServices.h"

void useRunPlatform(engine::Engine& engine, std::optional<std::uint32_t> seed, std::optional<engine::LocalTime> date) {
    if (!seed && !date) return;
    const std::uint32_t chance = seed ? *seed : std::random_device()();
    // The clock callback holds the engine by reference and asks it anew at each call, so the
    // engine must outlive this platform.
    engine.setPlatform(std::make_unique<engine::SeededPlatform>(
        chance, date.value_or(engine::SeededPlatform::defaultStart()), [&engine] { return engine.getClock(); }));
    // A date alone leaves the engine's own random number as it was.
    if (seed) engine.system().seedRandom(*seed);
}
