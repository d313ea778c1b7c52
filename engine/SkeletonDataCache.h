// The skeleton data cache: each skeleton data file is read once per engine and shared.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/SkeletonData.h"

namespace engine {

/// Skeleton data by file name, owned by the engine. The cache marks in the engine's settings store
/// each file it keeps, under these keys; the memory is empty in every new process, so start-up
/// clears the flag of every file recorded under a name key.
class SkeletonDataCache {
public:
    /// Integer: the highest name key in use.
    static constexpr const char* kTopIndexKey = "SkeletonCacheTopIndex";
    /// Name keys: the decimal texts of kFirstNameKey, kFirstNameKey + 1, ...; each holds the file
    /// name kept under it.
    static constexpr int kFirstNameKey = 1000;
    /// Bool: this prefix followed by a file name; true while the file is kept.
    static constexpr const char* kFileFlagPrefix = "SkeletonCacheKept_";
    /// Integer: the number of the next file to record, from 1 (its name key is kFirstNameKey - 1 +
    /// the number).
    static constexpr const char* kRunningIndexKey = "SkeletonCacheRunningIndex";
    /// Bool: true once a file has been recorded since start-up set it false.
    static constexpr const char* kFirstOpenKey = "SkeletonCacheFirstOpen";

    /// The data of the file in the asset folder, read on first use and recorded in the settings
    /// store (flushed) unless its flag is set already; null, with one engine log line, when it
    /// cannot be read or does not follow the format (tried again on the next call).
    std::shared_ptr<const SkeletonData> load(const std::string& file);
    /// Whether the file's data is kept.
    bool contains(const std::string& file) const { return data_.contains(file); }
    void clear() { data_.clear(); }

private:
    void record(const std::string& file);

    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> data_;
};

}  // namespace engine
