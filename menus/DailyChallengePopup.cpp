// The daily-challenge popup's set-up, countdown, claims and close.
#include "menus/DailyChallengePopup.h"

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/EventDispatcher.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/SettingsStore.h"
#include "menus/DiamondTopPanel.h"
#include "menus/ScreenExit.h"
#include "menus/TaskRows.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"

namespace {

// One board size's task: its text, today's counter and its reward.
struct ChallengeSize {
    // Also the text handed to MultiLanguage, so a change here must be matched in the translations.
    const char* task;
    // Called when a slot is built, so the progress shown is the count at that moment and does not
    // move while the popup is up.
    int (*counter)();
    int reward;
};

// The index is the value stored under "Challenge1" and its fellows: 0 is 3 X 3 and 4 is 7 X 7.
// Reordering the rows would change what stored values mean and break the match with the grid
// images.
constexpr ChallengeSize kSizes[] = {
    {"Complete 10 Levels In 3 X 3", getChallenge3x3, 10}, {"Complete 10 Levels In 4 X 4", getChallenge4x4, 20},
    {"Complete 10 Levels In 5 X 5", getChallenge5x5, 30}, {"Complete 10 Levels In 6 X 6", getChallenge6x6, 40},
    {"Complete 10 Levels In 7 X 7", getChallenge7x7, 50},
};
// Also the upper bound for a stored index in buildSlot, so it follows the table when a row is
// added.
constexpr int kSizeCount = static_cast<int>(std::size(kSizes));
// A float, so that the division in buildSlot keeps its fraction: 7 levels give 70 percent, where
// whole numbers would give 0.
constexpr float kLevelsToComplete = 10.0f;

// Needs one entry for each slot, since buildSlot indexes it with slot - 1.
constexpr float kSlotY[] = {782, 603, 424};
constexpr float kSlotX = 323;
constexpr engine::Vec2 kClaimPlace{455, 11};
// From the claim button's centre to where the flight starts, and where it lands.
constexpr engine::Vec2 kFlightOffset{60, 70};
constexpr engine::Vec2 kFlightEnd{250, 1106};

constexpr float kBackdropDelay = 0.8f;
constexpr float kBackdropFade = 0.3f;
constexpr float kCloseInputOff = 0.3f;
constexpr float kCloseBackdropWait = 0.2f;
constexpr float kCloseBackdropFade = 0.2f;

constexpr engine::Colour4B kWhiteText{255, 255, 255, 255};

// The key goes by slot and not by board size. The set-up reads the flag and claim() stores it
// through this one function, so the two cannot drift apart.
std::string claimKey(int slot) { return engine::formatText("ClaimChallenge%d", slot); }

}  // namespace

DailyChallengePopup* DailyChallengePopup::create() { return engine::make<DailyChallengePopup>(); }

// The order of the steps counts: buildSlot adds to bodyLayer, the claimed marks need the buttons
// buildSlot makes, and StartTimer writes to timerLabel without a null test.
bool DailyChallengePopup::init() {
    if (!engine::Layer::init()) return false;
    announceScreen(AnalyticsScreen::DailyChallengePopup);

    const engine::Vec2 centre = engine::Engine::get().getWindowCentre();
    backdrop = createSprite(this, "Complete_PopupBg.png", centre.x, centre.y);
    // Without its file the popup still closes through the backdrop's actions.
    if (backdrop == nullptr) backdrop = addFrameImage(this, "Complete_PopupBg.png", centre.x, centre.y);
    // Starts invisible and is fully shown 1.1 s later, after the 0.8 s wait and the 0.3 s fade.
    backdrop->setOpacity(0);
    backdrop->runAction(
        engine::Sequence::create(engine::Delay::create(kBackdropDelay), engine::FadeIn::create(kBackdropFade)));

    topPanelLayer = DiamondTopPanel::create("LevelSelectionDiamond.png", {25, 22});
    addChild(topPanelLayer, 12);

    // Holds everything that close() hides in one step. The top box is a separate child and stays
    // visible until the popup itself is removed.
    bodyLayer = engine::Layer::create();
    addChild(bodyLayer, 12);
    addFrameImage(bodyLayer, "DC_Popup.png", 321, 592);
    engine::ImageNode* header = addFrameImage(bodyLayer, "DC_Header.png", 324, 920);
    const engine::Size headerSize = header->getContentSize();
    addShrunkLabel(header, MultiLanguage("Daily Challenge"), "Big_Bottom_Typeface_Normal.ttf", 30, {152, 78},
          {headerSize.width - 30, headerSize.height}, kWhiteText);
    closeButton = addFrameImage(bodyLayer, "SettingPopup_Close.png", 570, 910);
    PopupItemEffect(closeButton, 0.3f, 0.4f, true);

    for (int slot = 1; slot <= kSlots; ++slot) buildSlot(slot);
    for (int slot = 1; slot <= kSlots; ++slot) {
        engine::ImageNode* button = getClaimButton(slot);
        // The button is null for a slot whose stored size was refused, and such a slot has nothing
        // to mark.
        if (button == nullptr || !engine::Engine::get().settings().getBool(claimKey(slot))) continue;
        // Grey is what marks it claimed: a tap tests the red component.
        button->setColour(engine::kGrey);
        claimLabelOf(button)->setString(MultiLanguage("Claimed"));
    }

    engine::ImageNode* timerBack = addFrameImage(bodyLayer, "DC_Timer_Back.png", 321, 274);
    const std::string countdown = countdownText(engine::Engine::get().platform().getLocalTime());
    timerLabel = addShrunkLabel(timerBack, countdown, "Arial Black.ttf", 30, {186, 58}, {150, 100}, kWhiteText);

    // The interval of 0 asks for no wait between calls. The text is worked out from the clock each
    // time instead of being counted down, so a late call causes no drift.
    schedule([this](float) { StartTimer(); }, 0.0f, "DailyChallengePopup.StartTimer");

    input.attach(this);
    return true;
}

// Slots count from 1 in the setting keys and from 0 in the arrays: slot 2 reads "Challenge2" and
// fills index 1. The panel is stored before the size is checked, so a refused slot still has its
// panel while its bar and claim button stay unset.
void DailyChallengePopup::buildSlot(int slot) {
    const auto index = static_cast<std::size_t>(slot - 1);
    engine::ImageNode* panel = addFrameImage(bodyLayer, "DC_Panel.png", kSlotX, kSlotY[index]);
    PopupItemEffect(panel, 0.3f, 0.1f * static_cast<float>(slot - 1), true);
    slotPanels[index] = panel;

    const int size = engine::Engine::get().settings().getInt(engine::formatText("Challenge%d", slot));
    if (size < 0 || size >= kSizeCount) {
        // Outside data: the slot stays an empty panel that cannot be claimed.
        engine::Engine::get().log().writef("DailyChallengePopup: slot %d holds size index %d, outside 0 to %d", slot,
                                           size, kSizeCount - 1);
        return;
    }
    const ChallengeSize& challenge = kSizes[size];

    // The size index is three below the board's side, so index 0 loads DC_Grid_3.png and index 4
    // loads DC_Grid_7.png.
    addFrameImage(panel, engine::formatText("DC_Grid_%d.png", size + 3), 70, 72);
    addShrunkLabel(panel, MultiLanguage(challenge.task), "Arial Black.ttf", 25, {255, 100}, {221, 100},
                   {107, 52, 15, 255});

    engine::ImageNode* progressBack = addFrameImage(panel, "DC_Progress_Back.png", 261, 36);
    const float progress = static_cast<float>(challenge.counter()) / kLevelsToComplete * 100.0f;
    engine::ProgressBar* bar = addLeftFillingBar(progressBack, "DC_Progressbar.png", {103, 18}, progress);
    progressBars[index] = bar;
    engine::ImageNode* knob = addFrameImage(progressBack, "DC_Progress_Round.png", 5, 19);
    addPercentLabel(knob, bar->getPercentage(), {25, 25});

    engine::ImageNode* rewardButton = addFrameImage(panel, "DC_DiamondButton.png", 459, 82);
    const engine::Vec2 rewardCentre = contentCentre(rewardButton);
    addShrunkLabel(rewardButton, engine::formatText("%d", challenge.reward), "Arial Black.ttf", 40,
          {rewardCentre.x - 20, rewardCentre.y}, {150, 100}, {6, 99, 113, 255});

    // Ten levels make exactly 100 and put the button at (455, 11) in the panel; with nine it is
    // parked at kClaimOffScreen. The place is chosen once, here. The button is made in both cases,
    // so later code need not tell the two apart.
    const engine::Vec2 claimAt = bar->getPercentage() == 100.0f ? kClaimPlace : kClaimOffScreen;
    engine::ImageNode* claimButton = addFrameImage(panel, "DC_Claim.png", claimAt.x, claimAt.y);
    // The tag carries the reward to claim(), which pays whatever it reads back, so it must not be
    // used for anything else.
    claimButton->setTag(challenge.reward);
    engine::Label* claimLabel = CreateLabel(claimButton, MultiLanguage("Claim"), "Arial Black.ttf", 30,
                                            contentCentre(claimButton), {}, kClaimTextColour, 0, kClaimLabelTag,
                                            engine::TextHAlignment::Centre, engine::TextVAlignment::Centre,
                                            engine::LabelOverflow::None);
    claimLabel->enableOutline(kClaimOutlineColour, 2);
    claimButtons[index] = claimButton;
}

void DailyChallengePopup::update(float) {}

void DailyChallengePopup::onKeyReleased(engine::KeyCode) {}

// Time left until the next local midnight, found by borrowing as in a written subtraction from
// 24:00:00. At 21:15:40 it gives 02:44:20.
std::string DailyChallengePopup::countdownText(const engine::LocalTime& now) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // Any second above 0 means the current minute and hour have both begun, so those two are taken
    // from 59 and 23.
    if (now.second > 0) {
        hours = 23 - now.hour;
        minutes = 59 - now.minute;
        seconds = 60 - now.second;
    } else if (now.minute > 0) {
        // On a full minute only the hour is borrowed from: 21:15:00 gives 02:45:00, with the
        // seconds left at 0.
        hours = 23 - now.hour;
        minutes = 60 - now.minute;
    } else {
        // On a full hour nothing is borrowed: 21:00:00 gives 03:00:00, and midnight itself gives
        // 24:00:00 and not zero.
        hours = 24 - now.hour;
    }
    return engine::formatText("%02d:%02d:%02d", hours, minutes, seconds);
}

void DailyChallengePopup::StartTimer() {
    timerLabel->setString(countdownText(engine::Engine::get().platform().getLocalTime()));
}

// Keeps the point in the popup's space and answers it in world space, the form the tap tests take.
engine::Vec2 DailyChallengePopup::recordTouch(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    return convertToWorldSpace(touchPoint);
}

bool DailyChallengePopup::onTouchesBegan(const engine::Touch& touch) {
    const engine::Vec2 at = recordTouch(touch);
    // Over a screen that has taken its exit nothing starts: a close begun now would switch input
    // back on in the middle of the screen's transition.
    if (ScreenExit::isScreenLeaving(this)) return true;
    for (int slot = 1; slot <= kSlots; ++slot) {
        engine::ImageNode* button = getClaimButton(slot);
        // Depends on the button's tint being untouched: any other code that lowers its red would
        // also stop the claim.
        if (button != nullptr && button->getColour().r == 255 && isTapped(button, at.x, at.y, false)) {
            claim(slot);
            return true;
        }
    }
    // Reached only when no claim button took the touch, so one touch never both claims and closes.
    if (isTapped(closeButton, at.x, at.y, false)) close();
    return true;
}

void DailyChallengePopup::onTouchesMoved(const engine::Touch& touch) { recordTouch(touch); }

void DailyChallengePopup::onTouchesEnded(const engine::Touch& touch) { recordTouch(touch); }

// Relies on the caller having checked that the slot has a button and that it is not yet grey.
void DailyChallengePopup::claim(int slot) {
    engine::ImageNode* button = getClaimButton(slot);
    TapEffect(button);
    TapSound();
    // Set before the store is asked, because the slot ends as claimed whether this call pays the
    // reward or finds it already taken.
    claimLabelOf(button)->setString(MultiLanguage("Claimed"));
    const int reward = button->getTag();
    // The flag and the whole reward are stored before anything is shown: a close or a quit during
    // the flight loses nothing, and the flight only counts the label up. Claimed meanwhile through
    // another popup, it is only shown as claimed.
    if (claimReward(claimKey(slot), reward)) {
        // The button's place counts in its slot panel, so the panel converts it to world space
        // before the offset is added.
        const engine::Vec2 from = button->getParent()->convertToWorldSpace(button->getPosition()) + kFlightOffset;
        topPanelLayer->flyDiamondsIn(this, from, kFlightEnd, reward);
    }
    // From here on onTouchesBegan passes over this button. claim() runs through without waiting,
    // so no tap comes between the payment and this mark.
    button->setColour(engine::kGrey);
}

void DailyChallengePopup::close() {
    TapEffect(closeButton);
    TapSound();
    // This switches off the engine's shared dispatcher, not just this popup's listeners. The
    // callback below turns it on again and is scheduled on the popup, so the popup must stay in
    // place until it has run.
    engine::Engine::get().eventDispatcher().setEnabled(false);
    scheduleOnce(
        [this](float) {
            engine::Engine::get().eventDispatcher().setEnabled(true);
            // Shrunk to nothing instead of removed, so the button pointers stay valid for touches
            // that arrive during the backdrop's fade.
            bodyLayer->setScale(0.0f);
            backdrop->runAction(engine::Sequence::create(
                engine::Delay::create(kCloseBackdropWait), engine::FadeOut::create(kCloseBackdropFade),
                engine::Callback::create([this] { removeFromParent(); })));
        },
        kCloseInputOff, "DailyChallengePopup.close");
}
