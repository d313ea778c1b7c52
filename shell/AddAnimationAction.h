// A timed action that queues an animation on track 0 of its skeleton.
#pragma once

#include <string>

#include "shell/SkeletonAnimationAction.h"

/// On its step: queues the animation on track 0 of its skeleton, with its loop flag and no delay.
class AddAnimationAction : public SkeletonAnimationAction {
public:
    /// A new action on `node` (not retained) with a copy of `name`; owned by the release pool.
    static AddAnimationAction* create(engine::SkeletonNode* node, const std::string& name, bool loop);

    ~AddAnimationAction() override = default;

    void update(float t) override;

private:
    AddAnimationAction() = default;
};
