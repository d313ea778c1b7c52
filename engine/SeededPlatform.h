// The platform of a repeatable run: chance from one seed, and a clock that starts at a fixed local
// date and time and moves with the engine's virtual time.
#pragma once

#include <functional>
#include <random>

#include "engine/Platform.h"

namespace engine {

/// One MT19937, seeded once, answers the system random function and every random device, so two
/// runs with the same seed draw the same values in the same order. The local time is `start`
/// moved on by the whole virtual seconds that `elapsed` reports.
class SeededPlatform : public Platform {
public:
    /// Virtual seconds since the run began.
    using Elapsed = std::function<double()>;

    /// The start a run gets when it names none: Sunday 15 June 2025, 10:30:00.
    static LocalTime defaultStart() { return makeLocalTime(2025, 5, 15, 10, 30, 0); }

    SeededPlatform(std::uint32_t seed, const LocalTime& start, Elapsed elapsed)
        : chance_(seed), start_(start), elapsed_(std::move(elapsed)) {}

    LocalTime getLocalTime() override;
    std::uint32_t nextRandom() override { return static_cast<std::uint32_t>(chance_()); }
    void seedRandom(std::uint32_t seed) override { chance_.seed(seed); }
    /// The next value of the one source, whatever the token.
    std::uint32_t readRandomDevice(const std::string&) override { return static_cast<std::uint32_t>(chance_()); }

private:
    std::mt19937 chance_;
    LocalTime start_;
    Elapsed elapsed_;
};

}  // namespace engine
