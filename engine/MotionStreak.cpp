// The motion streak's settings.
#include "engine/MotionStreak.h"

namespace engine {

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, Colour3B colour,
                                   const std::string& textureFile) {
    return make<MotionStreak>(fadeSeconds, minSegment, strokeWidth, colour, textureFile);
}

// The numbers are stored as given, with no range check, zero and negative values included.
bool MotionStreak::init(float fadeSeconds, float minSegment, float strokeWidth, Colour3B colour,
                        const std::string& textureFile) {
    fadeSeconds_ = fadeSeconds;
    minSegment_ = minSegment;
    strokeWidth_ = strokeWidth;
    textureFile_ = textureFile;
    // The tint lives in Node's colour. The call is virtual, so an override runs with the other
    // settings already stored.
    setColour(colour);
    return true;
}

}  // namespace engine
