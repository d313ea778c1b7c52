// The set-animation action.
#include "shell/SetAnimationAction.h"

#include "engine/SkeletonNode.h"

// Creates the action, stores its values through the base class and hands it over autoreleased;
// update later reads those values back.
SetAnimationAction* SetAnimationAction::create(engine::SkeletonNode* node, const std::string& name, bool loop) {
    auto* action = new SetAnimationAction();
    action->initWithAniamtion(node, name, loop);
    return autoreleased(action);
}

void SetAnimationAction::update(float) {
    // The reset comes first, so that parts the new animation does not move do not keep the old
    // pose.
    getSkeletonNode()->setToSetupPose();
    getSkeletonNode()->setAnimation(0, getAnimationName(), getLoop() ? engine::Loop::Yes : engine::Loop::No);
}
