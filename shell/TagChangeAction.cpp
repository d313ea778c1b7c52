// The tag action.
#include "shell/TagChangeAction.h"

#include "engine/Node.h"

// Keeps an unsigned tag from creation and gives it to the target on start, cast to int, after the
// base class's own start.
TagChangeAction* TagChangeAction::create(std::uint32_t tag) {
    auto* action = new TagChangeAction();
    action->init(tag);
    return autoreleased(action);
}

bool TagChangeAction::init(std::uint32_t tag) {
    tag_ = tag;
    return true;
}

void TagChangeAction::startWithTarget(engine::Node* target) {
    engine::TimedAction::startWithTarget(target);
    target->setTag(static_cast<int>(tag_));
}
