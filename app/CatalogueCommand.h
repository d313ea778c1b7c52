// The runner's `catalogue SIZE` command: prints the built-in levels of one board size.
#pragma once

#include <span>
#include <string_view>

/// Prints every level of board size SIZE (3 to 7), one log item of the level generator's printed
/// form per line, on stdout and nothing else; usage on stderr and 2 for a missing or bad SIZE.
int runCatalogueCommand(std::span<const std::string_view> arguments);
