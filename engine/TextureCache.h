// The texture cache: image files loaded once and kept by name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Geometry.h"

namespace engine {

class Texture;

/// Owned by the engine. Names are looked up in the engine's asset folder (an absolute path is taken
/// as it is). Only PNG files are read, and only their header, for the size.
class TextureCache {
public:
    /// Receives one line per problem.
    using LogSink = std::function<void(const std::string&)>;

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Where problems with files are reported, one line each.
    void setLogSink(LogSink sink) { logSink_ = std::move(sink); }

    /// The texture of an image file, loaded on first use and kept (retained) by the cache. None,
    /// with one log line, when the file is missing or is not a PNG image.
    Texture* addImage(const std::string& name);
    /// Whether addImage would find a loadable image; never logs (for "a file if there is one").
    bool hasImage(const std::string& name) const;
    /// A texture loaded before; null otherwise.
    Texture* getTextureForKey(const std::string& name) const;
    /// Drops every texture the cache keeps; nodes showing one keep theirs alive.
    void removeAllTextures();

private:
    std::optional<Size> readImageSize(const std::string& path, std::string& why) const;

    LogSink logSink_;
    std::unordered_map<std::string, Texture*> textures_;  // retained, by the name asked for
};

}  // namespace engine
