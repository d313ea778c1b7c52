// The skeleton data cache.
#include "engine/SkeletonDataCache.h"

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/PropertyListReader.h"

namespace engine {

std::shared_ptr<const SkeletonData> SkeletonDataCache::load(const std::string& file) {
    if (auto it = data_.find(file); it != data_.end()) return it->second;
    Engine& engine = Engine::get();
    const std::optional<PlistValue> root = readPropertyListFile(engine.assetPath(file), engine.log());
    if (!root) return nullptr;  // the reader wrote the log line
    std::string error;
    std::optional<SkeletonData> data = SkeletonData::fromPropertyList(*root, error);
    if (!data) {
        engine.log().write("skeleton data " + file + ": " + error);
        return nullptr;
    }
    auto kept = std::make_shared<const SkeletonData>(std::move(*data));
    data_.emplace(file, kept);
    return kept;
}

}  // namespace engine
