// The texture cache. The size comes from the PNG header (signature, then the IHDR chunk).
#include "engine/TextureCache.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Texture.h"

namespace engine {
namespace {

// Loads each image once per name, reading just enough of the PNG header to learn its size.
// addImage and hasImage look in the map first and open the file through readImageSize only on a
// miss. A new texture is kept with one retain, which removeAllTextures, also run by the
// destructor, gives back. Failures are not stored, so a later call tries the file again.
constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature (8), chunk length (4), chunk type (4), width (4), height (4).
constexpr std::size_t kHeaderBytes = 24;
// The format's own limit for a dimension.
constexpr std::uint32_t kMaxDimension = 0x7FFFFFFFu;

// Most significant byte first: 00 00 01 00 gives 256. Widening before the shift keeps a high first
// byte out of the sign bit of an int.
std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
           std::uint32_t(bytes[3]);
}

}  // namespace

TextureCache::~TextureCache() { removeAllTextures(); }

std::optional<Size> TextureCache::readImageSize(const std::string& path, std::string& why) const {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = "no such file";
        return std::nullopt;
    }
    std::array<unsigned char, kHeaderBytes> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    // The count is tested first, so a file shorter than 24 bytes is refused whatever it holds.
    if (file.gcount() != static_cast<std::streamsize>(header.size()) ||
        !std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin()) ||
        std::string_view(reinterpret_cast<const char*>(&header[12]), 4) != "IHDR") {
        why = "not a PNG image";
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian32(&header[16]);
    const std::uint32_t height = bigEndian32(&header[20]);
    if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) {
        why = "a PNG image of no or impossible size";
        return std::nullopt;
    }
    return Size(static_cast<float>(width), static_cast<float>(height));
}

Texture* TextureCache::addImage(const std::string& name) {
    if (Texture* known = getTextureForKey(name)) return known;
    const std::string path = Engine::get().assetPath(name);
    std::string why;
    // An empty name skips the file and leaves why empty, which the log line turns into "no name".
    const auto size = name.empty() ? std::nullopt : readImageSize(path, why);
    if (!size) {
        if (logSink_) logSink_("texture cache: cannot load \"" + name + "\" (" + (why.empty() ? "no name" : why) + ")");
        return nullptr;
    }
    Texture* texture = Texture::create(name, *size);
    // The cache's own reference; the one from create belongs to the release pool.
    texture->retain();
    textures_.emplace(name, texture);
    return texture;
}

bool TextureCache::hasImage(const std::string& name) const {
    if (getTextureForKey(name) != nullptr) return true;
    std::string why;
    return !name.empty() && readImageSize(Engine::get().assetPath(name), why).has_value();
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    // Emptying the map before the releases means that code run by a texture's destruction cannot
    // find a released entry here.
    auto textures = std::exchange(textures_, {});
    for (auto& [name, texture] : textures) texture->release();
}

}  // namespace engine
