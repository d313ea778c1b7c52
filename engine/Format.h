// printf-style formatting into a std::string, for the logs.
#pragma once

#include <cstdarg>
#include <string>

namespace engine {

/// Formats as by vsnprintf, of any length; `args` is consumed.
std::string formatv(const char* format, va_list args);

}  // namespace engine
