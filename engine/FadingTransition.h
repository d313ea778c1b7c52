// The fading transition: the outgoing scene fades to a colour, then the incoming scene fades in.
#pragma once

#include "engine/Colour.h"
#include "engine/SceneTransition.h"

namespace engine {

class ColourLayer;

/// A colour layer over both scenes goes from clear to opaque in the first half of the duration,
/// the scenes swap at half time, and it clears again in the second half.
class FadingTransition : public SceneTransition {
public:
    /// A fade of `duration` seconds through `colour` (black by default), owned by the release pool.
    static FadingTransition* create(float duration, Scene* incoming, Colour3B colour = kBlack);

    /// The base's set-up and the colour; false for a null scene.
    bool init(float duration, Scene* incoming, Colour3B colour);
    bool init(float duration, Scene* incoming) override { return init(duration, incoming, kBlack); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    /// The fading layer while the transition runs; null otherwise.
    ColourLayer* getFadeLayer() const { return fade_; }

private:
    Colour3B colour_ = kBlack;
    ColourLayer* fade_ = nullptr;
    double elapsed_ = 0.0;
    bool swapped_ = false;
};

}  // namespace engine
