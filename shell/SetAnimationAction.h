// A timed action that puts its skeleton back to the set-up pose and plays an animation on track 0.
#pragma once

#include <string>

#include "shell/SkeletonAnimationAction.h"

/// On its step: puts the skeleton back to its set-up pose, then plays the animation on track 0 with
/// its loop flag, replacing what played there.
class SetAnimationAction : public SkeletonAnimationAction {
public:
    /// A new action on `node` (not retained) with a copy of `name`; owned by the release pool.
    static SetAnimationAction* create(engine::SkeletonNode* node, const std::string& name, bool loop);

    ~SetAnimationAction() override = default;

    void update(float t) override;

private:
    SetAnimationAction() = default;
};
