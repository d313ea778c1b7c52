// The panel's set-up, its taps and its listener switches.
#include "menus/ButtonPanel.h"

#include "engine/ImageNode.h"
#include "engine/Scene.h"
#include "menus/AchivementPopup.h"
#include "menus/BoosterPopup.h"
#include "menus/DailyChallengePopup.h"
#include "menus/MultiLanguagePopup.h"
#include "menus/ScreenExit.h"
#include "menus/SettingPopup.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GameGlobals.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"

namespace {

// Lays six images in one row and turns a tap on one into a popup or the leaderboard. A touch does
// nothing while the chooser is leaving or the last popup is still up; otherwise the first image
// under it acts. Popups hang on the panel's parent, not on the panel, and the panel retains the
// last one so that it can still ask whether that popup has a parent after it has closed itself. A
// chooser gets the same answer through isPopupOpenOn.
constexpr float kButtonY = 938.0f;
constexpr int kContentZ = 10;

}  // namespace

engine::Scene* ButtonPanel::createScene() { return sceneWith<ButtonPanel>(); }

ButtonPanel* ButtonPanel::create() { return engine::make<ButtonPanel>(); }

ButtonPanel::~ButtonPanel() {
    // Gives back the reference taken in openPopup. A popup still on screen is also held by the
    // parent it was added to.
    if (openedPopup != nullptr) openedPopup->release();
}

bool ButtonPanel::init() {
    if (!engine::Layer::init()) return false;
    announceScreen(AnalyticsScreen::ButtonPanel);

    contentLayer = engine::Layer::create();
    addChild(contentLayer, kContentZ);
    dailyChallengeButton = addFrameImage(contentLayer, "Button_DailyChallenge.png", 70, kButtonY);
    languageButton = addFrameImage(contentLayer, "Button_Multi.png", 170, kButtonY);
    achievementButton = addFrameImage(contentLayer, "Button_Achivment.png", 270, kButtonY);
    leaderboardButton = addFrameImage(contentLayer, "Button_Leaderboard.png", 370, kButtonY);
    powerShopButton = addFrameImage(contentLayer, "Button_PowerPurchase.png", 470, kButtonY);
    settingButton = addFrameImage(contentLayer, "Button_Setting.png", 570, kButtonY);

    input.attach(this, TouchSwallowing::Pass);
    return true;
}

void ButtonPanel::update(float) {}

void ButtonPanel::onKeyReleased(engine::KeyCode) {}

engine::Vec2 ButtonPanel::recordTouch(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    return convertToWorldSpace(touchPoint);
}

bool ButtonPanel::onTouchesBegan(const engine::Touch& touch) {
    const engine::Vec2 at = recordTouch(touch);
    if (ScreenExit::isScreenLeaving(getParent())) return true;
    // One popup at a time: a second over the first would read and pay what the first shows.
    if (isPopupOpen()) return true;
    // Not the order on screen: the leaderboard at x 370 is tested before achievements at x 270.
    // The order matters only where two images overlap.
    engine::ImageNode* const order[] = {dailyChallengeButton, languageButton,  leaderboardButton,
                                        achievementButton,    powerShopButton, settingButton};
    for (engine::ImageNode* button : order) {
        if (!isTapped(button, at.x, at.y, false)) continue;
        TapSound();
        TapEffect(button);
        // The leaderboard is the one branch that skips openPopup, so it does not count as an open
        // popup. Its id is looked up at the tap and so follows the current LevelMode.
        if (button == dailyChallengeButton) openPopup(DailyChallengePopup::create());
        else if (button == languageButton) openPopup(MultiLanguagePopup::create());
        else if (button == leaderboardButton) demoClass::showLeaderboard(getLeaderboardId(LevelMode));
        else if (button == achievementButton) openPopup(AchivementPopup::create());
        else if (button == powerShopButton) openPopup(BoosterPopup::create());
        else openPopup(SettingPopup::create());
        break;
    }
    return true;
}

void ButtonPanel::onTouchesMoved(const engine::Touch& touch) { recordTouch(touch); }

void ButtonPanel::onTouchesEnded(const engine::Touch& touch) { recordTouch(touch); }

void ButtonPanel::openPopup(engine::Node* popup) {
    // A popup turned away here for want of a parent needs no release, since the panel has not
    // retained it yet.
    if (popup == nullptr || getParent() == nullptr) return;
    getParent()->addChild(popup, kPopupZOrder);
    // Keeps the pointer valid after the popup removes itself. The last popup therefore stays in
    // memory until another replaces it or the panel is destroyed.
    popup->retain();
    if (openedPopup != nullptr) openedPopup->release();
    openedPopup = popup;
}

// The pointer stays set after a popup closes, so the parent is what tells an open popup from a
// closed one.
bool ButtonPanel::isPopupOpen() const { return openedPopup != nullptr && openedPopup->getParent() != nullptr; }

// Looks at direct children only, so a panel nested deeper would not be found. The screen must not
// be null.
bool ButtonPanel::isPopupOpenOn(const engine::Node* screen) {
    for (const engine::Node* child : screen->getChildren())
        if (const auto* panel = dynamic_cast<const ButtonPanel*>(child); panel != nullptr && panel->isPopupOpen())
            return true;
    return false;
}
