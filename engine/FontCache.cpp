// The font cache.
#include "engine/FontCache.h"

#include <filesystem>
#include <system_error>

#include "engine/Engine.h"

namespace engine {

bool FontCache::loadTTF(const std::string& fontFile) {
    if (const auto it = known_.find(fontFile); it != known_.end()) return it->second;
    std::error_code error;
    const bool found = !fontFile.empty() && std::filesystem::is_regular_file(Engine::get().assetPath(fontFile), error);
    known_.emplace(fontFile, found);
    if (!found && logSink_)
        logSink_("label: cannot load the font \"" + fontFile + "\"; its labels use the system font's measures");
    return found;
}

}  // namespace engine
