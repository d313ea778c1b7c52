// The timed action's clock: elapsed time is kept in double precision and compared against the
// duration with a small tolerance.
#include "engine/TimedAction.h"

#include "engine/Assert.h"
#include "engine/TimeTolerance.h"


namespace engine {

TimedAction::TimedAction(double duration) { setDuration(duration); }

void TimedAction::setDuration(double duration) {
    MQ_ASSERT(duration >= 0.0, "a timed action cannot last a negative time");
    duration_ = duration;
}

void TimedAction::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0.0;
}

void TimedAction::step(float dt) {
    // The first step already counts its frame's time: an action made between two frames shows
    // its first change in the next one.
    elapsed_ += dt;
    double t = 1.0;
    if (duration_ > 0.0 && !hasReached(elapsed_, duration_)) {
        t = elapsed_ > 0.0 ? elapsed_ / duration_ : 0.0;
    }
    updateExact(t);
}

void TimedAction::update(float) {}

void TimedAction::updateExact(double t) { update(static_cast<float>(t)); }

void TimedAction::stop() {}

bool TimedAction::isDone() const { return hasReached(elapsed_, duration_); }

TimedAction* TimedAction::clone() const { return nullptr; }

TimedAction* TimedAction::reverse() const { return nullptr; }

}  // namespace engine
