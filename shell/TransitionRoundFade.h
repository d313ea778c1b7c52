// The game's own scene transition: a round image closes over the old scene and opens on the new one.
#pragma once

#include <cstdint>

#include "engine/Colour.h"
#include "engine/SceneTransition.h"

/// Over both scenes a round image, centred on the window, shrinks linearly from 17 times its size to
/// its own size in the first half of the duration; the scenes then swap, and it grows back to 17
/// times in the second half. Input is off from the entering until the exit, as for every transition.
class TransitionRoundFade : public engine::SceneTransition {
public:
    /// The tag of the image while the transition runs (the 32-bit pattern FA DE FA DE).
    static constexpr int kImageTag = static_cast<int>(0xFADEFADEu);
    /// The image's z-order among the transition's own children: over both scenes.
    static constexpr int kImageZ = 2;
    /// The image's scale at the start and at the end.
    static constexpr float kOpenScale = 17.0f;
    /// The image file.
    static constexpr const char* kImageFile = "TransitionRoundFade.png";

    /// A transition of `duration` seconds to `incoming`, owned by the release pool; null for a null
    /// scene.
    static TransitionRoundFade* create(float duration, engine::Scene* incoming);
    /// The same; the colour is kept but changes nothing that is drawn.
    static TransitionRoundFade* create(float duration, engine::Scene* incoming, engine::Colour3B colour);

    ~TransitionRoundFade() override = default;

    void onEnter() override;
    void onExit() override;

    /// The base's set-up, then the colour with alpha 0. False only when the base's set-up fails.
    virtual bool init(float duration, engine::Scene* incoming, engine::Colour3B colour);
    /// The set-up with black.
    bool init(float duration, engine::Scene* incoming) override;

private:
    engine::Colour4B fadeColour_{0, 0, 0, 0};
};
