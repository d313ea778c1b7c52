/*
 * Tests how touches and keys travel from the engine through the event dispatcher to the listeners
 * attached to nodes. Listeners hear a new touch front to back; the began handler's answer decides
 * who gets the moves and the end, and a claiming listener that swallows stops the touch from going
 * further back. The fixture's listeners append to one shared list, so an expectation checks both
 * who heard and in what order, and takeHeard() empties the list between steps. Later tests change
 * the tree, the listeners or the dispatcher while a touch is being delivered.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/EventDispatcher.h"
#include "engine/KeyListener.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TouchListener.h"

namespace engine {
namespace {

class InputTest : public testing::RunningSceneTest {
protected:

    /// A layer added to `parent` whose listener writes "name:phase" to `heard`.
    Layer* layerWith(Node* parent, const std::string& name, bool claims, bool swallows = false, int z = 0) {
        Layer* layer = Layer::create();
        parent->addChild(layer, z);
        // A name used again points to the newest listener. The map holds plain pointers and keeps
        // nothing alive.
        listeners[name] = listen(layer, name, claims, swallows);
        return layer;
    }

    // Attaches a recording listener to a node that need not be in the scene. The handlers copy
    // `name` because they outlive this call, and tests may replace single handlers on the returned
    // listener.
    TouchListener* listen(Node* node, const std::string& name, bool claims, bool swallows = false) {
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, name, claims](const Touch&) {
            heard.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, name](const Touch&) { heard.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](const Touch&) { heard.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](const Touch& touch) {
            heard.push_back(name + ":cancelled " + std::to_string(static_cast<int>(touch.getLocation().x)));
        };
        dispatcher().addListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    EventDispatcher& dispatcher() { return engine().eventDispatcher(); }

    // One complete touch that also moves 5 units each way, so a claiming listener writes three
    // lines and one that does not claim writes one.
    void tap(Vec2 at = {100, 100}) {
        engine().injectDesignTouch(TouchPhase::Began, at);
        engine().injectDesignTouch(TouchPhase::Moved, at + Vec2(5, 5));
        engine().injectDesignTouch(TouchPhase::Ended, at + Vec2(5, 5));
    }

    // Hands the list over and leaves an empty one, so the next expectation sees only what follows.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    using Heard = std::vector<std::string>;
    Heard heard;
    std::map<std::string, TouchListener*> listeners;
};

TEST_F(InputTest, PriorityIsTheReverseOfDrawOrder) {
    // Nobody claims, so each listener writes began alone and the list is purely the order of
    // delivery. Children with z 0 or more are drawn over their parent and heard before it; behind,
    // at -1, is heard after it.
    Layer* board = layerWith(scene, "board", false);
    Layer* behind = layerWith(board, "behind", false, false, -1);
    layerWith(board, "hud", false, false, 1);
    Layer* deep = layerWith(board, "deep", false);
    layerWith(scene, "popup", false);
    // Drawn in its own later group, so heard before everything of global z 0.
    deep->setGlobalZOrder(1);
    // A hidden node still hears, in its place.
    behind->setVisible(false);
    tap();
    EXPECT_EQ(takeHeard(), (Heard{"deep:began", "popup:began", "hud:began", "board:began", "behind:began"}));

    // A new z-order counts as a new arrival: the board goes in front of the popup.
    board->setLocalZOrder(5);
    deep->setGlobalZOrder(0);
    tap();
    EXPECT_EQ(takeHeard(), (Heard{"hud:began", "deep:began", "board:began", "behind:began", "popup:began"}));
}

TEST_F(InputTest, ASwallowingPopupThatClaimsKeepsTheTouchFromTheScreen) {
    // Swallowing works only together with claiming: in the second row the popup swallows but
    // answers false, so the screen gets the whole touch and the popup nothing after began.
    const struct {
        const char* name;
        bool popupClaims;
        bool popupSwallows;
        Heard expected;
    } rows[] = {
        {"claims and swallows", true, true, {"popup:began", "popup:moved", "popup:ended"}},
        {"swallows without claiming",
         false,
         true,
         {"popup:began", "screen:began", "screen:moved", "screen:ended"}},
        {"claims without swallowing",
         true,
         false,
         {"popup:began", "screen:began", "popup:moved", "screen:moved", "popup:ended", "screen:ended"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        scene->removeAllChildren();
        layerWith(scene, "screen", true);
        layerWith(scene, "popup", row.popupClaims, row.popupSwallows, 10000);
        tap();
        EXPECT_EQ(takeHeard(), row.expected);
    }

    // A popup closes by removing itself; the screen hears again.
    scene->getChildren().back()->removeFromParent();
    tap();
    EXPECT_EQ(takeHeard(), (Heard{"screen:began", "screen:moved", "screen:ended"}));
}

TEST_F(InputTest, SwallowingCanBeSwitchedOnInsideTheBeganHandler) {
    layerWith(scene, "board", true);
    Layer* overlay = Layer::create();
    scene->addChild(overlay, 1);
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](const Touch&) {
        heard.push_back("overlay:began");
        // Set after delivery has begun and still in force for this touch, so the flag must be read
        // once the handler has returned, not before. The board would claim, yet hears nothing.
        listener->setSwallowTouches(true);
        return true;
    };
    dispatcher().addListenerWithSceneGraphPriority(listener, overlay);
    engine().injectDesignTouch(TouchPhase::Began, {1, 1});
    engine().injectDesignTouch(TouchPhase::Ended, {1, 1});
    EXPECT_EQ(takeHeard(), (Heard{"overlay:began"}));
}

TEST_F(InputTest, MovedAndEndedGoOnlyToListenersThatClaimedWithTheTouchInDesignSpace) {
    engine().setSurfaceSize({1080, 1920});
    engine().setDesignSize({640, 1136});
    layerWith(scene, "board", false);
    Layer* hud = layerWith(scene, "hud", true);
    std::vector<Touch> seen;
    // These replace the recording handlers, so moves and ends land in `seen` as copies of the
    // touch and no longer in `heard`.
    listeners["hud"]->onTouchMoved = [&](const Touch& t) { seen.push_back(t); };
    listeners["hud"]->onTouchEnded = [&](const Touch& t) { seen.push_back(t); };
    (void)hud;

    // The view reports pixels with y down; design space has y up.
    engine().injectViewTouch(TouchPhase::Began, {540, 1920});
    engine().injectViewTouch(TouchPhase::Moved, {1080, 960});
    engine().injectViewTouch(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(takeHeard(), (Heard{"hud:began", "board:began"}));
    ASSERT_EQ(seen.size(), 2u);
    // Worked through for x: 540 of 1080 pixels is half, so 320 of 640. For y: 1920 is the bottom
    // edge, so 0, and 960 is half way, so 568 of 1136.
    EXPECT_EQ(seen[0].getStartLocation(), Vec2(320, 0));
    EXPECT_EQ(seen[0].getLocation(), Vec2(640, 568));
    EXPECT_EQ(seen[0].getDelta(), Vec2(320, 568));
    EXPECT_EQ(seen[1].getLocation(), Vec2(0, 1136));
    EXPECT_EQ(seen[1].getPreviousLocation(), Vec2(640, 568));

    // Moves and ends without a touch down go nowhere.
    engine().injectDesignTouch(TouchPhase::Moved, {1, 1});
    engine().injectDesignTouch(TouchPhase::Ended, {1, 1});
    EXPECT_TRUE(takeHeard().empty());
}

TEST_F(InputTest, OneTouchAtATime) {
    layerWith(scene, "board", true);
    // The last argument tells touches apart. While 7 is down, 8 is ignored from its began to its
    // end; it is accepted only as a new touch after 7 has ended.
    engine().injectDesignTouch(TouchPhase::Began, {1, 1}, 7);
    engine().injectDesignTouch(TouchPhase::Began, {2, 2}, 8);
    engine().injectDesignTouch(TouchPhase::Moved, {3, 3}, 8);
    engine().injectDesignTouch(TouchPhase::Ended, {3, 3}, 8);
    EXPECT_EQ(takeHeard(), (Heard{"board:began"}));
    engine().injectDesignTouch(TouchPhase::Ended, {1, 1}, 7);
    engine().injectDesignTouch(TouchPhase::Began, {2, 2}, 8);
    EXPECT_EQ(takeHeard(), (Heard{"board:ended", "board:began"}));
}

TEST_F(InputTest, TheBackgroundCancelsTheTouchDownAndDropsEveryTouchUntilTheForeground) {
    struct App : Application {
        bool launchFinished() override { return true; }
        void enteredBackground() override { heard->push_back("app:background"); }
        void enteredForeground() override { heard->push_back("app:foreground"); }
        Heard* heard = nullptr;
    } app;
    app.heard = &heard;
    layerWith(scene, "popup", false, false, 1);
    layerWith(scene, "screen", true);
    layerWith(scene, "behind", true, false, -1);
    // Disabled for the began and enabled again after the move, so it is able to hear but has not
    // claimed; the cancel must pass it by.
    listeners["behind"]->setEnabled(false);
    engine().injectDesignTouch(TouchPhase::Began, {1, 1});
    engine().injectDesignTouch(TouchPhase::Moved, {40, 2});
    listeners["behind"]->setEnabled(true);
    takeHeard();
    // Only the claimers hear the cancel, at the touch's last point, before the app is told.
    engine().enterBackground();
    EXPECT_EQ(takeHeard(), (Heard{"screen:cancelled 40", "app:background"}));
    EXPECT_FALSE(dispatcher().isTouchDown());
    EXPECT_TRUE(engine().isInBackground());

    // The old touch's end, and a whole new touch, are dropped while in the background.
    engine().injectDesignTouch(TouchPhase::Ended, {40, 2});
    engine().injectViewTouch(TouchPhase::Began, {3, 3});
    engine().injectDesignTouch(TouchPhase::Began, {3, 3});
    engine().injectDesignTouch(TouchPhase::Ended, {3, 3});
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_FALSE(dispatcher().isTouchDown());
    engine().enterBackground();  // nothing down: nothing is cancelled
    engine().enterForeground();
    // The app is told of the second enterBackground too, although the engine was in the background
    // already.
    EXPECT_EQ(takeHeard(), (Heard{"app:background", "app:foreground"}));

    // Back in the foreground a touch is delivered whole; with none down nothing is cancelled.
    tap();
    EXPECT_EQ(takeHeard(), (Heard{"popup:began", "screen:began", "behind:began", "screen:moved", "behind:moved",
                                  "screen:ended", "behind:ended"}));
}

TEST_F(InputTest, SwitchingTheDispatcherOffInsideAHandlerStopsTheCurrentTouch) {
    layerWith(scene, "screen", true);
    layerWith(scene, "popup", true, false, 1);
    // The popup claims without swallowing, so the screen behind would normally hear began too;
    // switching the dispatcher off in between is what silences it.
    listeners["popup"]->onTouchBegan = [this](const Touch&) {
        heard.push_back("popup:began");
        dispatcher().setEnabled(false);
        return true;
    };
    engine().injectDesignTouch(TouchPhase::Began, {1, 1});
    // While off, everything is dropped, keys too.
    KeyListener* keys = KeyListener::create();
    keys->onKeyReleased = [this](KeyCode) { heard.push_back("key"); };
    dispatcher().addListenerWithSceneGraphPriority(keys, scene);
    engine().injectKeyReleased(KeyCode::Back);
    engine().injectDesignTouch(TouchPhase::Moved, {2, 2});
    EXPECT_EQ(takeHeard(), (Heard{"popup:began"}));

    // Back on, the old touch is gone: its end reaches nobody, the next touch starts afresh.
    dispatcher().setEnabled(true);
    engine().injectDesignTouch(TouchPhase::Ended, {2, 2});
    EXPECT_TRUE(takeHeard().empty());
    // Otherwise its began handler would switch the dispatcher off again.
    listeners["popup"]->setEnabled(false);
    tap();
    EXPECT_EQ(takeHeard(), (Heard{"screen:began", "screen:moved", "screen:ended"}));

    // Off inside a moved handler (even if switched on again there): the claimers behind hear no more.
    listeners["popup"]->setEnabled(true);
    listeners["popup"]->onTouchBegan = [](const Touch&) { return true; };
    listeners["popup"]->onTouchMoved = [this](const Touch&) {
        heard.push_back("popup:moved");
        dispatcher().setEnabled(false);
        // Switching off forgets the touch, and switching on does not bring it back: the screen
        // claimed but hears neither this move nor the end.
        dispatcher().setEnabled(true);
    };
    tap();
    EXPECT_EQ(takeHeard(), (Heard{"screen:began", "popup:moved"}));
    EXPECT_FALSE(dispatcher().isTouchDown());
}

TEST_F(InputTest, PausedDisabledAndNotRunningListenersHearNothing) {
    Layer* board = layerWith(scene, "board", true);
    Layer* block = layerWith(board, "block", true);
    Layer* offstage = Layer::create();
    // Offstage is never added to the scene, so its node does not run; its name must appear in none
    // of the lists below.
    listen(offstage, "offstage", true);

    // Pausing is not recursive: the paused board's child still hears.
    board->pause();
    tap();
    EXPECT_EQ(takeHeard(), (Heard{"block:began", "block:moved", "block:ended"}));
    board->resume();
    listeners["block"]->setEnabled(false);
    tap();
    EXPECT_EQ(takeHeard(), (Heard{"board:began", "board:moved", "board:ended"}));

    // Paused after claiming: the rest of the touch goes unheard.
    engine().injectDesignTouch(TouchPhase::Began, {1, 1});
    board->pause();
    engine().injectDesignTouch(TouchPhase::Ended, {1, 1});
    EXPECT_EQ(takeHeard(), (Heard{"board:began"}));
    board->resume();

    // Removed without clean-up, a node keeps its listener and hears again once re-added; a
    // clean-up removes it for good.
    board->retain();
    // The retain keeps the board alive while it has no parent; the tree takes over once it is
    // added back, and the release then gives up the extra reference.
    board->removeFromParent(Cleanup::No);
    tap();
    EXPECT_TRUE(takeHeard().empty());
    scene->addChild(board);
    board->release();
    tap();
    EXPECT_EQ(takeHeard(), (Heard{"board:began", "board:moved", "board:ended"}));
    board->removeFromParent(Cleanup::Yes);
    // The clean-up reaches down the subtree: block lost its listener though its parent was the one
    // removed.
    EXPECT_TRUE(dispatcher().getListenersForTarget(block).empty());
    EXPECT_FALSE(listeners["block"]->isRegistered());
}

TEST_F(InputTest, ListenersAddedDuringATouchHearTheNextOneAndRemovedOnesAreSkipped) {
    layerWith(scene, "screen", true);
    Layer* late = Layer::create();
    scene->addChild(late, -1);
    layerWith(scene, "popup", false, false, 1);
    listeners["popup"]->onTouchBegan = [&](const Touch&) {
        heard.push_back("popup:began");
        // The handler runs on both taps, and this check adds the listener just once.
        if (!listeners.contains("late")) listeners["late"] = listen(late, "late", false);
        // On the second tap this listener is already removed, so a repeated removal must be
        // accepted.
        dispatcher().removeListener(listeners["screen"]);
        return false;
    };
    tap();
    // Screen stands behind the popup and is removed before its turn; late is added in time to be
    // reached but waits for the next touch.
    EXPECT_EQ(takeHeard(), (Heard{"popup:began"}));
    tap();
    EXPECT_EQ(takeHeard(), (Heard{"popup:began", "late:began"}));
}

TEST_F(InputTest, ANodeRemovedOrTheSceneReplacedInsideAHandlerIsSafe) {
    Layer* screen = layerWith(scene, "screen", true);
    Layer* popup = layerWith(scene, "popup", true, false, 1);
    listeners["popup"]->onTouchEnded = [&](const Touch&) {
        heard.push_back("popup:ended");
        // The popup and its listener must live on until this handler returns.
        popup->removeFromParent();
        screen->removeFromParent();
        engine().replaceScene(Scene::create());
        // The tree no longer holds the popup, so the single reference left is the one kept for the
        // length of the delivery. The frame stepped before the tap is what makes this count exact.
        EXPECT_EQ(popup->getReferenceCount(), 1u);
        EXPECT_FALSE(listeners["popup"]->isRegistered());
    };
    frames(1);  // only the tree holds the layers now
    tap();
    EXPECT_EQ(takeHeard(), (Heard{"popup:began", "screen:began", "popup:moved", "screen:moved", "popup:ended"}));
    frames(1);
    EXPECT_NE(engine().getRunningScene(), scene);
}

TEST_F(InputTest, TheBackKeyReachesEveryEnabledKeyListenerFrontFirst) {
    Layer* screen = Layer::create();
    Layer* popup = Layer::create();
    scene->addChild(screen);
    scene->addChild(popup);
    Heard keys;
    auto keyListener = [&](Node* node, const std::string& name) {
        KeyListener* listener = KeyListener::create();
        listener->onKeyReleased = [&keys, name](KeyCode key) {
            keys.push_back(name + (key == KeyCode::Back ? ":back" : ":other"));
        };
        dispatcher().addListenerWithSceneGraphPriority(listener, node);
        return listener;
    };
    keyListener(screen, "screen");
    KeyListener* off = keyListener(popup, "popup");
    keyListener(scene, "scene");
    engine().injectKeyReleased(KeyCode::Back);
    off->setEnabled(false);
    engine().injectKeyReleased(KeyCode::Menu);
    // Keys are neither claimed nor swallowed: each enabled listener hears them. The popup was
    // added after the screen and so comes first, their parent last, and once disabled it misses
    // Menu.
    EXPECT_EQ(keys, (Heard{"popup:back", "screen:back", "scene:back", "screen:other", "scene:other"}));
}

}  // namespace
}  // namespace engine
