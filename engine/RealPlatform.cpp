// The real platform, over the C library's time functions and the standard random device.
#include "engine/RealPlatform.h"

#include <ctime>

namespace engine {

RealPlatform::RealPlatform() : random_(std::random_device()()) {}

LocalTime RealPlatform::getLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    ::localtime_r(&now, &fields);
    return {fields.tm_year + 1900, fields.tm_mon, fields.tm_mday, fields.tm_hour,
            fields.tm_min,         fields.tm_sec, fields.tm_wday, fields.tm_yday};
}

std::uint32_t RealPlatform::readRandomDevice(const std::string& token) {
    // A device that cannot be opened (a bare chroot without /dev) must not stop the game: the
    // default device is asked instead.
    try {
        std::random_device device(token);
        return device();
    } catch (const std::exception&) {
        return std::random_device()();
    }
}

}  // namespace engine
