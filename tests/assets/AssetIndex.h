// The asset index (assets/index.txt) as the asset tests read it: names and sizes only.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace assettest {

/// A picture the index names: an atlas frame or an image file, with its size in pixels.
struct IndexedPicture {
    std::string name;
    int width = 0;
    int height = 0;
};

/// One atlas: NAME.plist with its texture, and the frames it must hold.
struct IndexedAtlas {
    std::string name;
    std::vector<IndexedPicture> frames;
};

/// Everything the index lists, in file order.
struct AssetIndex {
    std::vector<IndexedAtlas> atlases;
    std::vector<IndexedPicture> files;
    std::vector<std::string> particles;
    std::vector<std::pair<std::string, double>> sounds;  ///< effects, then music, with lengths
    std::vector<std::string> fonts;
};

/// Reads the index at `path`; on a malformed line answers none and says why in `error`.
std::optional<AssetIndex> readAssetIndex(const std::string& path, std::string& error);

/// The generated files that are not in the index: the dictionary and the sound manifest.
inline constexpr const char* kDictionaryFile = "Multilanguage.plist";
inline constexpr const char* kSoundManifestFile = "SoundLengths.plist";

/// Width and height from a PNG file's header; none when the file is missing or not a PNG.
std::optional<std::pair<int, int>> readPngSize(const std::string& path);

}  // namespace assettest
