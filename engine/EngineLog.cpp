// The engine log's printf-style entry.
#include "engine/EngineLog.h"

#include <cstdarg>

#include "engine/Format.h"

namespace engine {

void EngineLog::writef(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatv(format, args);
    va_end(args);
    record(std::move(text));
}

}  // namespace engine
