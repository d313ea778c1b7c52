// The runner's command line: the subcommands besides the main job, and the usage text.
#pragma once

#include <span>
#include <string>
#include <string_view>

/// One option in the usage text: its form ("--seconds N") and what it does.
struct HelpLine {
    std::string_view form;
    std::string_view text;
};

/// A subcommand: `marbelquist NAME ARGS...`.
struct Command {
    std::string_view name;
    /// Its arguments, for the synopsis line.
    std::string_view arguments;
    /// Its options, one usage line each.
    std::span<const HelpLine> options;
    /// Runs it; the return value is the exit status (2 for bad arguments).
    int (*run)(std::span<const std::string_view> arguments);
};

/// Every subcommand the runner knows.
std::span<const Command> commands();

/// The usage text: the synopsis of the main job and of each subcommand, then one line per option.
std::string usage();
/// Prints the usage on stdout; 0 (what -h and --help answer).
int printUsage();
/// Prints "marbelquist: PROBLEM" and the usage on stderr; 2.
int usageError(std::string_view problem);
/// Flushes stdout; false, with one line on stderr, when it could not be written.
bool finishOutput();
