// Per-frame updates and keyed timers. Entries are only marked dead while a pass runs and are swept
// afterwards, so callbacks may schedule, unschedule and destroy nodes freely.
#include "engine/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/TimeTolerance.h"

namespace engine {

// Steps nodes once per frame: a pass runs the plain updates first, then the timers. Both kinds of
// entry carry the frame stamp of their arming and are passed over while it equals the current one,
// and both obey one shared set of paused targets. `passDepth_` tells whether a pass is running.
// Removal marks entries dead and sets `dirty_`, and the lists are compacted only at depth 0,
// because a pass holds indexes and raw pointers into them.
struct Scheduler::UpdateEntry {
    Node* target;
    std::uint64_t armedFrame;
    bool dead = false;
};

// `elapsed`, `due` and `lastRun` share one clock, which advances only when the timer is stepped,
// so paused time does not count.
struct Scheduler::Timer {
    Node* target;
    std::string key;
    TimerCallback callback;
    double interval;
    unsigned runsLeft;  // kRepeatForever: endless
    double elapsed = 0.0;
    double due;
    double lastRun = 0.0;
    std::uint64_t armedFrame;
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() { unscheduleAll(); }

void Scheduler::unscheduleAll() {
    // A running pass still points at its entries, and this function frees them at once instead of
    // marking them.
    MQ_ASSERT(passDepth_ == 0, "everything unscheduled during the scheduler's pass");
    // A timer's callback may hold the last reference of a node, whose destructor calls back in;
    // let it find nothing.
    while (!updates_.empty() || !timers_.empty()) {
        const auto updates = std::exchange(updates_, {});
        const auto timers = std::exchange(timers_, {});
        paused_.clear();
        dirty_ = false;
    }  // the entries taken out are destroyed here
}

void Scheduler::scheduleUpdate(Node* target) {
    MQ_ASSERT(target != nullptr, "update scheduled for no node");
    // A live entry keeps its arming. A dead one does not count, so a node can be scheduled again
    // in the pass that removed it.
    if (isUpdateScheduled(target)) return;
    updates_.push_back(std::make_unique<UpdateEntry>(UpdateEntry{target, Engine::get().frameStamp()}));
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (auto& entry : updates_)
        if (entry->target == target && !entry->dead) {
            entry->dead = true;
            dirty_ = true;
        }
    if (passDepth_ == 0) compact();
}

void Scheduler::schedule(TimerCallback callback, Node* target, float interval, unsigned repeat, float delay,
                         const std::string& key) {
    MQ_ASSERT(target != nullptr, "timer scheduled for no node");
    MQ_ASSERT(interval >= 0.0f && delay >= 0.0f, "negative timer interval or delay");
    // A timer with the same key and target is replaced, along with its remaining runs and elapsed
    // time.
    unschedule(key, target);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval;
    // The first run is not a repeat: `repeat` 2 gives three runs.
    timer->runsLeft = repeat == kRepeatForever ? kRepeatForever : repeat + 1;
    // A delay replaces the first interval and is not added to it. Interval 0.5 with delay 2 runs
    // at 2, 2.5, 3.
    timer->due = delay > 0.0f ? static_cast<double>(delay) : static_cast<double>(interval);
    timer->armedFrame = Engine::get().frameStamp();
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    for (auto& timer : timers_)
        if (timer->target == target && timer->key == key && !timer->dead) {
            timer->dead = true;
            dirty_ = true;
        }
    if (passDepth_ == 0) compact();
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    for (auto& entry : updates_)
        if (entry->target == target) {
            entry->dead = true;
            dirty_ = true;
        }
    for (auto& timer : timers_)
        if (timer->target == target) {
            timer->dead = true;
            dirty_ = true;
        }
    // The set is keyed by address, so a leftover entry would pause a later node created at the
    // same place.
    paused_.erase(target);
    if (passDepth_ == 0) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return !t->dead && t->target == target && t->key == key; });
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const auto& e) { return !e->dead && e->target == target; });
}

void Scheduler::pauseTarget(const Node* target) { paused_.insert(target); }

void Scheduler::resumeTarget(const Node* target) {
    // Only a target that was paused is armed again; otherwise a needless resume would cost it a
    // frame.
    if (paused_.erase(target) > 0) rearm(target);
}

bool Scheduler::isTargetPaused(const Node* target) const { return paused_.count(target) > 0; }

void Scheduler::rearm(const Node* target) {
    // Resumed now: the first step is the next frame's, like something newly made.
    const std::uint64_t stamp = Engine::get().frameStamp();
    for (auto& entry : updates_)
        if (entry->target == target) entry->armedFrame = stamp;
    for (auto& timer : timers_)
        if (timer->target == target) timer->armedFrame = stamp;
}

void Scheduler::update(float dt) {
    const std::uint64_t frame = Engine::get().frameStamp();
    ++passDepth_;
    // Index loops: entries appended during the pass are armed in this frame and skipped.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        // The entry is owned through a pointer, so it stays in place when a callback makes the
        // list grow.
        UpdateEntry* entry = updates_[i].get();
        if (entry->dead || entry->armedFrame == frame || isTargetPaused(entry->target)) continue;
        RetainScope<Node> keep(entry->target);
        entry->target->update(dt);
    }
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer* timer = timers_[i].get();
        if (timer->dead || timer->armedFrame == frame || isTargetPaused(timer->target)) continue;
        timer->elapsed += dt;
        RetainScope<Node> keep(timer->target);
        // An interval shorter than the step runs several times; interval 0 runs once a frame.
        while (!timer->dead && hasReached(timer->elapsed, timer->due)) {
            const auto sinceLast = static_cast<float>(timer->elapsed - timer->lastRun);
            timer->lastRun = timer->elapsed;
            // Counted before the callback, so on its last run the timer is already dead and the
            // callback may schedule the same key anew.
            if (timer->runsLeft != kRepeatForever && --timer->runsLeft == 0) {
                timer->dead = true;
                dirty_ = true;
            }
            // Advanced from the previous due time, so lateness does not add up. With interval 0.5
            // and a first step of 1.2, it runs at due 0.5 and 1.0, passing 1.2 and then 0, and
            // next waits for 1.5.
            timer->due += timer->interval;
            timer->callback(sinceLast);
            // With interval 0 the due time never moves, so the loop would not end. A target paused
            // by its callback gets its outstanding runs after it resumes.
            if (timer->interval <= 0.0 || isTargetPaused(timer->target)) break;
        }
    }
    --passDepth_;
    // A nested pass leaves the sweep to the outermost one, whose indexes would otherwise shift.
    if (passDepth_ == 0) compact();
}

void Scheduler::compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(updates_, [](const auto& e) { return e->dead; });
    std::erase_if(timers_, [](const auto& t) { return t->dead; });
}

}  // namespace engine
