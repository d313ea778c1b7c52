// The home screen's intro, taps, back key and daily reward check.
#include "menus/MainScreen.h"

#include <cstdint>
#include <string>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/TouchListener.h"
#include "menus/ModeSelection.h"
#include "menus/RewardPopup.h"
#include "menus/SceneChange.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ScreenHelpers.h"
#include "shell/SettingsKeys.h"
#include "shell/demoClass.h"

namespace {

/// One flying intro piece: it waits `after` seconds at `start`, then eases by `delta` in 1 s.
struct IntroPiece {
    const char* picture;
    int z;
    // Most pieces start off screen here, and the flight only adds to this point, so moving a
    // landing place means changing this value or the delta.
    engine::Vec2 start;
    float after;
    // An offset, not a target: MS_CarBlock4.png starts at (-958, -743), moves by (1000, 1000) and
    // comes to rest at (42, 257).
    engine::Vec2 delta;
};

// In creation order: road block 1, object 1, road block 2, object 2, road blocks 3 to 5.
constexpr IntroPiece kIntroPieces[] = {
    {"MS_CarBlock1.png", 0, {525, 1541}, 0.7f, {0, -1000}},
    {"MS_CarObject1.png", 1, {86, 1640}, 1.0f, {0, -1000}},
    {"MS_CarBlock2.png", 0, {70, 1516}, 0.9f, {0, -1000}},
    {"MS_CarObject2.png", 1, {548, 1643}, 1.1f, {0, -1000}},
    {"MS_CarBlock3.png", 0, {286, -591}, 1.1f, {0, 1000}},
    {"MS_CarBlock4.png", 0, {-958, -743}, 1.3f, {1000, 1000}},
    {"MS_CarBlock5.png", 0, {1513, -687}, 1.5f, {-1000, 1000}},
};
// Where each entry of kIntroPieces goes among the members: road blocks 0 to 4, objects 5 and 6.
constexpr int kIntroSlots[] = {0, 5, 1, 6, 2, 3, 4};

constexpr const char* kTitleVoice = "live Dravenquillmoth.mp3";
constexpr const char* kHomeMusic = "main screen music.mp3";
// Filled with the day of the month and the month, so that each date has a flag of its own: day 7
// with month value 3 gives "Reward_Date_7_Month_3".
constexpr const char* kRewardKeyFormat = "Reward_Date_%d_Month_%d";
constexpr const char* kIdleTimer = "IdleEffect";

// BackInOut pulls back a little before it sets off and overshoots before it settles, so a piece
// passes its landing place briefly and then returns to it.
engine::TimedAction* easedMove(float seconds, engine::Vec2 delta) {
    return engine::Eased::create(engine::Easing::BackInOut, engine::MoveBy::create(seconds, delta));
}

engine::TimedAction* moveY(float seconds, float dy) { return engine::MoveBy::create(seconds, {0, dy}); }

/// A step of the idle pulse: 0.15 s plus up to 0.4 s by a fresh 32-bit random number.
float idleStep() {
    const std::uint32_t r = engine::Engine::get().platform().nextRandom();
    // Dividing by 4294967295, the largest 32-bit value, maps the number to 0 to 1 with both ends
    // included: 0 gives 0.15 s, 2147483648 about 0.35 s and the largest 0.55 s. The sum is made in
    // double because a float cannot hold every 32-bit number exactly.
    return static_cast<float>(0.15 + 0.4 * static_cast<double>(r) / 4294967295.0);
}

}  // namespace

engine::Scene* MainScreen::createScene() { return sceneWith<MainScreen>(); }

MainScreen* MainScreen::create() { return engine::make<MainScreen>(); }

void MainScreen::update(float /*dt*/) {}

bool MainScreen::init() {
    if (!engine::Layer::init()) return false;
    engine::Engine& engine = engine::Engine::get();
    GoogleAnalytics::sendScreen(AnalyticsScreen::MainScreen);
    // The host's popup and more-button stay off while the intro begins; ShowPopup turns both on
    // one second later.
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
    isMainScreen = true;

    const engine::Vec2 centre = engine.getWindowCentre();
    background_ = createSprite(this, "MS_Bg.png", centre.x, centre.y, 0);

    // The two tables run in parallel and must keep the same length and order. Entry 1 has slot 5,
    // which is objects_[0]; entry 2 has slot 1, which is roadBlocks_[1].
    for (std::size_t i = 0; i < std::size(kIntroPieces); ++i) {
        const IntroPiece& piece = kIntroPieces[i];
        engine::ImageNode* image = createSprite(this, piece.picture, piece.start.x, piece.start.y, piece.z);
        const int slot = kIntroSlots[i];
        if (slot < kRoadBlockCount) {
            roadBlocks_[static_cast<std::size_t>(slot)] = image;
        } else {
            objects_[static_cast<std::size_t>(slot - kRoadBlockCount)] = image;
        }
        // A picture that gave no node leaves a null in its member and is left out of the flight,
        // while the other pieces still fly in.
        if (image != nullptr)
            image->runAction(engine::Sequence::create(engine::Delay::create(piece.after), easedMove(1.0f, piece.delta)));
    }
    car_ = createSprite(this, "MS_Car.png", 289, 1515, 1);
    if (car_ != nullptr) {
        // The car waits 1.7 s, drives from y 1515 to 515 and then rocks twice by 10. The four
        // small moves add up to zero, so it stays at 515.
        car_->runAction(engine::Sequence::create(engine::Delay::create(1.7f), moveY(0.7f, -1000), moveY(0.1f, -10),
                                                 moveY(0.1f, 10), moveY(0.1f, -10), moveY(0.1f, 10)));
        // A separate endless shake that runs beside the drive-in. Each 0.06 s round goes up 1 and
        // down 1, so it causes no drift.
        car_->runAction(engine::RepeatForever::create(engine::Sequence::create(moveY(0.03f, 1), moveY(0.03f, -1))));
    }

    title_ = addFrameImage(this, engine::formatText("MS_Title_%d.png", LanguageID), 329, 1946);
    // Zero scale hides the title until its half-second delay is over; the drop then grows it,
    // lowers it from y 1946 to 946 and turns it once.
    title_->setScale(0.0f);
    title_->runAction(engine::Sequence::create(
        engine::Delay::create(0.5f),
        engine::Spawn::create(
            engine::Eased::create(engine::Easing::BackInOut, engine::ScaleTo::create(0.7f, 1.0f, 1.2f)),
            engine::Eased::create(engine::Easing::BounceOut, engine::MoveBy::create(0.7f, {0, -1000})),
            engine::RotateBy::create(0.7f, 360.0f)),
        engine::ScaleTo::create(0.2f, 1.0f, 1.0f)));
    // This loop starts together with the drop, which takes 0.5 + 0.7 + 0.2 = 1.4 s. The leading 2
    // s delay keeps the two from turning and scaling the title at once. The turns 5, -10 and 5
    // cancel out and the last scale is 1, so every round ends as it began.
    title_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Delay::create(2.0f), engine::RotateBy::create(0.5f, 5.0f), engine::RotateBy::create(1.0f, -10.0f),
        engine::RotateBy::create(0.5f, 5.0f), engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.2f, 0.95f),
        engine::ScaleTo::create(0.1f, 1.0f))));

    playButton_ = addFrameImage(this, "MS_Play.png", 315, -775);
    playButton_->runAction(engine::Sequence::create(engine::Delay::create(1.5f), easedMove(1.0f, {0, 1000})));

    // The count is of repeats after the first run, hence the minus one. A pulse lasts at most 1.1
    // s, so it is over before the next one 2 s later, and the first comes after the button has
    // landed at 2.5 s.
    schedule([this](float) { IdleEffect(); }, 2.0f, kIdleRuns - 1, 5.0f, kIdleTimer);
    scheduleOnce([this](float) { Start_Vocal(); }, 1.0f, "Start_Vocal");
    scheduleOnce([this](float) { ShowPopup(); }, 1.0f, "ShowPopup");

    // Input comes after the title and the button exist, because the touch handler reads both
    // without a null test.
    input_.attach(this, TouchSwallowing::Pass);

    showRewardWhenDue();
    return true;
}

void MainScreen::showRewardWhenDue() {
    engine::SettingsStore& store = engine::Engine::get().settings();
    const int installDay = store.getInt(kInstallDateKey);
    const engine::LocalTime today = engine::Engine::get().platform().getLocalTime();
    // No year in the key: a day shown in an earlier year counts as shown (kept on purpose).
    const std::string key = engine::formatText(kRewardKeyFormat, today.dayOfMonth, today.month);
    if (store.getBool(key) || installDay == today.dayOfMonth) return;
    if (RewardPopup* popup = RewardPopup::create()) addChild(popup, kRewardPopupZ);
    // The date is marked when the popup is put up, not when the reward is taken, and also when no
    // popup could be made. The flush makes the mark outlast a quit right afterwards.
    store.setBool(key, true);
    store.flush();
}

void MainScreen::IdleEffect() {
    const float shrink = idleStep();
    const float grow = idleStep();
    // Both scales are absolute and the last is 1, so repeated pulses cannot shrink the button bit
    // by bit.
    playButton_->runAction(engine::Sequence::create(engine::ScaleTo::create(shrink, 0.95f), engine::ScaleTo::create(grow, 1.0f)));
}

void MainScreen::Start_Vocal() { playSFX(kTitleVoice); }

void MainScreen::ShowPopup() {
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
    isFirstTime = true;
    demoClass::QELPromotion_ShowMoreButton();
    engine::Engine::get().audio().playMusic(kHomeMusic, engine::Loop::Yes);
}

void MainScreen::onKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::Back || isLeaving()) return;
    demoClass::getInstance();
}

// The title and the Play button are direct children of the screen, so their bounding boxes are in
// this same space and can be tested against the point without further conversion.
void MainScreen::recordTouch(const engine::Touch& touch) { touchPoint_ = convertToNodeSpace(touch.getLocation()); }

bool MainScreen::onTouchesBegan(const engine::Touch& touch) {
    recordTouch(touch);
    // While the scene change is pending, a touch is claimed but starts nothing, so Play cannot
    // leave twice.
    if (isLeaving()) return true;
    if (title_->getBoundingBox().containsPoint(touchPoint_)) {
        playSFX(kTitleVoice);
        title_->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.5f, 0.8f, 0.8f), engine::ScaleTo::create(0.4f, 1.0f, 0.8f),
            engine::ScaleTo::create(0.3f, 0.85f, 1.0f), engine::ScaleTo::create(0.2f, 1.0f, 0.75f),
            engine::ScaleTo::create(0.1f, 1.0f, 1.0f)));
    } else if (playButton_->getBoundingBox().containsPoint(touchPoint_)) {
        TapSound();
        // Ends the rise and any running pulse, which would otherwise go on moving or scaling the
        // button during the tap effect.
        playButton_->stopAllActions();
        TapEffect(playButton_);
        // Silences the title voice. It has to come before ToolApplyParticle.mp3 is played, or that
        // sound would be cut off too.
        engine::Engine::get().audio().stopAllEffects();
        AddParticle(this, "SurprizeGiftCompleteParticle.plist", playButton_->getPosition(), false, true,
                    playButton_->getLocalZOrder() + 1);
        playSFX("ToolApplyParticle.mp3");
        demoClass::QELPromotion_HideMoreButton();
        DisableTouch();
        isMainScreen = false;
        // The mode chooser is handed over as a function that makes it, so no scene is built on
        // this line.
        leaveScreen(this, *this, 0.5f, [] { return ModeSelection::createScene(); }, SceneChange::RoundFade);
    }
    return true;
}

// Buttons act on touch down, so a drag or a release triggers nothing.
void MainScreen::onTouchesMoved(const engine::Touch& touch) { recordTouch(touch); }
void MainScreen::onTouchesEnded(const engine::Touch& touch) { recordTouch(touch); }

void MainScreen::EnabledKeyBack() { input_.EnabledKeyBack(); }
void MainScreen::DisableKeyBack() { input_.DisableKeyBack(); }
void MainScreen::EnableTouch() { input_.EnableTouch(); }
void MainScreen::DisableTouch() { input_.DisableTouch(); }
