// The seam to the operating system's clock and chance: local date and time, the system random
// function and the random device. The engine holds one; tests put a FakePlatform in its place.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace engine {

/// A broken-down local date and time, with the conventions of the C library's calendar.
struct LocalTime {
    int year = 1970;       ///< the full year, e.g. 2025
    int month = 0;         ///< 0 = January to 11 = December
    int dayOfMonth = 1;    ///< 1 to 31
    int hour = 0;          ///< 0 to 23
    int minute = 0;        ///< 0 to 59
    int second = 0;        ///< 0 to 60 (a leap second)
    int dayOfWeek = 4;     ///< 0 = Sunday to 6 = Saturday
    int dayOfYear = 0;     ///< 0 = the first of January to 365
    bool operator==(const LocalTime&) const = default;
};

/// A calendar time with its day of the week and of the year worked out; month counts from 0.
/// Out-of-range fields carry over (the 32nd of January is the 1st of February).
LocalTime makeLocalTime(int year, int month, int dayOfMonth, int hour = 0, int minute = 0, int second = 0);

/// `time` moved by `seconds` (negative goes back), carrying into minutes, days and years; a move of
/// many years still fits the fields.
LocalTime addSeconds(const LocalTime& time, long long seconds);

/// Prints "2025-06-15 10:30:00" (the month counted from 1, as people write it).
std::ostream& operator<<(std::ostream& os, const LocalTime& time);

/// Where the engine and the game get the date and chance from.
class Platform {
public:
    virtual ~Platform() = default;

    /// The current date and time in the local time zone.
    virtual LocalTime getLocalTime() = 0;
    /// The next value of the system random function: uniform over all 32-bit values.
    virtual std::uint32_t nextRandom() = 0;
    /// Restarts the system random function's sequence.
    virtual void seedRandom(std::uint32_t seed) = 0;
    /// One value from a new system random device opened with `token` (the game uses "/dev/urandom").
    virtual std::uint32_t readRandomDevice(const std::string& token) = 0;
};

}  // namespace engine
