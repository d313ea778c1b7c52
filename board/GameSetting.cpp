// The HUD's scene, layout, counters and the operations the boards call.
#include "board/GameSetting.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardKind.h"
#include "board/PowerUpJocker.h"
#include "board/SwipeBoard.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "menus/BoardScene.h"
#include "menus/BoosterPopup.h"
#include "menus/LevelFailedPopup.h"
#include "menus/LevelSelection.h"
#include "menus/PausePopup.h"
#include "menus/SceneChange.h"
#include "menus/ScreenInput.h"
#include "menus/SettingPopup.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/PowerType.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"
#include "tapboards/TapBoard.h"

namespace {

using engine::Colour4B;
using engine::Vec2;

// Bottom bar: design positions, scaled by the screen factors; the buttons and captions then move
// right by an unscaled 30.
constexpr Vec2 kPanelAt{329, 161};
constexpr float kBarShiftX = 30.0f;
constexpr float kButtonX[] = {100, 230, 360, 490};
constexpr float kButtonY = 145.0f;
constexpr float kCaptionY = 203.0f;
// Same order as the buttons array in addBottomBar, so one index picks a button, its x and its
// caption; kUndo is Undo's index in that order.
constexpr const char* kCaptions[] = {"Back", "Restart", "Setting", "Undo"};
constexpr const char* kCaptionFont = "Action_Man.ttf";
constexpr float kCaptionSize = 25.0f;
constexpr Colour4B kCaptionColour{123, 49, 33, 255};
constexpr int kUndo = 3;
constexpr engine::Colour3B kUndoGrey{166, 166, 166};

// Top bar.
constexpr const char* kTopFont = "AardvarkBold.ttf";
constexpr Colour4B kTopCaptionColour{173, 243, 255, 255};
constexpr Colour4B kTopOutline{156, 77, 58, 255};
constexpr Colour4B kWhite4{255, 255, 255, 255};
constexpr int kOutlineWidth = 3;
constexpr Vec2 kPauseAt{584, 1080};
struct SlotPlace {
    Vec2 at;
    float rotation;
};
constexpr SlotPlace kSlots[] = {{{146, 1032}, 303}, {{111, 992}, 326}, {{56, 986}, 0}};
constexpr Vec2 kIconInSlot{31, 33};

// Power bar.
constexpr Vec2 kPowerPanelAt{404, 953};
// In the panel's space, because the icons are the panel's children; moving the panel carries all
// four along.
constexpr Vec2 kPowerIconAt[] = {{82, 41}, {195, 41}, {306, 41}, {410, 41}};
constexpr Vec2 kBadgeInIcon{52, 5};
constexpr Vec2 kCountInBadge{1.5f, 0};
constexpr const char* kCountFont = "ARLRDBD.ttf";
constexpr float kCountSize = 24.0f;

constexpr const char* kHandFrame = "HandIndicaiton.png";
constexpr float kHandGlobalZ = 1.0f;
constexpr Vec2 kParked{10000, 10000};
// The largest unsigned 32-bit count but one: in practice the hand pulses for as long as it shows.
constexpr uint32_t kHandPulses = 0xFFFFFFFEu;

constexpr float kTouchDelay = 3.0f;

constexpr const char* kMenuMusic = "main screen music.mp3";
constexpr const char* kPowerSound = "common tap play area (power).mp3";
constexpr const char* kRestartFlashFrame = "FadeIn_Theme_%d_Bg.png";
constexpr Vec2 kRestartFlashAt{320, 532};
// The swipe boards' Restart: the flash brightens, holds, then swells while it fades; the new board
// replaces the scene as it ends.
constexpr float kFlashInSeconds = 0.2f;
constexpr uint8_t kFlashOpacity = 200;
constexpr float kFlashHoldSeconds = 0.1f;
constexpr float kFlashOutSeconds = 0.5f;
constexpr float kFlashScale = 3.0f;
// Summed from the three phases of the flash in tapRestart, 0.2 + 0.1 + 0.5 = 0.8 s, so changing
// one phase moves the scene change with it.
constexpr float kFlashSeconds = kFlashInSeconds + kFlashHoldSeconds + kFlashOutSeconds;
// The red channel alone tells the two states of Undo apart: 255 when white, 166 when kUndoGrey.
constexpr uint8_t kWhiteRed = 255;

constexpr int kFailedPopupZ = 10000;
constexpr int kFailedPopupTag = 2373;
constexpr int kTargetMode = 5555;
constexpr int kRotationMode = 5556;
constexpr int kFirstTapMode = 5550;
constexpr int kLibertyMode = 5554;

constexpr std::array<const char*, 15> PRAISE_WORDS = {
    "Nice",    "Bravo", "Excellent", "Very Good", "Outstanding", "Perfect",   "Wonderful", "Mind Blowing",
    "Amazing", "Great", "Fabulous",  "Fantastic", "Impressive",  "Well Done", "Awesome"};
constexpr const char* kPraiseFont = "Big_Bottom_Typeface_Normal.ttf";
constexpr float kPraiseSize = 150.0f;
constexpr Vec2 kPraiseOff{640, 568};
constexpr Vec2 kPraiseIn{320, 568};
constexpr engine::Size kPraiseBox{640, 200};
constexpr int kPraiseZ = 100;
constexpr Colour4B kPraiseOutline{155, 76, 60, 255};
constexpr int kPraiseOutlineWidth = 4;

engine::ImageNode* addImage(engine::Node* parent, const std::string& frame, Vec2 at) {
    return addFrameImage(parent, frame, at.x, at.y);
}

engine::Label* addTopLabel(engine::Node* parent, const std::string& text, float size, Vec2 at, Colour4B colour,
                           bool outlined) {
    engine::Label* label = engine::Label::withFont(text, kTopFont, size);
    label->setPosition(at);
    label->setTextColour(colour);
    if (outlined) label->enableOutline(kTopOutline, kOutlineWidth);
    parent->addChild(label);
    return label;
}

// Half the content size, in the node's own space, so the result serves as a position for a child
// of that node and not for a sibling.
Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width * 0.5f, size.height * 0.5f};
}

}  // namespace

engine::Scene* GameSetting::createScene() { return sceneWith<GameSetting>(); }

GameSetting* GameSetting::create() { return engine::make<GameSetting>(); }

// The bars come before RefreshUndoButton, which recolours the Undo button and its caption, and
// addListeners comes before the first use of touchListener. A HUD still being set up has no board
// as its parent, so that refresh leaves the grey given by addBottomBar; a board has to refresh
// again once the HUD is its child.
bool GameSetting::init() {
    if (!engine::Layer::init()) return false;
    moveCount = 0;
    diamondCount = 0;
    GoogleAnalytics::sendScreen(AnalyticsScreen::GameSetting);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
    addBottomBar();
    addTopBar();
    addPowerBar();
    addListeners();
    addHand();
    RefreshUndoButton();
    // Off until the delay below has run. The delay is an action of the HUD itself, so the
    // callback's pointer to the HUD is used only while the HUD runs its actions.
    touchListener->setEnabled(false);
    runAction(engine::Sequence::create(engine::Delay::create(kTouchDelay),
                                       engine::Callback::create([this] { EnableTouch(); })));
    return true;
}

void GameSetting::addBottomBar() {
    const Vec2 f = screenFactors();
    bottomBar = engine::Layer::create();
    addChild(bottomBar);
    addImage(bottomBar, "SettingPanel.png", {kPanelAt.x * f.x, kPanelAt.y * f.y});
    // Pointers to the four members, so that the loop can fill them by index.
    engine::ImageNode** buttons[] = {&backButton, &restartButton, &settingButton, &undoButton};
    for (int i = 0; i < 4; ++i) {
        // The shift is added after scaling: with a factor of 1 the buttons stand at x = 130, 260,
        // 390 and 520, and with a factor of 2 the first one stands at 230, not 260.
        const float x = kButtonX[i] * f.x + kBarShiftX;
        *buttons[i] = addImage(bottomBar, engine::formatText("SettingButton_%d.png", i + 1), {x, kButtonY * f.y});
        engine::Label* caption = engine::Label::withFont(kCaptions[i], kCaptionFont, kCaptionSize);
        caption->setPosition(x, kCaptionY * f.y);
        caption->setTextColour(kCaptionColour);
        bottomBar->addChild(caption);
        buttonLabels[i] = caption;
    }
    // Grey from the start, since tapUndo takes a white button to mean that there is something to
    // undo.
    undoButton->setColour(kUndoGrey);
    buttonLabels[kUndo]->setColour(kUndoGrey);
}

void GameSetting::addTopBar() {
    topBar = engine::Layer::create();
    topBar->setPositionX(static_cast<float>(-IPAD_CHANGE));
    addChild(topBar);
    addImage(topBar, "Theme1_Top_ProgressPanel.png", {315, 1034});
    // The bar is shifted left by IPAD_CHANGE, so adding twice that amount here leaves the button
    // shifted right by it once: -c + 584 + 2c = 584 + c.
    pauseButton = addImage(topBar, "Theme1_Pause.png", {kPauseAt.x + 2.0f * static_cast<float>(IPAD_CHANGE), kPauseAt.y});
    engine::ImageNode* plate = addImage(topBar, "Theme1_TitleButton.png", {352, 1112});
    // Passes false for the outline because the title gets a white one on the next line in place of
    // the brown one the helper would add.
    engine::Label* title = addTopLabel(plate, "DESERT", 20, {86, 23}, {9, 60, 151, 255}, false);
    title->enableOutline(kWhite4, kOutlineWidth);
    addImage(topBar, "Theme1_ProgressBack.png", {93, 1021});
    for (int i = 0; i < kDiamondSlots; ++i) {
        engine::ImageNode* slot = addImage(topBar, "Theme1_DiamondBack.png", kSlots[i].at);
        slot->setRotation(kSlots[i].rotation);
        // Anchored at the middle of the top edge, so the positions in kSlots are where that point
        // lies, and each slot turns about it.
        slot->setAnchorPoint({0.5f, 1.0f});
        diamondSlots[i] = slot;
        engine::ImageNode* icon = addImage(slot, "SettingDiamond.png", kIconInSlot);
        // Visibility doubles as the record of which slots are filled: nextDiamondIcon looks for
        // the first hidden icon, so nothing else should show or hide these.
        icon->setVisible(false);
        AddParticle(icon, "DiamondSparkle.plist", centreOf(icon), false, false, 0);
        diamondIcons[i] = icon;
    }
    addTopLabel(topBar, "Move", 35, {72, 1078}, kTopCaptionColour, false);
    addTopLabel(topBar, "TARGET", 18, {231, 1094}, kTopCaptionColour, true);
    addTopLabel(topBar, "LEVEL", 18, {353, 1078}, kTopCaptionColour, true);
    addTopLabel(topBar, "BEST", 18, {478, 1095}, kTopCaptionColour, true);
    // Moves start at a real 0, while the other three labels keep their dashes until setTarget,
    // setLevel and setBest write to them.
    movesLabel = addTopLabel(topBar, "0", 30, {71, 1031}, kWhite4, true);
    targetLabel = addTopLabel(topBar, "--", 28, {234, 1058}, kWhite4, true);
    levelLabel = addTopLabel(topBar, "--", 22, {352, 1050}, kWhite4, true);
    bestLabel = addTopLabel(topBar, "--", 28, {479, 1058}, kWhite4, true);
}

void GameSetting::addPowerBar() {
    powerBar = engine::Layer::create();
    powerBar->setPositionX(static_cast<float>(IPAD_CHANGE));
    addChild(powerBar);
    engine::ImageNode* panel = addImage(powerBar, "PowerPanel.png", kPowerPanelAt);
    for (int i = 0; i < kPowers; ++i) {
        engine::ImageNode* icon = addImage(panel, engine::formatText("Power_%d.png", i + 1), {});
        engine::ImageNode* badge = addImage(icon, "PowerRound.png", kBadgeInIcon);
        // Uses POWER_JOCKER + i rather than the icon's tag, which is set only in the loop below.
        engine::Label* count = CreateLabel(badge, engine::formatText("%d", getPowerValue(POWER_JOCKER + i)), kCountFont,
                                           kCountSize, centreOf(badge) + kCountInBadge, badge->getContentSize(), kWhite4,
                                           0, -1, engine::TextHAlignment::Centre, engine::TextVAlignment::Centre,
                                           engine::LabelOverflow::Shrink);
        count->setTextColour({0, 0, 0, 255});
        powerIcons[i] = icon;
        powerCountLabels[i] = count;
    }
    for (int i = 0; i < kPowers; ++i) {
        powerIcons[i]->setPosition(kPowerIconAt[i]);
        // From here on the tag is what links an icon to its power: usePower, spendPower and
        // RefreshPowerLabel all read it. The power values must therefore stay consecutive from
        // POWER_JOCKER in the order of the Power_%d images.
        powerIcons[i]->setTag(POWER_JOCKER + i);
    }
}

void GameSetting::addListeners() {
    ScreenInput input;
    // Must run before the listeners are read from `input`. The local object ends with this method;
    // the two pointers stay valid through the registration.
    input.attach(this, TouchSwallowing::Pass);  // and switches the event dispatcher on
    keyListener = input.keyListener();
    touchListener = input.touchListener();
    scheduleUpdate();
}

void GameSetting::addHand() {
    handHint = createFrameImage(kHandFrame);
    addChild(handHint);
    handHint->setAnchorPoint({0.0f, 1.0f});
    const Vec2 f = screenFactors();
    // One scale for both axes, the mean of the screen factors, so the hand keeps its proportions:
    // factors of 1 and 1.2 give 1.1. ShowTapHintHand computes the same value for its pulse.
    handHint->setScale((f.x + f.y) * 0.5f);
    handHint->setVisible(false);
    handHint->setGlobalZOrder(kHandGlobalZ);
}

// Polling the store means that a purchase or a spent power shows up without anyone having to
// notify the HUD.
void GameSetting::update(float) { RefreshPowerLabel(); }

void GameSetting::onKeyReleased(engine::KeyCode) {}

bool GameSetting::isHit(const engine::Node* node, Vec2 world) const { return isTapped(node, world.x, world.y, false); }

// Keeps the point in HUD space for touchPoint and turns it back to world space for the hit tests,
// since the buttons sit under differently shifted bars. Pause and Back are tested independently of
// the rest; only Restart, Setting and Undo exclude one another, in that order.
bool GameSetting::onTouchesBegan(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    const Vec2 world = convertToWorldSpace(touchPoint);
    if (isHit(pauseButton, world)) tapPause();
    if (isHit(backButton, world)) tapBack();
    const bool restartHit = isHit(restartButton, world);
    if (restartHit) tapRestart();
    const bool settingHit = !restartHit && isHit(settingButton, world);
    if (settingHit) tapSetting();
    if (!restartHit && !settingHit && isHit(undoButton, world)) tapUndo();
    // The lowest index wins where a touch hits two icons, because the loop stops at the first hit.
    for (int i = 0; i < kPowers; ++i) {
        if (!isHit(powerIcons[i], world)) continue;
        usePower(i);
        break;
    }
    return true;
}

void GameSetting::onTouchesMoved(const engine::Touch& touch) { touchPoint = convertToNodeSpace(touch.getLocation()); }

void GameSetting::onTouchesEnded(const engine::Touch& touch) { touchPoint = convertToNodeSpace(touch.getLocation()); }

// Pauses before the popup is added: PauseGame walks the board's children, and a popup already
// among them would have its own children paused too.
void GameSetting::tapPause() {
    TapSound();
    TapEffect(pauseButton);
    PauseGame();
    openOverBoard([] { return PausePopup::create(); }, kPausePopupZ);
}

// The menu music starts at the tap, while the board is still on screen for kLeaveDelay. Touch goes
// off first, so a second tap in that time does not reach the buttons.
void GameSetting::tapBack() {
    TapSound();
    TapEffect(backButton);
    DisableTouch();
    engine::Engine::get().audio().playMusic(kMenuMusic, engine::Loop::Yes);
    leaveScreen(this, *this, kLeaveDelay, [] { return LevelSelection::createScene(); }, SceneChange::Fade);
}

void GameSetting::tapRestart() {
    TapSound();
    TapEffect(restartButton);
    DisableTouch();
    engine::Node* board = getParent();
    if (board == nullptr) return;
    // The theme number fills the frame's name: theme 2 gives FadeIn_Theme_2_Bg.png.
    engine::ImageNode* flash = createFrameImage(engine::formatText(kRestartFlashFrame, SelectedTheme));
    board->addChild(flash, kRestartFlashZ);
    flash->setPosition(kRestartFlashAt);
    flash->setOpacity(0);
    // Read now and captured by value below, so the rebuild depends on the kind alone and not on
    // the board that is being replaced.
    const BoardKind kind = boardKindOf(board);
    if (kind == BoardKind::None) return;
    const SceneBuilder rebuild = [kind] { return createBoardScene(kind); };
    if (swipeBoardKindOf(board) == BoardKind::None) {
        // A tap board fades to its new board; its flash stays transparent.
        leaveScreen(this, *this, kLeaveDelay, rebuild, SceneChange::Fade);
        return;
    }
    // Fades in, holds, then scales and fades out together, and finally removes itself. The Spawn's
    // two parts share one duration; a longer one would outlast kFlashSeconds, after which the
    // scene is replaced.
    flash->runAction(engine::Sequence::create(
        engine::FadeTo::create(kFlashInSeconds, kFlashOpacity), engine::Delay::create(kFlashHoldSeconds),
        engine::Spawn::create(engine::ScaleTo::create(kFlashOutSeconds, kFlashScale),
                              engine::FadeTo::create(kFlashOutSeconds, 0)),
        engine::RemoveSelf::create()));
    // Timed on the HUD rather than on the flash, which removes itself in the same frame.
    leaveScreen(this, *this, kFlashSeconds, rebuild, SceneChange::Replace);
}

// Unlike tapPause this does not call PauseGame, so the board keeps running under the settings
// popup.
void GameSetting::tapSetting() {
    TapSound();
    TapEffect(settingButton);
    openOverBoard([] { return SettingPopup::create(); }, kSettingPopupZ);
}

void GameSetting::openOverBoard(const std::function<engine::Node*()>& make, int z) {
    engine::Node* board = getParent();
    if (board == nullptr) return;
    engine::Node* popup = make();
    if (popup == nullptr) return;
    board->addChild(popup, z);
    // Only a tap board is told about the popup; a swipe board just receives it as a child.
    if (TapBoard* tapBoard = asTapBoard(board)) tapBoard->coveredBy(popup);
}

// The board does the undoing; the HUD neither lowers its move count nor recolours the button here.
void GameSetting::tapUndo() {
    // Grey means an empty history; the tap effect's own 0.45 s keeps a second tap from undoing twice.
    if (undoButton->getColour().r != kWhiteRed || undoButton->getNumberOfRunningActions() != 0) return;
    TapSound();
    TapEffect(undoButton);
    engine::Node* board = getParent();
    if (SwipeBoard* swipeBoard = asSwipeBoard(board))
        swipeBoard->UndoCall();
    else if (TapBoard* tapBoard = asTapBoard(board))
        tapBoard->UndoCall();
}

// With none owned the tap leads to the shop, on either sort of board. With one owned, the choice
// is stored in SelectedPower and a swipe board with an unfinished road goes on to use it. Every
// refusal comes before spendPower, so a refused use costs nothing.
void GameSetting::usePower(int index) {
    engine::ImageNode* icon = powerIcons[index];
    const int power = icon->getTag();
    engine::Node* parent = getParent();
    if (getPowerValue(power) < 1) {
        playSFX(kPowerSound);
        TapEffect(icon);
        openOverBoard([] { return BoosterPopup::create(); }, kPowerShopZ);
        return;
    }
    // Set before the board check, so a tap board's HUD records the choice as well, and before
    // spendPower, which counts the use under SelectedPower.
    SelectedPower = power;
    SwipeBoard* board = asSwipeBoard(parent);
    if (board == nullptr || board->pathDone) return;
    if (power == POWER_MAGNIFIER) {
        DisableTouch();
        // Timed on the HUD itself, which PauseGame's walk does not pause, so touch comes back even
        // if the board is paused meanwhile.
        runAction(engine::Sequence::create(engine::Delay::create(kMagnifierDeafness),
                                           engine::Callback::create([this] { EnableTouch(); })));
    }
    // Sound and effect precede the checks on blanks below, so a Jocker or Destroyer refused there
    // still answers the tap.
    playSFX(kPowerSound);
    TapEffect(icon);
    switch (power) {
        case POWER_JOCKER:
        case POWER_DESTROYER: {
            // A moving blank's copy would stand between two cells, and the tag it carries would name
            // another block by Done.
            if (board->isAnyBlockMoving()) return;
            // Fetched before spending: with no blank to act on, the power stays owned.
            const std::vector<Block*> blanks = board->getPlainBlock();
            if (blanks.empty()) return;
            spendPower(index);
            if (PowerUpJocker* overlay = addPowerOverlay(board)) overlay->setGrid(blanks);
            return;
        }
        case POWER_MAGNIFIER:
            spendPower(index);
            board->PowerAction(SelectedPower, 0, 0);
            return;
        // Hands over every block along with the board's solution types, where the Jocker and the
        // Destroyer hand over the blanks alone.
        case POWER_XRAY: {
            spendPower(index);
            const std::vector<Block*> all = board->getAllBlock();
            if (PowerUpJocker* overlay = addPowerOverlay(board)) overlay->setGrid(all, board->solutionTypes);
            return;
        }
        default:
            return;
    }
}

// Expects at least one owned, which usePower has checked, so the count does not drop below 0. A
// Destroyer with 3 owned ends with 2 owned, two more uses counted and a label of "2"; any other
// power counts one use.
void GameSetting::spendPower(int index) {
    const int power = powerIcons[index]->getTag();
    setUsedPower(SelectedPower, 1);
    setPowerValue(power, getPowerValue(power) - 1);
    // Callers rely on a Destroyer use counting twice.
    if (power == POWER_DESTROYER) setUsedPower(SelectedPower, 1);
    powerCountLabels[index]->setString(engine::formatText("%d", getPowerValue(power)));
}

PowerUpJocker* GameSetting::addPowerOverlay(engine::Node* board) {
    PowerUpJocker* overlay = PowerUpJocker::create();
    if (overlay != nullptr) board->addChild(overlay, kPowerOverlayZ);
    return overlay;
}

void GameSetting::PauseGame() { walkBoard(&engine::Node::pause); }

void GameSetting::ResumeGame() { walkBoard(&engine::Node::resume); }

// Takes the step as a member pointer, so pausing and resuming cannot drift apart in which nodes
// they pick. The choice rests on the tree's shape at the time of the call, not on a record of what
// was paused. The HUD has children, so its bars and the hand are stepped in its place and its own
// update and timers carry on.
void GameSetting::walkBoard(void (engine::Node::*step)()) {
    engine::Node* board = getParent();
    if (board == nullptr) return;
    // Copies: nothing here changes the tree, but the walk must not depend on that.
    const std::vector<engine::Node*> children = board->getChildren();
    for (engine::Node* child : children) {
        if (child->getChildrenCount() == 0) {
            (child->*step)();
            continue;
        }
        const std::vector<engine::Node*> grandchildren = child->getChildren();
        for (engine::Node* grandchild : grandchildren) (grandchild->*step)();
    }
}

void GameSetting::setLevel(int32_t level) { levelLabel->setString(engine::formatText("%d", level)); }

void GameSetting::setBest(int32_t best) { bestLabel->setString(engine::formatText("%d", best)); }

// A par of 12 gives a limit of 15. The limit is stored in every mode, but in 5550 and 5554 the
// label keeps its dashes, and addMoves does not fail a level there.
void GameSetting::setTarget(int32_t par) {
    moveLimit = par + 3;
    if (LevelMode != kFirstTapMode && LevelMode != kLibertyMode)
        targetLabel->setString(engine::formatText("%d", moveLimit));
}

void GameSetting::addMoves(bool roadDone) {
    ++moveCount;
    movesLabel->setString(engine::formatText("%d", moveCount));
    engine::Node* board = getParent();
    // Tests for equality, so the popup opens on one move only: with a limit of 15, the 15th move
    // opens it and the 16th does not. Before setTarget the limit is 0, which the count, already
    // raised to at least 1, cannot equal.
    if (board == nullptr || moveCount != moveLimit || roadDone) return;
    if (LevelMode != kTargetMode && LevelMode != kRotationMode) return;
    LevelFailedPopup* popup = LevelFailedPopup::create();
    if (popup == nullptr) return;
    board->addChild(popup, kFailedPopupZ, kFailedPopupTag);
    popup->setMoves(moveCount, moveLimit);
    // A swipe board's hint is taken away once the failure popup is up.
    if (SwipeBoard* swipeBoard = asSwipeBoard(board)) swipeBoard->HideHint();
}

// Init is the only caller within the HUD, so a board has to call this whenever its undo history
// changes; otherwise tapUndo goes by a stale colour.
void GameSetting::RefreshUndoButton() {
    engine::Node* board = getParent();
    bool empty = false;
    if (SwipeBoard* swipeBoard = asSwipeBoard(board))
        empty = swipeBoard->undoPicked.empty();
    else if (TapBoard* tapBoard = asTapBoard(board))
        empty = tapBoard->undoPicked.empty();
    else
        return;
    const engine::Colour3B colour = empty ? kUndoGrey : engine::Colour3B{255, 255, 255};
    undoButton->setColour(colour);
    buttonLabels[kUndo]->setColour(colour);
}

// The loop stops short of the last slot, so icon 2 is the answer whenever 0 and 1 are shown. A
// pickup beyond the third therefore plays on icon 2 again and the result is never null.
engine::ImageNode* GameSetting::nextDiamondIcon() const {
    for (int i = 0; i < kDiamondSlots - 1; ++i)
        if (!diamondIcons[i]->isVisible()) return diamondIcons[i];
    return diamondIcons[kDiamondSlots - 1];
}

Vec2 GameSetting::getDiamondPosition() const {
    const engine::ImageNode* icon = nextDiamondIcon();
    // The icon's position is in its slot's space, and the slot is rotated inside a shifted bar, so
    // the conversion has to start from the slot.
    return icon->getParent()->convertToWorldSpace(icon->getPosition());
}

// The stored value only ever rises: with 2 stored, a replay's first pickup makes the count 1 and
// writes nothing, and only a third pickup writes 3.
void GameSetting::addDiamondEffect() {
    ++diamondCount;
    engine::ImageNode* icon = nextDiamondIcon();
    // Appears at three times its size and settles to normal in 0.2 s; the sound and the burst wait
    // for the end. The callback may hold the bare icon pointer because the action runs on that
    // same icon.
    icon->runAction(engine::Sequence::create(
        engine::Show::create(), engine::ScaleTo::create(0.0f, 3.0f),
        engine::Eased::create(engine::Easing::BackOut, engine::ScaleTo::create(0.2f, 1.0f)),
        engine::Callback::create([icon] {
            playSFX("diamond add in uper side.mp3");
            AddParticle(icon, "DiamondParticle.plist", centreOf(icon), false, true, 0);
        })));
    // Once the board has begun to leave, the next screen is built from the store as it stands.
    if (!isLeaving() && getDiamondValue(LevelMode, GridWidth, CurrentLevel) < diamondCount)
        setDiamondValue(LevelMode, GridWidth, CurrentLevel, diamondCount);
}

// Clears the previous pulse first, since two running at once would fight over the scale. The hand
// is hidden until the delay has passed, and setting the position also brings it back from where
// HideHint parked it. One pulse lasts 0.3 + 0.1 + 0.3 + 0.3 = 1 s and shrinks the hand to 0.8 of
// its screen scale: at a scale of 1.1 it moves between 0.88 and 1.1.
void GameSetting::ShowTapHintHand(Vec2 position, float rotation, float delay) {
    handHint->stopAllActions();
    handHint->setVisible(false);
    handHint->setAnchorPoint({0.0f, 1.0f});
    handHint->setRotation(rotation);
    handHint->setPosition(position);
    const Vec2 f = screenFactors();
    const float scale = (f.x + f.y) * 0.5f;
    handHint->runAction(engine::Sequence::create(
        engine::Delay::create(delay), engine::Show::create(),
        engine::Repeat::create(engine::Sequence::create(engine::ScaleTo::create(0.3f, 0.8f * scale),
                                                        engine::Delay::create(0.1f),
                                                        engine::ScaleTo::create(0.3f, 1.0f * scale),
                                                        engine::Delay::create(0.3f)),
                               kHandPulses)));
}

void GameSetting::HideHint() {
    // Stopping the actions also cancels a hint that is still waiting out its delay.
    handHint->stopAllActions();
    handHint->setPosition(kParked);
}

void GameSetting::addAppreciation() {
    engine::Node* board = getParent();
    if (board == nullptr) return;
    // The remainder keeps the index within the table: 15 words give 0 to 14, so a random 32 picks
    // index 2, "Excellent".
    const std::uint32_t pick = engine::Engine::get().platform().nextRandom() % PRAISE_WORDS.size();
    // The word is translated before it is laid out, and the Shrink overflow fits a long
    // translation into the fixed box.
    engine::Label* word = CreateLabel(board, MultiLanguage(PRAISE_WORDS[pick]), kPraiseFont, kPraiseSize, kPraiseOff,
                                      kPraiseBox, kWhite4, 0, -1, engine::TextHAlignment::Centre,
                                      engine::TextVAlignment::Centre, engine::LabelOverflow::Shrink);
    word->setLocalZOrder(kPraiseZ);
    word->enableOutline(kPraiseOutline, kPraiseOutlineWidth);
    word->setTextColour(kWhite4);
    // Slides in for 0.5 s, holds for 0.3 s, slides back out for 0.5 s and removes itself, so the
    // board has nothing to clean up after 1.3 s.
    word->runAction(engine::Sequence::create(
        engine::Eased::create(engine::Easing::BackOut, engine::MoveTo::create(0.5f, kPraiseIn)),
        engine::Delay::create(0.3f),
        engine::Eased::create(engine::Easing::BackIn, engine::MoveTo::create(0.5f, kPraiseOff)),
        engine::RemoveSelf::create()));
}

void GameSetting::addFireParticle() {}

// Reads each power from its icon's tag, so it needs addPowerBar to have run.
void GameSetting::RefreshPowerLabel() {
    for (int i = 0; i < kPowers; ++i)
        powerCountLabels[i]->setString(engine::formatText("%d", getPowerValue(powerIcons[i]->getTag())));
}

// A plain switch, not a counter: one EnableTouch undoes any number of DisableTouch calls,
// including one made by another caller. Touch and the back key are switched separately.
void GameSetting::EnableTouch() { touchListener->setEnabled(true); }
void GameSetting::DisableTouch() { touchListener->setEnabled(false); }
void GameSetting::EnabledKeyBack() { keyListener->setEnabled(true); }
void GameSetting::DisableKeyBack() { keyListener->setEnabled(false); }
