// The platform a runner command runs on: the machine's, or a repeatable one for --seed and --date.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Platform.h"

namespace engine {
class Engine;
}

/// With a seed or a date, gives the engine a SeededPlatform whose clock follows the engine's
/// virtual time (from `date`, else its default start) and whose chance comes from `seed` (else from
/// one value of the machine's random device); a seed also restarts the engine's own random number.
/// With neither, the engine keeps the machine's platform.
void useRunPlatform(engine::Engine& engine, std::optional<std::uint32_t> seed, std::optional<engine::LocalTime> date);
