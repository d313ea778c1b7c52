// The first scene: a puzzle drops into place and the name's letters pop, hop and flip; 8 s after the
// scene starts it hands over to the home screen and asks the host to sign in.
#pragma once

#include <array>

#include "engine/Layer.h"

namespace engine {
class ImageNode;
class Scene;
}  // namespace engine

/// No touch or key listener: nothing shortens it. Its images are atlas frames; the engine owns them.
class SplashScreen : public engine::Layer {
public:
    static constexpr int kPieceCount = 13;
    static constexpr int kLetterCount = 11;
    /// The settings-store flag CheckOBB waits for.
    static constexpr const char* kObbLoadedKey = "isObbLoaded";
    /// Seconds from the scene's start to the hand-over.
    static constexpr float kHandOverDelay = 8.0f;

    /// A new scene holding a new splash screen as its only child; owned by the release pool.
    static engine::Scene* createScene();
    /// A new splash screen, owned by the release pool; null when its set-up fails.
    static SplashScreen* create();

    ~SplashScreen() override = default;
    /// Builds the animation and schedules the hand-over; false only when the layer's set-up fails.
    bool init() override;

    /// The hand-over: builds the home screen, has the engine replace the running scene by it with no
    /// transition, then asks for sign-in. The argument is not used.
    void RunMyScene(float elapsed);
    /// When the store's "isObbLoaded" is true: clears it (flushed), stops the timer that calls this,
    /// and schedules the hand-over 0.5 s later. Otherwise nothing.
    void CheckOBB();

    /// Where piece i ends its drop, and the centre of letter i after its pop-in.
    static const std::array<engine::Vec2, kPieceCount> kPieceEnds;
    static const std::array<engine::Vec2, kLetterCount> kLetterPoints;

private:
    engine::ImageNode* background_ = nullptr;
    engine::ImageNode* puzzleShadow_ = nullptr;
    engine::ImageNode* textShadow_ = nullptr;
    std::array<engine::ImageNode*, kPieceCount> pieces_{};
    std::array<engine::ImageNode*, kLetterCount> letters_{};
};
