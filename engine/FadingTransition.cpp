// The fading transition, stepped by its own per-frame update.
#include "engine/FadingTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/ColourLayer.h"
#include "engine/TimeTolerance.h"

namespace engine {
namespace {
// Clamping comes before the cast, so a frame that overshoots the end gives 0 rather than a wrapped
// byte; a fraction of 0.5 gives 128.
std::uint8_t opacityAt(double fraction) {
    return static_cast<std::uint8_t>(std::lround(255.0 * std::clamp(fraction, 0.0, 1.0)));
}
}  // namespace

FadingTransition* FadingTransition::create(float duration, Scene* incoming, Colour3B colour) {
    return make<FadingTransition>(duration, incoming, colour);
}

bool FadingTransition::init(float duration, Scene* incoming, Colour3B colour) {
    if (!SceneTransition::init(duration, incoming)) return false;
    colour_ = colour;
    return true;
}

void FadingTransition::onEnter() {
    SceneTransition::onEnter();
    getIncomingScene()->setVisible(false);
    fade_ = ColourLayer::create({colour_.r, colour_.g, colour_.b, 0});
    addChild(fade_, 0);
    elapsed_ = 0.0;
    swapped_ = false;
    scheduleUpdate();
}

void FadingTransition::update(float dt) {
    elapsed_ += dt;
    const double half = getDuration() / 2.0;
    // The flag makes the swap happen once; a step longer than the whole duration swaps and
    // finishes in the same update.
    if (!swapped_ && hasReached(elapsed_, half)) {
        swapped_ = true;
        swap();
    }
    // A zero duration would divide by zero, so it counts as the midpoint.
    const double fraction = half <= 0.0 ? 1.0 : elapsed_ / half;
    // With a duration of 1 second, opacity is 128 at 0.25, 255 at 0.5 and 128 again at 0.75.
    fade_->setOpacity(opacityAt(swapped_ ? 2.0 - fraction : fraction));
    if (hasReached(elapsed_, getDuration())) {
        unscheduleUpdate();
        finish();
    }
}

void FadingTransition::onExit() {
    unscheduleUpdate();
    // Clearing the pointer lets a repeated exit skip the removal.
    if (fade_ != nullptr) {
        removeChild(fade_, Cleanup::No);
        fade_ = nullptr;
    }
    SceneTransition::onExit();
}

}  // namespace engine
