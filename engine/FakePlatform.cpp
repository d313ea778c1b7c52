// The fake platform's scripted values.
#include "engine/FakePlatform.h"

namespace engine {

std::uint32_t FakePlatform::nextRandom() {
    if (randoms_.empty()) return static_cast<std::uint32_t>(random_());
    const std::uint32_t value = randoms_.front();
    randoms_.pop_front();
    return value;
}

std::uint32_t FakePlatform::readRandomDevice(const std::string& token) {
    deviceTokens_.push_back(token);
    if (deviceValues_.empty()) return static_cast<std::uint32_t>(device_());
    const std::uint32_t value = deviceValues_.front();
    deviceValues_.pop_front();
    return value;
}

void FakePlatform::advanceLocalTime(long long seconds) {
    // Days and the rest apart, so that a move of many years still fits the int fields.
    const long long days = seconds / 86400;
    const long long rest = seconds % 86400;
    time_ = makeLocalTime(time_.year, time_.month, time_.dayOfMonth + static_cast<int>(days), time_.hour, time_.minute,
                          time_.second + static_cast<int>(rest));
}

}  // namespace engine
