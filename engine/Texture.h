// A texture: an image file known by its name and its size in pixels. Nothing is decoded or drawn.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

/// An image loaded through the texture cache.
class Texture : public Ref {
public:
    /// A texture of `pixels` named `name`, owned by the release pool; the texture cache makes them.
    static Texture* create(const std::string& name, Size pixels);

    /// The set-up; always succeeds.
    bool init(const std::string& name, Size pixels);

    /// The name it was asked for by (the file name relative to the asset folder, or a path).
    const std::string& getName() const { return name_; }
    /// Width and height in pixels; the content size of an image node showing all of it.
    Size getContentSize() const { return pixels_; }

private:
    std::string name_;
    Size pixels_;
};

}  // namespace engine
