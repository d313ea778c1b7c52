/*
 * Checks how the engine maps coordinates and how it replaces one scene by another, directly or
 * through a timed transition. Probe scenes write their lifecycle calls into a shared log, and the
 * tests compare that log to pin down the order of leaving, entering, clean-up and destruction. A
 * replace is only a request until the end of a frame, so each test asks first, then runs frames,
 * then looks. The transition tests count frames of a sixtieth of a second to reach the middle and
 * the end of a fade.
 */
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ColourLayer.h"
#include "engine/EventDispatcher.h"
#include "engine/FadingTransition.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// A scene that writes its lifecycle calls (and its destruction) into a log.
class ProbeScene : public Scene {
public:
    // The log is kept by pointer, so it has to outlive the scene, whose destructor still writes to
    // it. Both fields are set here, before a lifecycle call can reach note().
    static ProbeScene* create(Log& log, std::string name) {
        ProbeScene* scene = make<ProbeScene>();
        scene->log_ = &log;
        scene->name_ = std::move(name);
        return scene;
    }
    ~ProbeScene() override { note("destroyed"); }
    // As in the other overrides, the base class runs first, so a note means that the step is done,
    // and whatever the base call sets off is logged ahead of it.
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onEnterTransitionFinished() override {
        Scene::onEnterTransitionFinished();
        note("enter-finished");
    }
    void onExitTransitionStarted() override {
        Scene::onExitTransitionStarted();
        note("exit-started");
    }
    void onExit() override {
        Scene::onExit();
        note("exit");
    }
    void cleanup() override {
        Scene::cleanup();
        note("cleanup");
    }

private:
    void note(const char* what) { log_->push_back(name_ + " " + what); }
    Log* log_ = nullptr;
    std::string name_;
};

class SceneTest : public testing::EngineTest {
protected:
    Log log;
    /// Starts `name` as the running scene and clears the log.
    ProbeScene* start(const std::string& name) {
        ProbeScene* scene = ProbeScene::create(log, name);
        engine().runScene(scene);
        // The scene enters during this frame. Its entry notes are then cleared, so a test's log
        // begins with what the test itself causes.
        frames(1);
        log.clear();
        return scene;
    }
};

TEST_F(SceneTest, WindowIsTheSurfaceUntilTheDesignSizeIsSet) {
    engine().setSurfaceSize({1080, 1920});
    EXPECT_EQ(engine().getWindowSize(), Size(1080, 1920));
    engine().setDesignSize({640, 1136});
    EXPECT_EQ(engine().getWindowSize(), Size(640, 1136));
    EXPECT_EQ(engine().getWindowCentre(), Vec2(320, 568));
    // Exact fit: each axis on its own, y flipped.
    EXPECT_EQ(engine().convertSurfaceToWindow({540, 0}), Vec2(320, 1136));
    EXPECT_EQ(engine().convertSurfaceToWindow({1080, 1920}), Vec2(640, 0));
    // And back, as a host's view would report a point of the window.
    EXPECT_EQ(engine().convertWindowToSurface({320, 1136}), Vec2(540, 0));
    EXPECT_EQ(engine().convertWindowToSurface({640, 0}), Vec2(1080, 1920));
    // A point off the centre and the edges, so that a missing flip would show: it lies a quarter
    // up the window, which is y 1440 of 1920 on the surface.
    EXPECT_EQ(engine().convertSurfaceToWindow(engine().convertWindowToSurface({160, 284})), Vec2(160, 284));
}

TEST_F(SceneTest, AReplaceTakesEffectAtTheEndOfTheNextFrame) {
    ProbeScene* old = start("A");
    int oldRuns = 0;
    // An interval of 0 runs the callback once a frame, which makes the counter a count of frames.
    old->schedule([&](float) { ++oldRuns; }, 0, "tick");
    engine().replaceScene(ProbeScene::create(log, "B"));
    // The request alone changes nothing yet; the old scene stays the running one until the frame
    // ends.
    EXPECT_EQ(engine().getRunningScene(), old);
    frames(1);
    EXPECT_EQ(oldRuns, 1);  // the old scene still had that frame
    EXPECT_EQ(log, (Log{"A exit-started", "A exit", "A cleanup", "A destroyed", "B enter", "B enter-finished"}));
    frames(1);
    EXPECT_EQ(oldRuns, 1);
}

TEST_F(SceneTest, SeveralReplacesInOneFrameEndInTheLastScene) {
    start("A");
    ProbeScene* b = ProbeScene::create(log, "B");
    // Scene B never becomes the running scene, so its timer must not fire; if it did, an extra
    // line would break the comparison of the log.
    b->scheduleOnce([&](float) { log.push_back("B timer"); }, 0, "t");
    engine().replaceScene(b);
    engine().replaceScene(ProbeScene::create(log, "C"));
    ProbeScene* d = ProbeScene::create(log, "D");
    engine().replaceScene(d);
    frames(2);
    EXPECT_EQ(engine().getRunningScene(), d);
    // The dropped requests are cleaned up at once and freed with the release pool.
    EXPECT_EQ(log, (Log{"B cleanup", "C cleanup", "A exit-started", "A exit", "A cleanup", "A destroyed",
                        "D enter", "D enter-finished", "B destroyed", "C destroyed"}));
}

TEST_F(SceneTest, AReplaceFromInsideTheRunningScenesCallbackIsSafe) {
    ProbeScene* old = start("A");
    Node* child = Node::create();
    old->addChild(child);
    // The timer belongs to the child, so the callback removes its own owner while it runs, on top
    // of asking for a new scene.
    child->scheduleOnce(
        [&](float) {
            engine().replaceScene(ProbeScene::create(log, "B"));
            child->removeFromParent();
            child->setTag(1);  // still alive until the callback returns
        },
        0, "leave");
    frames(2);
    EXPECT_EQ(log.back(), "B enter-finished");
}

class TransitionTest : public SceneTest {};

TEST_F(TransitionTest, AFadeRunsBothScenesThenHandsOverWithoutEnteringAgain) {
    ProbeScene* outgoing = start("A");
    int outgoingRuns = 0;
    outgoing->schedule([&](float) { ++outgoingRuns; }, 0, "tick");
    ProbeScene* incoming = ProbeScene::create(log, "C");
    double timerAt = -1;
    // Set before the incoming scene has entered, and as long as the fade, so it should fire in the
    // last frame of the fade if its time counts from the entry.
    incoming->scheduleOnce([&](float) { timerAt = engine().getClock(); }, 1.0f, "second");
    auto* fade = FadingTransition::create(1.0f, incoming);
    engine().replaceScene(fade);
    const double startedAt = engine().getClock();

    frames(1);  // the transition enters at the end of this frame
    const double enteredAt = engine().getClock();
    EXPECT_EQ(engine().getRunningScene(), fade);
    EXPECT_FALSE(engine().eventDispatcher().isEnabled());
    // The outgoing scene has begun to leave but not yet exited, and the incoming one has entered
    // without being finished, so both are live during the fade.
    EXPECT_EQ(log, (Log{"A exit-started", "C enter"}));
    EXPECT_FALSE(incoming->isVisible());
    EXPECT_EQ(engine().drawList(), (std::vector<const Node*>{fade, outgoing, fade->getFadeLayer()}));

    frames(29);
    EXPECT_FALSE(incoming->isVisible());
    frames(1);  // half time
    EXPECT_TRUE(incoming->isVisible());
    EXPECT_FALSE(outgoing->isVisible());
    // At the middle the layer is fully opaque, which hides the switch from one scene to the other
    // behind it.
    EXPECT_EQ(fade->getFadeLayer()->getOpacity(), 255);

    // With the 30 frames before them these make 59 of the 60, so the fade must still be running
    // and the timer still unset.
    frames(29);
    EXPECT_EQ(engine().getRunningScene(), fade);
    EXPECT_LT(timerAt, 0);
    log.clear();
    frames(1);  // the end: the timer made in the incoming scene's set-up runs with the finish
    EXPECT_NEAR(timerAt - enteredAt, 1.0, 1e-6);
    EXPECT_EQ(engine().getRunningScene(), incoming);
    EXPECT_TRUE(engine().eventDispatcher().isEnabled());
    // There is no second entry for C, as it has been live since the start of the fade. The
    // outgoing scene is cleaned up and freed only after the new one has finished entering.
    EXPECT_EQ(log, (Log{"A exit", "C enter-finished", "A cleanup", "A destroyed"}));
    // One frame before the fade entered and the 60 of the fade itself.
    EXPECT_EQ(outgoingRuns, 61);  // it ran every frame up to the exit
    EXPECT_NEAR(engine().getClock() - startedAt, 61.0 / 60.0, 1e-6);
    EXPECT_EQ(engine().drawList(), (std::vector<const Node*>{incoming}));
    frames(10);
    // Still the four lines from the hand-over: ten more frames must not repeat any of it.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TransitionTest, WithNoRunningSceneTheOutgoingSceneIsANewEnteredEmptyOne) {
    auto* transition = SceneTransition::create(0.5f, ProbeScene::create(log, "C"));
    ASSERT_NE(transition->getOutgoingScene(), nullptr);
    // Entered already when the transition is created, before the engine has been given anything to
    // run.
    EXPECT_TRUE(transition->getOutgoingScene()->isRunning());
    EXPECT_EQ(transition->getOutgoingScene()->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(transition->getDuration(), 0.5f);
    EXPECT_TRUE(transition->isIncomingOnTop());
    engine().runScene(transition);
    frames(1);
    // Ends the transition by hand instead of waiting for its duration; the next frame then carries
    // out the hand-over.
    transition->finish();
    frames(1);
    EXPECT_EQ(log, (Log{"C enter", "C enter-finished"}));
}

TEST_F(TransitionTest, AReplaceWhileATransitionRunsLeavesOneRunningSceneAndInputOn) {
    // Each case ends with the last scene asked for running; the sanitizers check that the scenes
    // left behind are freed and nothing touches them afterwards.
    enum class Then { Plain, AnotherFade, PlainAfterTheFinish, PlainBeforeTheFinish };
    for (Then then : {Then::Plain, Then::AnotherFade, Then::PlainAfterTheFinish, Then::PlainBeforeTheFinish}) {
        SCOPED_TRACE(static_cast<int>(then));
        // Each case needs an engine without scenes or requests left over from the one before.
        Engine::reset();
        start("A");
        ProbeScene* c = ProbeScene::create(log, "C");
        // Gives C a live timer, so that a scene left behind has something that could still be
        // called after it is freed.
        c->schedule([](float) {}, 0, "tick");
        engine().replaceScene(FadingTransition::create(1.0f, c));
        Scene* last = nullptr;
        switch (then) {
            case Then::Plain:
                frames(20);
                engine().replaceScene(last = ProbeScene::create(log, "B"));
                break;
            case Then::AnotherFade:
                frames(20);
                // The scene inside the fade is remembered, not the fade, because that is what
                // should be running in the end. The 61 frames cover one to enter and 60 to fade.
                engine().replaceScene(FadingTransition::create(1.0f, last = ProbeScene::create(log, "B")));
                frames(61);
                break;
            case Then::PlainAfterTheFinish:
                frames(61);  // finished; the hand-over is pending until this frame's end
                engine().replaceScene(last = ProbeScene::create(log, "B"));
                break;
            case Then::PlainBeforeTheFinish:
                // One frame to enter and 59 of the fade, so the finish falls in the next frame,
                // after B has been asked for. The later request wins, which is why C is expected.
                frames(60);
                engine().replaceScene(ProbeScene::create(log, "B"));  // the finish next frame asks for C after it
                last = c;
                break;
        }
        frames(2);
        EXPECT_EQ(engine().getRunningScene(), last);
        EXPECT_TRUE(last->isRunning());
        EXPECT_TRUE(engine().eventDispatcher().isEnabled());
        log.clear();
    }
}

TEST_F(TransitionTest, ANegativeDurationIsAProgrammerError) {
    // A death test runs the statement in a process of its own and matches the word against what
    // that process prints to its error output.
    EXPECT_DEATH(SceneTransition::create(-1.0f, Scene::create()), "negative");
}

}  // namespace
}  // namespace engine
