// The runner's transcript: one line per event, stamped with the engine's virtual time, written to
// its file in whole lines only.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

/// Collects lines "<seconds with three decimals> <kind> <details>" and writes them to a file
/// descriptor when flushed. Every write holds whole lines, so a run stopped between two flushes
/// leaves a transcript that ends on a complete line.
class Transcript {
public:
    /// Where a line's time comes from, in virtual seconds.
    using Clock = std::function<double()>;

    /// Lines go to `fd` (not owned); their times come from `clock`.
    Transcript(int fd, Clock clock) : fd_(fd), clock_(std::move(clock)) {}
    /// Flushes what is still pending.
    ~Transcript() { flush(); }
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    /// Every kind of line the runner prints, for --show.
    static std::span<const std::string_view> kinds();

    /// Keeps only lines of these kinds from now on; all kinds when none is given.
    void showOnly(std::optional<std::set<std::string, std::less<>>> kinds) { shown_ = std::move(kinds); }
    /// Replaces the clock (a run that tears its engine down keeps its last time).
    void setClock(Clock clock) { clock_ = std::move(clock); }

    /// One line at the clock's time; `kind` is one word ("scene", "log", ...). Dropped when the
    /// kind is not shown.
    void line(std::string_view kind, std::string_view details);
    /// Writes the pending lines. False once a write has failed; what failed is then dropped and
    /// nothing more is written.
    bool flush();
    /// Whether every write so far succeeded.
    bool ok() const { return error_ == 0; }
    /// Why a write failed (the system's message); empty while ok().
    std::string failure() const;

private:
    int fd_;
    Clock clock_;
    std::optional<std::set<std::string, std::less<>>> shown_;
    std::string pending_;
    int error_ = 0;
};
