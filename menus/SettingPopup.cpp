// The settings popup's set-up, panels and taps.
#include "menus/SettingPopup.h"

#include <optional>
#include <string>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SystemServices.h"
#include "engine/Touch.h"
#include "menus/PopupLabels.h"
#include "menus/SoundSwitch.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ScreenHelpers.h"
#include "shell/SupportSiteSetting.h"
#include "shell/demoClass.h"

namespace {

using engine::Colour4B;
using engine::Vec2;

// Shows one of three panels at a time under a shared title, close button and two tabs. init()
// builds the panels, hides them, shows the settings and then corrects switches that are stored as
// off. A touch goes through onTouchesBegan() to the tabs, the close button and the current panel's
// items, in that order. currentPanel_ and the tabs' tags together record which panel is shown and
// which one each tab opens, and swapTab() exchanges them. The sound switches keep their state
// outside the popup, and showOn() and showOff() only draw it.
constexpr const char* kTitleFont = "Big_Bottom_Typeface_Normal.ttf";
constexpr const char* kNameFont = "ARLRDBD.ttf";
constexpr Colour4B kWhite{255, 255, 255, 255};
constexpr Colour4B kTabOutline{156, 77, 58, 255};
constexpr Colour4B kItemOutline{165, 100, 84, 255};
constexpr Colour4B kNameColour{107, 65, 8, 255};
// The panel layers are added at 0, so the title, tabs and close button draw above them.
constexpr int kContentZ = 10;
// Hidden panels are moved here, far outside the window, and come back to {0, 0} when shown.
constexpr Vec2 kParked{100000, 100000};
constexpr float kItemStep = 0.2f;
constexpr float kIconSlide = 0.2f;

// A switch's two positions: its picture, its icon and where its state label stands (the set-up's
// on position stands 3 lower than after a switch).
constexpr const char* kOnFrame = "Setting_OnButton.png";
constexpr const char* kOffFrame = "Setting_OffButton.png";
// Icon and state label change sides: on, the icon is at x 46 and the label at 128; off, the icon
// is at 138 and the label at 52, so they do not cover each other.
constexpr Vec2 kIconOn{46, 43};
constexpr Vec2 kIconOff{138, 43};
constexpr float kOnLabelX = 128.0f;
constexpr float kOffLabelX = 52.0f;
constexpr float kSetUpLabelY = 54.0f;
constexpr float kSwitchedLabelY = 57.0f;

// Row numbers choose between the two switches inside this class; flipSwitch() maps them to
// SoundSwitch values.
constexpr int kMusicRow = 0;
constexpr int kSoundRow = 1;

// Gives the untranslated key, which callers pass through MultiLanguage. The default stands for
// PANEL_SETTING.
const char* panelName(int panel) {
    switch (panel) {
        case PANEL_SUPPORT: return "Support";
        case PANEL_COMMUNITY: return "Community";
        default: return "Setting";
    }
}

/// A white title-font label with an outline.
engine::Label* addOutlinedLabel(engine::Node* parent, const std::string& text, float size, Vec2 at, engine::Size box,
                                Colour4B outline, int width) {
    return addOutlinedFittedLabel(parent, text, kTitleFont, size, at, box, outline, width);
}

// `world` is a point in world space, so nodes at different depths can be tested with the same
// point.
bool hit(const engine::Node* node, Vec2 world) { return isTapped(node, world.x, world.y, false); }

void tapFeedback(engine::Node* node) {
    TapEffect(node);
    TapSound();
}

void openURL(const std::string& url) { engine::Engine::get().system().openURL(url); }

/// Stops the item's actions and hides it at scale 0.
void shrink(engine::Node* node) {
    // An action left running could change the scale again after it is set to 0.
    node->stopAllActions();
    node->setScale(0.0f);
}

}  // namespace

engine::Scene* SettingPopup::createScene() { return sceneWith<SettingPopup>(); }

SettingPopup* SettingPopup::create() { return engine::make<SettingPopup>(); }

// The order matters: the panels must exist before they are hidden, and the settings are shown only
// after the three panels have been brought to the same hidden state. The stored switches are read
// last, because showOff() needs the nodes that buildSetting() makes.
bool SettingPopup::init() {
    if (!engine::Layer::init()) return false;
    GoogleAnalytics::sendScreen(AnalyticsScreen::SettingPopup);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
    currentPanel_ = PANEL_SETTING;
    buildContent();
    buildCommunity();
    buildSetting();
    buildSupport();
    input_.attach(this);  // and switches the event dispatcher on
    scheduleUpdate();
    // The build steps leave their items at full size in place, so each panel is parked and shrunk
    // here before the first one makes its entrance.
    HideCommunity();
    HideSetting();
    HideSupport();
    ShowSetting();
    // buildSetting() draws both switches as on, so only a stored off needs a change here.
    if (!isSwitchOn(SoundSwitch::Music)) {
        showOff(kMusicRow);
        muteSwitch(SoundSwitch::Music);
    }
    if (!isSwitchOn(SoundSwitch::Effects)) {
        showOff(kSoundRow);
        muteSwitch(SoundSwitch::Effects);
    }
    return true;
}

void SettingPopup::buildContent() {
    const Vec2 centre = engine::Engine::get().getWindowCentre();
    backdrop_ = addFrameImage(this, "SettingPopup_Bg.png", centre.x, centre.y);
    content_ = engine::Layer::create();
    addChild(content_, kContentZ);
    addFrameImage(content_, "SettingPopup_TopPanel.png", 320, 1061);
    titleLabel = addFittedLabel(content_, MultiLanguage("Setting"), kTitleFont, 40, {331, 1084}, {286, 100}, kWhite);
    closeButton = addFrameImage(content_, "SettingPopup_Close.png", 578.0f + static_cast<float>(IPAD_CHANGE), 1069);
    tabA = addFrameImage(content_, "SettingPopup_TextButton.png", 2163, 997);
    tabB = addFrameImage(content_, "SettingPopup_TextButton.png", 320, 997);
    // With the anchor at the middle of the top edge, the tabs hang down from y 997 and keep that
    // edge in place when scaled.
    tabA->setAnchorPoint({0.5f, 1.0f});
    tabB->setAnchorPoint({0.5f, 1.0f});
    // A tab's tag is the panel that a tap on it opens. The two tags and currentPanel_ start as the
    // three different panels, and swapTab() keeps them different.
    tabA->setTag(PANEL_COMMUNITY);
    tabB->setTag(PANEL_SUPPORT);
    tabALabel = addOutlinedLabel(tabA, MultiLanguage("Community"), 40, {157, 67}, {286, 100}, kTabOutline, 2);
    tabBLabel = addOutlinedLabel(tabB, MultiLanguage("Support"), 40, {157, 67}, {286, 100}, kTabOutline, 2);
}

void SettingPopup::buildCommunity() {
    communityLayer = engine::Layer::create();
    addChild(communityLayer, 0);
    communityBack_ = addFrameImage(communityLayer, "Community_Back.png", 320, 357);
    engine::Label* join = addFittedLabel(communityLayer, MultiLanguage("JOIN THE PARTY!"), kTitleFont, 40,
                                         {323, 803}, {640, 150}, {239, 182, 82, 255});
    join->enableOutline(kTabOutline, 3);
    engine::Label* about =
        addFittedLabel(communityLayer, MultiLanguage("Be first to know about updates, special events and more!"),
                       kTitleFont, 20, {304, 712}, {640, 150}, {99, 58, 8, 255});
    about->setLineHeight(40);
    engine::ImageNode* arrow = addFrameImage(communityLayer, "Community_Arrow.png", 321, 438);
    engine::Label* connect =
        addFittedLabel(communityLayer, MultiLanguage("CONNECT"), kTitleFont, 30, {319, 459}, {163, 150},
                       {118, 82, 33, 255});
    constexpr Vec2 kIconsAt[] = {{109, 487}, {533, 486}, {178, 269}, {461, 268}};
    // The pictures are numbered from 1, so index 0 loads Community_1.png and index 3
    // Community_4.png.
    for (std::size_t i = 0; i < communityIcons_.size(); ++i)
        communityIcons_[i] = addFrameImage(communityLayer, "Community_" + std::to_string(i + 1) + ".png", kIconsAt[i].x,
                                           kIconsAt[i].y);
    // The order here is the order of entrance in ShowCommunity(): the texts and arrow first, then
    // the icons. An item left out would be neither shrunk nor brought in with the others.
    communityItems_ = {join, about, arrow, connect, communityIcons_[0], communityIcons_[1], communityIcons_[2],
                       communityIcons_[3]};
}

void SettingPopup::buildSetting() {
    settingLayer = engine::Layer::create();
    addChild(settingLayer, 0);
    const float x = 220.0f + static_cast<float>(IPAD_CHANGE);
    for (const float y : {942.0f, 649.0f, 384.0f}) addFrameImage(settingLayer, "Setting_PanelBack.png", x, y);
    // One builder serves both switches; it returns the button and fills the caller's icon and
    // label pointers through the references. The icon and both labels are children of the button,
    // so they move and scale with it.
    auto addSwitch = [this](float at, const char* iconFrame, const char* name, engine::ImageNode*& icon,
                            engine::Label*& nameLabel, engine::Label*& state) {
        engine::ImageNode* button = addFrameImage(settingLayer, kOnFrame, at, 729);
        icon = addFrameImage(button, iconFrame, kIconOn.x, kIconOn.y, 2);
        nameLabel = addFittedLabel(button, MultiLanguage(name), kNameFont, 40, {91, 117}, button->getContentSize(),
                                   kNameColour);
        // The label names the state a tap switches to, so a switch built as on reads Off.
        state = addOutlinedLabel(button, MultiLanguage("Off"), 40, {kOnLabelX, kSetUpLabelY}, {70, 100}, kItemOutline, 2);
        return button;
    };
    musicSwitch = addSwitch(141, "Setting_Music.png", "Music", musicIcon, musicLabel_, musicStateLabel);
    soundSwitch = addSwitch(504, "Setting_Effect.png", "Sound", soundIcon, soundLabel_, soundStateLabel);
    moreApps_ = addFrameImage(settingLayer, "Setting_MoreApps.png", 16100, 539);
    // The two off-screen items keep their English words in every language.
    addOutlinedLabel(moreApps_, "More Apps", 40, {195, 64}, {180, 100}, kItemOutline, 2);
    rateUs_ = addFrameImage(settingLayer, "Setting_RateUs.png", 47900, 537);
    addOutlinedLabel(rateUs_, "Rate Us", 40, {195, 64}, {180, 100}, kItemOutline, 2);
    signInButton = addFrameImage(settingLayer, "Setting_SignIn.png", 318, 491);
    // This text is only the first one; update() sets it again from isSignIn while the settings are
    // shown.
    signInLabel = addOutlinedLabel(signInButton, MultiLanguage("Sign In"), 30, {170, 68}, {150, 100}, kItemOutline, 2);
}

void SettingPopup::buildSupport() {
    supportLayer = engine::Layer::create();
    addChild(supportLayer, 0);
    contactButton = addFrameImage(supportLayer, "SupportButton.png", 327, 695);
    privacyButton = addFrameImage(supportLayer, "PrivacyPolicyButton.png", 327, 487);
    termsButton = addFrameImage(supportLayer, "TermOfUseButton.png", 327, 275);
}

// The panel backs are not shrunk, since parking the layer takes them off the screen. The casts
// give the list one element type, which image nodes and labels would not yield by themselves.
void SettingPopup::HideSetting() {
    settingLayer->setPosition(kParked);
    for (engine::Node* item : {static_cast<engine::Node*>(musicSwitch), static_cast<engine::Node*>(musicLabel_),
                               static_cast<engine::Node*>(soundSwitch), static_cast<engine::Node*>(soundLabel_),
                               static_cast<engine::Node*>(moreApps_), static_cast<engine::Node*>(rateUs_),
                               static_cast<engine::Node*>(signInButton)})
        shrink(item);
}

// The last number but one is each item's delay, so the items come in one after another: switches
// at 0.1, their names at 0.2, the next two at 0.3 and sign-in at 0.4.
void SettingPopup::ShowSetting() {
    settingLayer->setPosition(0, 0);
    PopupItemEffect(musicSwitch, kItemStep, 0.1f, true);
    PopupItemEffect(musicLabel_, kItemStep, 0.2f, true);
    PopupItemEffect(soundSwitch, kItemStep, 0.1f, true);
    PopupItemEffect(soundLabel_, kItemStep, 0.2f, true);
    PopupItemEffect(moreApps_, kItemStep, 0.3f, true);
    PopupItemEffect(rateUs_, kItemStep, 0.3f, true);
    PopupItemEffect(signInButton, kItemStep, 0.4f, true);
}

void SettingPopup::HideSupport() {
    supportLayer->setPosition(kParked);
    for (engine::Node* button : {contactButton, privacyButton, termsButton}) shrink(button);
}

void SettingPopup::ShowSupport() {
    supportLayer->setPosition(0, 0);
    PopupItemEffect(contactButton, kItemStep, 0.1f, true);
    PopupItemEffect(privacyButton, kItemStep, 0.2f, true);
    PopupItemEffect(termsButton, kItemStep, 0.3f, true);
}

// The layer is parked at once, so the fade runs out of sight. Its purpose is the end state: a
// transparent background from which the fade-in of ShowCommunity() can start.
void SettingPopup::HideCommunity() {
    communityLayer->setPosition(kParked);
    communityBack_->stopAllActions();
    communityBack_->runAction(engine::FadeOut::create(0.3f));
    for (engine::Node* item : communityItems_) shrink(item);
}

void SettingPopup::ShowCommunity() {
    communityLayer->setPosition(0, 0);
    communityBack_->runAction(engine::FadeIn::create(0.2f));
    // The eight items start 0.1 s apart, the first at 0.1 s and the last at 0.8 s.
    float delay = 0.1f;
    for (engine::Node* item : communityItems_) {
        PopupItemEffect(item, kItemStep, delay, true);
        delay += 0.1f;
    }
}

// Values are compared one by one, so a number that is no panel hides nothing.
void SettingPopup::hidePanel(int panel) {
    if (panel == PANEL_SUPPORT) HideSupport();
    if (panel == PANEL_SETTING) HideSetting();
    if (panel == PANEL_COMMUNITY) HideCommunity();
}

void SettingPopup::showPanel(int panel) {
    if (panel == PANEL_SUPPORT) ShowSupport();
    if (panel == PANEL_SETTING) ShowSetting();
    if (panel == PANEL_COMMUNITY) ShowCommunity();
}

// Nothing in this class is told when isSignIn changes, so the label is set again each frame. On
// the other panels the label is out of sight and the work is skipped.
void SettingPopup::update(float) {
    if (currentPanel_ != PANEL_SETTING) return;
    signInLabel->setString(MultiLanguage(isSignIn ? "Sign Out" : "Sign In"));
}

void SettingPopup::onKeyReleased(engine::KeyCode) {}

// Claims each touch it is given, hit or miss. The tabs exclude each other, so one touch swaps at
// most one panel, while the close button and the panel's items are tested in any case.
bool SettingPopup::onTouchesBegan(const engine::Touch& touch) {
    touchPoint_ = convertToNodeSpace(touch.getLocation());
    const Vec2 world = convertToWorldSpace(touchPoint_);
    if (hit(tabA, world))
        swapTab(tabA, tabALabel);
    else if (hit(tabB, world))
        swapTab(tabB, tabBLabel);
    if (hit(closeButton, world)) {
        // Still on screen for a while: it keeps swallowing taps and acts on none (see PopupInput).
        DisableTouch();
        tapFeedback(closeButton);
        // The removal waits for kCloseDelay, which leaves the tap effect time to be seen.
        runAction(engine::Sequence::create(engine::Delay::create(kCloseDelay), engine::RemoveSelf::create()));
    }
    // After a tab tap currentPanel_ is already the new panel, so the same touch is tested against
    // the items of that one and not of the panel just left.
    hitCurrentPanel(world);
    return true;
}

void SettingPopup::onTouchesMoved(const engine::Touch& touch) { touchPoint_ = convertToNodeSpace(touch.getLocation()); }

void SettingPopup::onTouchesEnded(const engine::Touch& touch) { touchPoint_ = convertToNodeSpace(touch.getLocation()); }

// Exchanges the shown panel with the one the tab stands for. With the settings shown, a tap on the
// Support tab shows the support panel and its title, and the tab then reads Setting and carries
// PANEL_SETTING; a second tap brings both back.
void SettingPopup::swapTab(engine::ImageNode* tab, engine::Label* label) {
    tapFeedback(tab);
    // Read before the tag is overwritten below, or the panel to open would be lost.
    const int target = tab->getTag();
    const SettingPopupPanel leaving = currentPanel_;
    // The tab now names the panel being left.
    label->setString(MultiLanguage(panelName(leaving)));
    tab->setTag(leaving);
    hidePanel(leaving);
    showPanel(target);
    titleLabel->setString(MultiLanguage(panelName(target)));
    // Set to the tag's value, which is a valid panel because tags are only written in
    // buildContent() and from currentPanel_ here.
    currentPanel_ = static_cast<SettingPopupPanel>(target);
}

// Only the shown panel's items are tested. The support and community cases stop at the first item
// hit, while the settings case tests its items independently of one another.
void SettingPopup::hitCurrentPanel(Vec2 world) {
    switch (currentPanel_) {
        case PANEL_SUPPORT: {
            const std::pair<engine::ImageNode*, const char*> pages[] = {
                {contactButton, kContactPath}, {termsButton, kTermsPath}, {privacyButton, kPrivacyPath}};
            for (const auto& [button, path] : pages) {
                if (!hit(button, world)) continue;
                tapFeedback(button);
                openSupportPage(path);
                return;
            }
            return;
        }
        case PANEL_COMMUNITY:
            for (engine::ImageNode* icon : communityIcons_) {
                if (!hit(icon, world)) continue;
                tapFeedback(icon);
                openURL("");
                return;
            }
            return;
        case PANEL_SETTING:
            // The switch is tested as a whole button, so a tap anywhere on it flips it, not just
            // one on the icon.
            if (hit(musicSwitch, world)) flipSwitch(kMusicRow);
            if (hit(soundSwitch, world)) flipSwitch(kSoundRow);
            for (engine::ImageNode* item : {moreApps_, rateUs_}) {
                if (!hit(item, world)) continue;
                tapFeedback(item);
                openURL("");
            }
            if (hit(signInButton, world)) {
                tapFeedback(signInButton);
                // The choice follows the same isSignIn that update() shows, so the action matches
                // the label. The label is not touched here and changes only when isSignIn does.
                if (isSignIn)
                    demoClass::signOut();
                else
                    demoClass::signIn();
            }
            return;
    }
}

// The new state comes from the stored one and not from the picture, and it is stored before it is
// drawn. A row other than kMusicRow counts as the effects switch.
void SettingPopup::flipSwitch(int row) {
    const SoundSwitch which = row == kMusicRow ? SoundSwitch::Music : SoundSwitch::Effects;
    const bool on = !isSwitchOn(which);
    setSwitch(which, on);
    if (on)
        showOn(row);
    else
        showOff(row);
}

// Draws the off state without storing anything, so init() can use it for a state that is already
// stored.
void SettingPopup::showOff(int row) {
    engine::ImageNode* button = row == kMusicRow ? musicSwitch : soundSwitch;
    engine::Label* state = row == kMusicRow ? musicStateLabel : soundStateLabel;
    state->setString(MultiLanguage("On"));
    // The label jumps to its new side while the icon slides for 0.2 s. The slide goes to a fixed
    // point, not by a distance, so it ends right wherever the icon was.
    state->setPosition(kOffLabelX, kSwitchedLabelY);
    button->setSpriteFrame(kOffFrame);
    (row == kMusicRow ? musicIcon : soundIcon)->runAction(engine::MoveTo::create(kIconSlide, kIconOff));
}

// The mirror of showOff(): the label goes back to x 128 and the icon to 46. The label's y stays at
// 57 from the first switch on.
void SettingPopup::showOn(int row) {
    engine::Label* state = row == kMusicRow ? musicStateLabel : soundStateLabel;
    state->setString(MultiLanguage("Off"));
    state->setPosition(kOnLabelX, kSwitchedLabelY);
    (row == kMusicRow ? musicSwitch : soundSwitch)->setSpriteFrame(kOnFrame);
    (row == kMusicRow ? musicIcon : soundIcon)->runAction(engine::MoveTo::create(kIconSlide, kIconOn));
}

void SettingPopup::openSupportPage(const char* path) {
    // With no site in the setting nothing opens, although the caller has already played the tap's
    // effect and sound.
    const std::optional<std::string> site = readSupportSiteSetting();
    // Site and path are joined as they are, so any slash between them must come from one of the
    // two.
    if (site) openURL(*site + path);
}
