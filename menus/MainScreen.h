// The home screen: road blocks, scenery and a car fly in, the title drops in spinning, the Play
// button rises and pulses; the daily reward shows over it once a day; Play leads to the mode chooser.
#pragma once

#include <array>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "menus/ScreenExit.h"
#include "menus/ScreenInput.h"

namespace engine {
class ImageNode;
class KeyListener;
class Scene;
class Touch;
class TouchListener;
enum class KeyCode;
}  // namespace engine

/// Every node pointer is a plain pointer to an engine-owned child of the screen.
class MainScreen : public engine::Layer, public ScreenExit {
public:
    static constexpr int kRoadBlockCount = 5;
    static constexpr int kObjectCount = 2;
    /// The reward popup's z-order on the screen.
    static constexpr int kRewardPopupZ = 10000;
    /// Runs of the Play button's pulse, the first 5 s after the set-up, then every 2 s.
    static constexpr unsigned kIdleRuns = 156;

    /// A new scene holding, as its only child, a new home screen whose set-up has run; owned by the
    /// release pool and not yet running (its actions and timers start when the engine enters it).
    static engine::Scene* createScene();
    /// A new home screen, owned by the release pool; null when its set-up fails.
    static MainScreen* create();

    ~MainScreen() override = default;
    /// Never scheduled.
    void update(float dt) override;
    /// Builds the intro, schedules the pulses and the 1 s calls, sets up input and shows the daily
    /// reward when it is due; false only when the layer's set-up fails.
    bool init() override;
    /// The back key asks the host's activity to handle it, unless Play is leaving.
    virtual void onKeyReleased(engine::KeyCode key);
    /// The title and Play taps; every touch is claimed.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Record the touch point only.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    /// One pulse of the Play button, each of its two steps lasting 0.15 to 0.55 s by chance.
    void IdleEffect();
    /// The title voice.
    void Start_Vocal();
    /// The host's cross-promotion popup and more-button, and the home music.
    void ShowPopup();

    void EnabledKeyBack();
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();

private:
    /// Shows the daily reward and stores today's key when today is neither shown nor the install
    /// day of the month.
    void showRewardWhenDue();
    /// Stores the touch point in the screen's space.
    void recordTouch(const engine::Touch& touch);

    ScreenInput input_;
    engine::Vec2 touchPoint_;
    engine::ImageNode* draggedSprite_ = nullptr;  // nothing sets it
    std::array<engine::ImageNode*, kRoadBlockCount> roadBlocks_{};
    std::array<engine::ImageNode*, kObjectCount> objects_{};
    engine::ImageNode* car_ = nullptr;
    engine::ImageNode* background_ = nullptr;
    engine::ImageNode* title_ = nullptr;
    engine::ImageNode* playButton_ = nullptr;
};
