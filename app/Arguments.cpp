// The runner's value readers.
#include "app/Arguments.h"

#include <cmath>

std::optional<double> parseRunSeconds(std::string_view text) {
    const auto seconds = parseNumber<double>(text);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > kMaxRunSeconds) return std::nullopt;
    return seconds;
}

bool isHelpOption(std::string_view argument) { return argument == "-h" || argument == "--help"; }
