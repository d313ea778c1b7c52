// The size chooser: its rows' texts, its title, the counter written once, the panel, and its ways
// out, each one scene change; once it has begun to leave nothing else starts one.
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "menus/AchivementPopup.h"
#include "menus/BoosterPopup.h"
#include "menus/ButtonPanel.h"
#include "menus/DailyChallengePopup.h"
#include "menus/GridSelection.h"
#include "menus/MainShop.h"
#include "menus/MultiLanguagePopup.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"
#include "tests/menus/MenuFixture.h"

namespace menutest {
namespace {

constexpr engine::Vec2 kBackImage{66, 1071};
constexpr engine::Vec2 kLanguagesImage{170, 938};
constexpr engine::Vec2 kAchievementImage{270, 938};
constexpr engine::Vec2 kPowerShopImage{470, 938};
constexpr engine::Vec2 kDailyImage{70, 938};
constexpr engine::Vec2 kDiamondIcon{527, 1069};
constexpr engine::Vec2 kFirstLanguageTile{113, 847};
constexpr engine::Vec2 kSecondLanguageTile{320, 847};
// Row 0's Claim and the Close of an achievement popup once its list has glided to the top.
constexpr engine::Vec2 kFirstClaim{525, 789};
constexpr engine::Vec2 kAchievementClose{574, 992};
/// Row i's centre on screen while the list shows its top: 1080 - 199 i in a container 1175 high
/// under a view 880 high.
engine::Vec2 rowOnScreen(int i) { return {320, 785.0f - 199.0f * static_cast<float>(i)}; }

class GridSelectionTest : public MenuTest {
protected:
    std::vector<std::string> diamondTexts() {
        std::vector<std::string> texts;
        for (engine::Label* label : findAll<engine::Label>())
            if (label->getString().find("/180") != std::string::npos) texts.push_back(label->getString());
        return texts;
    }
    /// Steps to `seconds` after the screen was opened, as a script's times count from it.
    void until(double seconds) { advanceSeconds(seconds - (engine().getClock() - opened)); }
    GridSelection* openChooser() {
        GridSelection* screen = openScreen<GridSelection>();
        opened = engine().getClock();
        return screen;
    }
    /// Diamond shops built so far, wherever they went: each reports its screen once.
    int shopsBuilt() {
        const engine::JavaArg shopScreen(std::string("Marbelquist : MainShop"));
        int built = 0;
        for (const host::JavaCall& call : gameHost->calls())
            if (call.method.name == "sendScreen" && call.args.at(0) == shopScreen) ++built;
        return built;
    }
    double opened = 0.0;

    engine::Label* labelAt(engine::Vec2 at) {
        for (engine::Label* label : findAll<engine::Label>())
            if (label->getPosition() == at) return label;
        return nullptr;
    }
};

TEST_F(GridSelectionTest, RowsCountTheDiamondsOfLevelsOneTo60OfTheCurrentMode) {
    for (int level = 1; level <= 61; ++level) setDiamondValue(5555, 4, level, 3);
    setDiamondValue(5555, 6, 7, 2);
    setDiamondValue(5554, 3, 1, 1);
    LevelMode = 5555;
    openScreen<GridSelection>();
    EXPECT_EQ(diamondTexts(), (std::vector<std::string>{"0/180", "180/180", "0/180", "2/180", "0/180"}));
    LevelMode = 5554;
    openScreen<GridSelection>();
    EXPECT_EQ(diamondTexts(), (std::vector<std::string>{"1/180", "0/180", "0/180", "0/180", "0/180"}));
}

TEST_F(GridSelectionTest, TheTitleNamesTheModeUntranslatedAndTheCounterIsWrittenOnce) {
    struct Row {
        int mode;
        int language;
        bool modeName;
    };
    for (const Row& row : {Row{5555, 3, true}, Row{5554, 0, true}, Row{5556, 7, true}, Row{5550, 3, false}}) {
        SCOPED_TRACE(row.mode);
        LevelMode = row.mode;
        LanguageID = row.language;
        openScreen<GridSelection>();
        engine::Label* title = labelAt({332, 1080});
        ASSERT_NE(title, nullptr);
        const char* names[] = {"Liberty Mode", "Target Mode", "Rotation Mode"};
        EXPECT_EQ(title->getString(), row.modeName ? names[row.mode - 5554] : MultiLanguage("Mode Selection"));
    }
    LanguageID = 0;
    addTotalDiamond(12);
    openScreen<GridSelection>();
    addTotalDiamond(30);
    advanceSeconds(3.0);
    EXPECT_EQ(labelAt({573, 1072})->getString(), "12");
}

TEST_F(GridSelectionTest, ThePanelLiesOnTheChooserAtZ12) {
    GridSelection* screen = openScreen<GridSelection>();
    const std::vector<ButtonPanel*> panels = findAll<ButtonPanel>();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels.front()->getParent(), screen);
    EXPECT_EQ(panels.front()->getLocalZOrder(), 12);
    auto* list = find<engine::ScrollView>(10011);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getInnerContainerSize().height, 1175.0f);
}

TEST_F(GridSelectionTest, ARowReleasedOnItSetsTheSizeAndFadesIntoTheLevelChooserAtOnce) {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        openScreen<GridSelection>();
        advanceSeconds(1.5);
        // The last row lies below the view until the list is dragged up to its bottom.
        engine::Vec2 at = rowOnScreen(i);
        if (i == 4) {
            drag({320, 300}, {320, 700});
            stepFrames(1);
            at = {320, 284};
        }
        const double tapped = engine().getClock();
        tap(at);
        EXPECT_EQ(GridWidth, 3 + i);
        EXPECT_EQ(GridHeight, 3 + i);
        tap(rowOnScreen((i + 1) % 4));
        tap(kBackImage);
        pressBack();
        EXPECT_EQ(GridWidth, 3 + i);
        advanceSeconds(2.0);
        expectOneSceneChange("engine::FadingTransition > LevelSelection", tapped, kFrameStep);
        GridWidth = GridHeight = 3;
    }
}

TEST_F(GridSelectionTest, ARowReleasedOffItOrDraggedOpensNothing) {
    openScreen<GridSelection>();
    advanceSeconds(1.5);
    touchBegan(rowOnScreen(1));
    touchEnded({320, 690});  // in the gap above the row
    drag(rowOnScreen(2), rowOnScreen(2) + engine::Vec2(0, 60));
    advanceSeconds(2.0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(GridWidth, 3);
}

TEST_F(GridSelectionTest, TheBackImageFadesAfterHalfASecondAndTheBackKeyRoundFadesAtOnce) {
    openScreen<GridSelection>();
    advanceSeconds(1.5);
    const double tapped = engine().getClock();
    tap(kBackImage);
    advanceSeconds(2.0);
    expectOneSceneChange("engine::FadingTransition > ModeSelection", tapped, 0.5);

    openScreen<GridSelection>();
    expectBackKeyFromOneSecond("TransitionRoundFade > ModeSelection");
}

TEST_F(GridSelectionTest, AfterTheBackImageNeitherARowNorThePanelNorTheBackKeyStartsAnything) {
    openScreen<GridSelection>();
    advanceSeconds(1.5);
    const double tapped = engine().getClock();
    tap(kBackImage);
    advanceSeconds(0.2);
    engine().audio().clearCalls();
    tap(rowOnScreen(1));
    tap(kLanguagesImage);
    pressBack();
    EXPECT_TRUE(playedEffects().empty());
    advanceSeconds(2.0);
    expectOneSceneChange("engine::FadingTransition > ModeSelection", tapped, 0.5);
    EXPECT_EQ(GridWidth, 3);
    EXPECT_EQ(javaCallsOf("submitScore"), 0);
    EXPECT_TRUE(findAll<MultiLanguagePopup>().empty());
}

TEST_F(GridSelectionTest, ARowTappedInTheFirstSecondLeavesOnceThoughTheBackKeyComesOnAtOneSecond) {
    openScreen<GridSelection>();
    advanceSeconds(0.3);
    const double tapped = engine().getClock();
    tap(rowOnScreen(2));
    pressBack();
    advanceSeconds(0.8);
    pressBack();
    tap(kBackImage);
    advanceSeconds(2.0);
    expectOneSceneChange("engine::FadingTransition > LevelSelection", tapped, kFrameStep);
}

// Quick taps on the Achievement image open one popup, whose claim pays once; while it is up (it
// lets taps through) the chooser's diamond group opens no shop under it. Closed, it opens again.
TEST_F(GridSelectionTest, APanelPopupStaysAloneAndTheChooserOpensNothingUnderIt) {
    store().setInt("LevelCompleted_Mode_5554_ModeType_3", 11);
    LevelMode = 5554;
    openChooser();
    for (const double at : {1.0, 1.1, 1.2}) {
        until(at);
        tap(kAchievementImage);
    }
    EXPECT_EQ(findAll<AchivementPopup>().size(), 1u);
    until(1.5);
    const int tapSounds = played("ui tap (common).mp3");
    tap(kDiamondIcon);
    EXPECT_EQ(played("ui tap (common).mp3"), tapSounds) << "the tap starts nothing";
    until(4.0);
    EXPECT_EQ(shopsBuilt(), 0);
    tap(kFirstClaim);
    tap(kAchievementClose);
    until(5.5);
    EXPECT_EQ(getTotalDiamond(), 1);
    EXPECT_TRUE(findAll<AchivementPopup>().empty());

    // A shop still pending when the popup opens does not open under it either.
    tap(kDiamondIcon);
    until(5.6);
    tap(kAchievementImage);
    until(6.5);
    EXPECT_EQ(findAll<AchivementPopup>().size(), 1u);
    EXPECT_EQ(shopsBuilt(), 0);
    EXPECT_TRUE(changes.empty());
}

// A language chosen while the diamond shop is pending takes the chooser's exit: the shop never
// opens, the back key starts nothing, and the home screen comes once, 0.5 s after the choice.
TEST_F(GridSelectionTest, ALanguageChosenWhileAShopIsPendingLeavesOnceForTheHomeScreen) {
    openChooser();
    until(1.5);
    tap(kDiamondIcon);
    until(1.55);
    tap(kLanguagesImage);
    until(1.6);
    const double chosen = engine().getClock();
    tap(kFirstLanguageTile);
    until(2.0);
    pressBack();
    until(5.0);
    EXPECT_EQ(shopsBuilt(), 0);
    expectOneSceneChange("MainScreen", chosen, 0.5);
}

// The back key and a language tile in the same frame: the back key took the chooser's exit, so
// the tile starts nothing and the round fade is the only change.
TEST_F(GridSelectionTest, ALanguageTileTappedAsTheBackKeyLeavesStartsNothing) {
    openChooser();
    until(1.5);
    tap(kLanguagesImage);
    until(2.5);
    const double pressed = engine().getClock();
    pressBack();
    tap(kSecondLanguageTile);
    until(5.0);
    EXPECT_EQ(LanguageID, 0);
    expectOneSceneChange("TransitionRoundFade > ModeSelection", pressed, kFrameStep);
}

// The diamond shop due during the fade into the level chooser neither opens nor switches input
// back on, so a tap during the fade opens no level.
TEST_F(GridSelectionTest, ATapDuringTheFadeIntoTheLevelChooserOpensNoLevel) {
    openChooser();
    until(1.5);
    tap(kDiamondIcon);
    until(1.6);
    const double tapped = engine().getClock();
    tap(rowOnScreen(0));
    until(2.2);
    tap({120, 725});
    until(6.0);
    EXPECT_EQ(shopsBuilt(), 0);
    expectOneSceneChange("engine::FadingTransition > LevelSelection", tapped, kFrameStep);
}

// The power shop lies on the chooser: the diamond shop its top box asked for starts nothing once
// the back key has taken the chooser's exit.
TEST_F(GridSelectionTest, ThePowerShopsPendingDiamondShopStartsNothingOnceTheChooserLeaves) {
    openChooser();
    until(1.2);
    tap(kPowerShopImage);
    until(2.0);
    BoosterPopup* powerShop = find<BoosterPopup>();
    ASSERT_NE(powerShop, nullptr);
    tap(worldCentre(powerShop->getTotalLabel()));
    const double pressed = engine().getClock();
    pressBack();
    until(4.0);
    EXPECT_EQ(shopsBuilt(), 0);
    expectOneSceneChange("TransitionRoundFade > ModeSelection", pressed, kFrameStep);
}

// The back key and a panel popup's Close in the same frame: the Close starts nothing, so its block
// does not switch input back on mid-fade and a tap on the incoming chooser opens nothing.
TEST_F(GridSelectionTest, APanelPopupsCloseTappedAsTheBackKeyLeavesStartsNothing) {
    for (const bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "daily challenge popup" : "language popup");
        openChooser();
        until(1.5);
        tap(daily ? kDailyImage : kLanguagesImage);
        until(2.5);
        const engine::Vec2 close =
            daily ? worldCentre(find<DailyChallengePopup>()->getCloseButton()) : engine::Vec2{562, 1056};
        const double pressed = engine().getClock();
        pressBack();
        tap(close);
        until(3.2);
        tap({226, 822});  // the mode chooser's first box
        until(6.0);
        expectOneSceneChange("TransitionRoundFade > ModeSelection", pressed, kFrameStep);
    }
}

}  // namespace
}  // namespace menutest
