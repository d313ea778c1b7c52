// The achievement popup's rows, progress, claims and close.
#include "menus/AchivementPopup.h"

#include <cstdint>

#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/EventDispatcher.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "engine/TouchListener.h"
#include "menus/DiamondTopPanel.h"
#include "menus/TaskRows.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GameGlobals.h"
#include "shell/PowerType.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"

namespace {

// What a row counts: levels finished on a board size (its highest unlocked level less one), or
// uses of a power, in the current mode.
struct AchivementRow {
    const char* title;
    const char* description;
    // Selects what the row counts: any non-zero size means finished levels on that board and
    // leaves power unread, so a power row must keep 0 here.
    int size;   // the board size, or 0 for a power row
    int power;  // the power tag of a power row
    // Divides the count in getAchivementPercentage, so it must never be 0.
    int goal;
    int reward;
};

// A row's index here is its identity: it sets the place in the list, the claim button's tag and
// the number in the stored claim key. Reordering or inserting rows would attach claims already
// saved to other achievements. Too many rows fail to compile, but too few leave null titles and
// zero goals at the end, so kRows must change together with the table.
constexpr AchivementRow kTable[AchivementPopup::kRows] = {
    {"Beginner In 3 X 3", "Crack 10 Puzzles In 3 X 3", 3, 0, 10, 1},
    {"Average In 3 X 3", "Crack 25 Puzzles In 3 X 3", 3, 0, 25, 2},
    {"Good In 3 X 3", "Crack 50 Puzzles In 3 X 3", 3, 0, 50, 3},
    {"Expert In 3 X 3", "Crack 75 Puzzles In 3 X 3", 3, 0, 75, 4},
    {"Beginner In 4 X 4", "Crack 10 Puzzles In 4 X 4", 4, 0, 10, 1},
    {"Average In 4 X 4", "Crack 25 Puzzles In 4 X 4", 4, 0, 25, 2},
    {"Good In 4 X 4", "Crack 50 Puzzles In 4 X 4", 4, 0, 50, 3},
    {"Expert In 4 X 4", "Crack 75 Puzzles In 4 X 4", 4, 0, 75, 4},
    {"Beginner In 5 X 5", "Crack 10 Puzzles In 5 X 5", 5, 0, 10, 1},
    {"Average In 5 X 5", "Crack 25 Puzzles In 5 X 5", 5, 0, 25, 2},
    {"Good In 5 X 5", "Crack 50 Puzzles In 5 X 5", 5, 0, 50, 3},
    {"Expert In 5 X 5", "Crack 75 Puzzles In 5 X 5", 5, 0, 75, 4},
    {"Beginner In 6 X 6", "Crack 10 Puzzles In 6 X 6", 6, 0, 10, 1},
    {"Average In 6 X 6", "Crack 25 Puzzles In 6 X 6", 6, 0, 25, 2},
    {"Good In 6 X 6", "Crack 50 Puzzles In 6 X 6", 6, 0, 50, 3},
    {"Expert In 6 X 6", "Crack 75 Puzzles In 6 X 6", 6, 0, 75, 4},
    {"Beginner In 7 X 7", "Crack 10 Puzzles In 7 X 7", 7, 0, 10, 1},
    {"Average In 7 X 7", "Crack 25 Puzzles In 7 X 7", 7, 0, 25, 2},
    {"Good In 7 X 7", "Crack 50 Puzzles In 7 X 7", 7, 0, 50, 3},
    {"Expert In 7 X 7", "Crack 75 Puzzles In 7 X 7", 7, 0, 75, 4},
    {"Junior Joker", "Use Joker Power Up For 10 Times", 0, POWER_JOCKER, 10, 3},
    {"Senior Joker", "Use Joker Power Up For 25 Times", 0, POWER_JOCKER, 25, 4},
    {"Star Joker", "Use Joker Power Up For 50 Times", 0, POWER_JOCKER, 50, 5},
    {"King Of Joker", "Use Joker Power Up For 100 Times", 0, POWER_JOCKER, 100, 6},
    {"Time To X-Ray", "Use X-Ray Power Up For 10 Times", 0, POWER_XRAY, 10, 3},
    {"X-Ray Fun", "Use X-Ray Power Up For 25 Times", 0, POWER_XRAY, 25, 4},
    {"Used To X-Ray", "Use X-Ray Power Up For 50 Times", 0, POWER_XRAY, 50, 5},
    {"X-Ray Expert", "Use X-Ray Power Up For 100 Times", 0, POWER_XRAY, 100, 6},
    {"Magnifier Mode On", "Use Magnifier Power Up For 10 Times", 0, POWER_MAGNIFIER, 10, 3},
    {"Man With Magnifier", "Use Magnifier Power Up For 25 Times", 0, POWER_MAGNIFIER, 25, 4},
    {"Magnifier Display", "Use Magnifier Power Up For 50 Times", 0, POWER_MAGNIFIER, 50, 5},
    {"Magnifier Expert", "Use Magnifier Power Up For 100 Times", 0, POWER_MAGNIFIER, 100, 6},
    {"Destroy It", "Use Destroyer Power Up For 10 Times", 0, POWER_DESTROYER, 10, 3},
    {"Destroy All", "Use Destroyer Power Up For 25 Times", 0, POWER_DESTROYER, 25, 4},
    {"The Destroyer", "Use Destroyer Power Up For 50 Times", 0, POWER_DESTROYER, 50, 5},
    {"Devil Destroyer", "Use Destroyer Power Up For 100 Times", 0, POWER_DESTROYER, 100, 6},
};

constexpr int kListTag = 10011;
constexpr float kRowStep = 180.0f;
// Comes to 6640, the y of row 0. Rows go down from there by kRowStep, so row 35 sits at 6640 - 35
// * 180 = 340, still inside the inner container.
constexpr float kRowTop = 36 * 190 - 200;
// Only sizes the scrolled area, 36 * 187 = 6732 high; the spacing between rows comes from
// kRowStep.
constexpr float kRowHeight = 187.0f;
// From the claim button's centre to where the flight starts, and where it lands.
constexpr engine::Vec2 kFlightOffset{0, 40};
constexpr engine::Vec2 kFlightEnd{273, 1117};
constexpr float kGlideDelay = 0.2f;
constexpr float kGlideSeconds = 2.0f;
constexpr float kCloseDelay = 1.0f;

constexpr engine::Colour4B kWhiteText{255, 255, 255, 255};

// Each mode keeps its own claims: row 5 in mode 2 gives "Achivement_Mode_2_Index_5". buildRow
// reads this key and claim writes it, and LevelMode is read afresh at each call. Changing the
// format would make every stored claim look unclaimed.
std::string claimKey(int row) { return engine::formatText("Achivement_Mode_%d_Index_%d", LevelMode, row); }

// A button showing the one atlas frame in all three states.
engine::Button* frameButton(const char* frame) { return engine::Button::create(frame, frame, frame); }

}  // namespace

AchivementPopup* AchivementPopup::create() { return engine::make<AchivementPopup>(); }

// The order matters: the text and reward lists are filled and the scroll list exists before
// buildRow runs, because it indexes the former and adds its nodes to the latter.
bool AchivementPopup::init() {
    if (!engine::Layer::init()) return false;
    announceScreen(AnalyticsScreen::AchivementPopup);
    for (const AchivementRow& row : kTable) {
        titles.emplace_back(row.title);
        descriptions.emplace_back(row.description);
        rewards.push_back(row.reward);
    }

    const engine::Vec2 centre = engine::Engine::get().getWindowCentre();
    background = addFrameImage(this, "SettingPopup_Bg.png", centre.x, centre.y);
    topPanelLayer = DiamondTopPanel::create("PackageSelectionDiamond.png", {26, 23});
    addChild(topPanelLayer, 12);

    bodyLayer = engine::Layer::create();
    addChild(bodyLayer, 10);
    addFrameImage(bodyLayer, "SettingPopup_TopPanel.png", 320, 986);
    closeButton = frameButton("SettingPopup_Close.png");
    closeButton->setPosition(static_cast<float>(574 + IPAD_CHANGE), 992);
    // Well outside the row tags 0 to 35, so the callback shared with the claim buttons can tell a
    // close from a claim.
    closeButton->setTag(kCloseTag);
    closeButton->addTouchEventListener(
        [this](engine::Widget* sender, engine::WidgetTouch type) { LevelSelectionLocal(sender, type); });
    bodyLayer->addChild(closeButton);
    addShrunkLabel(bodyLayer, MultiLanguage("Achivement"), "ARLRDBD.ttf", 50, {323, 998}, {288, 110}, kWhiteText);

    achievementList = engine::ScrollView::create();
    // The shift left by IPAD_CHANGE is matched by the same amount added to each row's x in
    // buildRow, so the two cancel and must be changed together.
    achievementList->setPosition(static_cast<float>(-IPAD_CHANGE), -79);
    // The wide view is as the list has always been laid out; only a device flagged isIphone gets
    // the narrow one.
    const engine::Size view = isIphone ? engine::Size(640, 1000) : engine::Size(854, 1000);
    achievementList->setViewSize(view);
    achievementList->setTag(kListTag);
    achievementList->setBounceEnabled(true);
    achievementList->setScrollBarAutoHideTime(0.01f);
    achievementList->setClippingEnabled(true);
    // The inner width equals the view width, which leaves only vertical travel: 6732 of content in
    // a 1000 high view gives 5732 to scroll.
    achievementList->setInnerContainerSize({view.width, kRows * kRowHeight});
    bodyLayer->addChild(achievementList);
    // Ascending order is required, since buildRow appends to the button, bar and label lists and
    // the getters look them up by row number.
    for (int row = 0; row < kRows; ++row) buildRow(row);

    // The list opens on the last rows and, after 0.2 seconds, glides for two seconds up to row 0.
    achievementList->jumpToBottom();
    scheduleOnce([this](float) { achievementList->scrollToTop(kGlideSeconds, engine::ScrollEasing::None); },
                 kGlideDelay, "AchivementPopup.glide");

    touchListener = engine::TouchListener::create();
    touchListener->onTouchBegan = [this](const engine::Touch& touch) { return onTouchesBegan(touch); };
    touchListener->onTouchMoved = [this](const engine::Touch& touch) { onTouchesMoved(touch); };
    touchListener->onTouchEnded = [this](const engine::Touch& touch) { onTouchesEnded(touch); };
    engine::EventDispatcher& dispatcher = engine::Engine::get().eventDispatcher();
    dispatcher.addListenerWithSceneGraphPriority(touchListener, this);
    // The dispatcher is shared by the whole engine, so this switches input on everywhere, not just
    // for this popup.
    dispatcher.setEnabled(true);
    return true;
}

void AchivementPopup::buildRow(int row) {
    // Turns the fraction into a percentage and caps it, because counts run past the goal: 25
    // finished levels against a goal of 10 give 2.5, then 250, then 100. The cap also makes every
    // finished row exactly 100, which the test on the claim button relies on.
    const float percentage = std::min(100.0f * getAchivementPercentage(row), 100.0f);
    const auto index = static_cast<std::size_t>(row);

    // The y axis points up, so later rows get smaller values: row 2 is at 6640 - 360 = 6280.
    const float y = kRowTop - kRowStep * static_cast<float>(row);
    engine::ImageNode* back =
        addFrameImage(achievementList->getInnerContainer(), "AchivementBg_Part.png", 320.0f + IPAD_CHANGE, y);
    back->setTag(row);
    // The row's children are placed in its own coordinates, so their positions are worked out from
    // the size of its background image.
    const float w = back->getContentSize().width;
    const float h = back->getContentSize().height;
    const float shift = static_cast<float>(IPAD_CHANGE / 2);

    if (isIphone5) addFrameImage(back, "Achivement_Trophy.png", 229, 94);
    else addFrameImage(back, "Achivement_Trophy.png", 150, 94);
    engine::Label* title = addShrunkLabel(back, MultiLanguage(titles[index]), "Big_Bottom_Typeface_Normal.ttf", 30,
                                       {w / 2, h / 2 + 80}, {350, 100}, {167, 237, 245, 255});
    title->enableOutline({125, 0, 0, 255}, 3);
    addShrunkLabel(back, MultiLanguage(descriptions[index]), "ARLRDBD.ttf", 25, {w / 2, h / 2 + 10}, {350, 60},
                {63, 14, 0, 255});

    engine::ImageNode* progressBack = addFrameImage(back, "AchivementProgressBack.png", w / 2, h / 2 - 40);
    engine::ImageNode* knob =
        addFrameImage(progressBack, "Achivement_Round.png", 0, progressBack->getContentSize().height / 2, 2);
    percentLabels.push_back(addPercentLabel(knob, percentage, {40, 40}));
    progressBars.push_back(
        addLeftFillingBar(progressBack, "Achivement_ProgressBar.png", contentCentre(progressBack), percentage));

    addFrameImage(back, "AchivementDiamond.png", w - 265 + shift, h / 2 + 20);
    addShrunkLabel(back, engine::formatText("x%d", rewards[index]), "ARLRDBD.ttf", 45, {w - 205 + shift, h / 2 + 20},
                {350, 60}, {111, 66, 23, 255});

    engine::Button* claimButton = frameButton("Achivement_Claim.png");
    claimButton->setPosition(w - 235 + shift, h / 2 - 40);
    // claim reads this tag back to find the reward and the storage key.
    claimButton->setTag(row);
    claimButton->addTouchEventListener(
        [this](engine::Widget* sender, engine::WidgetTouch type) { LevelSelectionLocal(sender, type); });
    back->addChild(claimButton);
    engine::Label* claimLabel =
        addShrunkLabel(claimButton, MultiLanguage("Claim"), "ARLRDBD.ttf", 30, contentCentre(claimButton),
                    {claimButton->getContentSize().width - 20, 30}, kClaimTextColour, kClaimLabelTag);
    claimLabel->enableOutline(kClaimOutlineColour, 2);
    claimButtons.push_back(claimButton);
    // An exact comparison works here thanks to the cap above: 24 of 25 gives about 96 and hides
    // the button, while 25 or more gives exactly 100 and leaves it in place, ready to claim.
    if (percentage != 100.0f) {
        claimButton->setEnabled(false);
        claimButton->setPosition(kClaimOffScreen);
    }
    // Checked separately from progress: a finished row whose claim is already stored keeps its
    // button in view, but grey and dead, so the reward can't be asked for again.
    if (engine::Engine::get().settings().getBool(claimKey(row))) {
        // Left untranslated, as the list has always shown it.
        claimLabel->setString("Achieved");
        claimButton->setEnabled(false);
        claimButton->setColour(engine::kGrey);
    }
}

void AchivementPopup::update(float) {}

// The result isn't capped, so callers must handle values above 1. With level 26 unlocked on the 3
// X 3 board, 25 levels are done: row 0 gives 2.5, row 1 gives 1 and row 2 gives 0.5.
float AchivementPopup::getAchivementPercentage(int row) {
    // Must come before the table lookup, which has no bounds check of its own.
    if (row < 0 || row >= kRows) {
        engine::Engine::get().log().write("NONE");
        return 0.0f;
    }
    const AchivementRow& entry = kTable[row];
    // Wide, so that no stored level makes the count wrap round to a finished row.
    const std::int64_t done =
        entry.size != 0 ? std::int64_t{getCurrentLevel(LevelMode, entry.size)} - 1 : getUsedPower(entry.power);
    // Both sides become floats first; whole-number division would give 0 for every row short of
    // its goal.
    return static_cast<float>(done) / static_cast<float>(entry.goal);
}

// Every button in the popup reports here, and the sender's tag decides what happens. Touch phases
// other than Ended are dropped, so one tap acts once.
void AchivementPopup::LevelSelectionLocal(engine::Widget* sender, engine::WidgetTouch type) {
    if (type != engine::WidgetTouch::Ended) return;
    TapEffect(sender);
    // Has to be tested before the claim branch: the close button is a Button too, and its tag of
    // 2389 used as a row would make the reward lookup throw.
    if (sender->getTag() == kCloseTag) {
        TapSound();
        // The popup stays on screen for another second and then removes itself from its parent.
        runAction(engine::Sequence::create(engine::Delay::create(kCloseDelay), engine::RemoveSelf::create()));
        return;
    }
    if (auto* button = dynamic_cast<engine::Button*>(sender)) claim(button);
}

// Expects a button whose tag is a row from 0 to 35; rewards.at throws for anything else. The
// button is greyed and disabled before the payment is tried, so it ends up looking the same
// whether or not this call paid.
void AchivementPopup::claim(engine::Button* button) {
    const int row = button->getTag();
    const int reward = rewards.at(static_cast<std::size_t>(row));
    button->setColour(engine::kGrey);
    button->setEnabled(false);
    // The flag and the whole reward are stored before anything is shown: a close or a quit during
    // the flight loses nothing, and the flight only counts the label up.
    const bool paid = claimReward(claimKey(row), reward);
    if (engine::Label* claimLabel = claimLabelOf(button)) claimLabel->setString("Achieved");
    // Claimed meanwhile through another popup: this one only shows the row as claimed.
    if (!paid) return;
    // Reached only when this call stored the claim, so the log and the flight each stand for a
    // real payment.
    engine::Engine::get().log().writef("Add Diamond %d", reward);
    // The button's position is relative to its row, so the row does the conversion, which also
    // takes in how far the list is scrolled. The flight starts 40 above that point.
    const engine::Vec2 from = button->getParent()->convertToWorldSpace(button->getPosition()) + kFlightOffset;
    topPanelLayer->flyDiamondsIn(this, from, kFlightEnd, reward);
}

// Returning true keeps the listener on this touch, so the moved and ended callbacks follow. Each
// of the three stores the point in the popup's own coordinates.
bool AchivementPopup::onTouchesBegan(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    return true;
}

void AchivementPopup::onTouchesMoved(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
}

void AchivementPopup::onTouchesEnded(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
}

// Switches only the popup's own listener; the close and claim buttons have separate callbacks.
// Call it only after init, which creates the listener.
void AchivementPopup::EnableTouch() { touchListener->setEnabled(true); }
void AchivementPopup::DisableTouch() { touchListener->setEnabled(false); }
