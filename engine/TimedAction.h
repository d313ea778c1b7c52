// The base of every timed action: something that changes a node over a duration, driven by the
// action manager one frame step at a time.
#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

/// A timed action. Leaf kinds override update(); containers override updateExact() as well.
/// Reference counted: factories hand out autoreleased objects; the action manager and containers
/// retain what they hold. Subclasses may live outside the engine.
class TimedAction : public Ref {
public:
    ~TimedAction() override = default;

    /// Binds the action to its node and rewinds its clock. The node is not retained: its parent
    /// keeps it while it runs, and the action manager until a step that made it leave returns.
    virtual void startWithTarget(Node* target);
    /// Advances by one frame step (seconds) and applies the resulting progress.
    virtual void step(float dt);
    /// Applies progress t: 0 at the start, 1 at the end; easings may pass values outside [0, 1].
    virtual void update(float t);
    /// Progress in double precision, as containers pass it on. Forwards to update() unless a
    /// container overrides it to keep its boundaries exact over long durations.
    virtual void updateExact(double t);
    /// Runs once when the action completes naturally; never when the action is removed.
    virtual void stop();
    /// True once the elapsed time has reached the duration.
    virtual bool isDone() const;
    /// A fresh, autoreleased copy that has not started; nullptr when the kind cannot be copied.
    virtual TimedAction* clone() const;
    /// An autoreleased action undoing this one; nullptr when the kind has no reverse.
    virtual TimedAction* reverse() const;

    /// Length in seconds; 0 for instant actions.
    double getDuration() const { return duration_; }
    /// Seconds stepped since the start.
    double getElapsed() const { return elapsed_; }
    /// The node bound at the start; not owned, and only valid while the action runs.
    Node* getTarget() const { return target_; }
    /// The tag lets a node find or stop the action; -1 when unset.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    /// Negative durations are a programmer error.
    explicit TimedAction(double duration = 0.0);
    /// For subclasses whose set-up learns the duration after construction.
    void setDuration(double duration);
    /// Hands a new action to the release pool, for factories.
    template <class T>
    static T* autoreleased(T* action) {
        action->autorelease();
        return action;
    }

private:
    Node* target_ = nullptr;
    double duration_ = 0.0;
    double elapsed_ = 0.0;
    int tag_ = -1;
};

}  // namespace engine
