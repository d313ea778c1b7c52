// The base timed action: something that changes a node over a duration, stepped once per frame.
#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

/// A timed action run on one target node by the action manager.
class TimedAction : public Ref {
public:
    /// Binds the action to its target; called when the action is run.
    virtual void start(Node* target) { target_ = target; }
    /// Advances by `dt` seconds.
    virtual void step(float dt) { (void)dt; }
    /// Applies progress `t` (0 to 1).
    virtual void update(float t) { (void)t; }
    /// Runs on natural completion only.
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const { return true; }
    virtual TimedAction* clone() const { return nullptr; }
    virtual TimedAction* reverse() const { return nullptr; }

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    Node* target_ = nullptr;
    int tag_ = -1;
};

}  // namespace engine
