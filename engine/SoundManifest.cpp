// The sound manifest and its property-list form.
#include "engine/SoundManifest.h"

#include <cmath>

#include "engine/Assert.h"
#include "engine/PlistValue.h"

namespace engine {

void SoundManifest::set(const std::string& file, double seconds) {
    MQ_ASSERT(std::isfinite(seconds) && seconds > 0, "a sound's length must be positive");
    lengths_[file] = seconds;
}

// An unlisted file gives no value rather than 0, so callers can tell "unknown" from a length.
std::optional<double> SoundManifest::lengthOf(const std::string& file) const {
    auto it = lengths_.find(file);
    if (it == lengths_.end()) return std::nullopt;
    return it->second;
}

std::optional<SoundManifest> SoundManifest::fromPropertyList(const PlistValue& root, std::string& error) {
    const PlistDict* sounds = root.asDict();
    if (sounds == nullptr) {
        error = "the root is not a dictionary";
        return std::nullopt;
    }
    // Filled locally and returned only when every entry is good, so one bad length rejects the
    // whole list. An empty dictionary gives an empty manifest.
    SoundManifest manifest;
    for (const PlistEntry& entry : *sounds) {
        const std::optional<double> seconds = entry.value.asNumber();
        // These are the conditions set() asserts, tested first so that bad file content becomes an
        // error message and not a failed assertion. The finite test is needed for NaN, which `<=
        // 0` would let through.
        if (!seconds || !std::isfinite(*seconds) || *seconds <= 0) {
            error = "\"" + entry.key + "\" has no positive length in seconds";
            return std::nullopt;
        }
        manifest.set(entry.key, *seconds);
    }
    return manifest;
}

}  // namespace engine
