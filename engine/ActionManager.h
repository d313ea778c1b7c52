// The action manager: steps the timed actions of every node once per frame.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Node;
class TimedAction;

/// Owned by the engine. Retains the actions it runs; actions of a paused target do not advance.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(TimedAction* action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    void removeAction(TimedAction* action);
    void removeActionByTag(int tag, Node* target);
    TimedAction* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    /// One frame: every running action advances by `dt` seconds.
    void update(float dt);

private:
    struct Entry {
        Node* target;
        TimedAction* action;
        bool paused;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
