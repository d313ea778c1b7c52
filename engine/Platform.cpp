// Calendar helpers shared by the real and the fake platform.
#include "engine/Platform.h"

#include <ctime>
#include <iomanip>

namespace engine {

LocalTime makeLocalTime(int year, int month, int dayOfMonth, int hour, int minute, int second) {
    // UTC arithmetic only normalises the fields; no time zone is involved.
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month;
    fields.tm_mday = dayOfMonth;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    const std::time_t seconds = ::timegm(&fields);
    std::tm normal{};
    ::gmtime_r(&seconds, &normal);
    return {normal.tm_year + 1900, normal.tm_mon,  normal.tm_mday, normal.tm_hour,
            normal.tm_min,         normal.tm_sec,  normal.tm_wday, normal.tm_yday};
}

LocalTime addSeconds(const LocalTime& time, long long seconds) {
    // Days and the rest apart, so that each part fits an int field.
    const long long days = seconds / 86400;
    const long long rest = seconds % 86400;
    return makeLocalTime(time.year, time.month, time.dayOfMonth + static_cast<int>(days), time.hour, time.minute,
                         time.second + static_cast<int>(rest));
}

std::ostream& operator<<(std::ostream& os, const LocalTime& time) {
    const char fill = os.fill('0');
    os << time.year << '-' << std::setw(2) << time.month + 1 << '-' << std::setw(2) << time.dayOfMonth << ' '
       << std::setw(2) << time.hour << ':' << std::setw(2) << time.minute << ':' << std::setw(2) << time.second;
    os.fill(fill);
    return os;
}

}  // namespace engine
