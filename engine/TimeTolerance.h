// The one slack with which every clock of the engine compares elapsed virtual time with a due time.
#pragma once

namespace engine {

/// Elapsed time within this many seconds of a due time counts as having reached it, so that what is
/// due on a whole number of frame steps happens on that frame despite the rounding of the steps.
inline constexpr double kTimeTolerance = 1e-6;

/// Whether `elapsed` seconds have reached `due` seconds, within kTimeTolerance.
constexpr bool hasReached(double elapsed, double due) { return elapsed >= due - kTimeTolerance; }

}  // namespace engine
