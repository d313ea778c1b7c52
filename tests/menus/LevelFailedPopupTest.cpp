// The level-failed popup: its labels, no store write, its timeline, touches kept from the board
// below, and its two buttons by real taps.
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "board/SwipeClassicMode.h"
#include "board/SwipeRotationMode.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/TouchListener.h"
#include "menus/LevelFailedPopup.h"

namespace menutest {
namespace {

// Builds the level-failed popup over a board, steps the clock and reads labels, scales, sounds and
// scene changes at set moments. SetUp writes the mode, size and level globals before a test
// creates its board and popup. open() then joins the two and gives the popup its numbers, and the
// tests act through real taps at the buttons' world centres. What a tap led to is read from
// sceneChanges and the running scene once the fade has had time to end.
class LevelFailedPopupTest : public MenuTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so nothing it does can overwrite the globals written below.
        MenuTest::SetUp();
        LevelMode = 5556;
        GridWidth = GridHeight = 5;
        // 12 differs from the 8 passed to setMoves, so a label shows which of the two it was built
        // from.
        CurrentLevel = 12;
    }
    /// A popup added as the HUD adds it, over `board`.
    LevelFailedPopup* open(engine::Node* board) {
        scene->addChild(board);
        LevelFailedPopup* popup = LevelFailedPopup::create();
        // 10000 puts the popup above the HUD layer, which one test adds at z 1. 2373 is what the
        // last test finds it by.
        board->addChild(popup, 10000, 2373);
        popup->setMoves(8, 8);
        return popup;
    }
};

TEST_F(LevelFailedPopupTest, SetMovesWritesBothLabelsAndNothingToTheStore) {
    // Taken before the popup exists, so a write while it is created, added, given its moves or run
    // for 3 s would show as a difference.
    const auto before = storeValues();
    LevelFailedPopup* popup = LevelFailedPopup::create();
    EXPECT_EQ(popup->getMovesLabel()->getString(), "Moves: 12") << "the level until setMoves";
    EXPECT_EQ(popup->getTargetLabel()->getString(), "Target: 12");
    scene->addChild(SwipeRotationMode::create());
    scene->getChildren().back()->addChild(popup, 10000, 2373);
    popup->setMoves(8, 8);
    EXPECT_EQ(popup->getMovesLabel()->getString(), "Moves: 8");
    EXPECT_EQ(popup->getTargetLabel()->getString(), "Target: 8");
    advanceSeconds(3);
    EXPECT_EQ(storeValues(), before);
}

TEST_F(LevelFailedPopupTest, TheFailSoundComesWithTheBackdropAndRestartPulsesFromOneAndAHalfSeconds) {
    LevelFailedPopup* popup = open(SwipeClassicMode::create());
    EXPECT_EQ(popup->getLevelButton()->getPosition(), engine::Vec2(220, 237));
    EXPECT_EQ(popup->getRestartButton()->getPosition(), engine::Vec2(420, 237));
    // 0.99 s and then 1.01 s bracket the one-second mark, so the sound may start neither earlier
    // nor noticeably later.
    advanceSeconds(0.99);
    EXPECT_EQ(played("level fail.mp3"), 0);
    advanceSeconds(0.02);
    EXPECT_EQ(played("level fail.mp3"), 1);
    // At 1.01 s Level still has its large starting scale and Restart is not visible yet. Level has
    // shrunk to 1 by the end of the test.
    EXPECT_EQ(popup->getLevelButton()->getScale(), 2.0f);
    EXPECT_EQ(popup->getRestartButton()->getScale(), 0.0f);
    advanceSeconds(1.2);
    bool pulsed = false;
    // The loop starts at about 2.21 s and looks at single frames. One frame above scale 1 is
    // enough, so the test does not depend on when the pulse peaks.
    for (int frame = 0; frame < 20; ++frame) {
        stepFrames(1);
        pulsed = pulsed || popup->getRestartButton()->getScale() > 1.0f;
    }
    EXPECT_TRUE(pulsed);
    EXPECT_EQ(popup->getLevelButton()->getScale(), 1.0f);
}

TEST_F(LevelFailedPopupTest, NoTouchReachesTheBoardOrTheHudBelowAndTheBackKeyDoesNothing) {
    engine::Layer* board = SwipeClassicMode::create();
    int boardTouches = 0;
    int hudTouches = 0;
    // The board claims its touches; the HUD claims them without swallowing.
    for (auto [node, count] : {std::pair{static_cast<engine::Node*>(board), &boardTouches},
                               std::pair{static_cast<engine::Node*>(engine::Layer::create()), &hudTouches}}) {
        // The board itself is left out here because open() adds it to the scene.
        if (node != board) board->addChild(node, 1);
        auto* listener = engine::TouchListener::create();
        // The init capture copies the pointer out of the structured binding. The listener outlives
        // this loop turn, while the two counters live until the test ends.
        listener->onTouchBegan = [count = count](const engine::Touch&) {
            ++*count;
            return true;
        };
        engine().eventDispatcher().addListenerWithSceneGraphPriority(listener, node);
    }
    open(board);
    // The points lie away from both buttons. The taps come about 0, 0.5 and 1 s after opening, so
    // touches must be held back from the start, before the buttons have settled.
    for (const engine::Vec2 at : {engine::Vec2{320, 568}, engine::Vec2{60, 1080}, engine::Vec2{600, 40}}) {
        tap(at);
        advanceSeconds(0.5);
    }
    pressBack();
    advanceSeconds(1.0);
    pressBack();
    advanceSeconds(1.0);
    EXPECT_EQ(boardTouches, 0);
    EXPECT_EQ(hudTouches, 0);
    EXPECT_TRUE(sceneChanges.empty());
}

TEST_F(LevelFailedPopupTest, RestartTappedTwiceReplaysTheSameBoardOnceAndLevelOpensTheChooser) {
    LevelFailedPopup* popup = open(SwipeClassicMode::create());
    // Restart has scale 0 at about 1 s, so the tap waits until it has grown.
    advanceSeconds(2.5);
    // The centre is read once, so the second tap lands on the same spot whatever the button does
    // after the first.
    const engine::Vec2 restart = worldCentre(popup->getRestartButton());
    tap(restart);
    advanceSeconds(0.1);
    tap(restart);
    advanceSeconds(1.5);
    EXPECT_EQ(sceneChanges.front(), "TransitionRoundFade");
    // One exit records two changes, the transition and then the scene it ends on. A second replay
    // would add more.
    EXPECT_EQ(sceneChanges.size(), 2u);
    // LevelMode is 5556 here, which the level chooser opens as SwipeRotationMode. Getting
    // SwipeClassicMode back shows that Restart follows the board under the popup and not that
    // global.
    EXPECT_EQ(runningScene()->getChildren().front()->getClassName(), "SwipeClassicMode");
    EXPECT_EQ(CurrentLevel, 12);

    // The fade has replaced the old scene, and open() adds to `scene`, so it must point to the
    // running one before the second half.
    scene = runningScene();
    sceneChanges.clear();
    popup = open(SwipeRotationMode::create());
    advanceSeconds(2.5);
    tap(worldCentre(popup->getLevelButton()));
    advanceSeconds(1.5);
    EXPECT_EQ(engine().audio().getMusic(), "main screen music.mp3");
    EXPECT_EQ(sceneChanges.front(), "TransitionRoundFade");
    EXPECT_EQ(runningScene()->getChildren().front()->getClassName(), "LevelSelection");
}

TEST_F(LevelFailedPopupTest, OverANodeThatIsNoSwipeBoardRestartOnlyTurnsInputBackOn) {
    LevelFailedPopup* popup = open(engine::Layer::create());
    advanceSeconds(2.5);
    tap(worldCentre(popup->getRestartButton()));
    // The tap switches off input for the whole dispatcher. With no board to replay there is no new
    // scene to restore it, so the popup has to switch it on again itself.
    EXPECT_FALSE(engine().eventDispatcher().isEnabled());
    advanceSeconds(0.5);
    EXPECT_TRUE(engine().eventDispatcher().isEnabled());
    EXPECT_TRUE(sceneChanges.empty());
    EXPECT_NE(find<LevelFailedPopup>(2373), nullptr);
}

}  // namespace
}  // namespace menutest
