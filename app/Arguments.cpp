// The runner's value readers.
#include "app/Arguments.h"

#include <charconv>
#include <cmath>

#include "engine/Format.h"

// The finiteness test comes first because from_chars also reads "inf" and "nan", and a NaN would
// pass both range comparisons, each being false for it.
std::optional<double> parseRunSeconds(std::string_view text) {
    const auto seconds = parseNumber<double>(text);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > kMaxRunSeconds) return std::nullopt;
    return seconds;
}

// The size test must stay first, since the separator tests index up to text[13].
std::optional<engine::LocalTime> parseLocalDateTime(std::string_view text) {
    // Fixed widths: "2025-06-15T10:30".
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return std::nullopt;
    // Each character is checked to be a digit because parseNumber<int> alone would take a minus
    // sign, so "-123" could pass as a year.
    const auto field = [&](std::size_t at, std::size_t width) -> std::optional<int> {
        for (std::size_t i = at; i < at + width; ++i)
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
        return parseNumber<int>(text.substr(at, width));
    };
    const auto year = field(0, 4), month = field(5, 2), day = field(8, 2), hour = field(11, 2), minute = field(14, 2);
    if (!year || !month || !day || !hour || !minute) return std::nullopt;
    if (*year < 1970 || *month < 1 || *month > 12 || *day < 1 || *hour > 23 || *minute > 59) return std::nullopt;
    // Months count from 0 here: "2025-02-30" goes in as month 1, carries into March and comes back
    // as month 2, which the next test refuses.
    const engine::LocalTime time = engine::makeLocalTime(*year, *month - 1, *day, *hour, *minute);
    // A day past the month's end carries into the next month: the 30th of February does not exist.
    if (time.month != *month - 1) return std::nullopt;
    return time;
}

bool isHelpOption(std::string_view argument) { return argument == "-h" || argument == "--help"; }

std::string quoteField(std::string_view field) {
    // The limit counts raw bytes before escaping, so the quoted text can be longer than 40
    // characters. A field of exactly 40 bytes gets no "...".
    const bool cut = field.size() > kQuotedFieldBytes;
    const std::string shown = engine::escapeText(field.substr(0, kQuotedFieldBytes), engine::QuoteEscaping::Escape,
                                                 engine::ByteEscaping::AllButPrintableAscii);
    return "\"" + shown + "\"" + (cut ? "..." : "");
}

std::string shortestText(double value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
