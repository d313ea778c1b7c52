// Easing curves: maps of progress t in [0, 1] onto eased progress, each exactly 0 at 0 and exactly
// 1 at 1. Some overshoot, so the eased value may leave [0, 1] on the way.
#pragma once

namespace engine {

/// The easing curves the game uses.
enum class Easing { BounceIn, BounceOut, BounceInOut, BackIn, BackOut, BackInOut, Out };

/// Eased progress of t. `rate` applies only to Easing::Out (t raised to 1 / rate; rate > 0).
double ease(Easing easing, double t, double rate = 1.0);

}  // namespace engine
