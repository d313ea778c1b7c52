// The action manager: holds every running timed action by node and steps them once a frame.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;
class TimedAction;

/// Steps the timed actions of all nodes. Nodes are visited in the order in which each got its
/// current non-empty list of actions, and a node's actions in the order they were run. Actions
/// added during a pass are first stepped in the next one. The manager retains each action; a node
/// is not retained, and drops its actions when destroyed. Anything may be added or removed from
/// inside an action: the action being stepped, and a node that leaves the scene while its action
/// is stepped, live until that step returns.
class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts the action on the node. `paused` applies when the node has no actions yet;
    /// otherwise the node keeps its paused state. An action runs on one node at a time.
    void addAction(TimedAction* action, Node* target, bool paused);
    /// Drops every action of the node without running their stops.
    void removeAllActionsFromTarget(Node* target);
    /// Drops every action of every node without running their stops; not during the action pass.
    void removeAllActions();
    /// Drops one action without running its stop; unknown actions are ignored.
    void removeAction(TimedAction* action);
    /// Drops the node's first action with the tag, without running its stop.
    void removeActionByTag(int tag, Node* target);
    /// The node's first action with the tag, or nullptr.
    TimedAction* getActionByTag(int tag, const Node* target) const;
    /// Actions the node holds, paused ones and ones added this pass included.
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    /// Holds the node's actions where they are; nothing happens for a node without actions.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    /// The action pass: steps every unpaused action by dt seconds and drops those that finish,
    /// after running their stops.
    void update(float dt);

private:
    struct Slot {
        TimedAction* action;  // null once removed during a pass
        bool fresh;           // added during the current pass
    };
    struct Entry {
        Node* target = nullptr;
        std::vector<Slot> slots;
        size_t live = 0;
        bool paused = false;
        bool dead = false;   // emptied: skipped, and erased when the list is compacted
        bool dirty = false;  // listed in touched_
    };

    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    /// Takes the action out of its slot; returns it for the caller to drop.
    TimedAction* takeSlot(size_t entry, size_t index);
    /// Gives up the manager's reference, or, for the action being stepped, defers it until the
    /// step returns.
    void drop(TimedAction* action);
    /// Keeps the node being stepped alive until its step returns, once it may lose its parent.
    void hold(const Node* target);
    /// After the step that finished it: runs the action's stop and drops it, unless the step
    /// or the stop removed it already.
    void finish(size_t entry, size_t index, TimedAction* action);
    /// Gives up the references of the stepped action that its step dropped.
    void releaseDrops(TimedAction* action);
    /// Marks an entry that has no actions left as dead.
    void retire(size_t entry);
    void sweep();
    /// Erases dead entries once they are a quarter of the list, so that each costs O(1) overall.
    void compact();

    std::vector<Entry> entries_;                     // in pass order, dead ones included
    std::unordered_map<const Node*, size_t> index_;  // live entries by node
    std::vector<size_t> touched_;                    // entries to tidy when the pass ends
    size_t dead_ = 0;
    bool inPass_ = false;
    // The step under way. Its node and action are not retained for it: removing the action only
    // defers the manager's release, and a node is retained only once it exits or is cleaned up,
    // which comes before its parent can let it go.
    Node* steppingTarget_ = nullptr;
    TimedAction* steppingAction_ = nullptr;
    size_t steppingDrops_ = 0;  // references of the stepped action given up during its step
    bool targetHeld_ = false;
};

}  // namespace engine
