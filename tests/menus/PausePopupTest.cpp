// The pause popup driven by real taps: its set-up with a switch off, the switches' flags, volumes
// and places, and Resume, which slides it away, resumes what the HUD paused and removes it once,
// however often it is tapped; no tap reaches the layer below while it is on screen.
#include <string>
#include <vector>

#include "board/GameSetting.h"
#include "engine/Audio.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/TouchListener.h"
#include "menus/PausePopup.h"
#include "shell/GameGlobals.h"
#include "shell/ScreenHelpers.h"
#include "tests/menus/PopupFixture.h"

namespace menutest {
namespace {

// Drives the pause popup on a stepped clock: each test opens it, advances past the animation in
// question, taps the world centre of a node, then reads pictures, places, flags and sound counts.
// The switch cases run from a table tying a row to its global flag and its volume getter. The
// Resume test builds its own board instead, since resuming needs something that a HUD has paused.
// The fixture's touch counter shows whether a tap fell through.
constexpr const char* kTapSound = "ui tap (common).mp3";
constexpr const char* kExitSound = "popup close (level complete).mp3";

class PausePopupTest : public PopupTest {
protected:
    /// Past the entrance: the content has dropped in and the backdrop faded in.
    PausePopup* openAndWait() {
        // The set-up test finds the content at rest, the backdrop opaque and the back key on after
        // 0.2 + 1.2 = 1.4 s, so the same wait serves here.
        PausePopup* popup = open<PausePopup>();
        advanceSeconds(1.4);
        return popup;
    }
};

// One switch under test. The flag is held by address, so that a check after a tap reads the live
// global rather than a copy, and the volume is a member pointer, so one loop can query either
// channel.
struct SwitchRow {
    std::string name;
    int row;
    int32_t* flag;
    float (engine::Audio::*volume)() const;
};

// Only addresses are stored, so building the table before a test changes a flag does no harm. The
// notification row is left out because it lies where a tap can't reach it.
const std::vector<SwitchRow> kSwitches = {
    {"music", PausePopup::kMusicRow, &music, &engine::Audio::getMusicVolume},
    {"sound", PausePopup::kSoundRow, &effects, &engine::Audio::getEffectsVolume},
};

TEST_F(PausePopupTest, SetUpBuildsTheRowsAndShowsAnOffFlagOffWhileTheContentDropsIn) {
    // Cleared before the popup is opened, because the set-up chooses each row's picture, label and
    // places from the flag.
    music = 0;
    PausePopup* popup = open<PausePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->backdrop()->getPictureName(), "Complete_PopupBg.png");
    EXPECT_EQ(popup->backdrop()->getOpacity(), 0);
    EXPECT_GT(popup->content()->getPositionY(), 1000.0f) << "dropping from the window's height";
    EXPECT_TRUE(popup->getInput().touchListener()->isSwallowTouches());
    EXPECT_FALSE(popup->getInput().keyListener()->isEnabled());

    const PausePopup::SwitchRow& musicRow = popup->rows[PausePopup::kMusicRow];
    const PausePopup::SwitchRow& soundRow = popup->rows[PausePopup::kSoundRow];
    EXPECT_EQ(musicRow.plate->getPictureName(), "Pause_PanelOff.png");
    // The label reads the opposite of the flag: a row that is off says "On", and one that is on
    // says "Off".
    EXPECT_EQ(musicRow.stateLabel->getString(), MultiLanguage("On"));
    EXPECT_EQ(musicRow.stateLabel->getPosition(), engine::Vec2(42, 45));
    // Opening steps a single frame, which catches the icon partway from 36 to 110. The row that is
    // on needs no slide, so its icon is already exactly at 36.
    EXPECT_GT(musicRow.icon->getPositionX(), 36.0f);
    EXPECT_LT(musicRow.icon->getPositionX(), 110.0f) << "sliding over 0.2 s";
    EXPECT_EQ(soundRow.plate->getPictureName(), "Pause_PanelOn.png");
    EXPECT_EQ(soundRow.icon->getPosition(), engine::Vec2(36, 36));
    EXPECT_EQ(soundRow.stateLabel->getString(), MultiLanguage("Off"));
    EXPECT_EQ(soundRow.stateLabel->getPosition(), engine::Vec2(96, 42));
    EXPECT_EQ(soundRow.nameLabel->getString(), MultiLanguage("Sound"));
    // Added to the frame already stepped, this covers the whole 0.2 s slide.
    advanceSeconds(0.2);
    EXPECT_EQ(musicRow.icon->getPosition(), engine::Vec2(110, 36));

    // The notification row and "Rate Us" lie where no tap reaches them.
    EXPECT_GT(worldCentre(popup->rows[PausePopup::kNotificationRow].plate).x, 100000.0f);
    EXPECT_GT(worldCentre(popup->rateUsButton).x, 10000.0f);
    advanceSeconds(1.2);
    EXPECT_EQ(popup->content()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(popup->backdrop()->getOpacity(), 255);
    EXPECT_TRUE(popup->getInput().keyListener()->isEnabled());
    EXPECT_EQ(worldCentre(popup->resumeButton), engine::Vec2(312, 280));
}

TEST_F(PausePopupTest, EachSwitchGoesOffAndOnAgainWithItsFlagVolumeAndPlacesAndNoTapSound) {
    PausePopup* popup = openAndWait();
    for (const SwitchRow& row : kSwitches) {
        SCOPED_TRACE(row.name);
        const PausePopup::SwitchRow& r = popup->rows[static_cast<std::size_t>(row.row)];
        // Counted afresh for each row, so the check compares against the sounds played before this
        // row's two taps.
        const int taps = played(kTapSound);
        tap(worldCentre(r.plate));
        // The icon slides for 0.2 s, so 0.25 s leaves a margin before its final place is compared
        // exactly.
        advanceSeconds(0.25);
        EXPECT_EQ(*row.flag, 0);
        // The outer parentheses are required: a call binds tighter than the member-pointer
        // operator.
        EXPECT_EQ((engine().audio().*row.volume)(), 0.0f);
        EXPECT_EQ(r.plate->getPictureName(), "Pause_PanelOff.png");
        EXPECT_EQ(r.icon->getPosition(), engine::Vec2(110, 36));
        EXPECT_EQ(r.stateLabel->getString(), MultiLanguage("On"));
        EXPECT_EQ(r.stateLabel->getPosition(), engine::Vec2(42, 45));
        tap(worldCentre(r.plate));
        advanceSeconds(0.25);
        EXPECT_EQ(*row.flag, 1);
        EXPECT_EQ((engine().audio().*row.volume)(), 1.0f);
        EXPECT_EQ(r.plate->getPictureName(), "Pause_PanelOn.png");
        EXPECT_EQ(r.icon->getPosition(), engine::Vec2(37, 36)) << "not the set-up's 36";
        EXPECT_EQ(r.stateLabel->getString(), MultiLanguage("Off"));
        EXPECT_EQ(r.stateLabel->getPosition(), engine::Vec2(96, 45)) << "not the set-up's 42";
        EXPECT_EQ(played(kTapSound), taps);
    }
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(PausePopupTest, ResumeTappedTwiceExitsOnceResumesWhatTheHudPausedAndGoesAt1Point3Seconds) {
    // The popup over a layer holding a HUD and a node the HUD's walk pauses, as a board would.
    engine::Layer* board = engine::Layer::create();
    // The shared opener isn't used here, because the popup must lie on the same layer as the HUD
    // and the node that the HUD paused.
    scene->addChild(board);
    GameSetting* hud = GameSetting::create();
    board->addChild(hud, 1);
    engine::Layer* paused = engine::Layer::create();
    board->addChild(paused);
    hud->PauseGame();
    // Without this, the later check that the node runs again would pass even if nothing had ever
    // been paused.
    ASSERT_TRUE(paused->isPaused());
    PausePopup* popup = PausePopup::create();
    board->addChild(popup, 1000);
    advanceSeconds(1.4);

    tap(worldCentre(popup->resumeButton));
    // Every later wait is measured from this moment, whatever time the following taps and key
    // press take up.
    const double tapped = engine().getClock();
    EXPECT_EQ(played(kTapSound), 1);
    EXPECT_EQ(played(kExitSound), 1);
    EXPECT_TRUE(popup->getInput().areTouchesHeld());
    advanceSeconds(0.2);
    // Three further ways in are tried while touches are held: Resume again, a switch and the back
    // key. Unchanged sound counts and the music flag still at 1 show that none of them acted.
    tap(worldCentre(popup->resumeButton));
    tap(worldCentre(popup->rows[PausePopup::kMusicRow].plate));
    pressBack();
    EXPECT_EQ(played(kTapSound), 1);
    EXPECT_EQ(played(kExitSound), 1);
    EXPECT_EQ(music, 1) << "no tap acts after Resume";
    EXPECT_EQ(popup->content()->getPosition(), engine::Vec2(0, 0)) << "the slide waits 0.3 s";

    // Waits for whatever is left up to two frames before 1.3 s. If 0.25 s had already passed, this
    // would be 1.05 s less two frames. The three frames stepped further down then cross the mark
    // by one.
    advanceSeconds(1.3 - (engine().getClock() - tapped) - 2 * kFrameStep);
    EXPECT_EQ(find<PausePopup>(), popup);
    EXPECT_TRUE(paused->isPaused());
    EXPECT_NEAR(popup->content()->getPositionY(), -1136.0f, 20.0f) << "one slide down, not two";
    EXPECT_LT(popup->backdrop()->getOpacity(), 20);
    advanceSeconds(3 * kFrameStep);
    EXPECT_EQ(find<PausePopup>(), nullptr);
    EXPECT_FALSE(paused->isPaused());
    EXPECT_EQ(touchesBelow, 0);
    // Time for a second removal or resume, had the extra taps scheduled one, to show itself before
    // the last tap.
    advanceSeconds(2);
    tap({20, 20});
    EXPECT_EQ(touchesBelow, 1) << "taps reach the layer below once the popup is gone";
}

}  // namespace
}  // namespace menutest
