// The progress bar's clamping and the part of the image a bar shows.
#include "engine/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/ImageNode.h"

namespace engine {
namespace {
Vec2 clamped01(Vec2 v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }
}  // namespace

ProgressBar* ProgressBar::create(ImageNode* image) { return make<ProgressBar>(image); }

ProgressBar* ProgressBar::fromFrame(const std::string& frameName) {
    ImageNode* image = ImageNode::fromFrame(frameName);
    if (image == nullptr) {
        Engine::get().log().write("progress bar: no sprite frame \"" + frameName + "\"");
        return nullptr;
    }
    return create(image);
}

ProgressBar::ProgressBar() { setAnchorPoint({0.5f, 0.5f}); }

ProgressBar::~ProgressBar() {
    if (image_ != nullptr) image_->release();
}

bool ProgressBar::init(ImageNode* image) {
    if (image == nullptr) return false;
    image->retain();
    image_ = image;
    setContentSize(image->getContentSize());
    return true;
}

void ProgressBar::setMidpoint(Vec2 midpoint) { midpoint_ = clamped01(midpoint); }

void ProgressBar::setBarChangeRate(Vec2 rate) { changeRate_ = clamped01(rate); }

void ProgressBar::setPercentage(float percentage) {
    percentage_ = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 100.0f);
}

Rect ProgressBar::getFilledRect() const {
    const Size size = getContentSize();
    if (type_ == Type::Radial) return Rect(0, 0, size.width, size.height);
    const float progress = percentage_ / 100.0f;
    // Per axis: the shown fraction is the progress where the rate is 1 and the whole where it is 0,
    // placed so that it grows out of the midpoint.
    const float fx = 1.0f - changeRate_.x + changeRate_.x * progress;
    const float fy = 1.0f - changeRate_.y + changeRate_.y * progress;
    const float minX = midpoint_.x * (1.0f - fx);
    const float minY = midpoint_.y * (1.0f - fy);
    return Rect(minX * size.width, minY * size.height, fx * size.width, fy * size.height);
}

}  // namespace engine
