// A sprite frame.
#include "engine/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& name, const std::string& textureFileName, Rect rect) {
    return make<SpriteFrame>(name, textureFileName, rect);
}

bool SpriteFrame::init(const std::string& name, const std::string& textureFileName, Rect rect) {
    // Tested before any member is written, so a refused rectangle leaves the frame unchanged. An
    // empty texture name is accepted.
    if (rect.isEmpty()) return false;
    name_ = name;
    textureFileName_ = textureFileName;
    rect_ = rect;
    return true;
}

}  // namespace engine
