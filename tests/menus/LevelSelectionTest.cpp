// The level chooser: its list per size, locks, labels and diamonds, the score on every build, a
// level tap's timeline into each board, its two ways back, and its one exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "MenuFixture.h"
#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "levels/LevelCatalogue.h"
#include "menus/LevelSelection.h"
#include "shell/LoadingScreen.h"
#include "shell/ProgressStore.h"

namespace menutest {
namespace {

// Opens the level chooser for a mode and size, then checks its buttons, its host calls and the
// scene it leaves to. The globals and the stored progress must be written before open(), because
// the chooser fixes its list, locks, diamonds and score while it is built. openSettled() also
// waits out the first second, in which the back key is ignored. Timeline tests step to just before
// and just after a moment. Loops over several choosers remove the old one, or go on in the scene
// that the last exit led to.
constexpr int kMode = 5555;

class LevelSelectionTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        LevelMode = kMode;
        GridWidth = GridHeight = 4;
    }
    LevelSelection* open() {
        // Cleared before create(), so that lastCallOf() finds what this chooser sent while being
        // built and not an older one's call.
        gameHost->clearCalls();
        LevelSelection* chooser = LevelSelection::create();
        scene->addChild(chooser);
        return chooser;
    }
    /// The chooser with levels 1 to `unlocked` open, past its first second.
    LevelSelection* openSettled(int unlocked = 3) {
        // Progress is stored per mode and size. With 3 stored, levels 1 to 3 (buttons 0 to 2) are
        // open and button 3 is the first locked one.
        setCurrentLevel(LevelMode, GridWidth, unlocked);
        LevelSelection* chooser = open();
        advanceSeconds(1.0);
        return chooser;
    }
    // Returns the first label among the button's children, or nullptr if it has none, which the
    // caller must check.
    static engine::Label* numberOf(const engine::Button* button) {
        for (engine::Node* child : button->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
        return nullptr;
    }
    // The overlay exists as long as the chooser does and is shown by being moved to the origin, so
    // its position is the test and not whether it exists.
    bool overlayShown(const LevelSelection* chooser) {
        return chooser->getLoadingScreen()->getPosition() == engine::Vec2(0, 0);
    }
    // Later matches overwrite earlier ones, so the newest call wins, and nullptr means the method
    // was not called. The pointer refers to the host's own list, so read it before the next
    // clearCalls().
    const host::JavaCall* lastCallOf(const std::string& method) {
        const host::JavaCall* found = nullptr;
        for (const host::JavaCall& call : gameHost->calls())
            if (call.method.name == method) found = &call;
        return found;
    }
};

TEST_F(LevelSelectionTest, AFreshPlayerSeesLevelOneOpenInEverySizeListingEveryLevelOfTheCatalogue) {
    // Writes the defaults a new player starts with. They must be there before the first chooser
    // reads its locks.
    InitDefaultValue();
    for (int size = 3; size <= 7; ++size) {
        SCOPED_TRACE(size);
        GridWidth = GridHeight = size;
        LevelSelection* chooser = open();
        const int count = levelCountOfSize(size);
        ASSERT_EQ(chooser->getLevelCount(), count);
        EXPECT_TRUE(chooser->getLevelButton(0)->isEnabled());
        // Button i stands for level i + 1, so the loop starts at 1 to skip the open level 1.
        for (int i = 1; i < count; ++i) EXPECT_FALSE(chooser->getLevelButton(i)->isEnabled()) << i;

        const host::JavaCall* score = lastCallOf("submitScore");
        ASSERT_NE(score, nullptr);
        // The score is the sum of the stored levels over the five sizes: 1 + 1 + 1 + 1 + 1 = 5. It
        // is therefore the same whichever size is on screen.
        EXPECT_EQ(score->args, (std::vector<engine::JavaArg>{getLeaderboardId(kMode), int32_t{5}}));
        chooser->removeFromParent();

        // The global itself is the loop counter, because loadLevelOfSize() is given the size alone
        // and takes the level from CurrentLevel.
        for (CurrentLevel = 1; CurrentLevel <= count; ++CurrentLevel) {
            // An assertion that stops the test, since after a failed load the checks below would
            // read the previous level's data.
            ASSERT_TRUE(loadLevelOfSize(size));
            // One entry per cell, so 9 for size 3 and 49 for size 7.
            EXPECT_EQ(GridFixPaths.size(), static_cast<size_t>(size * size)) << CurrentLevel;
            EXPECT_EQ(SourceDestinationTypes.size(), 2u) << CurrentLevel;
            EXPECT_EQ(DiamondIndexs.size(), 3u) << CurrentLevel;
        }
    }
}

TEST_F(LevelSelectionTest, ButtonsLieInThreeColumnsFromTheFirstRowFormulaAndTheListShowsItsTop) {
    struct Row {
        int size;
        float firstRowY;   // floor(n / 3) x 195 - 270
        float listHeight;  // 130 + floor(n / 3) x 185
    };
    // For size 4, floor(n / 3) is 33: the first row lies at 33 x 195 - 270 = 6165 and the list is
    // 130 + 33 x 185 = 6235 high. Size 3 has 25, which gives 4605 and 4755.
    for (const Row row : {Row{3, 4605, 4755}, Row{4, 6165, 6235}, Row{5, 4800, 4940}, Row{6, 6165, 6235}}) {
        SCOPED_TRACE(row.size);
        GridWidth = GridHeight = row.size;
        LevelSelection* chooser = open();
        engine::ScrollView* list = chooser->getScrollView();
        EXPECT_EQ(list->getTag(), LevelSelection::kScrollViewTag);
        EXPECT_EQ(list->getPosition(), engine::Vec2(0, -80));
        EXPECT_EQ(list->getViewSize(), engine::Size(640, 955));
        EXPECT_EQ(list->getInnerContainerSize(), engine::Size(640, row.listHeight));
        // y grows upward, so the top shows when the container's origin lies below the view by the
        // hidden height: 955 - 6235 = -5280 for size 4.
        EXPECT_EQ(list->getInnerContainer()->getPositionY(), 955 - row.listHeight) << "the top shown";
        EXPECT_EQ(chooser->getLevelButton(0)->getPosition(), engine::Vec2(120, row.firstRowY));
        EXPECT_EQ(chooser->getLevelButton(1)->getPosition(), engine::Vec2(320, row.firstRowY));
        EXPECT_EQ(chooser->getLevelButton(2)->getPosition(), engine::Vec2(520, row.firstRowY));
        EXPECT_EQ(chooser->getLevelButton(3)->getPosition(), engine::Vec2(120, row.firstRowY - 179));
        const int last = chooser->getLevelCount() - 1;
        // The integer division gives the row. Button 99 is in row 33, at 6165 - 179 x 33 = 258 for
        // size 4.
        EXPECT_EQ(chooser->getLevelButton(last)->getPositionY(), row.firstRowY - 179.0f * static_cast<float>(last / 3));
        chooser->removeFromParent();
    }
}

TEST_F(LevelSelectionTest, NumbersHaveTwoDigitsAtLeastAndDiamondsShowTheStoredCountUpToThree) {
    // 2, 3 and 5 cover a part, a full set and a count above the three that can be drawn. Levels 1
    // and 100 stay unwritten and must show none.
    setDiamondValue(kMode, 4, 2, 2);
    setDiamondValue(kMode, 4, 9, 3);
    setDiamondValue(kMode, 4, 10, 5);
    LevelSelection* chooser = open();
    struct Row {
        int level;
        const char* number;
        int diamonds;
    };
    for (const Row row : {Row{1, "01", 0}, Row{2, "02", 2}, Row{9, "09", 3}, Row{10, "10", 3}, Row{100, "100", 0}}) {
        SCOPED_TRACE(row.level);
        const engine::Label* number = numberOf(chooser->getLevelButton(row.level - 1));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), row.number);
        EXPECT_EQ(number->getTextColour(), engine::Colour4B(74, 50, 15, 255));
        // The three diamond nodes exist for each level and scale 0 hides the missing ones, so a
        // count of 2 gives scales 1, 1 and 0.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(chooser->getDiamond(row.level - 1, k)->getScale(), k < row.diamonds ? 1.0f : 0.0f) << k;
    }
}

TEST_F(LevelSelectionTest, StoredLevelsAboveTheCountOpenEveryButtonAndTheScoreNeverOverflows) {
    // The largest int32 plus 250 and 7 does not fit in an int32, so the sum has to stop at the
    // maximum instead of wrapping to a negative score.
    setCurrentLevel(kMode, 3, std::numeric_limits<int32_t>::max());
    setCurrentLevel(kMode, 4, 250);
    setCurrentLevel(kMode, 5, 7);
    LevelSelection* chooser = open();
    // The chooser has size 4, whose stored 250 is more than its number of levels. The locks must
    // cope with a value past the end of the list.
    for (int i = 0; i < chooser->getLevelCount(); ++i) EXPECT_TRUE(chooser->getLevelButton(i)->isEnabled()) << i;
    const host::JavaCall* score = lastCallOf("submitScore");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->args.at(1), engine::JavaArg(std::numeric_limits<int32_t>::max()));

    chooser->removeFromParent();
    setCurrentLevel(kMode, 3, 2);
    open();
    // The sum now fits: 2 + 250 + 7 = 259. Sizes 6 and 7 were not written in this test and add
    // nothing.
    EXPECT_EQ(lastCallOf("submitScore")->args.at(1), engine::JavaArg(int32_t{259}));
    LevelMode = 5551;
    open();
    // For a mode without a leaderboard the call is still made, with an empty id.
    EXPECT_EQ(lastCallOf("submitScore")->args.at(0), engine::JavaArg(std::string())) << "no leaderboard";
}

TEST_F(LevelSelectionTest, ALockedButtonAPressEndingOutsideAndAScrollOpenNothing) {
    LevelSelection* chooser = openSettled(3);
    const engine::Vec2 first = worldCentre(chooser->getLevelButton(0));
    tap(worldCentre(chooser->getLevelButton(3)));
    touchBegan(first);
    // x = 220 is halfway between the columns at 120 and 320, so the finger lifts on neither
    // button.
    touchMoved({220, first.y});
    touchEnded({220, first.y});
    // The drag starts on an open button, so the list has to take the touch over from it. Moving up
    // by 300 raises the container from its starting y of -5280.
    drag(first, {first.x, first.y + 300}, 6);
    EXPECT_GT(chooser->getScrollView()->getInnerContainer()->getPositionY(), 955 - 6235.0f) << "it scrolled";
    // Longer than the 2.5 s that a level tap needs to leave the screen, so an opening that had
    // started would show by now.
    advanceSeconds(3.0);
    EXPECT_EQ(CurrentLevel, 1) << "never set";
    EXPECT_FALSE(overlayShown(chooser));
    EXPECT_EQ(javaCallsOf("showInterstitialAd"), 0);
    EXPECT_TRUE(sceneChanges.empty());
}

TEST_F(LevelSelectionTest, ALevelTapShowsTheOverlayAtHalfASecondAndFadesIntoTheModesBoardAtTwoAndAHalf) {
    struct Row {
        int mode;
        const char* board;
    };
    const Row rows[] = {{5550, "StarMode"},      {5551, "ClassicMode"},      {5552, "MoveMode"},
                        {5553, "RotationMode"},  {5554, "SwipeStarMode"},    {5555, "SwipeClassicMode"},
                        {5556, "SwipeRotationMode"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.board);
        LevelMode = row.mode;
        sceneChanges.clear();
        LevelSelection* chooser = openSettled(3);
        // Button 2 is level 3, the last one open.
        tap(worldCentre(chooser->getLevelButton(2)));
        EXPECT_EQ(CurrentLevel, 3);
        EXPECT_GT(played("ui tap (common).mp3"), 0);
        // The tap is followed at 0.45, 0.55, 2.45 and 2.55 s, which brackets the overlay at 0.5 s
        // and the exit at 2.5 s.
        advanceSeconds(0.45);
        EXPECT_FALSE(overlayShown(chooser));
        advanceSeconds(0.1);
        EXPECT_TRUE(overlayShown(chooser));
        advanceSeconds(1.9);
        EXPECT_EQ(javaCallsOf("showInterstitialAd"), 0);
        EXPECT_TRUE(sceneChanges.empty());
        advanceSeconds(0.1);
        // The ad is asked for in the same step as the fade. The count starts at 0 for each mode
        // because open() clears the host's calls.
        EXPECT_EQ(javaCallsOf("showInterstitialAd"), 1);
        EXPECT_EQ(sceneChanges, std::vector<std::string>{"engine::FadingTransition"});
        // Gives the fade time to end. Until then the running scene is not yet the one holding the
        // board.
        advanceSeconds(1.1);
        ASSERT_EQ(runningScene()->getChildrenCount(), 1u);
        EXPECT_EQ(runningScene()->getChildren().front()->getClassName(), row.board);
        // The next chooser is built in the scene now running, and the board is removed so that it
        // takes no touches there.
        scene = runningScene();
        scene->removeAllChildren();
    }
}

TEST_F(LevelSelectionTest, TheBackKeyIsDeafForASecondThenRoundFadesAtOnceToTheSizeChooser) {
    LevelSelection* chooser = open();
    advanceSeconds(0.9);
    // A press at 0.9 s is dropped and not kept for later, as no change follows in the next frame.
    pressBack();
    stepFrames(1);
    EXPECT_TRUE(sceneChanges.empty());
    advanceSeconds(0.2);
    pressBack();
    // One frame is enough, since the key leaves without the half second that the back image takes.
    stepFrames(1);
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"TransitionRoundFade"});
    EXPECT_TRUE(std::any_of(audioCalls().begin(), audioCalls().end(), [](const engine::AudioCall& c) {
        return c.kind == engine::AudioCall::Kind::StopAllEffects;
    }));
    tap(worldCentre(chooser->getLevelButton(0)));
    advanceSeconds(1.1);
    EXPECT_EQ(CurrentLevel, 1);
    EXPECT_EQ(runningScene()->getChildren().front()->getClassName(), "GridSelection");
}

TEST_F(LevelSelectionTest, TheBackImageFadesToTheSizeChooserAfterHalfASecond) {
    LevelSelection* chooser = open();
    // Tapped right after opening: the one-second wait applies to the back key and not to this
    // image.
    tap(worldCentre(chooser->getBackImage()));
    advanceSeconds(0.45);
    EXPECT_TRUE(sceneChanges.empty());
    advanceSeconds(0.1);
    EXPECT_EQ(sceneChanges, std::vector<std::string>{"engine::FadingTransition"});
    advanceSeconds(1.1);
    EXPECT_EQ(runningScene()->getChildren().front()->getClassName(), "GridSelection");
}

TEST_F(LevelSelectionTest, TheScreenLeavesOnceWhateverIsTappedOrPressedAfterTheFirstExit) {
    struct Row {
        const char* name;
        std::function<void(LevelSelection*)> act;
        // The value CurrentLevel must end with. 0 means that no level tap was accepted, because
        // the loop sets it to 0 first.
        int level;
        int ads;
        const char* leavesTo;
        const char* through;
    };
    const auto levelTap = [this](LevelSelection* chooser, int i) { tap(worldCentre(chooser->getLevelButton(i))); };
    const Row rows[] = {
        {"two level taps 0.2 s apart",
         [&](LevelSelection* c) {
             levelTap(c, 0);
             // At 0.2 s the overlay is not up yet, so the chooser itself has to refuse the second
             // tap.
             advanceSeconds(0.2);
             levelTap(c, 1);
         },
         1, 1, "SwipeClassicMode", "engine::FadingTransition"},
        {"a level tap, then the back key at 1 s and at 2 s",
         [&](LevelSelection* c) {
             levelTap(c, 1);
             // Both presses fall after the overlay appears at 0.5 s and before the fade at 2.5 s,
             // so they must not turn the exit around.
             advanceSeconds(1.0);
             pressBack();
             advanceSeconds(1.0);
             pressBack();
         },
         2, 1, "SwipeClassicMode", "engine::FadingTransition"},
        {"the back image, then a level tap",
         [&](LevelSelection* c) {
             tap(worldCentre(c->getBackImage()));
             // Still inside the image's half-second delay: the exit is decided but no scene has
             // changed.
             advanceSeconds(0.2);
             levelTap(c, 2);
         },
         0, 0, "GridSelection", "engine::FadingTransition"},
        {"the back key, then a level tap",
         [&](LevelSelection* c) {
             pressBack();
             levelTap(c, 2);
         },
         0, 0, "GridSelection", "TransitionRoundFade"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CurrentLevel = 0;
        sceneChanges.clear();
        LevelSelection* chooser = openSettled(3);
        const int ads = javaCallsOf("showInterstitialAd");
        row.act(chooser);
        advanceSeconds(4.0);
        EXPECT_EQ(CurrentLevel, row.level);
        EXPECT_EQ(javaCallsOf("showInterstitialAd") - ads, row.ads);
        // Exactly one transition and the scene it ends on. A second exit would add entries even if
        // it led to the same place.
        EXPECT_EQ(sceneChanges, (std::vector<std::string>{row.through, "engine::Scene"}));
        EXPECT_EQ(runningScene()->getChildren().front()->getClassName(), row.leavesTo);
        scene = runningScene();
        scene->removeAllChildren();
    }
}

TEST_F(LevelSelectionTest, AnOpeningThatBuildsNoBoardLeavesTheBackKeyWorking) {
    // One below 5550, the lowest mode in the board table above, so no board matches it.
    LevelMode = 5549;
    LevelSelection* chooser = openSettled(3);
    tap(worldCentre(chooser->getLevelButton(0)));
    // This press comes while the level is opening and is ignored. The later one works because the
    // failed opening has ended.
    pressBack();
    advanceSeconds(2.6);
    // The ad is asked for before the missing board is noticed, so it appears although no scene
    // follows.
    EXPECT_EQ(javaCallsOf("showInterstitialAd"), 1);
    EXPECT_TRUE(sceneChanges.empty());
    EXPECT_TRUE(overlayShown(chooser));
    EXPECT_EQ(engineLog().back(), "LevelSelection: no board for mode 5549");
    // Level 2 is open, so CurrentLevel would become 2 if the tap got through the overlay.
    tap(worldCentre(chooser->getLevelButton(1)));
    advanceSeconds(3.0);
    EXPECT_EQ(CurrentLevel, 1) << "the overlay takes the taps";
    pressBack();
    advanceSeconds(1.1);
    EXPECT_EQ(sceneChanges.front(), "TransitionRoundFade");
    EXPECT_EQ(runningScene()->getChildren().front()->getClassName(), "GridSelection");
}

}  // namespace
}  // namespace menutest
