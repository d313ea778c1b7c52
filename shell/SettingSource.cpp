// Reading a setting from the environment or from its file.
#include "shell/SettingSource.h"

#include <utility>

#include "engine/EngineLog.h"
#include "engine/Files.h"

// Looks for a setting in the environment first and in a file second, and returns the text together
// with the place it came from. Failures end in one log line, worded by the caller, and no value.
std::optional<SettingText> readSettingText(const engine::EnvironmentLookup& lookup, const char* variable,
                                           const std::string& filePath, std::size_t maxBytes, const SettingWords& words,
                                           engine::EngineLog& log) {
    // A variable that is set but empty still counts as set, and the file is then not read.
    if (const char* value = lookup(variable); value != nullptr) return SettingText{variable, value};
    engine::FileRead file = engine::readWholeFile(filePath, maxBytes);
    if (file.status == engine::FileRead::Status::Missing) {
        log.writef("%s: neither %s nor %s is set; %s", words.subject, variable, filePath.c_str(), words.whenUnset);
        return std::nullopt;
    }
    // Covers the remaining failures, such as a file that exists but cannot be read; these use
    // whenBad instead of whenUnset.
    if (file.status != engine::FileRead::Status::Read) {
        log.writef("%s: %s: %s; %s", words.subject, filePath.c_str(), file.error.c_str(), words.whenBad);
        return std::nullopt;
    }
    return SettingText{filePath, std::move(file.contents)};
}
