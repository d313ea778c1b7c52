// The level chooser's set-up, its level taps and its two ways back.
#include "menus/LevelSelection.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/FadingTransition.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "levels/LevelCatalogue.h"
#include "menus/BoardScene.h"
#include "menus/ButtonPanel.h"
#include "menus/GridSelection.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/LoadingScreen.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"
#include "shell/TransitionRoundFade.h"
#include "shell/demoClass.h"

namespace {

// Lists the levels of the current mode and grid size in a scrolling three-column list and opens
// the board of the one tapped. init lays out the screen and calls addLevelButtons, which reads the
// stored progress to lock buttons and show diamonds. A level tap sets CurrentLevel and queues the
// loading overlay and openBoard; the back image and the back key lead to GridSelection instead.
// These three ways out start only when takeExit answers true, and openBoard calls exitFailed when
// no board can be made.
constexpr float kFade = 1.0f;
constexpr float kBackImageDelay = 0.5f;
constexpr engine::Colour4B kWhite4{255, 255, 255, 255};

// The list's layout. The first row's formula, the row pitch and the content height use three
// different steps; the list is laid out with them as they are.
constexpr float kFirstColumnX = 120.0f;
// The columns fall at x 120, 320 and 520; only 520 reaches kLastColumnFrom, which ends the row.
constexpr float kColumnStep = 200.0f;
constexpr float kLastColumnFrom = 470.0f;
constexpr float kRowPitch = 179.0f;
constexpr float kFirstRowStep = 195.0f;
constexpr float kFirstRowBase = 270.0f;
constexpr float kContentRowStep = 185.0f;
constexpr float kContentBase = 130.0f;
constexpr engine::Vec2 kDiamondAt[3] = {{42, 36}, {85, 36}, {127, 36}};

/// The mode's progress over the five sizes; stored values are outside data, so the sum is kept
/// within the score's range.
int progressScore(int32_t mode) {
    // Five values of 2147483647 add up to about 10.7 billion, more than 32 bits hold, so the sum
    // is formed in 64 bits and clamped only at the end.
    int64_t sum = 0;
    for (int size = 3; size <= 7; ++size) sum += getCurrentLevel(mode, size);
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

}  // namespace

// A size for which the catalogue gives zero or less counts as having 75 levels. The level-complete
// popup uses the same function to find the last level, so both screens agree on where a size ends.
int LevelSelection::levelCount(int32_t gridWidth) {
    const int32_t count = levelCountOfSize(gridWidth);
    return count > 0 ? count : 75;
}

engine::Scene* LevelSelection::createScene() { return sceneWith<LevelSelection>(); }

LevelSelection* LevelSelection::create() { return engine::make<LevelSelection>(); }

bool LevelSelection::init() {
    if (!engine::Layer::init()) return false;
    GoogleAnalytics::sendScreen(AnalyticsScreen::LevelSelection);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();

    engine::Engine& engine = engine::Engine::get();
    const engine::Size window = engine.getWindowSize();
    backdrop_ = addFrameImage(this, "SettingPopup_Bg.png", window.width / 2, window.height / 2);
    content_ = engine::Layer::create();
    addChild(content_, 10);
    diamondPanel_ = addFrameImage(content_, "DiamondPanel.png", 320, 1065);
    back_ = addFrameImage(content_, "SettingPopup_Back.png", 66.0f - static_cast<float>(IPAD_CHANGE), 1071);
    title_ = CreateLabel(content_, MultiLanguage("Level Selection"), "ARLRDBD.ttf", 40, {332, 1080}, {288, 100},
                         kWhite4, 0, -1, engine::TextHAlignment::Centre, engine::TextVAlignment::Centre,
                         engine::LabelOverflow::Shrink);
    title_->setLineHeight(35);

    // Must be set before the container's height and the buttons, which are both worked out from
    // it.
    levelCount_ = levelCount(GridWidth);
    const auto rows = static_cast<float>(levelCount_ / 3);
    scrollView_ = engine::ScrollView::create();
    scrollView_->setViewSize({640, 955});
    scrollView_->setPosition(0, -80);
    scrollView_->setBounceEnabled(true);
    // Rows scrolled out of the view can be neither seen nor tapped.
    scrollView_->setClippingEnabled(true);
    scrollView_->setTag(kScrollViewTag);
    content_->addChild(scrollView_);
    scrollView_->setInnerContainerSize({640, kContentBase + rows * kContentRowStep});
    scrollView_->setScrollBarAutoHideTime(0.01f);
    if (ButtonPanel* panel = ButtonPanel::create()) addChild(panel, 11);

    addLevelButtons();

    // At z 10000 the overlay covers the content at 10 and the button panel at 11. It may be null;
    // a level then opens without it.
    loading_ = LoadingScreen::create();
    if (loading_ != nullptr) addChild(loading_, 10000);

    // The score is sent each time the screen is set up. Stored levels of 10, 4, 1, 1 and 1 for the
    // five sizes give 17.
    demoClass::submitScore(progressScore(LevelMode), getLeaderboardId(LevelMode));
    // Unlike the level-end popups, this layer does not swallow touches, so the list and its
    // buttons can receive them as well.
    input_.attach(this, TouchSwallowing::Pass);
    return true;
}

void LevelSelection::addLevelButtons() {
    // A stored level of 5 leaves tags 0 to 4, levels 1 to 5, enabled and disables the rest; zero
    // or less disables the whole list.
    const int unlocked = getCurrentLevel(LevelMode, GridWidth);
    engine::Node* list = scrollView_->getInnerContainer();
    float x = kFirstColumnX;
    // For 75 levels there are 25 rows. The first sits at 25 * 195 - 270 = 4605 and the last, 24
    // pitches of 179 lower, at 309, inside a container 130 + 25 * 185 = 4755 high. Changing one of
    // the steps alone moves the rows against the container.
    float y = static_cast<float>(levelCount_ / 3) * kFirstRowStep - kFirstRowBase;
    for (int i = 0; i < levelCount_; ++i) {
        engine::Button* button = engine::Button::create("DiamondBox.png", "DiamondBox.png", "DiamondLockBox.png");
        button->setPosition(x, y);
        // The tag is the zero-based index; LevelSelectionLocal adds 1 to get the level number.
        button->setTag(i);
        button->addTouchEventListener(
            [this](engine::Widget* sender, engine::WidgetTouch event) { LevelSelectionLocal(sender, event); });
        list->addChild(button);
        if (i >= unlocked) button->setEnabled(false);

        const engine::Size size = button->getContentSize();
        // The format pads to two digits, so level 7 reads 07. The label is 30 above the button's
        // centre, and the diamonds have their own fixed places.
        engine::Label* number = CreateLabel(button, engine::formatText("%.2d", i + 1), "Big_Bottom_Typeface_Normal.ttf",
                                            30, {size.width / 2, size.height / 2 + 30}, {228, 0}, kWhite4, 0, -1,
                                            engine::TextHAlignment::Centre, engine::TextVAlignment::Centre,
                                            engine::LabelOverflow::Shrink);
        number->setTextColour({74, 50, 15, 255});
        number->enableOutline(kWhite4, 3);

        const int earned = getDiamondValue(LevelMode, GridWidth, i + 1);
        // All three diamonds are made for each level, and the unearned ones are kept at scale 0.
        // Level 2 has i = 1 and fills entries 3 to 5 of diamonds_.
        for (int k = 0; k < 3; ++k) {
            const engine::Vec2 at = kDiamondAt[k];
            engine::ImageNode* diamond = addFrameImage(button, "LevelSelectionDiamond.png", at.x, at.y);
            diamond->setScale(k < earned ? 1.0f : 0.0f);
            diamonds_[static_cast<std::size_t>(3 * i + k)] = diamond;
        }
        buttons_[static_cast<std::size_t>(i)] = button;

        if (x >= kLastColumnFrom) {
            y -= kRowPitch;
            x = kFirstColumnX;
        } else {
            x += kColumnStep;
        }
    }
}

void LevelSelection::LevelSelectionLocal(engine::Widget* sender, engine::WidgetTouch event) {
    // The event is tested first, so the start or movement of a touch never calls takeExit.
    if (event != engine::WidgetTouch::Ended || !takeExit()) return;
    TapEffect(sender);
    // Only touch is switched off; the back key stays on, as it is the way out when openBoard finds
    // no board.
    DisableTouch();
    TapSound();
    // Set at the tap, well before openBoard creates the scene, so the choice is already in place
    // for the board.
    CurrentLevel = sender->getTag() + 1;
    // Both delays count from the tap, because the two sequences run side by side on different
    // nodes rather than one after the other.
    backdrop_->runAction(
        engine::Sequence::create(engine::Delay::create(kLoadingDelay), engine::Callback::create([this] {
                                     if (loading_ != nullptr) loading_->StartLoading();
                                 })));
    runAction(engine::Sequence::create(engine::Delay::create(kOpeningDelay),
                                       engine::Callback::create([this] { openBoard(); })));
}

void LevelSelection::openBoard() {
    demoClass::ShowFullScreenAd();
    engine::Scene* board = createBoardScene(boardKindOfMode(LevelMode));
    if (board == nullptr) {
        // The screen stays under its overlay; the back key still leads away from it.
        engine::Engine::get().log().writef("LevelSelection: no board for mode %d", LevelMode);
        // Undoes the takeExit of the level tap, without which the back key would be turned away as
        // well. Nothing is replaced on this path.
        exitFailed();
        return;
    }
    engine::Engine::get().replaceScene(engine::FadingTransition::create(kFade, board));
}

bool LevelSelection::onTouchesBegan(const engine::Touch& touch) {
    lastTouch_ = convertToNodeSpace(touch.getLocation());
    const engine::Vec2 world = convertToWorldSpace(lastTouch_);
    // The hit test comes first, so a touch elsewhere on the screen does not call takeExit.
    if (isTapped(back_, world.x, world.y, false) && takeExit()) {
        TapSound();
        DisableTouch();
        DisableKeyBack();
        TapEffect(back_);
        // The grid chooser's scene is created inside the callback, once the 0.5 s have passed, not
        // at the tap. The callback captures nothing of this layer.
        runAction(engine::Sequence::create(engine::Delay::create(kBackImageDelay), engine::Callback::create([] {
                                               engine::Engine::get().replaceScene(engine::FadingTransition::create(
                                                   kFade, GridSelection::createScene()));
                                           })));
    }
    return true;
}

void LevelSelection::onTouchesMoved(const engine::Touch& touch) {
    lastTouch_ = convertToNodeSpace(touch.getLocation());
}

void LevelSelection::onTouchesEnded(const engine::Touch& touch) {
    lastTouch_ = convertToNodeSpace(touch.getLocation());
}

// Other keys are turned away before takeExit is asked. Unlike the back image, the key leaves at
// once, with no tap effect or delay, stops the sound effects still playing and uses the round
// fade.
void LevelSelection::onKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::Back || !takeExit()) return;
    DisableTouch();
    DisableKeyBack();
    engine::Engine::get().audio().stopAllEffects();
    engine::Engine::get().replaceScene(TransitionRoundFade::create(kFade, GridSelection::createScene()));
}
