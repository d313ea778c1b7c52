// The way from the home screen to the level chooser by real taps: Play, a mode box and a size row,
// each one scene change of its kind and delay.
#include "engine/FadingTransition.h"
#include "menus/GridSelection.h"
#include "menus/LevelSelection.h"
#include "menus/MainScreen.h"
#include "menus/ModeSelection.h"
#include "shell/SettingsKeys.h"
#include "tests/menus/MenuFixture.h"

namespace menutest {
namespace {

using MenuPathTest = MenuTest;

TEST_F(MenuPathTest, PlayABoxAndARowLeadToTheLevelChooserOfThatModeAndSize) {
    store().setInt(kInstallDateKey, platform().getLocalTime().dayOfMonth);  // no reward today
    openScreen<MainScreen>();
    advanceSeconds(3.0);
    double tapped = engine().getClock();
    tap({315, 225});
    advanceSeconds(2.0);
    expectOneSceneChange("TransitionRoundFade > ModeSelection", tapped, 0.5);

    changes.clear();
    advanceSeconds(1.0);
    tapped = engine().getClock();
    tap({226, 525});  // "Target Mode"
    advanceSeconds(2.5);
    expectOneSceneChange("TransitionRoundFade > GridSelection", tapped, 1.0);
    EXPECT_EQ(LevelMode, 5555);

    changes.clear();
    advanceSeconds(1.0);
    tapped = engine().getClock();
    tap({320, 586});  // "Race Track 4X4"
    advanceSeconds(2.0);
    expectOneSceneChange("engine::FadingTransition > LevelSelection", tapped, kFrameStep);
    EXPECT_EQ(GridWidth, 4);
    EXPECT_EQ(GridHeight, 4);
    EXPECT_NE(find<LevelSelection>(), nullptr);
}

}  // namespace
}  // namespace menutest
