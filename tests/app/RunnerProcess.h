// Runs the built runner and collects what it printed, for the command tests.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TemporaryFolder.h"

extern char** environ;

namespace apptest {

/// The runner's exit status (-1 when it did not exit), the signal that ended it (0 for none), and
/// its two output streams.
struct Output {
    int status = -1;
    int signal = 0;
    std::string out, err;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Whether `text` holds `line` as a whole line.
inline bool hasLine(const std::string& text, const std::string& line) {
    return text.starts_with(line + "\n") || text.find("\n" + line + "\n") != std::string::npos;
}

/// How often `part` occurs in `text`.
inline std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t i = text.find(part); i != std::string::npos; i = text.find(part, i + 1)) ++n;
    return n;
}

/// The lines of `text`.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

/// A store folder for runs that name none, so that no test reads or moves the user's store.
inline const mqtest::TemporaryFolder& defaultStore() {
    static const mqtest::TemporaryFolder folder;
    return folder;
}

/// The shell's words that start the runner: the machine's texture key, if it has one, must not
/// change a transcript, and the default store is the tests' own.
inline std::string runnerCommand(const std::string& arguments) {
    return "env -u MARBELQUIST_TEXTURE_KEY MARBELQUIST_STORE=" + defaultStore().path.string() + " " +
           std::string(MQ_RUNNER) + " " + arguments;
}

inline Output outcome(int raw, std::string out, std::string err) {
    Output got{-1, 0, std::move(out), std::move(err)};
    if (WIFEXITED(raw)) got.status = WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) got.signal = WTERMSIG(raw);
    return got;
}

/// Runs `marbelquist ARGUMENTS` through the shell; `redirection` may send stdout elsewhere
/// (">/dev/full"), and `out` is then empty; `shellSetUp` runs in the same shell first (limits,
/// traps). Output files carry the process and test name: the tests, and other builds' runs of
/// them, may run side by side.
inline Output run(const std::string& arguments, const std::string& redirection = "",
                  const std::string& shellSetUp = "") {
    const std::string base = ::testing::TempDir() + "runner-" + std::to_string(::getpid()) + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string out = base + ".out";
    const std::string err = base + ".err";
    const std::string line = (shellSetUp.empty() ? "" : shellSetUp + "; ") + runnerCommand(arguments) + " >" + out +
                             " 2>" + err + " " + redirection;
    const int raw = std::system(line.c_str());
    Output got = outcome(raw, slurp(out), slurp(err));
    std::remove(out.c_str());
    std::remove(err.c_str());
    return got;
}

/// Runs `marbelquist COMMAND ARGUMENTS`.
inline Output runCommand(const std::string& command, const std::string& arguments) {
    return run(command + " " + arguments);
}

/// A runner started in the background with its stdout on a pipe the test reads. Each wait for
/// its output has a time limit, past which the test fails and the runner is killed: a runner that
/// does not stop must not hold the test until its timeout.
class RunningRunner {
public:
    /// The longest wait for output, or for the end after a stop, in real seconds.
    static constexpr std::chrono::seconds kTimeLimit{60};

    explicit RunningRunner(const std::string& arguments) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        // The runner keeps a stop signal that it was started ignoring (as a shell's background job
        // is), so the test program's own dispositions, or mask, must not reach it.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGTERM);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        // exec replaces the shell, so the pid is the runner's own.
        const std::string command = "exec " + runnerCommand(arguments);
        const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        if (posix_spawn(&pid_, "/bin/sh", &actions, &attributes, const_cast<char* const*>(argv), environ) != 0)
            pid_ = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        fd_ = fds[0];
    }
    ~RunningRunner() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    RunningRunner(const RunningRunner&) = delete;
    RunningRunner& operator=(const RunningRunner&) = delete;

    /// Reads stdout until `text` has come (true) or the stream ended or the time limit passed (false).
    bool readUntil(const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
        while (out_.find(text) == std::string::npos)
            if (!readSome(deadline)) return false;
        return true;
    }
    /// Sends `signal`, reads stdout to its end and waits for the process; past the time limit the
    /// test fails, and the runner is killed.
    Output stop(int signal) {
        ::kill(pid_, signal);
        const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
        while (readSome(deadline)) {
        }
        if (!ended_) {
            ADD_FAILURE() << "the runner did not stop within " << kTimeLimit.count() << " s of signal " << signal;
            ::kill(pid_, SIGKILL);
        }
        int raw = 0;
        ::waitpid(pid_, &raw, 0);
        pid_ = -1;
        return outcome(raw, out_, "");
    }

private:
    // Reads what comes before the deadline; false once the stream ended (ended_) or time is up.
    bool readSome(std::chrono::steady_clock::time_point deadline) {
        if (fd_ < 0) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wait{fd_, POLLIN, 0};
        int ready = 0;
        do {
            ready = ::poll(&wait, 1, static_cast<int>(std::max<long long>(0, left.count())));
        } while (ready < 0 && errno == EINTR);
        if (ready <= 0) return false;
        char buffer[4096];
        ssize_t got = 0;
        do {
            got = ::read(fd_, buffer, sizeof buffer);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            ended_ = true;
            return false;
        }
        out_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    bool ended_ = false;
    std::string out_;
};

}  // namespace apptest
