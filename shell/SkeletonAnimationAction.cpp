// The skeleton actions' shared set-up.
#include "shell/SkeletonAnimationAction.h"

bool SkeletonAnimationAction::initWithAniamtion(engine::SkeletonNode* node, const std::string& name, bool loop) {
    node_ = node;
    name_ = name;
    loop_ = loop;
    return true;
}
