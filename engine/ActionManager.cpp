// The action manager. During a pass nothing is erased: removed actions leave empty slots and
// emptied nodes are marked dead; the slots are tidied when the pass ends and dead entries erased in
// batches, so that callbacks may stop, add or remove anything, their own action and node included.
// References are dropped only after the lists are consistent again, because a release can run
// arbitrary destructors (a node's destructor calls back in to drop its actions).
//
// The pass takes no reference per node or action. The manager's own reference keeps an action
// alive, and is given up only after the action's step returns. A node is stepped only while it
// runs, so a parent (or, for a scene, its owner) keeps it; it can lose that keeper only by exiting
// or being cleaned up first, and that is when the pass retains the node being stepped.
#include "engine/ActionManager.h"

#include <utility>

#include "engine/Assert.h"
#include "engine/Node.h"
#include "engine/TimedAction.h"


namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::removeAllActions() {
    MQ_ASSERT(!inPass_, "all actions removed during the action pass");
    // Releasing may destroy nodes whose destructors call back in; let them find nothing.
    while (!entries_.empty()) {
        std::vector<Entry> entries;
        entries.swap(entries_);
        index_.clear();
        touched_.clear();
        dead_ = 0;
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
    return it == index_.end() ? nullptr : &entries_[it->second];
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

void ActionManager::addAction(TimedAction* action, Node* target, bool paused) {
    MQ_ASSERT(action && target, "an action runs on a node");
    auto it = index_.find(target);
    if (it == index_.end()) {
        if (!inPass_) {
            compact();
        }
        Entry entry;
        entry.target = target;
        entry.paused = paused;
        entries_.push_back(std::move(entry));
        it = index_.emplace(target, entries_.size() - 1).first;
    }
    const size_t at = it->second;
    Entry& entry = entries_[at];
    for (const Slot& slot : entry.slots) {
        MQ_ASSERT(slot.action != action, "the action is already running");
    }
    action->retain();
    entry.slots.push_back({action, inPass_});
    ++entry.live;
    if (inPass_ && !entry.dirty) {
        entry.dirty = true;
        touched_.push_back(at);
    }
    // The action may act on its node as it starts; keep it alive even if that removes it again.
    action->retain();
    action->startWithTarget(target);
    action->release();
}

TimedAction* ActionManager::takeSlot(size_t at, size_t index) {
    Entry& entry = entries_[at];
    TimedAction* action = std::exchange(entry.slots[index].action, nullptr);
    --entry.live;
    if (!entry.dirty) {
        entry.dirty = true;
        touched_.push_back(at);
    }
    return action;
}

void ActionManager::drop(TimedAction* action) {
    if (action == steppingAction_) {
        ++steppingDrops_;
        return;
    }
    action->release();
}

void ActionManager::hold(const Node* target) {
    if (target != steppingTarget_ || targetHeld_) {
        return;
    }
    MQ_ASSERT(steppingTarget_->getReferenceCount() > 0, "a node destroyed while its action ran, without exiting first");
    steppingTarget_->retain();
    targetHeld_ = true;
}

void ActionManager::retire(size_t at) {
    Entry& entry = entries_[at];
    index_.erase(entry.target);
    // The pass may still be standing on it; compact() erases it.
    entry.dead = true;
    ++dead_;
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    hold(target);
    auto it = index_.find(target);
    if (it == index_.end()) {
        return;
    }
    const size_t at = it->second;
    // Taken out whole: the pass checks each slot's index against the list before using it.
    std::vector<Slot> slots;
    slots.swap(entries_[at].slots);
    entries_[at].live = 0;
    retire(at);
    for (const Slot& slot : slots) {
        if (slot.action) {
            drop(slot.action);
        }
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
    const size_t at = it->second;
    Entry& entry = entries_[at];
    for (size_t i = 0; i < entry.slots.size(); ++i) {
        if (entry.slots[i].action != action) {
            continue;
        }
        if (inPass_) {
            takeSlot(at, i);
        } else {
            entry.slots.erase(entry.slots.begin() + static_cast<std::ptrdiff_t>(i));
            --entry.live;
        }
        if (entry.live == 0) {
            retire(at);
        }
        drop(action);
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
    // Exiting pauses: the node being stepped may be about to lose its parent.
    hold(target);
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
    inPass_ = true;
    // Nodes that get their first action during the pass join the end of the list and wait.
    const size_t count = entries_.size();
    for (size_t at = 0; at < count; ++at) {
        const Entry* entry = &entries_[at];
        if (entry->dead || entry->paused) {
            continue;
        }
        Node* const target = entry->target;
        steppingTarget_ = target;
        // Slots may be appended while stepping; those are fresh and wait for the next pass.
        for (size_t i = 0; i < entry->slots.size(); ++i) {
            const Slot slot = entry->slots[i];
            if (slot.action == nullptr || slot.fresh) {
                continue;
            }
            steppingAction_ = slot.action;
            slot.action->step(dt);
            if (slot.action->isDone()) {
                finish(at, i, slot.action);
            }
            steppingAction_ = nullptr;
            if (steppingDrops_ > 0) {
                releaseDrops(slot.action);
            }
            // A step may add entries and move the list, or empty, retire or pause this one.
            entry = &entries_[at];
            if (entry->dead || entry->paused) {
                break;
            }
        }
        steppingTarget_ = nullptr;
        if (targetHeld_) {
            targetHeld_ = false;
            target->release();
        }
    }
    inPass_ = false;
    sweep();
}

void ActionManager::finish(size_t at, size_t index, TimedAction* action) {
    // Whether the slot still holds the action: a step may have taken it or emptied the list.
    const auto held = [&] {
        const std::vector<Slot>& slots = entries_[at].slots;
        return index < slots.size() && slots[index].action == action;
    };
    if (!held()) {
        return;
    }
    action->stop();
    // The stop itself may have removed it.
    if (held()) {
        takeSlot(at, index);
        ++steppingDrops_;
        if (entries_[at].live == 0) {
            retire(at);
        }
    }
}

void ActionManager::releaseDrops(TimedAction* action) {
    for (size_t drops = std::exchange(steppingDrops_, 0); drops > 0; --drops) {
        action->release();
    }
}

void ActionManager::sweep() {
    for (size_t at : touched_) {
        Entry& entry = entries_[at];
        entry.dirty = false;
        if (entry.dead) {
            continue;
        }
        std::erase_if(entry.slots, [](const Slot& slot) { return slot.action == nullptr; });
        for (Slot& slot : entry.slots) {
            slot.fresh = false;
        }
    }
    touched_.clear();
    compact();
}

void ActionManager::compact() {
    if (dead_ == 0 || dead_ * 4 < entries_.size()) {
        return;
    }
    size_t kept = 0;
    for (size_t at = 0; at < entries_.size(); ++at) {
        if (entries_[at].dead) {
            continue;
        }
        if (kept != at) {
            entries_[kept] = std::move(entries_[at]);
            index_[entries_[kept].target] = kept;
        }
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    dead_ = 0;
}

}  // namespace engine
