// The diamond shop's set-up, taps, video poll and grant, and its stored countdown.
#include "menus/MainShop.h"

#include <cstdint>
#include <cstdlib>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/Touch.h"
#include "menus/DiamondTopPanel.h"
#include "menus/PopupEntrance.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/ProgressStore.h"
#include "shell/Saturate.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"

namespace {

// One key serves three places: it is passed to showVideoAd, polled in update and reset in the
// store when the reward is paid. They must stay the same.
constexpr const char* kVideoFlagKey = "item2";
constexpr const char* kMinuteKey = "MinTimeVideo";
constexpr const char* kSecondKey = "SecTimeVideo";
constexpr const char* kDayKey = "DayTimeVideo";
constexpr const char* kLengthKey = "TotalMint";
// Whole minutes left under the running one. With the length it tells restoreCoolDown how many
// minute changes the stored state already accounts for.
constexpr const char* kMinutesLeftKey = "StoredMintToCalculate";
// Names the scheduled tick, not a stored setting; startTicking and the unschedule in TimerCount
// must use the same name.
constexpr const char* kTimerKey = "TimerCount";
// The precision pads each number to two digits, so 2 minutes and 5 seconds read "02 : 05".
constexpr const char* kCountdownFormat = "%.2d : %.2d";

constexpr std::int32_t kCoolDownMinutes = 3;
// Longer than both kCloseDelay and kCoverDelay, so no further tap is taken before the shop has
// closed or the cover has appeared.
constexpr float kTapHoldSeconds = 1.0f;
constexpr float kCloseDelay = 0.4f;
constexpr float kCoverDelay = 0.5f;
constexpr float kAfterLanding = 0.1f;
constexpr float kTickSeconds = 1.0f;
constexpr std::uint8_t kCoverOpacity = 150;

engine::SettingsStore& store() { return engine::Engine::get().settings(); }

}  // namespace

MainShop* MainShop::create() { return engine::make<MainShop>(); }

bool MainShop::init() {
    if (!engine::Layer::init()) return false;
    announceScreen(AnalyticsScreen::MainShop);
    input_.attach(this, DispatcherAtSetUp::LeaveAsIs);
    // The content layer has to exist first, since Create_PlayArea hangs the cover, the panels and
    // the buttons on it.
    contentLayer_ = PopupEntrance::build(this).content();
    Create_PlayArea();
    return true;
}

void MainShop::Create_PlayArea() {
    topPanelLayer_ = DiamondTopPanel::create("PackageSelectionDiamond.png", {23, 26});
    addChild(topPanelLayer_, 12);

    // Uses the offer panel's picture and position at z 10, so that it lies over the offer during a
    // countdown.
    coolDownCover_ = addFrameImage(contentLayer_, "STORE_PopupPanel.png", 320, 874, 10);
    coolDownCover_->setTag(kCoverTag);
    coolDownCover_->setOpacity(kCoverOpacity);
    // Visibility is also the state that onTouchesBegan tests: while the cover shows, a tap on the
    // video button is ignored.
    coolDownCover_->setVisible(false);
    const engine::Size cover = coolDownCover_->getContentSize();
    engine::Label* coverText = engine::Label::withFont("Ad Will be\nAvailable in", "ARLRDBD.ttf", 30, {200, 100},
                                                       engine::TextHAlignment::Centre, engine::TextVAlignment::Centre);
    coverText->setSystemFontName(kLabelSystemFont);
    coverText->setTextColour({0, 0, 0, 255});
    coverText->setOverflow(engine::LabelOverflow::Shrink);
    // Children are placed from the cover's corner, so half its size is the middle; the text sits
    // 30 above it and the timer 30 below.
    coverText->setPosition(cover.width / 2, cover.height / 2 + 30);
    coolDownCover_->addChild(coverText);
    timerLabel_ = engine::Label::withFont("0", "ARLRDBD.ttf", 40, {200, 62}, engine::TextHAlignment::Centre,
                                          engine::TextVAlignment::Centre);
    timerLabel_->setTextColour({0, 0, 0, 255});
    timerLabel_->setOverflow(engine::LabelOverflow::Shrink);
    timerLabel_->setPosition(cover.width / 2, cover.height / 2 - 30);
    coolDownCover_->addChild(timerLabel_);

    addFrameImage(contentLayer_, "SettingPopup_Bg.png", 320, 568);
    addFrameImage(contentLayer_, "RP_PanelTop.png", 320, 1003)->setScaleY(0.75f);
    engine::Label* title = engine::Label::withFont(MultiLanguage("Diamond Shop"), "Big_Bottom_Typeface_Normal.ttf", 30,
                                                   {500, 40}, engine::TextHAlignment::Centre,
                                                   engine::TextVAlignment::Centre);
    title->setSystemFontName(kLabelSystemFont);
    title->setOverflow(engine::LabelOverflow::ResizeHeight);
    title->setPosition(323, 1020);
    contentLayer_->addChild(title);

    engine::ImageNode* offer = addFrameImage(contentLayer_, "STORE_PopupPanel.png", 320, 874);
    PopupItemEffect(offer, 0.3f, 0.0f, true);
    const engine::Size panel = offer->getContentSize();
    addFrameImage(offer, "STORE_PopupDiamond1.png", panel.width / 2 - 235, panel.height / 2);
    // A child of the offer panel, not of the content layer, so its position is in the panel's
    // space. The touch test and the reward's flight both have to allow for that.
    videoButton_ = addFrameImage(offer, "STORE_VideoBtn.png", panel.width / 2 + 200, panel.height / 2 - 10);
    engine::Label* watch = engine::Label::withSystemFont(MultiLanguage("WATCH AD"), kLabelSystemFont, 15, {174, 42},
                                                         engine::TextHAlignment::Centre,
                                                         engine::TextVAlignment::Centre);
    watch->enableOutline({0, 0, 0, 255}, 2);
    watch->setOverflow(engine::LabelOverflow::Shrink);
    watch->setPosition(52, 39);
    videoButton_->addChild(watch);
    engine::Label* description = engine::Label::withFont("Watch Ad & Earn 50 Diamond", "ARLRDBD.ttf", 27, {290, 100},
                                                         engine::TextHAlignment::Centre,
                                                         engine::TextVAlignment::Centre);
    description->setLineHeight(35);
    description->setTextColour({64, 34, 5, 255});
    description->setOverflow(engine::LabelOverflow::ResizeHeight);
    description->setPosition(panel.width / 2 - 30, panel.height / 2);
    offer->addChild(description);

    closeButton_ = addFrameImage(contentLayer_, "RP_CloseBtn.png", 587, 1009);
    PopupItemEffect(closeButton_, 0.3f, 0.6f, true);

    // Must come last, because a resumed countdown writes the timer label and shows the cover at
    // once.
    restoreCoolDown();
}

engine::Label* MainShop::getDiamondLabel() const { return topPanelLayer_->getBalanceLabel(); }

bool MainShop::onTouchesBegan(const engine::Touch& touch) {
    touchPoint_ = convertToNodeSpace(touch.getLocation());
    // The two buttons have different parents, so the point is tested in world space; the
    // shop-space point is only recorded.
    const engine::Vec2 world = convertToWorldSpace(touchPoint_);
    // Both buttons are tested: a tap may close the shop and ask for a video at once.
    if (isTapped(closeButton_, world.x, world.y, false)) {
        Touch_Method(kTapHoldSeconds);
        TapSound();
        TapEffect(closeButton_);
        // The wait lets the tap effect be seen. Removal is the last step because the button
        // running this sequence belongs to the shop that goes.
        closeButton_->runAction(engine::Sequence::create(engine::Delay::create(kCloseDelay),
                                                         engine::Callback::create([this] { removeFromParent(); })));
    }
    if (isTapped(videoButton_, world.x, world.y, false) && !coolDownCover_->isVisible()) {
        TapSound();
        TapEffect(videoButton_);
        Touch_Method(kTapHoldSeconds);
        demoClass::showVideoAd(kVideoFlagKey);
        // The video's result is not returned here. From now on update looks for the completion
        // flag on every frame.
        scheduleUpdate();
    }
    return true;
}

void MainShop::onTouchesMoved(const engine::Touch& touch) { touchPoint_ = convertToNodeSpace(touch.getLocation()); }

void MainShop::onTouchesEnded(const engine::Touch& touch) { touchPoint_ = convertToNodeSpace(touch.getLocation()); }

void MainShop::onKeyReleased(engine::KeyCode /*key*/) {}

void MainShop::update(float /*dt*/) {
    // Until the flag is seen the poll simply goes on. Once seen, the grant resets it and the poll
    // ends, so one flag pays once.
    if (!demoClass::checkInApp(kVideoFlagKey)) return;
    grantVideoReward();
    unscheduleUpdate();
}

void MainShop::grantVideoReward() {
    Touch_Method(kTapHoldSeconds);
    // The flag's reset and the reward it pays reach the disk together: a quit in between neither
    // loses the reward nor pays it twice.
    writeTogether([this] {
        store().setBool(kVideoFlagKey, false);
        addTotalDiamond(videoReward_);
    });
    // The button's position is in the offer panel's space; it goes through world space into the
    // shop's, because the flight is given the shop as its layer.
    const engine::Vec2 from = convertToNodeSpace(videoButton_->getParent()->convertToWorldSpace(videoButton_->getPosition()));
    // Display only: the diamonds are already in the stored total, so the flight does not decide
    // whether they are paid.
    topPanelLayer_->flyIn(this, from, videoReward_,
                          {engine::Delay::create(kAfterLanding), engine::RemoveSelf::create()});
    // The cover is still hidden for half a second, but the touch hold from the start of this
    // method lasts a full second, so no second video can be asked for in between. The countdown is
    // stored only once the cover shows.
    coolDownCover_->runAction(engine::Sequence::create(engine::Delay::create(kCoverDelay), engine::Show::create(),
                                                       engine::Callback::create([this] { startCoolDown(); })));
}

void MainShop::startCoolDown() {
    timerMinutes_ = kCoolDownMinutes;
    timerSeconds_ = 0;
    showCountdown();
    const engine::LocalTime now = engine::Engine::get().platform().getLocalTime();
    store().setInt(kMinuteKey, now.minute);
    store().setInt(kSecondKey, now.second);
    store().setInt(kDayKey, now.dayOfYear);
    // Two, not three: the first of the three minutes is already running. Length minus this value
    // is then 1, which restoreCoolDown compares with the minutes passed.
    store().setInt(kMinutesLeftKey, kCoolDownMinutes - 1);
    store().setInt(kLengthKey, kCoolDownMinutes);
    store().flush();
    startTicking();
}

void MainShop::TimerCount() {
    // The seconds are shown first and lowered afterwards, so -1 means that the minute is used up.
    // From 3 and 0, the first tick shows "03 : 00" again and leaves -1; the next borrows a minute
    // and shows "02 : 59".
    if (timerSeconds_ < 0) {
        --timerMinutes_;
        timerSeconds_ = 59;
    }
    showCountdown();
    --timerSeconds_;
    // Reached on the tick after "00 : 00", when the borrow takes the minutes to -1. Hiding the
    // cover opens the video button again, and the stored zero records that no minutes are left.
    if (timerMinutes_ < 0) {
        store().setInt(kMinutesLeftKey, 0);
        store().flush();
        unschedule(kTimerKey);
        coolDownCover_->setVisible(false);
    }
}

void MainShop::restoreCoolDown() {
    const engine::LocalTime now = engine::Engine::get().platform().getLocalTime();
    // Stored values are outside data: the sums are made wide, so that no stored value can make them
    // undefined; values in the keys' own ranges give the same results as 32-bit sums would. The
    // hour is not compared on purpose: a shop reopened an hour later resumes the same countdown.
    const std::int64_t startMinute = store().getInt(kMinuteKey);
    const std::int64_t startSecond = store().getInt(kSecondKey);
    const std::int64_t length = store().getInt(kLengthKey);
    const std::int64_t storedLeft = store().getInt(kMinutesLeftKey);
    const std::int64_t minutesPassed = std::llabs(now.minute - startMinute);
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    // The clock's second is below the starting one, so the last minute is not complete. Started at
    // 10:40 with 2 stored and reopened at 11:20: one minute has passed, 3 - 2 is 1, and the
    // countdown resumes at 2 minutes and 40 - 20 = 20 seconds.
    if (now.second < startSecond && minutesPassed == length - storedLeft && storedLeft >= 0) {
        minutes = storedLeft;
        seconds = startSecond - now.second;
    } else {
        // Started at 10:20 and reopened at 10:50: no minute has passed, so 3 - 0 - 1 leaves 2
        // minutes, and 59 - 30 leaves 29 seconds. The new minutes are stored even when the test
        // below then resumes nothing.
        minutes = length - minutesPassed - 1;
        store().setInt(kMinutesLeftKey, saturateToInt32(minutes));
        store().flush();
        seconds = 59 - std::llabs(now.second - startSecond);
    }
    // On any of these the cover stays hidden, as Create_PlayArea left it, and no tick is started.
    if (minutes < 0 || now.dayOfYear != store().getInt(kDayKey) || seconds < 1) return;
    timerMinutes_ = saturateToInt32(minutes);
    timerSeconds_ = saturateToInt32(seconds);
    // The text is set before the cover shows, so the label's initial "0" is never seen.
    showCountdown();
    coolDownCover_->setVisible(true);
    startTicking();
}

void MainShop::showCountdown() { timerLabel_->setString(engine::formatText(kCountdownFormat, timerMinutes_, timerSeconds_)); }

void MainShop::startTicking() { schedule([this](float) { TimerCount(); }, kTickSeconds, kTimerKey); }

// The hold lives in the input object, so a tap and the later grant share one hold, and the newest
// call decides when it ends.
void MainShop::Touch_Method(float seconds) { input_.holdTouchesFor(seconds); }
void MainShop::EnableTouch() { input_.releaseTouches(); }
void MainShop::DisableTouch() { input_.holdTouches(); }
void MainShop::EnableKeyBack() { input_.enableKeyBack(); }
void MainShop::DisableKeyBack() { input_.disableKeyBack(); }
