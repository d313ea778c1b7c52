// The size chooser: its rows' texts, its title, the counter written once, the panel, and its ways
// out, each one scene change; once it has begun to leave nothing else starts one.
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "menus/ButtonPanel.h"
#include "menus/GridSelection.h"
#include "menus/MultiLanguagePopup.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"
#include "tests/menus/MenuFixture.h"

namespace menutest {
namespace {

constexpr engine::Vec2 kBackImage{66, 1071};
constexpr engine::Vec2 kLanguagesImage{170, 938};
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

}  // namespace
}  // namespace menutest
