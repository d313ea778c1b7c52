// The engine's own log: one entry per call, kept verbatim for tests and passed on to a sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The engine log. Entries are kept in call order with their text exactly as given, line breaks
/// included; nothing is added or trimmed.
class EngineLog {
public:
    /// Called with each new entry after it is recorded (the runner prints it).
    using Sink = std::function<void(const std::string& text)>;

    /// Records one entry.
    void write(std::string_view text);
    /// Records one entry formatted as by printf.
    void writef(const char* format, ...) __attribute__((format(printf, 2, 3)));

    /// Every entry so far, oldest first.
    const std::vector<std::string>& getEntries() const { return entries_; }
    /// Forgets the recorded entries; the sink stays.
    void clear() { entries_.clear(); }
    /// Replaces the sink; an empty function removes it.
    void setSink(Sink sink) { sink_ = std::move(sink); }

private:
    std::vector<std::string> entries_;
    Sink sink_;
};

}  // namespace engine
