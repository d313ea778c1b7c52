// The skeleton data cache: each skeleton data file is read once per engine and shared.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/SkeletonData.h"

namespace engine {

/// Skeleton data by file name, owned by the engine.
class SkeletonDataCache {
public:
    /// The data of the file in the asset folder, read on first use; null, with one engine log line,
    /// when it cannot be read or does not follow the format (tried again on the next call).
    std::shared_ptr<const SkeletonData> load(const std::string& file);
    /// Whether the file's data is kept.
    bool contains(const std::string& file) const { return data_.contains(file); }
    void clear() { data_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> data_;
};

}  // namespace engine
