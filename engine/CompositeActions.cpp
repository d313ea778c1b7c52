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

// Turns one progress value into the right calls on child actions. A sequence or repeat scales
// progress by its duration to get elapsed seconds, finds the child or iteration holding that
// moment, brings those passed to their end and gives the current one its local progress. A spawn
// hands the same progress to its lanes, and an eased wrapper bends it first. startWithTarget must
// come before the updates; it resets the running state, so a container can itself be repeated.
double longest(const std::vector<TimedAction*>& actions) {
    double d = 0.0;
    for (const TimedAction* a : actions) {
        d = std::max(d, a->getDuration());
    }
    return d;
}

// Serves while a container's arguments or base are still being built, so null is asserted before
// the action is first read.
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

// The base gets duration 0 because the total is known only after the loop. Children of 1, 2 and
// 0.5 seconds get the spans 0-1, 1-3 and 3-3.5, and the sequence lasts 3.5.
Sequence::Sequence(std::vector<TimedAction*> actions) : CompositeAction(std::move(actions), 0.0) {
    double end = 0.0;
    parts_.reserve(children_.size());
    for (TimedAction* child : children_) {
        const double length = child->getDuration();
        end += length;
        parts_.push_back({child, end - length, end, length, State::Idle});
    }
    setDuration(end);
}

// Starts no child: open() or finish() does that when the child is reached, so it starts from what
// its predecessors left. Back at Idle, the children can run again in a repeat.
void Sequence::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    for (Part& part : parts_) {
        part.state = State::Idle;
    }
    current_ = 0;
    openChild_.action = nullptr;
}

// A child spanning 1-3 seconds gets 0.75 at elapsed 2.5. Near either end the result snaps to
// exactly 0 or 1, and an instant child gets 1 at once, which also avoids dividing by zero.
inline double Sequence::localTime(const Part& part, bool first, double elapsed) {
    if (part.length <= 0.0 || std::abs(elapsed - part.end) <= kTimeTolerance) {
        return 1.0;
    }
    // A child reached on a frame starts there exactly, showing what the one before it left.
    if (std::abs(elapsed - part.begin) <= kTimeTolerance) {
        return 0.0;
    }
    const double local = (elapsed - part.begin) / part.length;
    // Only the first child sees time before its start (an easing that dips below 0).
    return first ? local : std::max(local, 0.0);
}

// Gives a child just the calls it still lacks. One skipped within a single step is started,
// updated to 1 and stopped; an open one lacks the last two; an instant one that has acted lacks
// only its stop.
void Sequence::finish(Part& part) {
    switch (part.state) {
    case State::Idle:
        part.action->startWithTarget(getTarget());
        [[fallthrough]];
    case State::Open:
        part.action->updateExact(1.0);
        [[fallthrough]];
    case State::Finished:
        part.state = State::Stopped;
        part.action->stop();
        break;
    case State::Stopped:
        break;
    }
}

void Sequence::rewind(Part& part) {
    // An instant child cannot be undone; it keeps its state so that it acts only once.
    if (part.length <= 0.0 || part.state == State::Idle) {
        return;
    }
    const bool wasOpen = part.state == State::Open;
    part.state = State::Idle;
    // Progress 0 puts the child back at its beginning. Only an open child is stopped after it,
    // since a finished one has had its stop; being Idle, it starts afresh when reached again.
    part.action->updateExact(0.0);
    if (wasOpen) {
        part.action->stop();
    }
}

void Sequence::open(Part& part, double local) {
    if (part.state == State::Idle) {
        part.state = State::Open;
        part.action->startWithTarget(getTarget());
    }
    if (part.length <= 0.0) {
        if (part.state == State::Open) {
            // Set before the update, so that a stop() of the sequence made from within it still
            // finds this child to stop.
            part.state = State::Finished;
            part.action->updateExact(1.0);
        }
        return;
    }
    // A child passed and then come back to (time going backwards) resumes where it ended.
    part.state = State::Open;
    part.action->updateExact(local);
}

void Sequence::updateExact(double t) {
    const double elapsed = t * getDuration();
    // The child that holds `elapsed` is the first whose end it has not reached, or the last. Most
    // steps stay inside the current child, which is open and takes time.
    if (openChild_.action != nullptr && (last_ || !hasReached(elapsed, openChild_.end)) &&
        (first_ || hasReached(elapsed, previousEnd_))) {
        // The last child also takes time past its end: spanning 3-4 seconds, it gets 1.4 at
        // elapsed 4.4, which lets an overshooting easing show.
        openChild_.action->updateExact(localTime(openChild_, first_, elapsed));
        return;
    }
    if (parts_.empty()) {
        return;
    }
    // Neighbours are settled before the current child is updated, so its values are written last.
    // watchCurrent() follows the update because that may change the child's state.
    moveTo(elapsed);
    Part& part = parts_[current_];
    open(part, localTime(part, current_ == 0, elapsed));
    watchCurrent();
}

// Must follow each change of current_ or of its state, as the short path in updateExact trusts
// this copy. An instant or stopped child leaves the action null, which sends the next step through
// moveTo().
void Sequence::watchCurrent() {
    const Part& part = parts_[current_];
    openChild_ = part;
    if (part.state != State::Open || part.length <= 0.0) {
        openChild_.action = nullptr;
    }
    first_ = current_ == 0;
    last_ = current_ + 1 == parts_.size();
    previousEnd_ = first_ ? 0.0 : parts_[current_ - 1].end;
}

void Sequence::moveTo(double elapsed) {
    // Ends never decrease, so the search starts from the current child and rarely moves far.
    size_t index = current_;
    while (index + 1 < parts_.size() && hasReached(elapsed, parts_[index].end)) {
        ++index;
    }
    while (index > 0 && !hasReached(elapsed, parts_[index - 1].end)) {
        --index;
    }
    // With ends at 1, 3 and 4 seconds, a step from 0.5 to 3.5 finishes the first two children in
    // order. Going back, the later children are rewound first, and the one landed on is left for
    // open() to resume.
    if (index >= current_) {
        for (size_t i = current_; i < index; ++i) {
            finish(parts_[i]);
        }
    } else {
        for (size_t i = current_; i > index; --i) {
            rewind(parts_[i]);
        }
    }
    current_ = index;
}

// Children not yet reached are neither started nor finished, and those already stopped get no
// second stop.
void Sequence::stop() {
    openChild_.action = nullptr;
    for (Part& part : parts_) {
        if (part.state == State::Open || part.state == State::Finished) {
            part.state = State::Stopped;
            part.action->stop();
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
            // Beside a 3 second child, a 1 second one becomes a sequence with a 2 second delay, so
            // the same progress suits both lanes and the short child is stopped on time.
            lane = Sequence::create(child, Delay::create(static_cast<float>(length - child->getDuration())));
        }
        // An unpadded lane is the child itself, retained here as well as in children_; each
        // destructor releases its own share.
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

// Copies the children rather than the lanes; the constructor pads them anew, so delays do not pile
// up.
TimedAction* Spawn::clone() const { return create(cloneChildren()); }

// --- Repeat

Repeat* Repeat::create(TimedAction* action, uint32_t times) {
    return autoreleased(new Repeat(action, times, durationOf(action) * times));
}

Repeat::Repeat(TimedAction* action, uint64_t times, double duration)
    : CompositeAction({action}, duration), inner_(action), length_(action->getDuration()), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    completed_ = 0;
    countIterations();
    // With zero times the child is never started, so neither advanceTo() nor stop() touches it.
    childRunning_ = times_ > 0;
    if (childRunning_) {
        inner_->startWithTarget(target);
    }
}

// With two iterations of 0.5 seconds done, passed_ is 1.0 and safelyInside_ lies just under 1.5.
void Repeat::countIterations() {
    passed_ = static_cast<double>(completed_) * length_;
    // Short of the iteration's end by more than the division below can round.
    safelyInside_ = static_cast<double>(completed_ + 1) * length_ * (1.0 - 1e-12);
}

inline void Repeat::advanceTo(double elapsed, bool atEnd) {
    if (completed_ >= times_) {
        return;  // the last iteration has had its final update; its stop comes with ours
    }
    TimedAction* child = inner_;
    const double length = length_;
    // Most steps stay inside the current iteration, which one comparison shows without dividing.
    if (atEnd || length <= 0.0 || !(elapsed + kTimeTolerance < safelyInside_)) {
        // At the end, or with an instant child, every iteration counts as reached, whatever
        // rounding did to the elapsed time.
        uint64_t reached = times_;
        if (!atEnd && length > 0.0) {
            const double n = std::floor((elapsed + kTimeTolerance) / length);
            // For 0.5 second iterations, 1.2 seconds gives n = 2. Both bounds are checked before
            // the cast, since a double outside the range of uint64_t has no defined conversion.
            reached = n <= 0.0 ? 0 : (n >= static_cast<double>(times_) ? times_ : static_cast<uint64_t>(n));
        }
        if (completed_ < reached) {
            while (completed_ < reached) {
                child->updateExact(1.0);
                // The last iteration returns before stop and restart, leaving the child at its
                // final state until the repeat stops.
                if (++completed_ == times_) {
                    return;
                }
                child->stop();
                child->startWithTarget(getTarget());
            }
            countIterations();
        }
    }
    const double into = elapsed - passed_;
    // After two 0.5 second iterations, 1.2 seconds leaves 0.2, or progress 0.4. The count never
    // goes down, so when time runs back, later iterations hold at 0 and only the first may go
    // below it.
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
        inner_->stop();
    }
}

TimedAction* Repeat::clone() const {
    // The constructor is used directly because it takes the full 64-bit count and the known
    // duration.
    TimedAction* copy = copyOf(inner_);
    return autoreleased(new Repeat(copy, times_, getDuration()));
}

// --- RepeatForever

RepeatForever* RepeatForever::create(TimedAction* action) {
    // An instant child would make advanceTo() run through the whole 64-bit count in one step.
    MQ_ASSERT(durationOf(action) > 0.0, "an instant action cannot repeat forever");
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(TimedAction* action)
    : Repeat(action, std::numeric_limits<uint64_t>::max(), std::numeric_limits<double>::infinity()) {}

void RepeatForever::startWithTarget(Node* target) {
    Repeat::startWithTarget(target);
    elapsedForever_ = 0.0;
}

// A fraction of an infinite duration tells nothing, so seconds are summed here and passed on
// without going through updateExact().
void RepeatForever::step(float dt) {
    elapsedForever_ += dt;
    advanceTo(elapsedForever_, false);
}

TimedAction* RepeatForever::clone() const {
    TimedAction* copy = copyOf(inner_);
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
    : CompositeAction({action}, durationOf(action)), inner_(action), easing_(easing), rate_(rate) {
    MQ_ASSERT(rate > 0.0, "an ease-out rate must be positive");
}

void Eased::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

// The eased value may leave 0 to 1 or turn back, which is why the inner action must cope with such
// progress.
void Eased::updateExact(double t) { inner_->updateExact(ease(easing_, t, rate_)); }

void Eased::stop() { inner_->stop(); }

// Goes through the constructor because the two factories each fix either the rate or the curve.
TimedAction* Eased::clone() const {
    TimedAction* copy = copyOf(inner_);
    return autoreleased(new Eased(easing_, rate_, copy));
}

}  // namespace engine
