// The mode chooser: its shares, its counter, the diamond shop, and its three ways out, each one
// scene change of its kind and delay.
#include <climits>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "menus/MainShop.h"
#include "menus/ModeSelection.h"
#include "shell/ProgressStore.h"
#include "tests/menus/MenuFixture.h"

namespace menutest {
namespace {

constexpr engine::Vec2 kDiamondIcon{527, 1069};
constexpr engine::Vec2 kBackImage{66, 1071};
constexpr engine::Vec2 kBoxes[] = {{226, 822}, {226, 525}, {226, 237}};
// The level counts of the sizes 3 to 7.
constexpr int kLevelCounts[] = {75, 100, 80, 100, 75};

class ModeSelectionTest : public MenuTest {
protected:
    /// The shown text of every label in the running scene that is one of `texts`' kind: "x %".
    std::vector<std::string> percentTexts() {
        std::vector<std::string> texts;
        for (engine::Label* label : findAll<engine::Label>())
            if (label->getString().find('%') != std::string::npos) texts.push_back(label->getString());
        return texts;
    }
    std::vector<float> barPercentages() {
        std::vector<float> shares;
        for (engine::ProgressBar* bar : findAll<engine::ProgressBar>()) shares.push_back(bar->getPercentage());
        return shares;
    }
    void storeLevels(int mode, int level) {
        for (int size = 3; size <= 7; ++size) store().setInt(levelKey(mode, size), level);
    }
    static std::string levelKey(int mode, int size) {
        return "LevelCompleted_Mode_" + std::to_string(mode) + "_ModeType_" + std::to_string(size);
    }
    engine::Label* diamondCounter() {
        for (engine::Label* label : findAll<engine::Label>())
            if (label->getPosition() == engine::Vec2(573, 1072)) return label;
        return nullptr;
    }
};

TEST_F(ModeSelectionTest, EachBarShowsItsOwnModesShareBoundedAndWithTwoDecimals) {
    struct Row {
        const char* name;
        int liberty, target, rotation;  // highest unlocked level in every size; -1: never written
        std::vector<std::string> shown;
    };
    const Row rows[] = {
        {"a fresh player", 1, 1, 1, {"0.00 %", "0.00 %", "0.00 %"}},
        {"nothing stored", -1, -1, -1, {"0.00 %", "0.00 %", "0.00 %"}},
        {"Target Mode done, the others fresh", 1, 0, 1, {"0.00 %", "98.84 %", "0.00 %"}},
        {"two levels in every size", 2, 1, 3, {"1.16 %", "0.00 %", "2.33 %"}},
        {"stored levels far above the catalogue", INT_MAX, INT_MIN, 1000, {"100.00 %", "0.00 %", "100.00 %"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        const int levels[] = {row.liberty, row.target, row.rotation};
        for (int i = 0; i < 3; ++i) {
            for (int size = 3; size <= 7; ++size) {
                const int mode = 5554 + i;
                // 0 stands for "every size at its level count".
                if (levels[i] == 0) store().setInt(levelKey(mode, size), kLevelCounts[size - 3]);
                if (levels[i] > 0 || levels[i] < -1) store().setInt(levelKey(mode, size), levels[i]);
            }
        }
        openScreen<ModeSelection>();
        EXPECT_EQ(percentTexts(), row.shown);
        for (float share : barPercentages()) {
            EXPECT_GE(share, 0.0f);
            EXPECT_LE(share, 100.0f);
        }
    }
}

TEST_F(ModeSelectionTest, TheCounterIsRewrittenEverySecond) {
    addTotalDiamond(7);
    openScreen<ModeSelection>();
    ASSERT_NE(diamondCounter(), nullptr);
    EXPECT_EQ(diamondCounter()->getString(), "7");
    addTotalDiamond(43);
    advanceSeconds(1.0 - kFrameStep);
    EXPECT_EQ(diamondCounter()->getString(), "7");
    stepFrames(1);
    EXPECT_EQ(diamondCounter()->getString(), "50");
}

TEST_F(ModeSelectionTest, ADoubleTapOnTheDiamondGroupOpensOneShop) {
    ModeSelection* screen = openScreen<ModeSelection>();
    advanceSeconds(1.5);
    tap(kDiamondIcon);
    advanceSeconds(0.1);
    tap(kDiamondIcon);
    advanceSeconds(0.4 - kFrameStep * 7);
    EXPECT_TRUE(findAll<MainShop>().empty());
    advanceSeconds(1.0);
    const std::vector<MainShop*> shops = findAll<MainShop>();
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops.front()->getParent(), screen);
    EXPECT_EQ(shops.front()->getLocalZOrder(), 100);
    EXPECT_TRUE(changes.empty());
}

// The shop due 0.4 s after the diamond tap belongs to the chooser: once a box has taken the exit it
// never opens, so no tap reaches a Watch button over a screen that is going.
TEST_F(ModeSelectionTest, AShopStillPendingWhenABoxIsTappedNeverOpens) {
    openScreen<ModeSelection>();
    advanceSeconds(1.5);
    tap(kDiamondIcon);
    advanceSeconds(0.1);
    const double tapped = engine().getClock();
    tap(kBoxes[0]);
    advanceSeconds(0.6);
    EXPECT_TRUE(findAll<MainShop>().empty());
    tap({520, 864});  // where the shop's Watch button would be
    advanceSeconds(2.5);
    EXPECT_EQ(javaCallsOf("showVideoAd"), 0);
    expectOneSceneChange("TransitionRoundFade > GridSelection", tapped, 1.0);
}

TEST_F(ModeSelectionTest, ABoxSetsItsModeAndOpensTheSizeChooserOnceByARoundFadeAfterOneSecond) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        openScreen<ModeSelection>();
        advanceSeconds(1.5);
        const double tapped = engine().getClock();
        tap(kBoxes[i]);
        EXPECT_EQ(LevelMode, 5554 + i);
        // Neither another box, the back image nor the back key starts a second change.
        tap(kBoxes[(i + 1) % 3]);
        tap(kBackImage);
        pressBack();
        EXPECT_EQ(LevelMode, 5554 + i);
        advanceSeconds(1.0 - kFrameStep);
        EXPECT_TRUE(changes.empty());
        advanceSeconds(1.5);
        expectOneSceneChange("TransitionRoundFade > GridSelection", tapped, 1.0);
    }
}

TEST_F(ModeSelectionTest, TheBackImageReplacesTheSceneByTheHomeScreenAfterOneSecond) {
    openScreen<ModeSelection>();
    advanceSeconds(1.5);
    const double tapped = engine().getClock();
    tap(kBackImage);
    tap(kBoxes[0]);
    pressBack();
    advanceSeconds(2.0);
    expectOneSceneChange("MainScreen", tapped, 1.0);
    EXPECT_EQ(LevelMode, 5550);
}

TEST_F(ModeSelectionTest, TheBackKeyWorksFromOneSecondByARoundFadeAtOnce) {
    openScreen<ModeSelection>();
    expectBackKeyFromOneSecond("TransitionRoundFade > MainScreen");
}

TEST_F(ModeSelectionTest, ABoxTappedInTheFirstSecondLeavesOnceThoughTheBackKeyComesOnAtOneSecond) {
    openScreen<ModeSelection>();
    advanceSeconds(0.2);
    const double tapped = engine().getClock();
    tap(kBoxes[0]);
    advanceSeconds(0.9);
    pressBack();
    advanceSeconds(2.5);
    expectOneSceneChange("TransitionRoundFade > GridSelection", tapped, 1.0);
}

}  // namespace
}  // namespace menutest
