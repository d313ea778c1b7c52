// The shared half of the two skeleton actions: a skeleton node, an animation name and a loop flag,
// acted on once, on the action's first step.
#pragma once

#include <string>

#include "engine/TimedAction.h"

namespace engine {
class SkeletonNode;
}

/// Takes no time. The skeleton node is not retained: it must outlive the action. The name is copied.
class SkeletonAnimationAction : public engine::TimedAction {
public:
    ~SkeletonAnimationAction() override = default;

    /// Stores the three values; always succeeds.
    bool initWithAniamtion(engine::SkeletonNode* node, const std::string& name, bool loop);

    engine::SkeletonNode* getSkeletonNode() const { return node_; }
    const std::string& getAnimationName() const { return name_; }
    bool getLoop() const { return loop_; }

protected:
    SkeletonAnimationAction() = default;

private:
    engine::SkeletonNode* node_ = nullptr;
    std::string name_;
    bool loop_ = false;
};
