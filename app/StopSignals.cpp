// The runner's stop signals.
#include "app/StopSignals.h"

#include <csignal>
#include <cstdlib>

namespace {

// A signal handler can only reach a static; the process has one frame loop.
volatile std::sig_atomic_t caughtSignal = 0;

void note(int signal) { caughtSignal = signal; }

void install(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    // Writes and waits resume after the note; a second signal meets the default action.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(signal, &action, &previous);
    // A run started in the background by a shell ignores interrupts meant for its foreground.
    if (previous.sa_handler == SIG_IGN) sigaction(signal, &previous, nullptr);
}

}  // namespace

StopSignals::StopSignals() {
    caughtSignal = 0;
    install(SIGTERM, previousTerm_);
    install(SIGINT, previousInt_);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

int StopSignals::caught() const { return caughtSignal; }

void StopSignals::raiseAgain() const {
    const int signal = caughtSignal;
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    sigaction(signal, &usual, nullptr);
    std::raise(signal);
    // Only reached if the signal's usual action does not end the process (it was ignored).
    std::_Exit(128 + signal);
}
