// Where the settings popup's support pages live: a setting, never the source. The setting is the
// site alone, "https://" and a host name; the pages' paths are the game's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/SettingsStore.h"

namespace engine {
class EngineLog;
}

/// The environment variable that holds the site; it wins over the file.
inline constexpr const char* kSupportSiteVariable = "MARBELQUIST_SUPPORT_SITE";
/// The file in the asset folder that holds the site when the variable is unset.
inline constexpr const char* kSupportSiteFile = "SupportSite.txt";

/// `text` when it is exactly "https://" and a host name (dot-separated labels of letters, digits and
/// inner hyphens, 63 characters at most each, 253 in all): no port, user, path, query or blank.
/// A file's one trailing line end is not part of the site. None otherwise.
std::optional<std::string> parseSupportSite(std::string_view text);

/// The site from the variable (through `lookup`), else from the file at `filePath`. None with one
/// line to `log` when neither is set or the setting is not a site.
std::optional<std::string> readSupportSiteSetting(const engine::EnvironmentLookup& lookup, const std::string& filePath,
                                                  engine::EngineLog& log);
/// The same from the process's environment and the engine's asset folder, logging to the engine's log.
std::optional<std::string> readSupportSiteSetting();
