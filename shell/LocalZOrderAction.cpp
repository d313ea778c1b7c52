// The z-order action.
#include "shell/LocalZOrderAction.h"

#include "engine/Node.h"

// Applies a stored z-order when the action starts; -1 passed in is held as 4294967295 and cast
// back to -1 there.
LocalZOrderAction* LocalZOrderAction::create(std::uint32_t z) {
    auto* action = new LocalZOrderAction();
    action->init(z);
    return autoreleased(action);
}

bool LocalZOrderAction::init(std::uint32_t z) {
    z_ = z;
    return true;
}

void LocalZOrderAction::startWithTarget(engine::Node* target) {
    engine::TimedAction::startWithTarget(target);
    target->setLocalZOrder(static_cast<int>(z_));
}
