// Writing the XML property-list format that PropertyListReader reads and standard tools accept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/PlistValue.h"

namespace engine {

/// The XML form of `value`, tab-indented, reals in their shortest exact form so that every value
/// reads back equal. None when a key or text cannot be written (see isPropertyListText).
std::optional<std::string> writePropertyListText(const PlistValue& value);

/// True when `text` can be written and read back unchanged: well-formed UTF-8 of characters that
/// XML allows (no NUL or other control characters but tab, line feed and carriage return).
bool isPropertyListText(std::string_view text);

}  // namespace engine
