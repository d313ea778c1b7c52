// The system log of the device: entries with a priority and a tag, kept for tests and passed on.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "engine/Recorder.h"

namespace engine {

/// How urgent a system-log entry is, least first.
enum class LogPriority { Verbose, Debug, Info, Warn, Error, Fatal };

/// The lower-case name of a priority ("debug").
const char* logPriorityName(LogPriority priority);

/// One entry of the system log.
struct SystemLogEntry {
    LogPriority priority = LogPriority::Info;
    std::string tag;
    std::string text;
    bool operator==(const SystemLogEntry&) const = default;
};

/// Prints "debug main: text".
std::ostream& operator<<(std::ostream& os, const SystemLogEntry& entry);

/// The system log: one entry per call, text exactly as given.
class SystemLog : public Recorder<SystemLogEntry> {
public:
    /// Records one entry.
    void write(LogPriority priority, std::string_view tag, std::string_view text) {
        record({priority, std::string(tag), std::string(text)});
    }
    /// Records one entry formatted as by printf.
    void writef(LogPriority priority, std::string_view tag, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
};

}  // namespace engine
