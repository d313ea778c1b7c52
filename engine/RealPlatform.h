// The platform of a real run: the machine's clock and time zone, and its random sources.
#pragma once

#include <random>

#include "engine/Platform.h"

namespace engine {

/// The machine's local time and randomness. Never used by tests.
class RealPlatform : public Platform {
public:
    /// The system random function starts from a seed read from the random device.
    RealPlatform();

    LocalTime getLocalTime() override;
    std::uint32_t nextRandom() override { return static_cast<std::uint32_t>(random_()); }
    void seedRandom(std::uint32_t seed) override { random_.seed(seed); }
    std::uint32_t readRandomDevice(const std::string& token) override;

private:
    std::mt19937 random_;
};

}  // namespace engine
