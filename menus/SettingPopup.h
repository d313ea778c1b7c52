// The settings popup: the Setting panel (music and sound switches, the game-service sign-in) and
// the Support panel (the support pages), swapped by one tab; a Community panel is built but its tab
// lies off-screen.
#pragma once

#include <array>

#include "engine/Geometry.h"
#include "engine/KeyListener.h"
#include "engine/Layer.h"
#include "menus/PopupInput.h"

namespace engine {
class ImageNode;
class Label;
class Scene;
class Touch;
}  // namespace engine

/// The popup's panels; the same numbers tag the tab buttons.
enum SettingPopupPanel {
    PANEL_SUPPORT = 1000,
    PANEL_SETTING = 1001,
    PANEL_COMMUNITY = 1002,
};

/// The settings popup; its openers add it at z 10000. It swallows every touch until it is removed,
/// also after its Close tap. Node pointers are plain pointers into its own node tree.
class SettingPopup : public engine::Layer {
public:
    /// Seconds from the Close tap to the popup's removal.
    static constexpr float kCloseDelay = 0.3f;
    /// The support pages' paths on the support site.
    static constexpr const char* kContactPath = "/2018/05/contact-us.html";
    static constexpr const char* kPrivacyPath = "/2018/05/privacy-policy.html";
    static constexpr const char* kTermsPath = "/2018/10/terms-of-use.html";

    /// A new scene holding, as its only child, a new popup; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static SettingPopup* create();

    ~SettingPopup() override = default;
    /// Keeps the sign-in label in step with isSignIn while the Setting panel shows.
    void update(float dt) override;
    bool init() override;
    /// The back key does nothing.
    virtual void onKeyReleased(engine::KeyCode key);

    /// The tabs, Close, then the current panel's items; claims and swallows every touch.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Record the touch point only.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    void ShowSetting();
    void HideSetting();
    void ShowSupport();
    void HideSupport();
    void ShowCommunity();
    void HideCommunity();

    void EnabledKeyBack() { input_.enableKeyBack(); }
    /// The name PopupInput calls EnabledKeyBack by.
    void EnableKeyBack() { EnabledKeyBack(); }
    void DisableKeyBack() { input_.disableKeyBack(); }
    /// Hands taps to the popup again; DisableTouch holds them (still swallowed).
    void EnableTouch() { input_.releaseTouches(); }
    void DisableTouch() { input_.holdTouches(); }

    SettingPopupPanel getCurrentPanel() const { return currentPanel_; }
    const PopupInput& getInput() const { return input_; }

    // The nodes tests and callers reach, in the popup's order.
    engine::ImageNode* closeButton = nullptr;
    engine::ImageNode* tabA = nullptr;
    engine::ImageNode* tabB = nullptr;
    engine::Label* tabALabel = nullptr;
    engine::Label* tabBLabel = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Layer* communityLayer = nullptr;
    engine::Layer* settingLayer = nullptr;
    engine::ImageNode* musicSwitch = nullptr;
    engine::ImageNode* musicIcon = nullptr;
    engine::ImageNode* soundSwitch = nullptr;
    engine::ImageNode* soundIcon = nullptr;
    engine::Label* musicStateLabel = nullptr;
    engine::Label* soundStateLabel = nullptr;
    engine::ImageNode* signInButton = nullptr;
    engine::Label* signInLabel = nullptr;
    engine::Layer* supportLayer = nullptr;
    engine::ImageNode* contactButton = nullptr;
    engine::ImageNode* privacyButton = nullptr;
    engine::ImageNode* termsButton = nullptr;

private:
    void buildContent();
    void buildCommunity();
    void buildSetting();
    void buildSupport();
    /// Hides or shows a panel by its number.
    void hidePanel(int panel);
    void showPanel(int panel);
    /// Swaps `tab` with the current panel.
    void swapTab(engine::ImageNode* tab, engine::Label* label);
    void hitCurrentPanel(engine::Vec2 world);
    /// Flips music's (row 0) or sound's (row 1) flag and shows the switch in its new position.
    void flipSwitch(int row);
    /// The switch's off picture, its icon sliding to the off place, its label naming "On".
    void showOff(int row);
    void showOn(int row);
    /// The support page at `path`, when the support site is set.
    static void openSupportPage(const char* path);

    PopupInput input_;
    engine::Vec2 touchPoint_;
    engine::ImageNode* backdrop_ = nullptr;
    engine::Layer* content_ = nullptr;
    engine::ImageNode* communityBack_ = nullptr;
    std::array<engine::Node*, 8> communityItems_{};  ///< the three labels, the arrow and the four icons
    std::array<engine::ImageNode*, 4> communityIcons_{};
    engine::Label* musicLabel_ = nullptr;
    engine::Label* soundLabel_ = nullptr;
    engine::ImageNode* moreApps_ = nullptr;
    engine::ImageNode* rateUs_ = nullptr;
    SettingPopupPanel currentPanel_ = PANEL_SETTING;
};
