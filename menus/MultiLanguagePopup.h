// The language popup: eight tiles, the current language's glowing; a tile makes its language
// current, stores it and rebuilds the home screen in it; Close removes the popup.
#pragma once

#include <array>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "menus/ScreenInput.h"

namespace engine {
class ImageNode;
class KeyListener;
class Scene;
class Touch;
class TouchListener;
enum class KeyCode;
}  // namespace engine

/// Every node pointer is a plain pointer to an engine-owned child of the popup.
class MultiLanguagePopup : public engine::Layer {
public:
    static constexpr int kLanguageCount = 8;
    /// The tag of a tile's glow.
    static constexpr int kGlowTag = 555;
    /// The settings key the chosen language is stored under (nothing reads it back).
    static constexpr const char* kLanguageKey = "LanguageID";

    /// A new scene holding, as its only child, a new popup; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static MultiLanguagePopup* create();

    ~MultiLanguagePopup() override = default;
    /// Never scheduled.
    void update(float dt) override;
    /// Builds the tiles and the close button popping in, and input that swallows every touch; false
    /// only when the layer's set-up fails.
    bool init() override;
    /// The back key does nothing.
    virtual void onKeyReleased(engine::KeyCode key);
    /// A tile (not claimed: input is off from then on; it takes the exit of the screen below), Close,
    /// or any other touch (swallowed); nothing starts while the screen below leaves.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Record the touch point only.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    void EnabledKeyBack();
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();

private:
    void recordTouch(const engine::Touch& touch);
    /// Makes language `index` current and stores it; the home screen is rebuilt in it 0.5 s later.
    void chooseLanguage(int index);
    /// The glow of the current language's tile, shown or hidden; nothing for an index out of range.
    void showGlow(bool shown);
    /// Every input off for 0.5 s, then on again and `then`.
    void blockInputThen(void (*then)(MultiLanguagePopup&));

    ScreenInput input_;
    engine::Vec2 touchPoint_;
    engine::ImageNode* draggedSprite_ = nullptr;  // nothing sets it
    engine::ImageNode* closeButton_ = nullptr;
    engine::ImageNode* background_ = nullptr;
    engine::Layer* contentLayer_ = nullptr;
    std::array<engine::ImageNode*, kLanguageCount> tiles_{};
};
