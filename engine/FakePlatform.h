// The platform tests use: a date and time they set, and random values they choose or repeat.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace engine {

/// A settable clock and scripted chance. Random values come from the queue first, then from a
/// fixed-seed generator, so that a run repeats exactly.
class FakePlatform : public Platform {
public:
    /// The date a fake starts on: Sunday 15 June 2025, 10:30:00.
    static LocalTime defaultTime() { return makeLocalTime(2025, 5, 15, 10, 30, 0); }

    LocalTime getLocalTime() override { return time_; }
    std::uint32_t nextRandom() override;
    void seedRandom(std::uint32_t seed) override { random_.seed(seed); }
    std::uint32_t readRandomDevice(const std::string& token) override;

    /// Sets the local date and time that getLocalTime() answers from now on.
    void setLocalTime(const LocalTime& time) { time_ = time; }
    /// Moves the clock by `seconds` (negative goes back), carrying into minutes, days and years.
    void advanceLocalTime(long long seconds);
    /// Values nextRandom() answers next, before the generator's.
    void queueRandom(std::initializer_list<std::uint32_t> values) { randoms_.insert(randoms_.end(), values); }
    /// Values readRandomDevice() answers next, before the generator's.
    void queueRandomDevice(std::initializer_list<std::uint32_t> values) { deviceValues_.insert(deviceValues_.end(), values); }
    /// The token of every random device opened, in order.
    const std::vector<std::string>& getRandomDeviceTokens() const { return deviceTokens_; }

private:
    LocalTime time_ = defaultTime();
    std::deque<std::uint32_t> randoms_;
    std::deque<std::uint32_t> deviceValues_;
    std::vector<std::string> deviceTokens_;
    std::mt19937 random_{1};
    std::mt19937 device_{2};
};

}  // namespace engine
