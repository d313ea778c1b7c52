// A texture.
#include "engine/Texture.h"

namespace engine {

// Makes textures that hold just a name and a pixel size, stored by init unchecked.
Texture* Texture::create(const std::string& name, Size pixels) { return make<Texture>(name, pixels); }

bool Texture::init(const std::string& name, Size pixels) {
    name_ = name;
    pixels_ = pixels;
    return true;
}

}  // namespace engine
