// The platform of a real run: the machine's clock and time zone, and its random sources.
#pragma once

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "engine/Platform.h"

namespace engine {

/// The machine's local time and randomness. Never used by tests for dates.
class RealPlatform : public Platform {
public:
    /// The system random function starts from a seed read from the random device.
    RealPlatform();

    LocalTime getLocalTime() override;
    std::uint32_t nextRandom() override { return static_cast<std::uint32_t>(random_()); }
    void seedRandom(std::uint32_t seed) override { random_.seed(seed); }
    /// Reads the next four bytes of the device file `token` through one buffered handle, opened on
    /// first use and kept while the same token is asked for: a shuffle per search step would
    /// otherwise open the device tens of thousands of times. A device that cannot be opened or
    /// read (a bare chroot without /dev) answers from the standard library's default device.
    std::uint32_t readRandomDevice(const std::string& token) override;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::mt19937 random_;
    std::string deviceToken_;
    std::unique_ptr<std::FILE, FileCloser> device_;
    std::unique_ptr<std::random_device> fallback_;
};

}  // namespace engine
