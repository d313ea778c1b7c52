// The fake platform's scripted values.
#include "engine/FakePlatform.h"

namespace engine {

std::uint32_t FakePlatform::nextRandom() {
    if (randoms_.empty()) return static_cast<std::uint32_t>(random_());
    const std::uint32_t value = randoms_.front();
    randoms_.pop_front();
    return value;
}

// The token is recorded before a value is chosen, so it is kept whether the answer comes from the
// queue or from device_, a generator of its own that seedRandom() does not touch.
std::uint32_t FakePlatform::readRandomDevice(const std::string& token) {
    deviceTokens_.push_back(token);
    if (deviceValues_.empty()) return static_cast<std::uint32_t>(device_());
    const std::uint32_t value = deviceValues_.front();
    deviceValues_.pop_front();
    return value;
}

void FakePlatform::advanceLocalTime(long long seconds) { time_ = addSeconds(time_, seconds); }

}  // namespace engine
