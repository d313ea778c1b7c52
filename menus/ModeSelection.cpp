// The mode chooser's set-up, shares, taps and back key.
#include "menus/ModeSelection.h"

#include <cmath>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Scene.h"
#include "engine/TouchListener.h"
#include "menus/GridSelection.h"
#include "menus/MainScreen.h"
#include "menus/SceneChange.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"

namespace {

// Shows three mode boxes with their progress bars and turns a tap or the back key into a move to
// another screen. init builds the header, boxes and bars first, fills in the percentages in a
// second pass, and attaches input last. One slot number ties together a box, its bar, its
// percentage label and its mode number. The ways out share one order: switch both listeners off,
// then hand leaveScreen a function that makes the next scene. A mode box also writes the global
// LevelMode before that hand-over.
struct ModeBox {
    const char* name;  ///< translation key and the box's text
    engine::Vec2 boxAt;
    engine::Vec2 progressAt;
};

// The row order is the mode order: row i stands for mode kFirstMode + i, so "Rotation Mode" in row
// 2 is mode 5556. Moving a row changes which mode its box starts and whose share its bar shows,
// not just the layout.
constexpr ModeBox kModeBoxes[ModeSelection::kModeCount] = {
    {"Liberty Mode", {226, 822}, {539, 786}},
    {"Target Mode", {226, 525}, {539, 489}},
    {"Rotation Mode", {226, 237}, {539, 203}},
};

constexpr const char* kBoxFont = "Big_Bottom_Typeface_Normal.ttf";
constexpr engine::Colour4B kWhiteText{255, 255, 255, 255};
constexpr engine::Colour4B kBoxText{104, 42, 20, 255};
constexpr engine::Size kBoxTextSize{170, 180};

// The share's scale: the levels of the five sizes (75 + 100 + 80 + 100 + 75) less the five first ones.
constexpr double kShareOffset = 5.0;
constexpr double kShareLevels = 430.0;

// Reads the total afresh on each call, so the same function serves the first text and the repeated
// refresh.
std::string diamondText() { return engine::formatText("%d", getTotalDiamond()); }

// Shrink needs a box to fit into, which setDimensions supplies: `size` is therefore the largest
// size, and a long translation is drawn smaller instead of running past 170 by 180.
engine::Label* boxLabel(engine::Node* parent, const std::string& text, float size, engine::Vec2 at) {
    engine::Label* label = CreateLabel(parent, text, kBoxFont, size, at, {}, kWhiteText, 0, -1,
                                       engine::TextHAlignment::Centre, engine::TextVAlignment::Centre,
                                       engine::LabelOverflow::Shrink);
    label->setDimensions(kBoxTextSize);
    label->setTextColour(kBoxText);
    return label;
}

}  // namespace

engine::Scene* ModeSelection::createScene() { return sceneWith<ModeSelection>(); }

ModeSelection* ModeSelection::create() { return engine::make<ModeSelection>(); }

void ModeSelection::update(float /*dt*/) {}

// `mode` is a mode number such as 5554, not a box index. Levels that add up to 5 give 0, and a sum
// of 220 gives (220 - 5) / 430 x 100 = 50. The result is not bounded here: a sum of 0 gives about
// -1.16, so a caller that displays it must limit it first.
double ModeSelection::completionShare(int mode) {
    // Stored levels are outside data: summed as reals, so that no stored value can overflow.
    double levels = 0.0;
    for (int size = 3; size <= 7; ++size) levels += static_cast<double>(getCurrentLevel(mode, size));
    return (levels - kShareOffset) / kShareLevels * 100.0;
}

bool ModeSelection::init() {
    if (!engine::Layer::init()) return false;
    GoogleAnalytics::sendScreen(AnalyticsScreen::ModeSelection);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();

    const engine::Vec2 centre = engine::Engine::get().getWindowCentre();
    background_ = addFrameImage(this, "ModeSelection_Bg.png", centre.x, centre.y);
    contentLayer_ = engine::Layer::create();
    addChild(contentLayer_, 10);

    header_ = ChooserHeader::build(contentLayer_);
    header_.addDiamondLabel(contentLayer_, diamondText());
    engine::Label* counter = header_.diamondLabel;
    // Polling once a second lets the counter follow a change in the total without anyone notifying
    // this screen. The action runs on the label it captures and does not touch the chooser, so the
    // captured pointer is used only while the label itself is running actions.
    counter->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Delay::create(1.0f), engine::Callback::create([counter] { counter->setString(diamondText()); }))));
    header_.addTitle(contentLayer_, MultiLanguage("Mode"));

    for (int i = 0; i < kModeCount; ++i) {
        const ModeBox& mode = kModeBoxes[i];
        const auto slot = static_cast<std::size_t>(i);
        engine::ImageNode* box = addFrameImage(this, "ModeSelection_Box.png", mode.boxAt.x, mode.boxAt.y);
        // Starting from scale 0 keeps the box unseen until its effect brings it in. The effect's
        // third argument grows with the index (0, 0.1, 0.2), which staggers the three boxes.
        box->setScale(0.0f);
        PopupItemEffect(box, 0.3f, 0.1f * static_cast<float>(i), true);
        modeBoxes_[slot] = box;
        boxLabel(box, MultiLanguage(mode.name), 50, {180, 131});

        engine::ImageNode* back =
            addFrameImage(this, "ModeSelection_ProgressBack.png", mode.progressAt.x, mode.progressAt.y);
        progressBacks_[slot] = back;
        const engine::Size backSize = back->getContentSize();
        // Left empty here because the text depends on the bar's bounded value, which the second
        // loop works out.
        percentLabels_[slot] = boxLabel(back, "", 40, {backSize.width / 2, backSize.height / 2 + 130});

        engine::ProgressBar* bar = engine::ProgressBar::fromFrame("ModeSelection_Progress.png");
        // A bar that could not be made leaves null in its slot. The second loop tests for that,
        // and the percentage label still gets a value.
        if (bar != nullptr) {
            bar->setType(engine::ProgressBar::Type::Bar);
            // The midpoint on the bottom edge and a change rate in height only make the bar fill
            // upwards at full width.
            bar->setMidpoint({0.5f, 0.0f});
            bar->setBarChangeRate({0.0f, 1.0f});
            bar->setPosition(backSize.width / 2, backSize.height / 2);
            back->addChild(bar);
        }
        progressBars_[slot] = bar;
    }

    for (int i = 0; i < kModeCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const auto share = static_cast<float>(completionShare(kFirstMode + i));
        // The label shows the bar's bounded value.
        float shown = std::isnan(share) ? 0.0f : std::fmin(std::fmax(share, 0.0f), 100.0f);
        // The bar limits what it is given, and reading it back keeps text and bar in agreement.
        // Without a bar the limits worked out above apply, so a share of -1.16 reads "0.00 %".
        if (engine::ProgressBar* bar = progressBars_[slot]) {
            bar->setPercentage(share);
            shown = bar->getPercentage();
        }
        percentLabels_[slot]->setString(engine::formatText("%.02f %%", static_cast<double>(shown)));
    }

    // Attached after the boxes and header are in place, because the touch handler uses them
    // without checking that they were built.
    input_.attach(this, TouchSwallowing::Pass);
    return true;
}

// Called before each leaveScreen in this class, so neither a second tap nor the back key can start
// another exit while the first is under way.
void ModeSelection::stopInput() {
    DisableTouch();
    DisableKeyBack();
}

// Unlike the taps, this exit waits 0 seconds, as there is no tap effect to show. Keys other than
// Back are ignored, and so is Back once an exit has been taken.
void ModeSelection::onKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::Back || isLeaving()) return;
    stopInput();
    engine::Engine::get().audio().stopAllEffects();
    leaveScreen(this, *this, 0.0f, [] { return MainScreen::createScene(); }, SceneChange::RoundFade);
}

void ModeSelection::recordTouch(const engine::Touch& touch) { touchPoint_ = convertToNodeSpace(touch.getLocation()); }

// The targets are tried in a fixed order, diamond group, back image, boxes, and the first hit ends
// the search. A touch during an exit is still claimed but starts nothing.
bool ModeSelection::onTouchesBegan(const engine::Touch& touch) {
    recordTouch(touch);
    if (isLeaving()) return true;
    const engine::Vec2 world = convertToWorldSpace(touchPoint_);
    // The shop opens with this chooser as its parent argument. This is not an exit, so stopInput
    // and leaveScreen are not called here.
    if (header_.isDiamondGroupTapped(world.x, world.y)) {
        header_.openDiamondShop(this);
        return true;
    }
    if (isTapped(header_.backButton, world.x, world.y, false)) {
        TapEffect(header_.backButton);
        TapSound();
        stopInput();
        leaveScreen(this, *this, 1.0f, [] { return MainScreen::createScene(); }, SceneChange::Replace);
        return true;
    }
    for (int i = 0; i < kModeCount; ++i) {
        engine::ImageNode* box = modeBoxes_[static_cast<std::size_t>(i)];
        if (!isTapped(box, world.x, world.y, false)) continue;
        TapEffect(box);
        TapSound();
        stopInput();
        // Set before leaveScreen receives the scene function, so the grid scene is created with
        // the chosen mode already in place. The second box, i = 1, gives 5555.
        LevelMode = kFirstMode + i;
        leaveScreen(this, *this, 1.0f, [] { return GridSelection::createScene(); }, SceneChange::RoundFade);
        return true;
    }
    return true;
}

void ModeSelection::onTouchesMoved(const engine::Touch& touch) { recordTouch(touch); }
void ModeSelection::onTouchesEnded(const engine::Touch& touch) { recordTouch(touch); }

void ModeSelection::EnabledKeyBack() { input_.EnabledKeyBack(); }
void ModeSelection::DisableKeyBack() { input_.DisableKeyBack(); }
void ModeSelection::EnableTouch() { input_.EnableTouch(); }
void ModeSelection::DisableTouch() { input_.DisableTouch(); }
