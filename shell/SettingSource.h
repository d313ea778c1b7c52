// The source that settings kept out of the source code share: an environment variable, else a small
// file in the asset folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/SettingsStore.h"

namespace engine {
class EngineLog;
}

/// A setting's text and where it came from (the variable's name or the file's path), for log lines.
struct SettingText {
    std::string source;
    std::string text;
};

/// What a read says in its log lines.
struct SettingWords {
    const char* subject;    ///< what the setting is, the start of each line
    const char* whenUnset;  ///< what follows when neither source is set
    const char* whenBad;    ///< what follows when the file cannot be read, or the caller rejects the text
};

/// The text of the variable (through `lookup`), else of the file at `filePath` when it holds at most
/// `maxBytes`. None with one line to `log` when neither is set or the file cannot be read.
std::optional<SettingText> readSettingText(const engine::EnvironmentLookup& lookup, const char* variable,
                                           const std::string& filePath, std::size_t maxBytes, const SettingWords& words,
                                           engine::EngineLog& log);
