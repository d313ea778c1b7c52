// The level-complete popup: setMoves' three steps, its timeline, the last level of a size, and its
// buttons by real taps over each swipe board.
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "board/SwipeClassicMode.h"
#include "board/SwipeRotationMode.h"
#include "board/SwipeStarMode.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "menus/LevelCompletePopup.h"
#include "menus/LevelSelection.h"
#include "shell/ProgressStore.h"

namespace menutest {
namespace {

// SetUp makes this the current mode and the store calls use it as their key; the two must agree,
// or a test would seed results for another mode than the popup's.
constexpr int kMode = 5555;

// Each test starts on level 7 of size 4. The popup hangs under a board and the board under the
// scene, so removing the popup's parent clears both before a loop's next pass.
class LevelCompletePopupTest : public MenuTest {
protected:
    void SetUp() override {
        // The base SetUp runs first, so the values below stand. They must be in place before a
        // popup is created, since its labels show CurrentLevel until setMoves.
        MenuTest::SetUp();
        LevelMode = kMode;
        GridWidth = GridHeight = 4;
        CurrentLevel = 7;
    }
    /// A popup added as the board adds it, over `board` (a new "Target Mode" board when null).
    LevelCompletePopup* open(engine::Node* board = nullptr) {
        // The parent's class matters, not only its presence: Next and Restart reopen the kind of
        // board the popup lies on.
        if (board == nullptr) board = SwipeClassicMode::create();
        scene->addChild(board);
        LevelCompletePopup* popup = LevelCompletePopup::create();
        board->addChild(popup, 11000);
        return popup;
    }
    /// The popup open long enough for every button to have popped in.
    LevelCompletePopup* openAndSettle(engine::Node* board = nullptr) {
        LevelCompletePopup* popup = open(board);
        popup->setMoves(9, 0);
        advanceSeconds(2.5);
        return popup;
    }
};

// The popup has to judge the badge by the `best` it is handed, not by the store, which the board's
// save has already changed. With 12 moves, best 15 and 12 stored, the badge pops; judged by the
// store it would be a tie.
TEST_F(LevelCompletePopupTest, SetMovesStoresAFirstOrBetterCountAndPopsTheBadgeOnlyOverAnEarlierBest) {
    struct Row {
        const char* name;
        int moves;
        int best;    // as the board read it before its own save
        int stored;  // what the board's save left in the store
        int expectStored;
        bool badge;
    };
    const Row rows[] = {
        {"first finish", 12, 0, 12, 12, false},
        {"beats the best", 12, 15, 12, 12, true},
        {"worse", 15, 12, 12, 12, false},
        {"equal", 12, 12, 12, 12, false},
        {"a 0-move best counts as none", 9, 0, 0, 9, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setBestValue(kMode, 4, 7, row.stored);
        LevelCompletePopup* popup = open();
        EXPECT_EQ(popup->getMovesLabel()->getString(), "Moves: 7") << "the level until setMoves";
        EXPECT_EQ(popup->getBestLabel()->getString(), "Best: 7");
        popup->setMoves(row.moves, row.best);
        EXPECT_EQ(getBestValue(kMode, 4, 7), row.expectStored);
        // A best of 0 means no earlier finish, so the new count is shown: 9 moves over 0 gives 9,
        // while 15 over 12 gives 12.
        const int shown = row.best == 0 || row.moves < row.best ? row.moves : row.best;
        EXPECT_EQ(popup->getBestLabel()->getString(), "Best: " + std::to_string(shown));
        EXPECT_EQ(popup->getMovesLabel()->getString(), "Moves: " + std::to_string(row.moves));
        advanceSeconds(1.19);
        EXPECT_EQ(popup->getBadge()->getScale(), 0.0f);
        advanceSeconds(1.0);
        EXPECT_EQ(popup->getBadge()->getScale(), row.badge ? 1.0f : 0.0f);
        popup->getParent()->removeFromParent();
    }
}

TEST_F(LevelCompletePopupTest, ButtonsSlotsSoundsAndBackdropKeepTheirTimeline) {
    struct Row {
        int diamonds;
        int shown;
    };
    for (const Row row : {Row{0, 0}, Row{2, 2}, Row{3, 3}, Row{7, 3}}) {
        SCOPED_TRACE(row.diamonds);
        setDiamondValue(kMode, 4, 7, row.diamonds);
        SelectedTheme = 2;
        const int zooms = played("ItemZoom.mp3");
        const int diamondSounds = played("diamond (level complete).mp3");
        const int cheers = played("kids cheer (level complete).mp3");
        LevelCompletePopup* popup = open();
        popup->setMoves(9, 0);
        EXPECT_EQ(popup->getSlot(0)->getPictureName(), "T2_LevelCompleted_Diamond_1.png");
        EXPECT_EQ(popup->getSlot(2)->getPictureName(), "T2_LevelCompleted_Diamond_3.png");
        EXPECT_EQ(popup->getSlot(1)->getPosition(), engine::Vec2(181, 61));
        EXPECT_EQ(popup->getNextButton()->getPosition(), engine::Vec2(438, 237));
        EXPECT_EQ(popup->getLevelButton()->getScale(), 0.0f);

        // At 1.0 s Level is caught at twice its size and Restart has not begun. The diamond sounds
        // have followed by 1.2, 1.35 and 1.5 s, the cheer with the third.
        advanceSeconds(1.0);
        EXPECT_EQ(popup->getLevelButton()->getScale(), 2.0f);
        EXPECT_EQ(popup->getRestartButton()->getScale(), 0.0f);
        EXPECT_EQ(played("ItemZoom.mp3") - zooms, 1);
        advanceSeconds(0.2);
        EXPECT_EQ(played("diamond (level complete).mp3") - diamondSounds, 1);
        advanceSeconds(0.15);
        EXPECT_EQ(played("diamond (level complete).mp3") - diamondSounds, 2);
        EXPECT_EQ(played("kids cheer (level complete).mp3") - cheers, 0);
        advanceSeconds(0.15);
        // Three diamond sounds play even for 0 diamonds, while the zoom sounds follow the earned
        // slots: 3 for 0 diamonds, 5 for 2, 6 for 7.
        EXPECT_EQ(played("diamond (level complete).mp3") - diamondSounds, 3) << "with or without a diamond";
        EXPECT_EQ(played("kids cheer (level complete).mp3") - cheers, 1);
        // Three buttons and the earned slots, each with its sound.
        EXPECT_EQ(played("ItemZoom.mp3") - zooms, 3 + row.shown);
        advanceSeconds(1.0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(popup->getSlot(i)->getScale(), i < row.shown ? 1.0f : 0.0f) << i;
        popup->getParent()->removeFromParent();
    }
}

TEST_F(LevelCompletePopupTest, OnASizesLastLevelNextIsOutOfReachAndLevelPulsesWhileTheCheerStillPlays) {
    struct Row {
        int size;
        int last;
    };
    for (const Row row : {Row{3, 75}, Row{4, 100}, Row{5, 80}, Row{6, 100}, Row{7, 75}}) {
        SCOPED_TRACE(row.size);
        GridWidth = GridHeight = row.size;
        CurrentLevel = row.last;
        const int cheers = played("kids cheer (level complete).mp3");
        LevelCompletePopup* popup = openAndSettle();
        EXPECT_EQ(popup->getNextButton()->getPosition(), engine::Vec2(100000, 100000));
        EXPECT_EQ(played("kids cheer (level complete).mp3") - cheers, 1);
        // A pulse also passes through its low point, so one frame proves little; a scale above 1
        // in one of 20 frames is enough.
        bool pulsed = false;
        for (int frame = 0; frame < 20; ++frame) {
            stepFrames(1);
            pulsed = pulsed || popup->getLevelButton()->getScale() > 1.0f;
        }
        EXPECT_TRUE(pulsed);

        // Next's usual place: a button still there would raise the level at the tap and start a
        // scene change within the half second.
        tap({438, 237});
        advanceSeconds(0.5);
        EXPECT_EQ(CurrentLevel, row.last);
        EXPECT_TRUE(sceneChanges.empty());
        EXPECT_TRUE(engine().eventDispatcher().isEnabled());
        popup->getParent()->removeFromParent();
    }
    GridWidth = GridHeight = 4;
    CurrentLevel = 99;
    EXPECT_EQ(openAndSettle()->getNextButton()->getPosition(), engine::Vec2(438, 237));
}

TEST_F(LevelCompletePopupTest, NextTappedTwiceRaisesTheLevelOnceAndOpensTheSameBoardClassOnce) {
    const auto check = [this](engine::Node* board, const std::string& boardClass) {
        SCOPED_TRACE(boardClass);
        CurrentLevel = 7;
        sceneChanges.clear();
        LevelCompletePopup* popup = openAndSettle(board);
        // Taken before the first tap, so that the second hits the same spot; that one must be lost
        // because the first disabled the dispatcher.
        const engine::Vec2 next = worldCentre(popup->getNextButton());
        tap(next);
        EXPECT_EQ(CurrentLevel, 8);
        EXPECT_FALSE(engine().eventDispatcher().isEnabled());
        advanceSeconds(0.1);
        tap(next);
        // At 0.35 s after the first tap only the fade has been recorded; 1.1 s later there is a
        // second change, the new board is running and input is back on.
        advanceSeconds(0.25);
        EXPECT_EQ(sceneChanges, std::vector<std::string>{"TransitionRoundFade"});
        advanceSeconds(1.1);
        EXPECT_EQ(CurrentLevel, 8);
        EXPECT_EQ(sceneChanges.size(), 2u);
        ASSERT_EQ(runningScene()->getChildrenCount(), 1u);
        EXPECT_EQ(runningScene()->getChildren().front()->getClassName(), boardClass);
        EXPECT_TRUE(engine().eventDispatcher().isEnabled());
        // The old scene has been replaced, so the next check must add its board to the one now
        // running.
        scene = runningScene();
    };
    check(SwipeStarMode::create(), "SwipeStarMode");
    check(SwipeClassicMode::create(), "SwipeClassicMode");
    check(SwipeRotationMode::create(), "SwipeRotationMode");
}

TEST_F(LevelCompletePopupTest, RestartReplaysTheLevelAndLevelOpensTheChooserToTheHomeMusic) {
    LevelCompletePopup* popup = openAndSettle(SwipeRotationMode::create());
    tap(worldCentre(popup->getRestartButton()));
    advanceSeconds(1.5);
    EXPECT_EQ(CurrentLevel, 7);
    EXPECT_EQ(sceneChanges.front(), "TransitionRoundFade");
    EXPECT_EQ(runningScene()->getChildren().front()->getClassName(), "SwipeRotationMode");

    scene = runningScene();
    // Cleared so that front() below is Level's change and not Restart's.
    sceneChanges.clear();
    popup = openAndSettle(SwipeStarMode::create());
    tap(worldCentre(popup->getLevelButton()));
    // The checks at 0.29 s and 0.31 s bracket the start of the home music, 0.3 s after the tap; no
    // scene change may come before the first.
    advanceSeconds(0.29);
    EXPECT_TRUE(sceneChanges.empty());
    EXPECT_NE(engine().audio().getMusic(), "main screen music.mp3");
    advanceSeconds(0.02);
    EXPECT_EQ(engine().audio().getMusic(), "main screen music.mp3");
    advanceSeconds(1.2);
    EXPECT_EQ(sceneChanges.front(), "TransitionRoundFade");
    EXPECT_EQ(runningScene()->getChildren().front()->getClassName(), "LevelSelection");
    EXPECT_EQ(CurrentLevel, 7);
}

TEST_F(LevelCompletePopupTest, OverANodeThatIsNoSwipeBoardNextOnlyTurnsInputBackOnAndThePopupStays) {
    // A plain Layer gives Next no board class to reopen, yet the tap still raises the level from 7
    // to 8. The half second outlasts the delay before the fade, which over a swipe board has begun
    // by 0.35 s.
    LevelCompletePopup* popup = openAndSettle(engine::Layer::create());
    tap(worldCentre(popup->getNextButton()));
    advanceSeconds(0.5);
    EXPECT_TRUE(engine().eventDispatcher().isEnabled());
    EXPECT_TRUE(sceneChanges.empty());
    EXPECT_EQ(CurrentLevel, 8) << "raised in memory at the tap";
    EXPECT_NE(find<LevelCompletePopup>(), nullptr);
}

TEST_F(LevelCompletePopupTest, TheBackKeyDoesNothingBeforeOrAfterTheFirstSecond) {
    LevelCompletePopup* popup = open();
    popup->setMoves(9, 0);
    // Pressed straight after opening and again at 1.5 s; the last second leaves room for a delayed
    // exit to show.
    pressBack();
    advanceSeconds(1.5);
    pressBack();
    advanceSeconds(1.0);
    EXPECT_TRUE(sceneChanges.empty());
    EXPECT_EQ(CurrentLevel, 7);
}

}  // namespace
}  // namespace menutest
