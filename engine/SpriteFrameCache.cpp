// The sprite frame cache and the reading of atlas property lists.
#include "engine/SpriteFrameCache.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/PropertyListReader.h"
#include "engine/SpriteFrame.h"

namespace engine {
namespace {

struct FrameEntry {
    std::string name;
    Rect rect;
};

// A frame's numbers; a missing x or y is 0. A missing size, or one that is not positive as a float
// (a frame has to have an area), refuses the frame.
std::optional<Rect> frameRect(const PlistValue& entry) {
    auto number = [&](const char* key, std::optional<float> absent) -> std::optional<float> {
        const PlistValue* value = entry.find(key);
        return value == nullptr ? absent : value->asFloat();
    };
    const auto x = number("x", 0.0f), y = number("y", 0.0f);
    const auto width = number("width", std::nullopt), height = number("height", std::nullopt);
    if (!x || !y || !width || !height) return std::nullopt;
    const Rect rect(*x, *y, *width, *height);
    if (rect.isEmpty()) return std::nullopt;
    return rect;
}

}  // namespace

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& name) {
    // The reader reports into a log of its own; its one line is passed on.
    EngineLog readerLog;
    const auto atlas = readPropertyListFile(Engine::get().assetPath(name), readerLog);
    for (const std::string& line : readerLog.getEntries()) log(line);
    if (!atlas) return false;
    const PlistValue* frames = atlas->find("frames");
    if (frames == nullptr || frames->asDict() == nullptr) {
        log("sprite frame cache: \"" + name + "\" is not an atlas (no frames dictionary)");
        return false;
    }
    std::string textureFileName;
    const PlistValue* metadata = atlas->find("metadata");
    if (const PlistValue* texture = metadata ? metadata->find("textureFileName") : nullptr) {
        if (texture->asString() == nullptr) {
            log("sprite frame cache: \"" + name + "\" names its texture with something else than a text");
            return false;
        }
        textureFileName = *texture->asString();
    }
    // Read every frame before adding any, so that a bad atlas adds nothing.
    std::vector<FrameEntry> entries;
    for (const PlistEntry& entry : *frames->asDict()) {
        const auto rect = frameRect(entry.value);
        if (!rect) {
            log("sprite frame cache: \"" + name + "\" has a frame \"" + entry.key +
                       "\" without a usable x, y, width and height");
            return false;
        }
        entries.push_back({entry.key, *rect});
    }
    for (const FrameEntry& entry : entries)
        addSpriteFrame(SpriteFrame::create(entry.name, textureFileName, entry.rect), entry.name);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    frame->retain();
    auto [it, added] = frames_.try_emplace(name, frame);
    if (!added) std::exchange(it->second, frame)->release();
}

void SpriteFrameCache::log(const std::string& line) const {
    if (logSink_) logSink_(line);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrames() {
    auto frames = std::exchange(frames_, {});
    for (auto& [name, frame] : frames) frame->release();
}

}  // namespace engine
