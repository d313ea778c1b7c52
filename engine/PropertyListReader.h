// Reading the XML property-list format (dict, array, string, integer, real, true, false).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PlistValue.h"

namespace engine {

class EngineLog;

/// The outcome of parsing: a value, or the reason there is none.
struct PlistParse {
    std::optional<PlistValue> value;
    std::string error;  ///< one line, with the XML line number where known; empty on success
    /// With PlistRootEntries::SkipUnsound: one line per entry of the root dictionary left out or
    /// given again.
    std::vector<std::string> skipped;
};

/// How the entries of a root dictionary are taken.
enum class PlistRootEntries {
    Refuse,       ///< an entry that does not parse, or a key given twice, ends the parse
    SkipUnsound,  ///< such an entry, or one the entry check refuses, is left out; a key given again
                  ///< takes the last of its values that is not left out
};

/// Judges a value of the root dictionary under PlistRootEntries::SkipUnsound: why it is not
/// taken, or the empty text when it is.
using PlistEntryCheck = std::function<std::string(const PlistValue& value)>;

/// Parses the XML form. The root element is <plist> holding exactly one value. <date> and <data>
/// are refused, as are unknown elements, text outside a value, a dictionary key without a value or
/// given twice, numbers that do not fit, and containers nested deeper than kMaxPlistDepth (but see
/// PlistRootEntries). No network access, no external entities, no DTD loading. Never logs. Takes
/// time linear in the text, and a call of `check` (when given) per root entry that parses.
PlistParse parsePropertyList(std::string_view text, PlistRootEntries rootEntries = PlistRootEntries::Refuse,
                             const PlistEntryCheck& check = {});

/// Reads a property-list file; on any failure writes one line to `log` and answers none.
std::optional<PlistValue> readPropertyListFile(const std::string& path, EngineLog& log);
/// Parses property-list text; on failure writes one line to `log` and answers none.
std::optional<PlistValue> readPropertyListText(std::string_view text, EngineLog& log);

/// The deepest nesting of dictionaries and arrays accepted.
inline constexpr int kMaxPlistDepth = 64;
/// The largest file or text accepted, in bytes.
inline constexpr std::size_t kMaxPlistBytes = 64u << 20;

}  // namespace engine
