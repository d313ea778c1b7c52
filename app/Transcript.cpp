// The runner's transcript.
#include "app/Transcript.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// Lines pending past this size are written at once, still whole, rather than at the next flush.
constexpr std::size_t kEagerWrite = 1 << 16;
}  // namespace

// The array is static, so the returned span stays valid after the call.
std::span<const std::string_view> Transcript::kinds() {
    static constexpr std::array<std::string_view, 12> all = {"scene", "java",   "log",   "syslog", "sound", "music",
                                                             "store", "input", "msgbox", "url",    "node", "picture"};
    return all;
}

void Transcript::line(std::string_view kind, std::string_view details) {
    // An unset filter lets every kind through, while an empty set drops them all.
    if (shown_ && !shown_->contains(kind)) return;
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", clock_());
    pending_ += time;
    pending_ += ' ';
    pending_ += kind;
    if (!details.empty()) {
        pending_ += ' ';
        pending_ += details;
    }
    pending_ += '\n';
    // Tested after the newline is added, so an early write also ends on a whole line.
    if (pending_.size() >= kEagerWrite) flush();
}

bool Transcript::flush() {
    std::size_t done = 0;
    while (error_ == 0 && done < pending_.size()) {
        const ssize_t wrote = ::write(fd_, pending_.data() + done, pending_.size() - done);
        // An interruption by a signal is no failure; the same bytes are tried again.
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // A write of 0 bytes sets no errno, so EIO stands in for it.
            error_ = wrote < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(wrote);
    }
    // Cleared after a failure too, so lines do not pile up; error_ stays set and keeps later
    // flushes from writing.
    pending_.clear();
    return error_ == 0;
}

std::string Transcript::failure() const { return error_ == 0 ? std::string() : std::strerror(error_); }
