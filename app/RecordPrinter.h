// Prints what the engine records as it happens: scene changes, logs, the store's writes and
// flushes, audio, message boxes, opened URLs and the Java side's calls, each as a transcript line
// of its kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/Transcript.h"

namespace engine {
class Engine;
}
namespace host {
class RecordingJavaHost;
}

/// Installs the engine's sinks and hooks for the transcript while it lives. A run of failed
/// flushes with the same cause prints its first failure and log line, then one count when it ends.
class RecordPrinter {
public:
    RecordPrinter(Transcript& transcript, engine::Engine& engine, host::RecordingJavaHost& javaHost);
    RecordPrinter(const RecordPrinter&) = delete;
    RecordPrinter& operator=(const RecordPrinter&) = delete;

    /// Ends the run of failed flushes, if one is going on (its count line is printed).
    void finish();
    /// Whether the store's last flush failed; false when it never flushed.
    bool lastFlushFailed() const { return lastFlushFailed_; }

private:
    void printLog(const std::string& text);
    void flushed(bool succeeded);

    Transcript& transcript_;
    bool lastFlushFailed_ = false;
    // The log entry written since the last store event (a failed flush logs its cause first).
    std::optional<std::string> justLogged_;
    bool failing_ = false;
    std::optional<std::string> failureLog_;
    std::uint64_t repeats_ = 0;
};
