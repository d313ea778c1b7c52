// The font cache: which TTF font files can be loaded, each looked up once.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

/// Owned by the engine. A TTF file counts as loadable when it exists in the asset folder (an
/// absolute path is taken as it is); glyphs are never read, since labels measure text with one
/// approximate metric whatever the font.
class FontCache {
public:
    /// Receives one line per problem.
    using LogSink = std::function<void(const std::string&)>;

    /// Where a font that cannot be loaded is reported, once per file name.
    void setLogSink(LogSink sink) { logSink_ = std::move(sink); }
    /// Whether the TTF file can be loaded; the first failed look-up of a name logs one line.
    bool loadTTF(const std::string& fontFile);

private:
    LogSink logSink_;
    std::unordered_map<std::string, bool> known_;
};

}  // namespace engine
