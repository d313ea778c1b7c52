// The pause popup's set-up, switches and Resume.
#include "menus/PausePopup.h"

#include <string>

#include "board/GameSetting.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/SystemServices.h"
#include "engine/Touch.h"
#include "menus/PopupLabels.h"
#include "menus/SoundSwitch.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/ScreenHelpers.h"

namespace {

using engine::Colour4B;
using engine::Vec2;

// Builds the pause popup, flips its switches and plays the exit that ends in resuming the board.
// The switch states live outside the popup, behind isSwitchOn and setSwitch; the rows only display
// them. init creates the entrance first because the other items hang on its content layer, then
// corrects the rows whose switch is off, starts the drop and attaches input. resume holds further
// taps and schedules close, which finds the HUD, resumes the game and removes the popup.
constexpr const char* kTitleFont = "Big_Bottom_Typeface_Normal.ttf";
constexpr const char* kNameFont = "ahronbd_0.ttf";
constexpr Colour4B kTitleOutline{196, 96, 42, 255};
constexpr Colour4B kItemOutline{165, 100, 84, 255};
constexpr Colour4B kNameColour{107, 65, 8, 255};

constexpr const char* kOnFrame = "Pause_PanelOn.png";
// A switch's places in its plate. The set-up's on places differ from those after a switch back on.
constexpr Vec2 kIconAtSetUp{36, 36};
constexpr Vec2 kStateAtSetUp{96, 42};
constexpr int kIconZ = 2;

/// How a row shows one position: its plate, where its icon slides to, and the word naming the
/// other position with its place.
struct SwitchPosition {
    const char* plateFrame;
    float iconX;
    const char* stateKey;
    Vec2 stateAt;
};
// In both positions the word fills the side the icon leaves free: the icon at x 37 goes with the
// word at 96, the icon at 110 with the word at 42.
constexpr SwitchPosition kOn{kOnFrame, 37.0f, "Off", {96, 45}};
constexpr SwitchPosition kOff{"Pause_PanelOff.png", 110.0f, "On", {42, 45}};

// Indexed by the row constants, so its order must stay music 0, sound 1, notification 2; otherwise
// a tap would flip one switch and redraw the row of another.
constexpr SoundSwitch kSwitchOf[] = {SoundSwitch::Music, SoundSwitch::Effects, SoundSwitch::Notification};

/// A white title-font label with an outline.
engine::Label* addOutlinedLabel(engine::Node* parent, const std::string& text, float size, Vec2 at, engine::Size box,
                                Colour4B outline, int width) {
    return addOutlinedFittedLabel(parent, text, kTitleFont, size, at, box, outline, width);
}

bool hit(const engine::Node* node, Vec2 world) { return isTapped(node, world.x, world.y, false); }

// The word and plate change at once and only the icon is animated, over kIconSlide. The move goes
// to an absolute x and keeps the icon's current y, so showing a position that is already shown
// leaves the row as it was.
void showPosition(const PausePopup::SwitchRow& row, const SwitchPosition& position) {
    row.stateLabel->setString(MultiLanguage(position.stateKey));
    row.stateLabel->setPosition(position.stateAt);
    row.plate->setSpriteFrame(position.plateFrame);
    row.icon->runAction(engine::MoveTo::create(PausePopup::kIconSlide, {position.iconX, row.icon->getPositionY()}));
}

}  // namespace

PausePopup* PausePopup::create() { return engine::make<PausePopup>(); }

bool PausePopup::init() {
    if (!engine::Layer::init()) return false;
    announceScreen(AnalyticsScreen::PausePopup);
    // Has to come before anything that calls content(), since that layer is created here.
    entrance_ = PopupEntrance::build(this);
    engine::Layer* layer = content();
    panel = addFrameImage(layer, "PausePopup.png", 312, 556);
    titlePlate = addFrameImage(layer, "Pause_TitleButton.png", 312, 828);
    const engine::Size plateSize = titlePlate->getContentSize();
    // The text box is taken from the plate, 10 wider and 30 higher, so the title's room follows
    // the image's size.
    addOutlinedLabel(titlePlate, MultiLanguage("Pause"), 100, {187, 72}, {plateSize.width + 10, plateSize.height + 30},
                     kTitleOutline, 4);
    addRow(kMusicRow, {432, 531}, "Pause_Music.png", "Music", 0);
    addRow(kSoundRow, {190, 531}, "Pause_Effect.png", "Sound", 0);
    // The x places this row far outside the window. It is still built in full, so the loops over
    // all three rows find real nodes in rows[2].
    addRow(kNotificationRow, {306000, 522}, "Pause_Notification.png", "Notification", 40);
    rateUsButton = addFrameImage(layer, "Pause_RateUs.png", 30200, 409);
    rateUsLabel_ = addOutlinedLabel(rateUsButton, MultiLanguage("Rate Us"), 40, {195, 64}, {180, 100}, kItemOutline, 2);
    resumeButton = addFrameImage(layer, "Pause_ResumeButton.png", 312, 280);
    resumeLabel_ = addOutlinedLabel(resumeButton, MultiLanguage("Resume"), 40, {130, 67}, {180, 100}, kItemOutline, 2);
    // addRow builds a row in its on position, so only the rows that are off need changing. Their
    // icons slide from x 36 to 110 as the popup comes in.
    for (const int row : {kSoundRow, kNotificationRow, kMusicRow})
        if (!isSwitchOn(kSwitchOf[row])) showOff(row);
    entrance_.run();
    input_.attach(this, &PausePopup::EnabledKeyBack);  // and switches the event dispatcher on
    return true;
}

// Icon and labels are children of the plate, so their places are relative to it and they move with
// it. The row starts as on whatever its switch says; init corrects that afterwards.
// `nameBoxWidening` adds to the plate's width for the name only, 40 for the notification row and 0
// for the others.
void PausePopup::addRow(int row, Vec2 at, const char* iconFrame, const char* nameKey, float nameBoxWidening) {
    SwitchRow& r = rows[static_cast<std::size_t>(row)];
    r.plate = addFrameImage(content(), kOnFrame, at.x, at.y);
    r.icon = addFrameImage(r.plate, iconFrame, kIconAtSetUp.x, kIconAtSetUp.y, kIconZ);
    const engine::Size plateSize = r.plate->getContentSize();
    r.nameLabel = addFittedLabel(r.plate, MultiLanguage(nameKey), kNameFont, 30, {71, 87},
                           {plateSize.width + nameBoxWidening, plateSize.height}, kNameColour);
    // A row that is on carries the word "Off", because the word names what a tap would switch to.
    r.stateLabel = addOutlinedLabel(r.plate, MultiLanguage("Off"), 30, kStateAtSetUp, {50, 100}, kItemOutline, 2);
}

void PausePopup::update(float) {}

void PausePopup::onKeyReleased(engine::KeyCode) {}

bool PausePopup::onTouchesBegan(const engine::Touch& touch) {
    touchPoint_ = convertToNodeSpace(touch.getLocation());
    const Vec2 world = convertToWorldSpace(touchPoint_);
    // Plates come before the buttons, and the first hit returns, so one touch flips at most one
    // switch.
    for (const int row : {kMusicRow, kSoundRow, kNotificationRow}) {
        if (!hit(rows[static_cast<std::size_t>(row)].plate, world)) continue;
        flipRow(row);
        return true;
    }
    if (hit(rateUsButton, world)) {
        TapEffect(rateUsButton);
        TapSound();
        engine::Engine::get().system().openURL("");
    } else if (hit(resumeButton, world)) {
        resume();
    }
    return true;
}

void PausePopup::onTouchesMoved(const engine::Touch& touch) { touchPoint_ = convertToNodeSpace(touch.getLocation()); }

void PausePopup::onTouchesEnded(const engine::Touch& touch) { touchPoint_ = convertToNodeSpace(touch.getLocation()); }

// The new state is worked out from the stored switch, not from what the row shows, and is stored
// before the row is redrawn. The display thus follows the switch.
void PausePopup::flipRow(int row) {
    const bool on = !isSwitchOn(kSwitchOf[row]);
    setSwitch(kSwitchOf[row], on);
    if (on)
        showOn(row);
    else
        showOff(row);
}

void PausePopup::showOff(int row) { showPosition(rows[static_cast<std::size_t>(row)], kOff); }

void PausePopup::showOn(int row) { showPosition(rows[static_cast<std::size_t>(row)], kOn); }

void PausePopup::resume() {
    // One resume and one removal: from here on the popup swallows every tap and acts on none.
    DisableTouch();
    TapSound();
    TapEffect(resumeButton);
    PopupExitSound();
    // The content rests at y 0 after its entrance, so moving down by one window height takes it
    // fully out of its place.
    const float drop = engine::Engine::get().getWindowSize().height;
    content()->runAction(engine::Sequence::create(
        engine::Delay::create(kExitDelay),
        engine::Eased::create(engine::Easing::BackInOut, engine::MoveBy::create(kExitSeconds, {0, -drop}))));
    // Captures the popup, and runs as an action of the popup or of its backdrop.
    engine::Callback* closing = engine::Callback::create([this] { close(); });
    // The closing step goes into exactly one of the two sequences, so close runs once per resume.
    // Either way it comes 0.3 + 1.0 = 1.3 seconds after the tap, when the slide has ended.
    if (engine::ImageNode* back = backdrop())
        back->runAction(
            engine::Sequence::create(engine::Delay::create(kExitDelay), engine::FadeOut::create(kExitSeconds), closing));
    else  // without its backdrop the popup keeps the closing step's timing
        runAction(engine::Sequence::create(engine::Delay::create(kExitDelay + kExitSeconds), closing));
}

// Without a parent there is neither a HUD to look for nor a node to be removed from, so nothing
// happens.
void PausePopup::close() {
    engine::Node* board = getParent();
    if (board == nullptr) return;
    // The HUD is recognised by its type, and the search stops at the first one. If the board has
    // none, the popup is still removed, but no game is resumed.
    for (engine::Node* child : board->getChildren()) {
        if (auto* hud = dynamic_cast<GameSetting*>(child)) {
            hud->ResumeGame();
            break;
        }
    }
    // Kept outside the loop because it changes the very list of children the loop walks through,
    // and kept last because the popup may be released by it.
    removeFromParent();
}
