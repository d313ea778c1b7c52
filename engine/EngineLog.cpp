// The engine log's recording and printf-style formatting.
#include "engine/EngineLog.h"

#include <cstdarg>

#include "engine/Format.h"

namespace engine {

void EngineLog::write(std::string_view text) {
    entries_.emplace_back(text);
    if (sink_) sink_(entries_.back());
}

void EngineLog::writef(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatv(format, args);
    va_end(args);
    write(text);
}

}  // namespace engine
