// The real platform, over the C library's time and file functions and the standard random device.
#include "engine/RealPlatform.h"

#include <ctime>

namespace engine {

RealPlatform::RealPlatform() { random_.seed(readRandomDevice("/dev/urandom")); }

LocalTime RealPlatform::getLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    ::localtime_r(&now, &fields);
    return {fields.tm_year + 1900, fields.tm_mon, fields.tm_mday, fields.tm_hour,
            fields.tm_min,         fields.tm_sec, fields.tm_wday, fields.tm_yday};
}

std::uint32_t RealPlatform::readRandomDevice(const std::string& token) {
    if (device_ == nullptr || token != deviceToken_) {
        deviceToken_ = token;
        // Closed on exec: a child the process starts has no use for it.
        device_.reset(std::fopen(token.c_str(), "rbe"));
    }
    std::uint32_t value = 0;
    if (device_ != nullptr && std::fread(&value, sizeof value, 1, device_.get()) == 1) return value;
    device_.reset();
    if (fallback_ == nullptr) fallback_ = std::make_unique<std::random_device>();
    return (*fallback_)();
}

}  // namespace engine
