// The add-animation action.
#include "shell/AddAnimationAction.h"

#include "engine/SkeletonNode.h"

AddAnimationAction* AddAnimationAction::create(engine::SkeletonNode* node, const std::string& name, bool loop) {
    auto* action = new AddAnimationAction();
    // Filled in before it joins the release pool; a caller that keeps it must retain it.
    action->initWithAniamtion(node, name, loop);
    return autoreleased(action);
}

// Ignores the time passed in; each call queues one more entry.
void AddAnimationAction::update(float) {
    getSkeletonNode()->addAnimation(0, getAnimationName(), getLoop() ? engine::Loop::Yes : engine::Loop::No, 0.0f);
}
