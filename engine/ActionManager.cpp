// The action manager. During a pass nothing is erased: removed actions leave empty slots and
// emptied nodes are marked, and both are tidied when the pass ends, so that callbacks may stop,
// add or remove anything, their own action and node included. References are dropped only after
// the lists are consistent again, because a release can run arbitrary destructors (a node's
// destructor calls back in to drop its actions).
#include "engine/ActionManager.h"

#include "engine/Assert.h"
#include "engine/Node.h"
#include "engine/TimedAction.h"


namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::removeAllActions() {
    MQ_ASSERT(!inPass_, "all actions removed during the action pass");
    // Releasing may destroy nodes whose destructors call back in; let them find nothing.
    while (!entries_.empty()) {
        Entries entries;
        entries.swap(entries_);
        index_.clear();
        touched_.clear();
        for (Entry& entry : entries) {
            for (Slot& slot : entry.slots) {
                if (slot.action) {
                    slot.action->release();
                }
            }
        }
    }
}

ActionManager::Entry* ActionManager::find(const Node* target) {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &*it->second;
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &*it->second;
}

void ActionManager::addAction(TimedAction* action, Node* target, bool paused) {
    MQ_ASSERT(action && target, "an action runs on a node");
    auto it = index_.find(target);
    if (it == index_.end()) {
        Entry entry;
        entry.target = target;
        entry.paused = paused;
        entries_.push_back(std::move(entry));
        it = index_.emplace(target, std::prev(entries_.end())).first;
    }
    Entry& entry = *it->second;
    for (const Slot& slot : entry.slots) {
        MQ_ASSERT(slot.action != action, "the action is already running");
    }
    action->retain();
    entry.slots.push_back({action, inPass_});
    ++entry.live;
    if (inPass_ && !entry.dirty) {
        entry.dirty = true;
        touched_.push_back(it->second);
    }
    // The action may act on its node as it starts; keep it alive even if that removes it again.
    action->retain();
    action->startWithTarget(target);
    action->release();
}

TimedAction* ActionManager::takeSlot(Entries::iterator entry, size_t index) {
    TimedAction* action = entry->slots[index].action;
    entry->slots[index].action = nullptr;
    --entry->live;
    if (!entry->dirty) {
        entry->dirty = true;
        touched_.push_back(entry);
    }
    return action;
}

void ActionManager::retire(Entries::iterator entry) {
    index_.erase(entry->target);
    if (inPass_) {
        // The pass may still be standing on it; sweep() erases it.
        entry->dead = true;
        return;
    }
    entries_.erase(entry);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = index_.find(target);
    if (it == index_.end()) {
        return;
    }
    Entries::iterator entry = it->second;
    std::vector<TimedAction*> dropped;
    dropped.reserve(entry->live);
    if (inPass_) {
        for (size_t i = 0; i < entry->slots.size(); ++i) {
            if (entry->slots[i].action) {
                dropped.push_back(takeSlot(entry, i));
            }
        }
    } else {
        for (Slot& slot : entry->slots) {
            if (slot.action) {
                dropped.push_back(slot.action);
            }
        }
        entry->slots.clear();
        entry->live = 0;
    }
    retire(entry);
    for (TimedAction* action : dropped) {
        action->release();
    }
}

void ActionManager::removeAction(TimedAction* action) {
    if (!action || !action->getTarget()) {
        return;
    }
    auto it = index_.find(action->getTarget());
    if (it == index_.end()) {
        return;
    }
    Entries::iterator entry = it->second;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].action != action) {
            continue;
        }
        if (inPass_) {
            takeSlot(entry, i);
        } else {
            entry->slots.erase(entry->slots.begin() + static_cast<std::ptrdiff_t>(i));
            --entry->live;
        }
        if (entry->live == 0) {
            retire(entry);
        }
        action->release();
        return;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (TimedAction* action = getActionByTag(tag, target)) {
        removeAction(action);
    }
}

TimedAction* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* entry = find(target)) {
        for (const Slot& slot : entry->slots) {
            if (slot.action && slot.action->getTag() == tag) {
                return slot.action;
            }
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    return entry ? entry->live : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) {
        entry->paused = false;
    }
}

void ActionManager::update(float dt) {
    MQ_ASSERT(!inPass_, "the action pass does not nest");
    if (entries_.empty()) {
        return;
    }
    inPass_ = true;
    // Nodes that get their first action during the pass join the end of the list and wait.
    const Entries::iterator last = std::prev(entries_.end());
    for (Entries::iterator it = entries_.begin();; ++it) {
        Entry& entry = *it;
        if (!entry.dead && !entry.paused) {
            // A callback may drop the node's last reference; it lives until its actions are done.
            Node* target = entry.target;
            target->retain();
            // Slots may be appended while stepping; those are fresh and wait for the next pass.
            for (size_t i = 0; i < entry.slots.size() && !entry.dead && !entry.paused; ++i) {
                TimedAction* action = entry.slots[i].action;
                if (!action || entry.slots[i].fresh) {
                    continue;
                }
                action->retain();
                action->step(dt);
                if (entry.slots[i].action == action && action->isDone()) {
                    action->stop();
                    // The stop itself may have removed it.
                    if (entry.slots[i].action == action) {
                        takeSlot(it, i);
                        action->release();
                        if (entry.live == 0) {
                            retire(it);
                        }
                    }
                }
                action->release();
            }
            target->release();
        }
        if (it == last) {
            break;
        }
    }
    inPass_ = false;
    sweep();
}

void ActionManager::sweep() {
    for (Entries::iterator entry : touched_) {
        entry->dirty = false;
        if (entry->dead) {
            entries_.erase(entry);
            continue;
        }
        std::erase_if(entry->slots, [](const Slot& slot) { return slot.action == nullptr; });
        for (Slot& slot : entry->slots) {
            slot.fresh = false;
        }
    }
    touched_.clear();
}

}  // namespace engine
