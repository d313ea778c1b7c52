// The scheduler: per-frame updates of nodes and keyed timers, stepped once per frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// Runs nodes' per-frame updates, then their timers, each in the order scheduled. A target that is
/// paused (or not running) keeps its entries but they do not advance. Anything scheduled or resumed
/// during a frame is first stepped in the next frame.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Calls target->update(dt) every frame.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    /// A keyed timer: repeat + 1 runs (kRepeatForever: endless), the first after `delay` seconds
    /// (0: after one interval), then every `interval` seconds. A timer with the same target and key
    /// is replaced.
    void schedule(TimerCallback callback, Node* target, float interval, unsigned repeat, float delay,
                  const std::string& key);
    /// Cancels a timer, also from inside its own callback.
    void unschedule(const std::string& key, const Node* target);
    /// Removes the target's update and timers, and forgets its paused state.
    void unscheduleAllForTarget(const Node* target);
    /// Removes every update and timer of every node; not during the scheduler's pass.
    void unscheduleAll();
    /// Whether the node has a pending timer with the key, or a per-frame update.
    bool isScheduled(const std::string& key, const Node* target) const;
    bool isUpdateScheduled(const Node* target) const;

    /// Holds, or lets go on, every entry of the node; the node's pause and lifecycle call these.
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    /// One frame: the updates, then the timers.
    void update(float dt);

private:
    struct UpdateEntry;
    struct Timer;
    void rearm(const Node* target);
    void compact();

    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_set<const Node*> paused_;
    int passDepth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
