/*
 * Tests the test harness itself: restarting the engine, finding nodes in the scene, sending input
 * and moving time. Each case acts through the HeadlessTest helpers and then checks the outcome
 * through the engine, the stored values, or handlers that write down what they heard. Cases that
 * need a tree run an empty scene first and add their nodes or listeners to it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/SceneTransition.h"
#include "engine/TouchListener.h"
#include "tests/support/HeadlessTest.h"

namespace engine {
namespace {

using mqtest::HeadlessTest;

class HarnessTest : public HeadlessTest {
protected:
    // A phone screen that is not the design size, so that every helper must convert.
    HarnessTest() : HeadlessTest({1080, 1920}) {}

    Scene* runEmptyScene() {
        Scene* scene = Scene::create();
        engine().runScene(scene);
        stepFrames(1);
        return scene;
    }
};

TEST_F(HarnessTest, RestartKeepsOnlyWhatWasFlushedAndTheClock) {
    store().setInt("Flushed", 7);
    ASSERT_TRUE(store().flush());
    // Set after the flush, so it exists in memory only and must be missing after the restart.
    store().setInt("NotFlushed", 8);
    javaHost().declareMethod({"org/x/A", "m", "()V"});
    engine().javaMethods().callStaticVoid({"org/x/A", "m", "()V"});
    // Three days on, the day of the month is sure to differ from the starting one, so a clock
    // reset by the restart would show.
    platform().advanceLocalTime(3 * 24 * 3600);
    const LocalTime later = platform().getLocalTime();

    restart();
    EXPECT_EQ(store().getInt("Flushed"), 7);
    EXPECT_EQ(storeValues().count("NotFlushed"), 0u);
    EXPECT_TRUE(javaCalls().empty());
    EXPECT_EQ(platform().getLocalTime().dayOfMonth, later.dayOfMonth);
    EXPECT_EQ(engine().getSurfaceSize(), Size(1080, 1920));
    EXPECT_EQ(engine().getFrameCount(), 0u);
}

TEST_F(HarnessTest, FindsNodesByClassAndTagDepthFirstAlsoInsideATransition) {
    Scene* scene = runEmptyScene();
    Layer* screen = Layer::create();
    scene->addChild(screen);
    ImageNode* picture = ImageNode::create();
    screen->addChild(picture, 0, 5);
    Label* nested = Label::withSystemFont("1", "Arial Rounded MT Bold", 10);
    picture->addChild(nested, 0, 5);
    Label* later = Label::withSystemFont("2", "Arial Rounded MT Bold", 10);
    screen->addChild(later, 1, 9);

    // The walk visits a parent before its children and a whole subtree before the next sibling, so
    // nested, under picture, comes ahead of later.
    EXPECT_EQ(find<Label>(), nested);
    EXPECT_EQ(find<Label>(9), later);
    EXPECT_EQ(find(5), picture);
    EXPECT_EQ(find<ImageNode>(9), nullptr);
    EXPECT_EQ(findAll(5), (std::vector<Node*>{picture, nested}));
    EXPECT_EQ(findAll<Label>().size(), 2u);

    Scene* next = Scene::create();
    Label* incoming = Label::withSystemFont("3", "Arial Rounded MT Bold", 10);
    next->addChild(incoming, 0, 9);
    // One frame into a transition of 1 second both scenes can still be searched, so labels of both
    // are found.
    engine().replaceScene(SceneTransition::create(1, next));
    stepFrames(1);
    EXPECT_EQ(findAll<Label>(9), (std::vector<Label*>{incoming, later}));
}

TEST_F(HarnessTest, InputHelpersSpeakDesignCoordinates) {
    engine().setDesignSize({640, 1136});
    Scene* scene = runEmptyScene();
    std::vector<std::string> heard;
    TouchListener* touches = TouchListener::create();
    auto note = [&](const char* phase, const Touch& touch) {
        // int() cuts off the fraction, so a coordinate that returns from the conversion slightly
        // under 320 would be noted as 319.
        heard.push_back(std::string(phase) + " " + std::to_string(int(touch.getLocation().x)) + "," +
                        std::to_string(int(touch.getLocation().y)));
    };
    touches->onTouchBegan = [&](const Touch& t) {
        note("began", t);
        // Claims the touch; without this neither moved nor ended would arrive.
        return true;
    };
    touches->onTouchMoved = [&](const Touch& t) { note("moved", t); };
    touches->onTouchEnded = [&](const Touch& t) { note("ended", t); };
    engine().eventDispatcher().addListenerWithSceneGraphPriority(touches, scene);
    KeyListener* keys = KeyListener::create();
    keys->onKeyReleased = [&](KeyCode key) { heard.push_back(key == KeyCode::Back ? "back" : "other"); };
    engine().eventDispatcher().addListenerWithSceneGraphPriority(keys, scene);

    tap({320, 568});
    // Two steps split the way into (150, 200) and (200, 300), and the end repeats the last point.
    drag({100, 100}, {200, 300}, 2);
    pressBack();
    EXPECT_EQ(heard, (std::vector<std::string>{"began 320,568", "ended 320,568", "began 100,100", "moved 150,200",
                                               "moved 200,300", "ended 200,300", "back"}));
}

TEST_F(HarnessTest, TimeAndTheAppsLife) {
    advanceSeconds(1.0);
    // A second is 60 frames, so the further half second adds 30.
    EXPECT_EQ(engine().getFrameCount(), 60u);
    advanceSeconds(0.5);
    EXPECT_EQ(engine().getFrameCount(), 90u);

    // The object is not handed to the engine here, so constructing an Application must be enough
    // to make it hear of the background and foreground.
    struct App : Application {
        bool launchFinished() override { return true; }
        void enteredBackground() override { life.push_back("background"); }
        void enteredForeground() override { life.push_back("foreground"); }
        std::vector<std::string> life;
    } app;
    goToBackground();
    comeToForeground();
    EXPECT_EQ(app.life, (std::vector<std::string>{"background", "foreground"}));
}

}  // namespace
}  // namespace engine
