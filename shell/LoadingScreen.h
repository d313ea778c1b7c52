// The car-and-road picture that covers the level chooser while a board opens: parked off-screen
// until StartLoading, then a landscape scrolls by in three depths and the wheels bump over stones.
#pragma once

#include <array>

#include "engine/Layer.h"

namespace engine {
class ImageNode;
class KeyListener;
class ParticleSystem;
class Scene;
class Touch;
class TouchListener;
enum class KeyCode;
}  // namespace engine

/// Every node pointer is a plain pointer to an engine-owned child of the overlay (or of one another).
class LoadingScreen : public engine::Layer {
public:
    /// Landscape columns, one stone at most each.
    static constexpr int kColumnCount = 40;
    /// Stone slots; never exhausted, since there is at most one stone per column.
    static constexpr int kStoneSlots = 50;
    /// Where the overlay waits until StartLoading.
    static constexpr float kParkedAt = 100000.0f;
    /// A stone this close to a wheel on both axes (world units) bumps it.
    static constexpr float kBumpReach = 30.0f;

    /// A new overlay, owned by the release pool; null when its set-up fails.
    static LoadingScreen* create();
    /// A new scene holding a new overlay.
    static engine::Scene* createScene();

    ~LoadingScreen() override = default;

    /// From StartLoading on: bumps a wheel that a stone has reached while the car is not tilting.
    void update(float dt) override;
    /// Builds the picture, parked off-screen; false only when the layer's set-up fails.
    bool init() override;
    /// The back key: nothing to do.
    virtual void onKeyReleased(engine::KeyCode key);
    /// Accepts every touch; swallowing starts with StartLoading.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    /// Brings the overlay on screen and starts the scrolling and the bumps.
    void StartLoading();
    void EnabledKeyBack();
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();

    /// Stones placed by the set-up, 0 to kColumnCount.
    int getStoneCount() const { return stoneCount_; }

private:
    /// Bumps `wheel` over the first stone within reach, unless the car is tilting. `tilt` is the
    /// car's first turn in degrees; it turns back by as much.
    void bumpOverStones(engine::ImageNode* wheel, engine::Vec2 wheelWorld, float tilt);

    engine::KeyListener* keyListener_ = nullptr;
    engine::TouchListener* touchListener_ = nullptr;
    engine::ImageNode* background_ = nullptr;
    engine::ImageNode* backStrip_ = nullptr;
    engine::ImageNode* car_ = nullptr;
    engine::ImageNode* firstWheel_ = nullptr;
    engine::ImageNode* secondWheel_ = nullptr;
    engine::ImageNode* loadingAnimation_ = nullptr;
    std::array<engine::ImageNode*, kStoneSlots> stones_{};
    int stoneCount_ = 0;
    engine::ParticleSystem* smoke_ = nullptr;
    engine::Layer* farLayer_ = nullptr;
    engine::Layer* nearLayer_ = nullptr;
};
