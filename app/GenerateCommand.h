// The runner's `generate` command: runs the level generator unattended and prints its levels.
#pragma once

#include <span>
#include <string_view>

#include "app/Commands.h"

/// `generate [--size N] [--levels K] [--seconds S]`: runs the level generator on an N x N board
/// (3 to 7; 3 when absent) in virtual time until K levels (1 when absent) are printed or S virtual
/// seconds (600 when absent, at most kMaxRunSeconds) pass, printing on stdout each printed log item
/// followed by a line break and nothing else. 0 when all K came, 1 (with a note on stderr) when
/// time ran out first or stdout could not be written; usage on stderr and 2 for bad arguments.
int runGenerateCommand(std::span<const std::string_view> arguments);

/// The generate command's options, one usage line each.
std::span<const HelpLine> generateOptionHelp();
