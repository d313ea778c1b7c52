// The skeleton data cache.
#include "engine/SkeletonDataCache.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/PropertyListReader.h"
#include "engine/SettingsStore.h"

namespace engine {

// The cache key is the file name exactly as passed, before assetPath resolves it. Failures return
// before anything is stored, so only good data is shared.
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
    record(file);
    return kept;
}

// A flag that is already set ends the work, so reading a file again after clear() uses up no
// second name key.
void SkeletonDataCache::record(const std::string& file) {
    SettingsStore& store = Engine::get().settings();
    const std::string flag = std::string(kFileFlagPrefix) + file;
    if (store.getBool(flag)) return;
    const std::int64_t number = std::max<std::int32_t>(1, store.getInt(kRunningIndexKey, 1));
    // The sum is made in 64 bits because a large stored number would overflow an int. Number 1
    // gives key 1000, number 2 gives 1001.
    const std::int64_t nameKey = kFirstNameKey - 1 + number;
    // The name key is never smaller than the number, so this limit also keeps `number + 1` below
    // within 32 bits. The data stays cached even when it goes unrecorded.
    if (nameKey >= std::numeric_limits<std::int32_t>::max()) return;  // no name key left to record under
    store.setString(std::to_string(nameKey), file);
    store.setBool(flag, true);
    store.setInt(kRunningIndexKey, static_cast<std::int32_t>(number + 1));
    if (nameKey > store.getInt(kTopIndexKey)) store.setInt(kTopIndexKey, static_cast<std::int32_t>(nameKey));
    store.setBool(kFirstOpenKey, true);
    store.flush();
}

}  // namespace engine
