// The size chooser's set-up, rows, taps and back key.
#include "menus/GridSelection.h"

#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/TouchListener.h"
#include "menus/ButtonPanel.h"
#include "menus/LevelSelection.h"
#include "menus/ModeSelection.h"
#include "menus/SceneChange.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"

namespace {

// Builds one scrolling row per board size and turns a tap on a row into the global board size
// before moving to the level chooser. The global mode picks both the title and the totals written
// in the rows, and these are read once, while the screen is built. Rows report through their own
// widget callback, while the diamond group and the back image are hit-tested in the touch handler.
// All ways out go through leaveScreen, and the handlers check isLeaving first, so a second tap or
// key press cannot start another exit.
constexpr const char* kSizeNames[GridSelection::kSizeCount] = {
    "Mini Track 3x3", "Race Track 4X4", "1 Mile Track 5X5", "Dirt Track 6X6", "Super Track 7X7",
};

constexpr engine::Colour4B kWhiteText{255, 255, 255, 255};
constexpr engine::Colour4B kNameText{6, 63, 148, 255};
constexpr engine::Colour4B kDiamondOutline{engine::kGrey.r, engine::kGrey.g, engine::kGrey.b, 255};

// The list: 100 + 5 x 215 high, rows from 80 + 5 x 200 down by 199 (callers rely on these sums).
constexpr float kListHeight = 100.0f + 5.0f * 215.0f;
// Rows land at y 1080, 881, 682, 483 and 284 in a list 1175 high, so the smallest size is at the
// top.
constexpr float kFirstRowY = 80.0f + 5.0f * 200.0f;
constexpr float kRowPitch = 199.0f;

/// The untranslated title of a mode chooser's mode; null for any other mode.
const char* modeTitle(int mode) {
    // Null is a normal answer here: the caller then keeps the title it has already set.
    switch (mode) {
    case 5554: return "Liberty Mode";
    case 5555: return "Target Mode";
    case 5556: return "Rotation Mode";
    default: return nullptr;
    }
}

}  // namespace

engine::Scene* GridSelection::createScene() { return sceneWith<GridSelection>(); }

GridSelection* GridSelection::create() { return engine::make<GridSelection>(); }

void GridSelection::update(float /*dt*/) {}

bool GridSelection::init() {
    if (!engine::Layer::init()) return false;
    sizeNames_.assign(std::begin(kSizeNames), std::end(kSizeNames));
    GoogleAnalytics::sendScreen(AnalyticsScreen::GridSelection);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();

    const engine::Vec2 centre = engine::Engine::get().getWindowCentre();
    background_ = addFrameImage(this, "SettingPopup_Bg.png", centre.x, centre.y);
    contentLayer_ = engine::Layer::create();
    addChild(contentLayer_, 10);

    header_ = ChooserHeader::build(contentLayer_);
    header_.addDiamondLabel(contentLayer_, "");
    header_.addTitle(contentLayer_, MultiLanguage("Mode Selection"));
    // Replaces the translated general title only for a known mode; for another value of LevelMode
    // that title stays.
    if (const char* title = modeTitle(LevelMode)) header_.titleLabel->setString(title);

    panel_ = ButtonPanel::create();
    // A panel that could not be made does not fail the set-up; the chooser then runs without it,
    // which is why stopPanel checks the pointer again.
    if (panel_ != nullptr) addChild(panel_, kPanelZ);

    scrollView_ = engine::ScrollView::create();
    scrollView_->setViewSize({640, 880});
    scrollView_->setPosition(0, 0);
    scrollView_->setBounceEnabled(true);
    scrollView_->setTag(kScrollTag);
    contentLayer_->addChild(scrollView_);
    // The list is 1175 high and the view 880, so 295 units of it lie outside the view at a time.
    scrollView_->setInnerContainerSize({640, kListHeight});
    scrollView_->setScrollBarAutoHideTime(0.01f);
    scrollView_->setClippingEnabled(true);
    engine::Node* list = scrollView_->getInnerContainer();

    float y = kFirstRowY;
    for (int i = 0; i < kSizeCount; ++i, y -= kRowPitch) {
        const auto slot = static_cast<std::size_t>(i);
        engine::Button* row = engine::Button::create("PlainPanel.png", "PlainPanel.png", "PlainPanel.png");
        row->setPosition(320, y);
        // The tag carries the row index to LevelSelectionLocal, which adds kFirstSize to get the
        // board size. Changing the tags changes which board a row opens.
        row->setTag(i);
        row->addTouchEventListener(
            [this](engine::Widget* sender, engine::WidgetTouch event) { LevelSelectionLocal(sender, event); });
        list->addChild(row);
        rowButtons_[slot] = row;

        engine::ImageNode* nameBack = addFrameImage(row, "LevelModeBack.png", 132, 77);
        const engine::Size nameSize = nameBack->getContentSize();
        // The text is confined to a 160 by 134 box with shrinking on, so a long translation gets
        // smaller instead of running over the plate.
        engine::Label* name = CreateLabel(nameBack, MultiLanguage(sizeNames_[slot]), "Big_Bottom_Typeface_Normal.ttf", 30,
                                          {nameSize.width / 2, nameSize.height / 2 + 8}, {160, 134}, kWhiteText, 0, -1,
                                          engine::TextHAlignment::Centre, engine::TextVAlignment::Centre,
                                          engine::LabelOverflow::Shrink);
        name->setTextColour(kNameText);
        name->enableOutline(kWhiteText, 3);
        nameLabels_[slot] = name;

        engine::ImageNode* diamondBack = addFrameImage(row, "DiamondBack.png", 448, 81);
        addFrameImage(diamondBack, "PackageSelectionDiamond.png", 97, 73);
        // Row i asks for size kFirstSize + i, so row 2 shows the total for size 5 in the current
        // mode. The 180 is fixed text and does not follow the level data.
        engine::Label* diamonds = CreateLabel(
            diamondBack, engine::formatText("%d/180", getTotalHeart(LevelMode, kFirstSize + i)), "ARLRDBD.ttf", 35,
            {97, 25}, {150, 50}, kWhiteText, 0, -1, engine::TextHAlignment::Centre, engine::TextVAlignment::Centre,
            engine::LabelOverflow::Shrink);
        diamonds->enableOutline(kDiamondOutline, 2);
        diamondLabels_[slot] = diamonds;
    }
    // Written once: the counter keeps this total while the screen is shown.
    header_.diamondLabel->setString(engine::formatText("%d", getTotalDiamond()));

    // Attached last, once the header's images, which the touch handler tests, exist. Touches are
    // passed on because onTouchesBegan claims each one, and the rows and the scroll view must
    // still hear them.
    input_.attach(this, TouchSwallowing::Pass);
    return true;
}

// Used by the back key and the back image. A row tap calls only stopPanel and relies on isLeaving
// for the rest.
void GridSelection::stopInput() {
    DisableTouch();
    DisableKeyBack();
    stopPanel();
}

void GridSelection::stopPanel() {
    // The panel's taps would open popups over a screen that is leaving.
    if (panel_ != nullptr) panel_->DisableTouch();
}

void GridSelection::LevelSelectionLocal(engine::Widget* sender, engine::WidgetTouch event) {
    // Only the release counts, so a press that ends in another way, such as a cancel, selects
    // nothing. Once an exit has begun, further releases are dropped.
    if (event != engine::WidgetTouch::Ended || isLeaving()) return;
    TapEffect(sender);
    TapSound();
    const int tag = sender->getTag();
    // Tags 0 to 4 become sizes 3 to 7. Another tag still gets the tap effect and sound, but leaves
    // the board size and the screen unchanged.
    if (tag < 0 || tag >= kSizeCount) return;
    // Both globals are set before the exit starts, so they already hold the new size when the
    // level chooser is created.
    GridHeight = kFirstSize + tag;
    GridWidth = kFirstSize + tag;
    // The chooser's own listeners stay on; its exit keeps them from acting.
    stopPanel();
    leaveScreen(this, *this, 0.0f, [] { return LevelSelection::createScene(); }, SceneChange::Fade);
}

void GridSelection::onKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::Back || isLeaving()) return;
    stopInput();
    // Cuts off sound effects still playing; the row and back-image exits let theirs go on,
    // including their own tap sound.
    engine::Engine::get().audio().stopAllEffects();
    leaveScreen(this, *this, 0.0f, [] { return ModeSelection::createScene(); }, SceneChange::RoundFade);
}

// Stores the point in the chooser's own space; onTouchesBegan converts it back to world space for
// the hit tests.
void GridSelection::recordTouch(const engine::Touch& touch) { touchPoint_ = convertToNodeSpace(touch.getLocation()); }

bool GridSelection::onTouchesBegan(const engine::Touch& touch) {
    recordTouch(touch);
    if (isLeaving()) return true;
    const engine::Vec2 world = convertToWorldSpace(touchPoint_);
    // Tested before the back image, so the shop wins if both would match. This branch starts no
    // exit and leaves the chooser's input on.
    if (header_.isDiamondGroupTapped(world.x, world.y)) {
        header_.openDiamondShop(this);
    } else if (isTapped(header_.backButton, world.x, world.y, false)) {
        TapSound();
        // Input goes off before the half-second wait, so neither the shortcut panel nor the back
        // key can act while the tap effect plays.
        stopInput();
        TapEffect(header_.backButton);
        leaveScreen(this, *this, 0.5f, [] { return ModeSelection::createScene(); }, SceneChange::Fade);
    }
    return true;
}

void GridSelection::onTouchesMoved(const engine::Touch& touch) { recordTouch(touch); }
void GridSelection::onTouchesEnded(const engine::Touch& touch) { recordTouch(touch); }

void GridSelection::EnabledKeyBack() { input_.EnabledKeyBack(); }
void GridSelection::DisableKeyBack() { input_.DisableKeyBack(); }
void GridSelection::EnableTouch() { input_.EnableTouch(); }
void GridSelection::DisableTouch() { input_.DisableTouch(); }
