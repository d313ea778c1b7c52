// The shortcut button panel the two choosers add to themselves: six images near the top of the
// screen that open the daily challenge, languages, achievements, power shop and settings popups
// over the chooser, or the current mode's leaderboard.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Touch.h"
#include "menus/ScreenInput.h"

namespace engine {
class ImageNode;
class Scene;
}  // namespace engine

/// A transparent layer; it never leaves on its own and lives as long as the chooser holding it.
/// Its touch listener claims every touch without swallowing, so only a popup that swallows keeps
/// taps from its images. Once its chooser has begun to leave, and while a popup it opened is up
/// (the achievement popup lets taps through), its images open nothing.
class ButtonPanel : public engine::Layer {
public:
    /// The z-order at which each popup is added to the panel's parent.
    static constexpr int kPopupZOrder = 10000;

    /// A new scene holding, as its only child, a new panel; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new panel after its set-up, owned by the release pool; null when the set-up fails.
    static ButtonPanel* create();

    ~ButtonPanel() override;
    /// Reports the screen, hides the cross-promotion popup and more-button, builds the six images,
    /// the back-key listener (off until 1 s later) and the touch listener; input switched on.
    bool init() override;
    /// Empty; never scheduled.
    void update(float dt) override;
    /// The back key does nothing here.
    void onKeyReleased(engine::KeyCode key);

    /// The first image under the touch, in the order daily challenge, languages, leaderboard,
    /// achievements, power shop, settings, acts, unless the chooser is leaving or a popup the panel
    /// opened is up; always claims the touch.
    bool onTouchesBegan(const engine::Touch& touch);
    /// Only record the touch point.
    void onTouchesMoved(const engine::Touch& touch);
    void onTouchesEnded(const engine::Touch& touch);

    /// Switch the back-key or the touch listener on or off; a chooser that leaves calls DisableTouch.
    void EnabledKeyBack() { input.EnabledKeyBack(); }
    void DisableKeyBack() { input.DisableKeyBack(); }
    void EnableTouch() { input.EnableTouch(); }
    void DisableTouch() { input.DisableTouch(); }

    /// Whether a popup this panel opened is still on screen.
    bool isPopupOpen() const;
    /// Whether a panel lying on `screen` (one of its children) has a popup of its own up: the
    /// screen then opens nothing of its own under it.
    static bool isPopupOpenOn(const engine::Node* screen);

    /// The images, for the choosers' tests: in table order.
    engine::ImageNode* getDailyChallengeButton() const { return dailyChallengeButton; }
    engine::ImageNode* getLanguageButton() const { return languageButton; }
    engine::ImageNode* getLeaderboardButton() const { return leaderboardButton; }
    engine::ImageNode* getAchievementButton() const { return achievementButton; }
    engine::ImageNode* getPowerShopButton() const { return powerShopButton; }
    engine::ImageNode* getSettingButton() const { return settingButton; }

private:
    /// Records the touch in the panel's space and answers it in world space.
    engine::Vec2 recordTouch(const engine::Touch& touch);
    /// Adds a popup to the panel's parent and keeps it as the open one; nothing when the popup's
    /// set-up failed.
    void openPopup(engine::Node* popup);

    ScreenInput input;  // the back-key listener and the touch listener
    engine::Vec2 touchPoint;
    engine::Node* draggedNode = nullptr;  // nothing sets it
    engine::Node* contentLayer = nullptr;
    engine::ImageNode* dailyChallengeButton = nullptr;
    engine::ImageNode* languageButton = nullptr;
    engine::ImageNode* leaderboardButton = nullptr;
    engine::ImageNode* achievementButton = nullptr;
    engine::ImageNode* powerShopButton = nullptr;
    engine::ImageNode* settingButton = nullptr;
    engine::Node* openedPopup = nullptr;  // the last popup opened, retained while held
};
