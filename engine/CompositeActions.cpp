// The containers. Time inside them is kept in seconds (double) from the container's start, so
// boundaries between children land on the same frames as a lone action of that length would.
#include "engine/CompositeActions.h"

#include "engine/Assert.h"
#include "engine/TimeTolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

double longest(const std::vector<TimedAction*>& actions) {
    double d = 0.0;
    for (const TimedAction* a : actions) {
        d = std::max(d, a->getDuration());
    }
    return d;
}

double durationOf(const TimedAction* action) {
    MQ_ASSERT(action, "null action");
    return action->getDuration();
}

TimedAction* copyOf(const TimedAction* action) {
    TimedAction* copy = action->clone();
    MQ_ASSERT(copy, "this child cannot be copied");
    return copy;
}

}  // namespace

// --- Delay

Delay* Delay::create(float duration) { return autoreleased(new Delay(duration)); }

TimedAction* Delay::clone() const { return autoreleased(new Delay(getDuration())); }

// --- CompositeAction

CompositeAction::CompositeAction(std::vector<TimedAction*> children, double duration)
    : TimedAction(duration), children_(std::move(children)) {
    for (TimedAction* child : children_) {
        MQ_ASSERT(child, "a container needs real children");
        // A never-ending child would stall everything after it.
        MQ_ASSERT(std::isfinite(child->getDuration()), "repeat-forever cannot be contained");
        child->retain();
    }
}

CompositeAction::~CompositeAction() {
    for (TimedAction* child : children_) {
        child->release();
    }
}

void CompositeAction::update(float t) { updateExact(t); }

std::vector<TimedAction*> CompositeAction::cloneChildren() const {
    std::vector<TimedAction*> copies;
    copies.reserve(children_.size());
    for (const TimedAction* child : children_) {
        copies.push_back(copyOf(child));
    }
    return copies;
}

// --- Sequence

Sequence* Sequence::create(std::vector<TimedAction*> actions) {
    return autoreleased(new Sequence(std::move(actions)));
}

Sequence::Sequence(std::vector<TimedAction*> actions)
    : CompositeAction(std::move(actions), 0.0), states_(children_.size(), State::Idle) {
    double end = 0.0;
    ends_.reserve(children_.size());
    for (const TimedAction* child : children_) {
        end += child->getDuration();
        ends_.push_back(end);
    }
    setDuration(end);
}

void Sequence::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    std::fill(states_.begin(), states_.end(), State::Idle);
    current_ = 0;
}

double Sequence::localTime(size_t index, double elapsed) const {
    const double length = children_[index]->getDuration();
    if (length <= 0.0 || std::abs(elapsed - ends_[index]) <= kTimeTolerance) {
        return 1.0;
    }
    const double begin = ends_[index] - length;
    // A child reached on a frame starts there exactly, showing what the one before it left.
    if (std::abs(elapsed - begin) <= kTimeTolerance) {
        return 0.0;
    }
    const double local = (elapsed - begin) / length;
    // Only the first child sees time before its start (an easing that dips below 0).
    return index > 0 ? std::max(local, 0.0) : local;
}

void Sequence::finish(size_t index) {
    TimedAction* child = children_[index];
    switch (states_[index]) {
    case State::Idle:
        child->startWithTarget(getTarget());
        [[fallthrough]];
    case State::Open:
        child->updateExact(1.0);
        [[fallthrough]];
    case State::Finished:
        states_[index] = State::Stopped;
        child->stop();
        break;
    case State::Stopped:
        break;
    }
}

void Sequence::rewind(size_t index) {
    TimedAction* child = children_[index];
    // An instant child cannot be undone; it keeps its state so that it acts only once.
    if (child->getDuration() <= 0.0 || states_[index] == State::Idle) {
        return;
    }
    const bool wasOpen = states_[index] == State::Open;
    states_[index] = State::Idle;
    child->updateExact(0.0);
    if (wasOpen) {
        child->stop();
    }
}

void Sequence::open(size_t index, double local) {
    TimedAction* child = children_[index];
    if (states_[index] == State::Idle) {
        states_[index] = State::Open;
        child->startWithTarget(getTarget());
    }
    if (child->getDuration() <= 0.0) {
        if (states_[index] == State::Open) {
            states_[index] = State::Finished;
            child->updateExact(1.0);
        }
        return;
    }
    // A child passed and then come back to (time going backwards) resumes where it ended.
    states_[index] = State::Open;
    child->updateExact(local);
}

void Sequence::updateExact(double t) {
    if (children_.empty()) {
        return;
    }
    const double elapsed = t * getDuration();
    size_t index = 0;
    while (index + 1 < children_.size() && hasReached(elapsed, ends_[index])) {
        ++index;
    }
    if (index >= current_) {
        for (size_t i = current_; i < index; ++i) {
            finish(i);
        }
    } else {
        for (size_t i = current_; i > index; --i) {
            rewind(i);
        }
    }
    current_ = index;
    open(index, localTime(index, elapsed));
}

void Sequence::stop() {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (states_[i] == State::Open || states_[i] == State::Finished) {
            states_[i] = State::Stopped;
            children_[i]->stop();
        }
    }
}

TimedAction* Sequence::clone() const { return create(cloneChildren()); }

// --- Spawn

Spawn* Spawn::create(std::vector<TimedAction*> actions) {
    return autoreleased(new Spawn(std::move(actions)));
}

Spawn::Spawn(std::vector<TimedAction*> actions) : CompositeAction(std::move(actions), 0.0) {
    const double length = longest(children_);
    setDuration(length);
    lanes_.reserve(children_.size());
    for (TimedAction* child : children_) {
        TimedAction* lane = child;
        if (child->getDuration() < length) {
            lane = Sequence::create(child, Delay::create(static_cast<float>(length - child->getDuration())));
        }
        lane->retain();
        lanes_.push_back(lane);
    }
}

Spawn::~Spawn() {
    for (TimedAction* lane : lanes_) {
        lane->release();
    }
}

void Spawn::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    for (TimedAction* lane : lanes_) {
        lane->startWithTarget(target);
    }
}

void Spawn::updateExact(double t) {
    for (TimedAction* lane : lanes_) {
        lane->updateExact(t);
    }
}

void Spawn::stop() {
    for (TimedAction* lane : lanes_) {
        lane->stop();
    }
}

TimedAction* Spawn::clone() const { return create(cloneChildren()); }

// --- Repeat

Repeat* Repeat::create(TimedAction* action, uint32_t times) {
    return autoreleased(new Repeat(action, times, durationOf(action) * times));
}

Repeat::Repeat(TimedAction* action, uint64_t times, double duration)
    : CompositeAction({action}, duration), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    completed_ = 0;
    childRunning_ = times_ > 0;
    if (childRunning_) {
        children_[0]->startWithTarget(target);
    }
}

void Repeat::advanceTo(double elapsed, bool atEnd) {
    if (completed_ >= times_) {
        return;  // the last iteration has had its final update; its stop comes with ours
    }
    TimedAction* child = children_[0];
    const double length = child->getDuration();
    uint64_t reached = times_;
    if (!atEnd && length > 0.0) {
        const double n = std::floor((elapsed + kTimeTolerance) / length);
        reached = n <= 0.0 ? 0 : (n >= static_cast<double>(times_) ? times_ : static_cast<uint64_t>(n));
    }
    while (completed_ < reached) {
        child->updateExact(1.0);
        if (++completed_ == times_) {
            return;
        }
        child->stop();
        child->startWithTarget(getTarget());
    }
    const double into = elapsed - static_cast<double>(completed_) * length;
    if (std::abs(into) <= kTimeTolerance) {
        child->updateExact(0.0);
    } else {
        child->updateExact(completed_ > 0 ? std::max(into / length, 0.0) : into / length);
    }
}

void Repeat::updateExact(double t) { advanceTo(t * getDuration(), t >= 1.0); }

void Repeat::stop() {
    if (childRunning_) {
        childRunning_ = false;
        children_[0]->stop();
    }
}

TimedAction* Repeat::clone() const {
    TimedAction* copy = copyOf(children_[0]);
    return autoreleased(new Repeat(copy, times_, getDuration()));
}

// --- RepeatForever

RepeatForever* RepeatForever::create(TimedAction* action) {
    MQ_ASSERT(durationOf(action) > 0.0, "an instant action cannot repeat forever");
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(TimedAction* action)
    : Repeat(action, std::numeric_limits<uint64_t>::max(), std::numeric_limits<double>::infinity()) {}

void RepeatForever::startWithTarget(Node* target) {
    Repeat::startWithTarget(target);
    elapsedForever_ = 0.0;
}

void RepeatForever::step(float dt) {
    elapsedForever_ += dt;
    advanceTo(elapsedForever_, false);
}

TimedAction* RepeatForever::clone() const {
    TimedAction* copy = copyOf(children_[0]);
    return create(copy);
}

// --- Eased

Eased* Eased::create(Easing easing, TimedAction* action) {
    return autoreleased(new Eased(easing, 1.0, action));
}

Eased* Eased::createOut(float rate, TimedAction* action) {
    return autoreleased(new Eased(Easing::Out, rate, action));
}

Eased::Eased(Easing easing, double rate, TimedAction* action)
    : CompositeAction({action}, durationOf(action)), easing_(easing), rate_(rate) {
    MQ_ASSERT(rate > 0.0, "an ease-out rate must be positive");
}

void Eased::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    children_[0]->startWithTarget(target);
}

void Eased::updateExact(double t) { children_[0]->updateExact(ease(easing_, t, rate_)); }

void Eased::stop() { children_[0]->stop(); }

TimedAction* Eased::clone() const {
    TimedAction* copy = copyOf(children_[0]);
    return autoreleased(new Eased(easing_, rate_, copy));
}

}  // namespace engine
