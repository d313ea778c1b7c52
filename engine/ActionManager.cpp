// A plain action manager: one list of (target, action) entries in the order run.
#include "engine/ActionManager.h"

#include <algorithm>
#include <utility>

#include "engine/TimedAction.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    for (Entry& e : entries_)
        if (e.action) e.action->release();
}

void ActionManager::addAction(TimedAction* action, Node* target, bool paused) {
    action->retain();
    entries_.push_back({target, action, paused});
    action->start(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Entry& e : entries_)
        if (e.target == target && e.action) std::exchange(e.action, nullptr)->release();
}

void ActionManager::removeAction(TimedAction* action) {
    for (Entry& e : entries_)
        if (e.action == action && action) std::exchange(e.action, nullptr)->release();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (Entry& e : entries_)
        if (e.target == target && e.action && e.action->getTag() == tag) {
            std::exchange(e.action, nullptr)->release();
            return;
        }
}

TimedAction* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_)
        if (e.target == target && e.action && e.action->getTag() == tag) return e.action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.target == target && e.action; }));
}

void ActionManager::pauseTarget(Node* target) {
    for (Entry& e : entries_)
        if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (Entry& e : entries_)
        if (e.target == target) e.paused = false;
}

void ActionManager::update(float dt) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].paused || !entries_[i].action) continue;
        TimedAction* action = entries_[i].action;
        action->retain();
        action->step(dt);
        if (action->isDone() && i < entries_.size() && entries_[i].action == action) {
            action->stop();
            entries_[i].action = nullptr;
            action->release();
        }
        action->release();
    }
    std::erase_if(entries_, [](const Entry& e) { return e.action == nullptr; });
}

}  // namespace engine
