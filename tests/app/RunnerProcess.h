// Runs the built runner with a subcommand and collects what it printed, for the command tests.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace apptest {

/// The runner's exit status (-1 when it did not exit) and its two output streams.
struct Output {
    int status = -1;
    std::string out, err;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs `marbelquist COMMAND ARGUMENTS`. Output files carry the process and test name: the tests,
/// and other builds' runs of them, may run side by side.
inline Output runCommand(const std::string& command, const std::string& arguments) {
    const std::string base = ::testing::TempDir() + command + "-" + std::to_string(::getpid()) + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string out = base + ".out";
    const std::string err = base + ".err";
    const std::string line = std::string(MQ_RUNNER) + " " + command + " " + arguments + " >" + out + " 2>" + err;
    const int raw = std::system(line.c_str());
    Output got{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    return got;
}

}  // namespace apptest
