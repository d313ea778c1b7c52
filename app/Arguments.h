// Reading the runner's command-line values: numbers, virtual durations and the help option.
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Platform.h"

/// The longest virtual run the runner accepts, in seconds: ten years of 365.25 days. Its frame
/// count at any frame rate the game asks for stays far inside a 64-bit count.
inline constexpr double kMaxRunSeconds = 315576000.0;

/// The whole text as a number of that type; none for anything else (blanks, a sign where the type
/// has none, trailing characters, a value out of the type's range).
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

/// A virtual duration or time from 0 to kMaxRunSeconds; none for anything else.
std::optional<double> parseRunSeconds(std::string_view text);

/// A local date and time written YYYY-MM-DDTHH:MM (years 1970 to 9999, a day that exists in its
/// month); none for anything else.
std::optional<engine::LocalTime> parseLocalDateTime(std::string_view text);

/// Whether the argument asks for the usage text ("-h" or "--help").
bool isHelpOption(std::string_view argument);

/// The most of a field that an error message quotes, in bytes.
inline constexpr std::size_t kQuotedFieldBytes = 40;

/// A field of the command line or of a script as an error message shows it: in double quotes, its
/// first kQuotedFieldBytes bytes with every byte outside printable ASCII written \xNN (a quote
/// and a backslash escaped too), and "..." after the closing quote when it was cut.
std::string quoteField(std::string_view field);

/// A number as it was most likely written: "12", "2.5".
std::string shortestText(double value);
