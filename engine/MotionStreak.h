// The motion streak: a trail behind a moving point. Headless, only its position and settings count.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

/// A trail that would fade behind the node as it moves; nothing is drawn or simulated.
class MotionStreak : public Node {
public:
    /// A streak whose segments fade over `fadeSeconds`, at least `minSegment` units long,
    /// `strokeWidth` wide, tinted `colour`, drawn with the image file `textureFile`. Owned by the
    /// release pool.
    static MotionStreak* create(float fadeSeconds, float minSegment, float strokeWidth, Colour3B colour,
                                const std::string& textureFile);

    /// The set-up; always succeeds.
    bool init(float fadeSeconds, float minSegment, float strokeWidth, Colour3B colour, const std::string& textureFile);

    /// Whether points are added with less precision and more speed; kept, nothing else.
    void setFastMode(bool fast) { fastMode_ = fast; }
    bool isFastMode() const { return fastMode_; }

    /// The settings given at creation.
    float getFadeTime() const { return fadeSeconds_; }
    float getMinSegment() const { return minSegment_; }
    float getStrokeWidth() const { return strokeWidth_; }
    const std::string& getTextureFile() const { return textureFile_; }

private:
    float fadeSeconds_ = 0.0f;
    float minSegment_ = 0.0f;
    float strokeWidth_ = 0.0f;
    std::string textureFile_;
    bool fastMode_ = false;
};

}  // namespace engine
