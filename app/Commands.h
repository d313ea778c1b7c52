// The runner's command line: the global options and the subcommands besides the main job.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Options that come before any subcommand.
struct RunOptions {
    /// Virtual seconds the main job runs.
    double seconds = 10.0;
    /// Folder of the settings store; empty for the default location.
    std::string storeDir;
};

/// A subcommand: `marbelquist [options] NAME ARGS...`.
struct Command {
    std::string_view name;
    /// Its arguments, for the usage text.
    std::string_view arguments;
    /// Runs it; the return value is the exit status (2 for bad arguments).
    int (*run)(const RunOptions& options, std::span<const std::string_view> arguments);
};

/// Every subcommand the runner knows.
std::span<const Command> commands();

/// The main job: boots the engine and prints the transcript of `options.seconds` virtual seconds.
int runMainJob(const RunOptions& options);

/// The usage text.
std::string usage();
