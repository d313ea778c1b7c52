// The frame animation.
#include "engine/FrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/ImageNode.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {

// Turns a list of pictures into a timed action whose length is the delay times the picture count,
// so three pictures at 0.5 s last 1.5 s. The factories drop pictures they cannot find before that
// length is worked out, so a missing picture shortens the animation. Starting on a target resets
// the remembered index; updates then map progress to an index and touch the image node only when
// the index changes. The constructor retains the pictures and the destructor releases them.
FrameAnimation::FrameAnimation(std::vector<Picture> pictures, float delay)
    : TimedAction(static_cast<double>(delay) * static_cast<double>(pictures.size())),
      pictures_(std::move(pictures)),
      delay_(delay) {
    MQ_ASSERT(delay >= 0.0f, "a frame animation cannot wait a negative time per picture");
    for (const Picture& picture : pictures_) {
        if (picture.frame != nullptr) picture.frame->retain();
        if (picture.texture != nullptr) picture.texture->retain();
    }
}

FrameAnimation::~FrameAnimation() {
    for (const Picture& picture : pictures_) {
        if (picture.frame != nullptr) picture.frame->release();
        if (picture.texture != nullptr) picture.texture->release();
    }
}

FrameAnimation* FrameAnimation::fromFrames(const std::vector<std::string>& frameNames, float delay) {
    std::vector<Picture> pictures;
    for (const std::string& name : frameNames)
        if (SpriteFrame* frame = Engine::get().spriteFrameCache().getSpriteFrameByName(name))
            pictures.push_back({frame, nullptr});
    return autoreleased(new FrameAnimation(std::move(pictures), delay));
}

FrameAnimation* FrameAnimation::fromFiles(const std::vector<std::string>& files, float delay) {
    std::vector<Picture> pictures;
    for (const std::string& file : files)
        if (Texture* texture = Engine::get().textureCache().addImage(file)) pictures.push_back({nullptr, texture});
    return autoreleased(new FrameAnimation(std::move(pictures), delay));
}

void FrameAnimation::startWithTarget(Node* target) {
    MQ_ASSERT(dynamic_cast<ImageNode*>(target) != nullptr, "a frame animation runs on an image node");
    TimedAction::startWithTarget(target);
    // The size is one past the last valid index, so the comparison in updateExact() fails even for
    // picture 0.
    shown_ = pictures_.size();  // none yet: the first update shows its picture
}

void FrameAnimation::update(float t) { updateExact(t); }

void FrameAnimation::updateExact(double t) {
    // Without this, size() - 1 below would wrap round to a huge index.
    if (pictures_.empty()) return;
    // A picture's turn that is due on a frame boundary comes on that frame, despite rounding.
    const double position = std::floor(std::clamp(t, 0.0, 1.0) * static_cast<double>(pictures_.size()) + 1e-6);
    // With 4 pictures, t = 0.5 gives position 2, the third picture; t = 1 gives 4, which is held
    // at 3 so the last picture stays.
    const std::size_t index = std::min(static_cast<std::size_t>(position), pictures_.size() - 1);
    if (index == shown_) return;
    shown_ = index;
    auto* image = static_cast<ImageNode*>(getTarget());
    const Picture& picture = pictures_[index];
    if (picture.frame != nullptr)
        image->setSpriteFrame(picture.frame);
    else
        image->setTexture(picture.texture);
}

// The constructor retains the copied pictures again, so the clone and this action can be destroyed
// in either order.
TimedAction* FrameAnimation::clone() const { return autoreleased(new FrameAnimation(pictures_, delay_)); }

}  // namespace engine
