// The global z-order action.
#include "shell/GlobalZOrderAction.h"

#include "engine/Node.h"

// Keeps z from creation until the action starts, and only then touches the node.
GlobalZOrderAction* GlobalZOrderAction::create(const std::uint32_t& z) {
    auto* action = new GlobalZOrderAction();
    action->init(z);
    return autoreleased(action);
}

bool GlobalZOrderAction::init(std::uint32_t z) {
    z_ = z;
    return true;
}

void GlobalZOrderAction::startWithTarget(engine::Node* target) {
    engine::TimedAction::startWithTarget(target);
    // A float holds whole numbers exactly up to 16777216; larger ones may be rounded.
    target->setGlobalZOrder(static_cast<float>(z_));
}
