// The sprite frame cache: every frame of the loaded atlases, by name.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class SpriteFrame;

/// Owned by the engine. Atlases are property lists of this shape:
///
///     <dict>
///       <key>frames</key>
///       <dict>
///         <key>Name.png</key>
///         <dict> x, y (integers or reals, 0 when absent), width, height (positive) </dict>
///         ...
///       </dict>
///       <key>metadata</key>
///       <dict> <key>textureFileName</key> <string>Atlas.png</string> </dict>   (optional)
///     </dict>
///
/// A frame name added again replaces the earlier frame (later atlases win).
class SpriteFrameCache {
public:
    /// Receives one line per problem.
    using LogSink = std::function<void(const std::string&)>;

    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    /// Where problems with atlas files are reported, one line each.
    void setLogSink(LogSink sink) { logSink_ = std::move(sink); }

    /// Adds every frame of the atlas property list `name` (looked up in the asset folder). False,
    /// with one log line and nothing added, when the file cannot be read or is not an atlas.
    bool addSpriteFramesWithFile(const std::string& name);
    /// Adds (retains) one frame under `name`.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame of that name; null when there is none. Never logs: callers ask to find out.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    std::size_t getFrameCount() const { return frames_.size(); }
    /// Drops every frame; image nodes showing one keep theirs alive.
    void removeSpriteFrames();

private:
    void log(const std::string& line) const;

    LogSink logSink_;
    std::unordered_map<std::string, SpriteFrame*> frames_;  // retained
};

}  // namespace engine
