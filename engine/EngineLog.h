// The engine's own log: one entry per call, kept verbatim for tests and passed on to a sink.
#pragma once

#include <string>
#include <string_view>

#include "engine/Recorder.h"

namespace engine {

/// The engine log. Entries are kept in call order with their text exactly as given, line breaks
/// included; nothing is added or trimmed.
class EngineLog : public Recorder<std::string> {
public:
    /// Records one entry.
    void write(std::string_view text) { record(std::string(text)); }
    /// Records one entry formatted as by printf.
    void writef(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

}  // namespace engine
