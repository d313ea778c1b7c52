// SIGTERM and SIGINT as a request to stop at the end of the current frame, so that the transcript
// ends on a whole line and the store is left between two of the game's flushes.
#pragma once

#include <csignal>

/// While it lives, the first SIGTERM or SIGINT is only noted (one that the process was started
/// ignoring stays ignored); a second one acts as usual (the
/// handler resets itself), so a run that cannot reach its next frame can still be stopped.
class StopSignals {
public:
    StopSignals();
    /// Puts the earlier handlers back.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The signal caught so far; 0 for none.
    int caught() const;
    /// Ends the process by the caught signal with its usual action, as if it had not been caught.
    [[noreturn]] void raiseAgain() const;

private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};
