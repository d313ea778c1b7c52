// The easing curves.
#include "engine/Easing.h"

#include "engine/Assert.h"

#include <cmath>

namespace engine {
namespace {

// Bends progress by a chosen curve: ease() passes 0 and 1 through untouched and leaves the rest to
// curve(). In-out curves run the in form in the first half and the out form in the second, each at
// double speed and half height.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Four arcs of one parabola that meet at 1. At t = 0.5 the second applies and gives 0.765625.
double bounceOut(double t) {
    if (t < 1.0 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// Dips below 0 before rising: with kBack, 0.5 gives about -0.088.
double backIn(double t, double s) { return t * t * ((s + 1.0) * t - s); }

double backOut(double t, double s) {
    t -= 1.0;
    return t * t * ((s + 1.0) * t + s) + 1.0;
}

double curve(Easing easing, double t, double rate) {
    switch (easing) {
    case Easing::BounceIn:
        return 1.0 - bounceOut(1.0 - t);
    case Easing::BounceOut:
        return bounceOut(t);
    case Easing::BounceInOut:
        return t < 0.5 ? 0.5 * (1.0 - bounceOut(1.0 - 2.0 * t)) : 0.5 * bounceOut(2.0 * t - 1.0) + 0.5;
    case Easing::BackIn:
        return backIn(t, kBack);
    case Easing::BackOut:
        return backOut(t, kBack);
    case Easing::BackInOut:
        return t < 0.5 ? 0.5 * backIn(2.0 * t, kBackInOut) : 0.5 * backOut(2.0 * t - 1.0, kBackInOut) + 0.5;
    // A negative base with a fractional exponent would give NaN. At rate 2, 0.25 becomes 0.5 and
    // -0.25 becomes -0.5.
    case Easing::Out:
        // Mirrored below 0, where an outer overshooting curve may lead.
        return t < 0.0 ? -std::pow(-t, 1.0 / rate) : std::pow(t, 1.0 / rate);
    }
    return t;
}

}  // namespace

double ease(Easing easing, double t, double rate) {
    MQ_ASSERT(rate > 0.0, "an ease-out rate must be positive");
    // The formulas only come close at the ends; callers rely on landing exactly.
    if (t == 0.0 || t == 1.0) {
        return t;
    }
    return curve(easing, t, rate);
}

}  // namespace engine
