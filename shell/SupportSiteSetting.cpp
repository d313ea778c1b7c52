// Reading and checking the support site's setting.
#include "shell/SupportSiteSetting.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "shell/SettingSource.h"

namespace {

// Turns a setting's text into a site address or into nothing. The reader without arguments
// supplies the process's environment, asset path and log to the other reader, which fetches the
// text, hands it to parseSupportSite and logs a refusal. The parser repairs nothing beyond one
// line end, so an accepted site comes back just as it was written.
constexpr std::string_view kScheme = "https://";
constexpr std::size_t kMaxLabel = 63;
constexpr std::size_t kMaxHost = 253;
// A site is a few dozen bytes; anything much larger is not one.
constexpr std::size_t kMaxSiteFileBytes = 1024;

bool isLabelCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool isLabel(std::string_view label) {
    if (label.empty() || label.size() > kMaxLabel || label.front() == '-' || label.back() == '-') return false;
    for (const char c : label)
        if (!isLabelCharacter(c)) return false;
    return true;
}

bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > kMaxHost) return false;
    // Uses the host up label by label: "a.b" checks "a", then "b". A leading, doubled or trailing
    // dot leaves an empty label, which isLabel refuses.
    while (true) {
        const std::size_t dot = host.find('.');
        // With no dot left, find gives npos and substr takes the whole rest, so the last label is
        // checked before the loop returns.
        if (!isLabel(host.substr(0, dot))) return false;
        if (dot == std::string_view::npos) return true;
        host.remove_prefix(dot + 1);
    }
}

}  // namespace

std::optional<std::string> parseSupportSite(std::string_view text) {
    // "\r\n" is tested first, because such a text also ends with "\n" and would otherwise keep its
    // "\r". A second line end stays and fails the host check.
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (!text.starts_with(kScheme) || !isHostName(text.substr(kScheme.size()))) return std::nullopt;
    return std::string(text);
}

std::optional<std::string> readSupportSiteSetting(const engine::EnvironmentLookup& lookup, const std::string& filePath,
                                                  engine::EngineLog& log) {
    constexpr SettingWords kWords{"support site", "the support pages open nothing", "the support pages open nothing"};
    const std::optional<SettingText> setting =
        readSettingText(lookup, kSupportSiteVariable, filePath, kMaxSiteFileBytes, kWords, log);
    if (!setting) return std::nullopt;
    std::optional<std::string> site = parseSupportSite(setting->text);
    if (!site)
        log.writef("support site: %s is not \"https://\" and a host name; the support pages open nothing",
                   setting->source.c_str());
    return site;
}

std::optional<std::string> readSupportSiteSetting() {
    engine::Engine& engine = engine::Engine::get();
    const auto lookup = [](const char* name) -> const char* { return std::getenv(name); };
    return readSupportSiteSetting(lookup, engine.assetPath(kSupportSiteFile), engine.log());
}
