// The action manager: holds every running timed action by node and steps them once a frame.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;
class TimedAction;

/// Steps the timed actions of all nodes. Nodes are visited in the order in which each got its
/// current non-empty list of actions, and a node's actions in the order they were run. Actions
/// added during a pass are first stepped in the next one. The manager retains each action; a node
/// is kept alive only while its own actions are stepped, and drops its actions when destroyed.
/// Anything may be added or removed from inside an action.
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
        bool dead = false;  // emptied during a pass; erased when the pass ends
        bool dirty = false;
    };
    using Entries = std::list<Entry>;

    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    /// Takes the action out of its slot; returns it for the caller to release.
    TimedAction* takeSlot(Entries::iterator entry, size_t index);
    /// Drops an entry that has no actions left.
    void retire(Entries::iterator entry);
    void sweep();

    Entries entries_;
    std::unordered_map<const Node*, Entries::iterator> index_;
    std::vector<Entries::iterator> touched_;  // entries to tidy when the pass ends
    bool inPass_ = false;
};

}  // namespace engine
