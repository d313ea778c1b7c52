// The round fade's timeline, its input switch-off and the scenes' timers across it.
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/Layer.h"
#include "engine/TouchListener.h"
#include "shell/TransitionRoundFade.h"

namespace shelltest {
namespace {

/// A full-window layer that logs the touches and keys it hears, named by its scene.
class Listening : public engine::Layer {
public:
    static Listening* create(std::vector<std::string>& log, std::string name) {
        auto* layer = new Listening(log, std::move(name));
        layer->autorelease();
        return layer;
    }
    // Registers the two listeners on the first entering only. They capture this layer and write to
    // the log under its name, so one log shows which scene heard what.
    void onEnter() override {
        engine::Layer::onEnter();
        // Without this check a second entering would add another pair of listeners.
        if (registered_) return;
        registered_ = true;
        auto* touches = engine::TouchListener::create();
        touches->onTouchBegan = [this](const engine::Touch&) {
            log_.push_back(name_ + " touch");
            return true;
        };
        auto* keys = engine::KeyListener::create();
        keys->onKeyReleased = [this](engine::KeyCode) { log_.push_back(name_ + " key"); };
        engine::Engine::get().eventDispatcher().addListenerWithSceneGraphPriority(touches, this);
        engine::Engine::get().eventDispatcher().addListenerWithSceneGraphPriority(keys, this);
    }

private:
    Listening(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    // A reference to the fixture's log, which both layers share, so it has to outlive them. The
    // entries stand in the order in which they were heard.
    std::vector<std::string>& log_;
    std::string name_;
    bool registered_ = false;
};

class TransitionRoundFadeTest : public ShellTest {
protected:
    // The base set-up comes first because it provides the running scene that gets the old layer.
    void SetUp() override {
        ShellTest::SetUp();
        scene->addChild(Listening::create(log, "old"));
        incoming = engine::Scene::create();
        incoming->retain();  // some tests step frames before they make the transition
        incoming->addChild(Listening::create(log, "new"));
    }
    // Gives back the reference that SetUp, or a test that replaced the scene, took on the incoming
    // scene.
    void TearDown() override {
        incoming->release();
        ShellTest::TearDown();
    }

    /// Replaces the running scene by a 1 s round fade to `incoming`; it enters at the end of the frame.
    TransitionRoundFade* start() {
        TransitionRoundFade* fade = TransitionRoundFade::create(1.0f, incoming);
        engine().replaceScene(fade);
        stepFrames(1);
        return fade;
    }
    // A tap and a released back key add two entries for a layer that hears them, since the layer
    // notes the touch's beginning but not its end.
    void tapAndPressBack() {
        engine().injectDesignTouch(engine::TouchPhase::Began, {320, 568});
        engine().injectDesignTouch(engine::TouchPhase::Ended, {320, 568});
        engine().injectKeyReleased(engine::KeyCode::Back);
    }

    std::vector<std::string> log;
    engine::Scene* incoming = nullptr;
};

TEST_F(TransitionRoundFadeTest, TheImageClosesToItsOwnSizeAtTheSwapAndOpensAgain) {
    TransitionRoundFade* fade = start();
    ASSERT_EQ(engine().getRunningScene(), fade);
    auto* image = dynamic_cast<engine::ImageNode*>(fade->getChildByTag(TransitionRoundFade::kImageTag));
    ASSERT_NE(image, nullptr);
    // The image leaves with the transition but is still read after that, so the test holds its own
    // reference.
    engine::RetainScope<engine::ImageNode> keep(image);
    EXPECT_EQ(image->getPictureName(), "TransitionRoundFade.png");
    EXPECT_EQ(image->getPosition(), engine::Vec2(320, 568));
    EXPECT_EQ(image->getLocalZOrder(), 2);
    // The last entry of the draw list is the one drawn on top.
    EXPECT_EQ(engine().drawList().back(), image) << "drawn over both scenes";

    struct Mark {
        int frame;  // since the entering
        float scale;
        bool swapped;
    };
    // The scale falls from 17 to 1 in 30 frames and climbs back in 30 more, 16/30 a frame. Frame
    // 15 gives 17 - 15 * 16/30 = 9, and frame 29 is one step short of 1. The scenes swap at frame
    // 30, when the image is smallest.
    const Mark marks[] = {{0, 17, false}, {15, 9, false}, {29, 1 + 16.0f / 30, false},
                          {30, 1, true},  {45, 9, true},  {59, 17 - 16.0f / 30, true}};
    int at = 0;
    for (const Mark& mark : marks) {
        // Marks count from the entering, so only the difference is stepped: 0 frames for the first
        // mark, then 15, 14, 1, 15 and 14.
        stepFrames(mark.frame - at);
        at = mark.frame;
        SCOPED_TRACE(mark.frame);
        EXPECT_NEAR(image->getScaleX(), mark.scale, 1e-4);
        EXPECT_EQ(image->getScaleX(), image->getScaleY());
        EXPECT_EQ(incoming->isVisible(), mark.swapped);
        EXPECT_EQ(scene->isVisible(), !mark.swapped);
        EXPECT_EQ(engine().getRunningScene(), fade);
    }

    stepFrames(1);  // 1 s: the last step lands on 17 and the new scene takes over
    EXPECT_EQ(image->getScaleX(), 17.0f);
    EXPECT_EQ(engine().getRunningScene(), incoming);
    EXPECT_EQ(image->getParent(), nullptr) << "the image goes with the transition";
    EXPECT_TRUE(incoming->isVisible());
    EXPECT_EQ(incoming->getPosition(), engine::Vec2(0, 0));
    for (const engine::Node* node : engine().drawList()) EXPECT_NE(node, image);
}

TEST_F(TransitionRoundFadeTest, InputIsOffFromTheEnteringUntilTheExit) {
    start();
    // Input is injected before each of the 60 frames of the 1 s fade, so the last try comes just
    // before the frame that ends it.
    for (int frame = 0; frame < 60; ++frame) {
        tapAndPressBack();
        stepFrames(1);
    }
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(engine().getRunningScene(), incoming);
    // The same input is now heard, without a frame in between. This shows that the empty log came
    // from the fade and not from a layer that cannot hear.
    tapAndPressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"new touch", "new key"}));
}

TEST_F(TransitionRoundFadeTest, TheNewScenesTimersStartAtTheEnteringAndTheOldOnesRunUntilTheExit) {
    // Each timer notes the frames finished before the one it fires in.
    std::vector<std::string> fired;
    const auto note = [&fired](const char* what) {
        fired.push_back(std::string(what) + " " + std::to_string(engine::Engine::get().getFrameCount()));
    };
    // The incoming scene has not entered yet, so this timer does not count during the frame
    // stepped before the fade starts.
    incoming->scheduleOnce([&](float) { note("new 1 s"); }, 1.0f, "new");
    scene->scheduleOnce([&](float) { note("old 0.5 s"); }, 0.5f, "old due");
    scene->scheduleOnce([&](float) { note("old 2 s"); }, 2.0f, "old late");
    // The old scene's timers count from the frame after SetUp's (1 finished): 0.5 s is 30 frames.
    stepFrames(1);
    start();  // entered at the end of the frame after 2 finished
    std::uint64_t handOver = 0;
    for (int frame = 0; frame < 120 && handOver == 0; ++frame) {
        stepFrames(1);
        // The frame count is read after the step and so includes that frame; taking one off makes
        // it comparable with what the timers note. Three frames are finished at the entering and
        // the fade takes 60, so the hand-over comes in the frame after 62 finished.
        if (engine().getRunningScene() == incoming) handOver = engine().getFrameCount() - 1;
    }
    EXPECT_EQ(handOver, 62u);
    // Two more seconds go well past the frame in which the old 2 s timer would have been due, so
    // its absence from the list means that it was stopped.
    stepFrames(120);
    EXPECT_EQ(fired, (std::vector<std::string>{"old 0.5 s 30", "new 1 s 62"}))
        << "the new scene's 1 s timer fires as the transition finishes; the old 2 s one never";
}

TEST_F(TransitionRoundFadeTest, WithNoSceneRunningItClosesOverANewEmptyScene) {
    // This scene belongs to the engine that boot() replaces, so it is released first. A new one is
    // retained below because TearDown releases whatever incoming points to.
    incoming->release();
    boot();  // a fresh engine with no scene
    incoming = engine::Scene::create();
    incoming->retain();
    engine::Scene* next = engine::Scene::create();
    TransitionRoundFade* fade = TransitionRoundFade::create(1.0f, next, {200, 10, 10});
    ASSERT_NE(fade, nullptr);
    engine::Scene* outgoing = fade->getOutgoingScene();
    ASSERT_NE(outgoing, nullptr);
    EXPECT_TRUE(outgoing->isRunning());
    EXPECT_EQ(outgoing->getChildrenCount(), 0u);
    engine().runScene(fade);
    // The fade takes 60 frames; the two extra ones leave room for its entering.
    stepFrames(62);
    EXPECT_EQ(engine().getRunningScene(), next);
    EXPECT_EQ(TransitionRoundFade::create(1.0f, nullptr), nullptr);
}

}  // namespace
}  // namespace shelltest
