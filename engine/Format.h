// printf-style formatting into a std::string, and C-style escaping for one-line output.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace engine {

/// Formats as by vsnprintf, of any length; `args` is consumed.
std::string formatv(const char* format, va_list args);

/// Formats as by snprintf, of any length.
std::string formatText(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

/// Whether escapeText also escapes double quotes (for a text shown between quotes).
enum class QuoteEscaping { Keep, Escape };

/// The text with backslashes and control characters written as C escapes (\n, \t, \x01), so
/// that it prints on one line and reads back unambiguously.
std::string escapeText(std::string_view text, QuoteEscaping quotes);

}  // namespace engine
