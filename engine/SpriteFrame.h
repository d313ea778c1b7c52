// A sprite frame: a named rectangle of an atlas texture, the picture an image node shows.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

/// One picture of an atlas. Its size is the content size of an image node that shows it.
class SpriteFrame : public Ref {
public:
    /// A frame named `name` covering `rect` (pixels) of the texture file `textureFileName`, owned by
    /// the release pool. False (none) for a rectangle without area.
    static SpriteFrame* create(const std::string& name, const std::string& textureFileName, Rect rect);

    /// The set-up; false for a rectangle without area.
    bool init(const std::string& name, const std::string& textureFileName, Rect rect);

    /// The frame name, e.g. "Box.png".
    const std::string& getName() const { return name_; }
    /// The atlas texture's file name; empty when the atlas names none.
    const std::string& getTextureFileName() const { return textureFileName_; }
    /// The rectangle in the texture, in pixels.
    Rect getRect() const { return rect_; }
    Size getOriginalSize() const { return rect_.size; }

private:
    std::string name_;
    std::string textureFileName_;
    Rect rect_;
};

}  // namespace engine
