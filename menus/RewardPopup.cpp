// The daily reward's set-up, taps, opening, video poll and collect.
#include "menus/RewardPopup.h"

#include <cstddef>
#include <cstdint>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/TouchListener.h"
#include "menus/DiamondTopPanel.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"

namespace {

// Builds a grid of boxes and a hidden prize as two layers and switches between them by scale. A
// box tap sets boxPicked and, after a short delay, BoxOpenEffect() hides the boxes and grows the
// big box, whose callback runs openPrize(). From then on a tap on the video button starts the
// update() poll, which doubles prizeAmount once the flag is seen. A tap on Collect credits the
// amount, stops the poll and removes the popup. Timed touch holds keep further taps out while
// these steps play.
constexpr const char* kBoxFont = "Big_Bottom_Typeface_Normal.ttf";
// Above the balance panel's 12, so the opening particles draw over it.
constexpr int kEffectZ = 50;

/// A bold, centred label 500 wide whose height grows to fit its text.
engine::Label* buttonLabel(engine::Label* label, engine::Vec2 at, engine::Node* parent) {
    label->setOverflow(engine::LabelOverflow::ResizeHeight);
    label->enableBold();
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

engine::Label* systemFontLabel(engine::Node* parent, const std::string& text, engine::Vec2 at) {
    return buttonLabel(engine::Label::withSystemFont(text, kLabelSystemFont, 45, {500, 52}, engine::TextHAlignment::Centre,
                                                     engine::TextVAlignment::Centre),
                       at, parent);
}

// The centre is in the node's own space, where its children are placed: a node of 200 by 80 gives
// {100, 40}, whatever its own position or scale.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}

}  // namespace

// Row by row from the top, left to right; the index is also the box's tag and its place in
// `boxes`.
const std::array<engine::Vec2, RewardPopup::kBoxCount> RewardPopup::kBoxPositions = {{
    {101, 795}, {310, 795}, {518, 795}, {101, 533}, {310, 533}, {518, 533}, {101, 266}, {310, 266}, {518, 266},
}};

RewardPopup* RewardPopup::create() { return engine::make<RewardPopup>(); }

bool RewardPopup::init() {
    if (!engine::Layer::init()) return false;
    engine::Engine& engine = engine::Engine::get();
    GoogleAnalytics::sendScreen(AnalyticsScreen::RewardPopup);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
    boxPicked = false;

    const engine::Size window = engine.getWindowSize();
    addFrameImage(this, "SettingPopup_Bg.png", window.width / 2, window.height / 2);
    addFrameImage(this, "RP_PanelTop.png", window.width / 2, 989);
    // Off-screen: the popup has no way out but Collect.
    addFrameImage(this, "RP_CloseBtn.png", 100000, 100000);

    boxLayer = engine::Layer::create();
    addChild(boxLayer);
    // One desk under each row of boxes, a little below the row's y: 701 for the row at 795, 436
    // for 533, 168 for 266.
    for (const float y : {701.0f, 436.0f, 168.0f}) addFrameImage(boxLayer, "RP_PanelDesk.png", 320, y);

    engine::Label* title = engine::Label::withFont(MultiLanguage("Daily Bonus"), kBoxFont, 50, {500, 40},
                                                   engine::TextHAlignment::Centre, engine::TextVAlignment::Centre);
    title->setOverflow(engine::LabelOverflow::ResizeHeight);
    title->setSystemFontName(kLabelSystemFont);
    title->setPosition(321, 997);
    addChild(title);

    for (int i = 0; i < kBoxCount; ++i) {
        const engine::Vec2 at = kBoxPositions[static_cast<std::size_t>(i)];
        engine::ImageNode* box = addFrameImage(boxLayer, "RP_Box_Small.png", at.x, at.y);
        box->setTag(i);
        // The shadow is a child of its box at z -1, so it draws behind the box and scales with it.
        addFrameImage(box, "RP_Box_SmallShdw.png", 131, 100, -1);
        boxes[static_cast<std::size_t>(i)] = box;
    }

    // Its balance refreshes every 0.1 s for the popup's whole life.
    topPanelLayer = DiamondTopPanel::create("DiamondTopPanelDiamond.png", {6, 35});
    addChild(topPanelLayer, 12);

    prizeLayer = engine::Layer::create();
    // Scale 0 both hides the prize and keeps Collect and the video button from being hit until
    // BoxOpenEffect() sets it to 1.
    prizeLayer->setScale(0.0f);
    addChild(prizeLayer);
    addFrameImage(prizeLayer, "RP_BigBoxRays.png", 352, 460)
        ->runAction(engine::RepeatForever::create(engine::RotateBy::create(5.0f, -360.0f)));
    bigBox = addFrameImage(prizeLayer, "RP_BigBox1.png", 352, 479);
    bigBox->setScale(0.3f);
    surprise = addFrameImage(prizeLayer, "RP_BigBoxSurprize.png", 326, 455);
    surprise->setVisible(false);
    boxLid = addFrameImage(prizeLayer, "RP_BigBox3.png", 351, 478);
    boxLid->setVisible(false);
    collectButton = addFrameImage(prizeLayer, "RP_BtnCollect.png", 322, 880);
    systemFontLabel(collectButton, MultiLanguage("Collect"), centreOf(collectButton));
    prizeButton = addFrameImage(prizeLayer, "RP_BtnDiamond.png", 300, 785);
    prizeButton->setScale(0.0f);
    // Drawn once, whichever box is picked.
    prizeAmount = static_cast<std::int32_t>(400u + engine.platform().nextRandom() % 101u);
    // The text is a copy of prizeAmount, so whatever changes the amount must set the string again,
    // as update() does. A draw of 250 leaves 48 after division by 101, and the label reads 448.
    prizeLabel = buttonLabel(engine::Label::withFont(engine::formatText("%d", prizeAmount), kBoxFont, 30, {500, 52},
                                                     engine::TextHAlignment::Centre, engine::TextVAlignment::Centre),
                             {173, 44}, prizeButton);
    videoButton = addFrameImage(prizeLayer, "RP_BtnVideo.png", 323, 144);
    const engine::Vec2 videoCentre = centreOf(videoButton);
    systemFontLabel(videoButton, MultiLanguage("2X"), {videoCentre.x + 30, videoCentre.y});

    // The operation is passed by name because the shorter attach() looks for EnableKeyBack, which
    // this class does not declare. Attaching comes last, when the nodes the touch handlers test
    // have been built.
    input.attach(this, &RewardPopup::EnabledKeyBack);
    return true;
}

void RewardPopup::recordTouch(const engine::Touch& touch) { touchPoint = convertToNodeSpace(touch.getLocation()); }

bool RewardPopup::onTouchesBegan(const engine::Touch& touch) {
    recordTouch(touch);
    // A node under a layer at scale 0 cannot be hit: its parent's space has no inverse.
    const engine::Vec2 world = convertToWorldSpace(touchPoint);
    // The buttons are tested before the boxes, and a hit on one ends the handling, so one touch
    // never does two things.
    if (isTapped(videoButton, world.x, world.y, false)) {
        // The hold outlasts the 0.2 s before the video is asked for, so an impatient second tap
        // cannot ask for it twice.
        TouchMethod(1.0f);
        TapSound();
        // Only this tap starts the poll, so a flag left raised from earlier is not looked at until
        // the player asks for the video.
        scheduleUpdate();
        videoButton->stopAllActions();
        runAction(engine::Sequence::create(engine::Delay::create(0.2f), engine::Callback::create([] {
            demoClass::showVideoAd(kVideoFlag);
        })));
        return true;
    }
    if (isTapped(collectButton, world.x, world.y, false)) {
        collect();
        return true;
    }
    for (engine::ImageNode* box : boxes) {
        if (boxPicked || !isTapped(box, world.x, world.y, false)) continue;
        // Set at the tap and not at the opening: touches are not held during the 0.4 s before
        // BoxOpenEffect(), so this flag alone stops a second box from being picked in that time.
        boxPicked = true;
        TapSound();
        playSFX("coin go from bowl.mp3");
        TapEffect(box);
        runAction(engine::Sequence::create(engine::Delay::create(0.4f),
                                           engine::Callback::create([this] { BoxOpenEffect(); })));
        break;
    }
    return true;
}

// Credits the prize first and animates afterwards. The 3 s hold is longer than the 1.6 s until the
// popup is removed, so Collect cannot be tapped again and credit the prize twice.
void RewardPopup::collect() {
    TouchMethod(3.0f);
    TapSound();
    TapEffect(collectButton);
    prizeButton->setScale(0.0f);
    // The prize is the player's from this tap on; the label counts it in when the diamonds land. A
    // video flag raised from now on stays for the next popup.
    addTotalDiamond(prizeAmount);
    // With the poll stopped, update() can no longer double an amount that has already been
    // credited.
    unscheduleUpdate();

    // Landed, the diamonds show in the balance; the popup goes 1.1 s later, 1.6 s after the tap.
    const auto close = [this] { removeFromParent(); };
    if (topPanelLayer->flyIn(this, surprise->getPosition(), prizeAmount,
                             {engine::Delay::create(0.1f), engine::Delay::create(1.0f), engine::Callback::create(close)}) ==
        nullptr) {
        // Without a flying node the popup cannot count on the callback handed to flyIn(), so it
        // runs the closing itself after the same total time.
        runAction(engine::Sequence::create(engine::Delay::create(1.6f), engine::Callback::create(close)));
    }
}

void RewardPopup::BoxOpenEffect() {
    // Covers the 0.5 s the big box grows and the 0.3 s the prize rises, 0.8 s together, with some
    // time to spare before Collect and the video button answer.
    TouchMethod(1.2f);
    boxLayer->setScale(0.0f);
    prizeLayer->setScale(1.0f);
    bigBox->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.0f), engine::Callback::create([this] {
        TapEffect(bigBox);
        TapEffect(boxLid);
        openPrize();
    })));
}

// Runs when the big box has reached full size. The surprise and the prize button are first lowered
// and then moved up by the same distance, so they end where init() placed them: the surprise goes
// from 455 to 425 and back, the button from 785 to 635 and back.
void RewardPopup::openPrize() {
    bigBox->setSpriteFrame("RP_BigBox2.png");
    boxLid->setVisible(true);
    surprise->setVisible(true);
    surprise->setPositionY(surprise->getPositionY() - 30);
    surprise->runAction(engine::MoveBy::create(0.3f, {0, 30}));
    prizeButton->setPositionY(prizeButton->getPositionY() - 150);
    prizeButton->runAction(engine::MoveBy::create(0.3f, {0, 150}));
    // The shared squash ends at full size, so it also grows the button from 0.
    TapEffect(prizeButton);
    // The move has not advanced yet, so the burst starts at the lowered position. The point is in
    // prizeLayer's space, which matches the popup's because that layer is unmoved and now at scale
    // 1.
    AddParticle(this, "ToolUpgradeParticle2.plist", surprise->getPosition(), false, false, kEffectZ);
}

void RewardPopup::update(float /*dt*/) {
    if (!demoClass::isItemUnlock(kVideoFlag)) return;
    // Hiding the button and stopping the poll in the same pass keep the doubling to once per
    // popup.
    videoButton->setScale(0.0f);
    unscheduleUpdate();
    engine::SettingsStore& store = engine::Engine::get().settings();
    // The flag is cleared and flushed so that the same video does not also double the prize of a
    // later popup.
    store.setBool(kVideoFlag, false);
    store.flush();
    TapEffect(prizeButton);
    // A prize of 448 becomes 896; the highest possible is 1000. collect() reads this field, so the
    // credit follows the new amount.
    prizeAmount *= 2;
    prizeLabel->setString(engine::formatText("%d", prizeAmount));
}

void RewardPopup::TouchMethod(float seconds) { input.holdTouchesFor(seconds); }

void RewardPopup::onKeyReleased(engine::KeyCode /*key*/) {}
void RewardPopup::onTouchesMoved(const engine::Touch& touch) { recordTouch(touch); }
void RewardPopup::onTouchesEnded(const engine::Touch& touch) { recordTouch(touch); }

void RewardPopup::EnableTouch() { input.releaseTouches(); }
void RewardPopup::DisableTouch() { input.holdTouches(); }
void RewardPopup::EnabledKeyBack() { input.enableKeyBack(); }
void RewardPopup::DisableKeyBack() { input.disableKeyBack(); }
