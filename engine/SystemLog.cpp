// The system log's names and printf-style entry.
#include "engine/SystemLog.h"

#include <cstdarg>

#include "engine/Format.h"

namespace engine {

// Turns priorities and entries into text and builds printf-style entries, which pass through the
// same record() as plain ones.
const char* logPriorityName(LogPriority priority) {
    switch (priority) {
        case LogPriority::Verbose: return "verbose";
        case LogPriority::Debug: return "debug";
        case LogPriority::Info: return "info";
        case LogPriority::Warn: return "warn";
        case LogPriority::Error: return "error";
        case LogPriority::Fatal: return "fatal";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "?";
}

std::ostream& operator<<(std::ostream& os, const SystemLogEntry& entry) {
    return os << logPriorityName(entry.priority) << ' ' << entry.tag << ": " << entry.text;
}

void SystemLog::writef(LogPriority priority, std::string_view tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The format consumes the arguments here, once; va_end has to follow in this same function.
    std::string text = formatv(format, args);
    va_end(args);
    record({priority, std::string(tag), std::move(text)});
}

}  // namespace engine
