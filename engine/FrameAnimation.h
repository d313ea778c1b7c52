// The frame animation: an image node shows a list of pictures in turn, a fixed delay each.
#pragma once

#include <string>
#include <vector>

#include "engine/TimedAction.h"

namespace engine {

class SpriteFrame;
class Texture;

/// Runs on an image node. Lasts the number of pictures times the delay; picture i shows from
/// i x delay on, and the last one stays when the animation ends. It retains its pictures.
class FrameAnimation : public TimedAction {
public:
    /// Frames of the sprite frame cache by name, `delay` seconds each; names with no frame are
    /// skipped.
    static FrameAnimation* fromFrames(const std::vector<std::string>& frameNames, float delay);
    /// Whole image files through the texture cache, `delay` seconds each; files that cannot be
    /// loaded are skipped (the texture cache logs them).
    static FrameAnimation* fromFiles(const std::vector<std::string>& files, float delay);
    ~FrameAnimation() override;

    /// A target that is not an image node is a programmer error.
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void updateExact(double t) override;
    TimedAction* clone() const override;

    /// Pictures in the order shown.
    std::size_t getPictureCount() const { return pictures_.size(); }
    float getDelayPerPicture() const { return delay_; }

private:
    /// One of the two is set.
    struct Picture {
        SpriteFrame* frame = nullptr;
        Texture* texture = nullptr;
    };
    FrameAnimation(std::vector<Picture> pictures, float delay);

    std::vector<Picture> pictures_;
    float delay_;
    std::size_t shown_ = 0;
};

}  // namespace engine
