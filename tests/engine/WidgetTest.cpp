#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchListener.h"
#include "tests/engine/EngineFixture.h"

namespace engine {
namespace {

const char* eventName(WidgetTouch event) {
    switch (event) {
        case WidgetTouch::Began: return "began";
        case WidgetTouch::Moved: return "moved";
        case WidgetTouch::Ended: return "ended";
        case WidgetTouch::Cancelled: return "cancelled";
    }
    return "?";
}

class WidgetTest : public testing::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        for (const char* name : {"Box.png", "BoxDown.png", "BoxLocked.png"})
            engine().spriteFrameCache().addSpriteFrame(SpriteFrame::create(name, "atlas.png", Rect(0, 0, 200, 100)),
                                                       name);
    }

    /// A 200 x 100 button centred on `at` in `parent`, whose events are written to `heard`.
    Button* button(Node* parent, Vec2 at, const std::string& name = "button") {
        Button* b = Button::create("Box.png", "BoxDown.png", "BoxLocked.png");
        b->setPosition(at);
        b->addTouchEventListener([this, name](Widget*, WidgetTouch event) { heard.push_back(name + ":" + eventName(event)); });
        parent->addChild(b);
        return b;
    }

    /// A 640 x 880 scroll view at the origin with a 640 x 2000 inner container, top shown.
    ScrollView* list() {
        ScrollView* view = ScrollView::create();
        view->setViewSize({640, 880});
        view->setInnerContainerSize({640, 2000});
        scene->addChild(view);
        return view;
    }

    void touch(TouchPhase phase, Vec2 at) { engine().injectDesignTouch(phase, at); }
    void tap(Vec2 at) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    using Heard = std::vector<std::string>;
    Heard heard;
};

TEST_F(WidgetTest, AButtonFiresEndedOnlyWhenReleasedOverIt) {
    Button* b = button(scene, {320, 500});
    EXPECT_EQ(b->getContentSize(), Size(200, 100));
    EXPECT_EQ(b->getAnchorPoint(), Vec2(0.5f, 0.5f));

    touch(TouchPhase::Began, {320, 500});
    EXPECT_EQ(b->getShownFrame()->getName(), "BoxDown.png");
    touch(TouchPhase::Moved, {419, 549});  // still over it, edges included
    touch(TouchPhase::Ended, {419, 549});
    EXPECT_EQ(takeHeard(), (Heard{"button:began", "button:moved", "button:ended"}));
    EXPECT_EQ(b->getShownFrame()->getName(), "Box.png");

    touch(TouchPhase::Began, {320, 500});
    touch(TouchPhase::Moved, {320, 600});  // off it: the normal look again
    EXPECT_EQ(b->getShownFrame()->getName(), "Box.png");
    EXPECT_TRUE(b->isPressed());
    touch(TouchPhase::Ended, {320, 600});
    EXPECT_EQ(takeHeard(), (Heard{"button:began", "button:moved", "button:cancelled"}));

    tap({100, 500});  // landing beside it
    EXPECT_EQ(takeHeard(), Heard{});

    // Taken out with clean-up and put back, it still hears.
    RetainScope<Button> keep(b);
    b->removeFromParent();
    scene->addChild(b);
    tap({320, 500});
    EXPECT_EQ(takeHeard(), (Heard{"button:began", "button:ended"}));
}

TEST_F(WidgetTest, ADisabledButtonShowsItsLockAndLetsTheTouchThrough) {
    Layer* below = Layer::create();
    scene->addChild(below, -1);
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch&) {
        heard.push_back("below:began");
        return true;
    };
    engine().eventDispatcher().addListenerWithSceneGraphPriority(listener, below);
    Button* b = button(scene, {320, 500});

    tap({320, 500});
    EXPECT_EQ(takeHeard(), (Heard{"button:began", "button:ended"}));  // it swallows the touch it takes
    b->setEnabled(false);
    EXPECT_EQ(b->getShownFrame()->getName(), "BoxLocked.png");
    tap({320, 500});
    EXPECT_EQ(takeHeard(), Heard{"below:began"});

    // Disabled in the middle of a press: the press is dropped without a report.
    b->setEnabled(true);
    touch(TouchPhase::Began, {320, 500});
    b->setEnabled(false);
    touch(TouchPhase::Ended, {320, 500});
    EXPECT_EQ(takeHeard(), Heard{"button:began"});
}

TEST_F(WidgetTest, AHitNeedsVisibleAncestorsAndAPointInsideEveryClippingOne) {
    Node* group = Node::create();
    scene->addChild(group);
    button(group, {320, 200}, "grouped");
    group->setVisible(false);
    tap({320, 200});
    group->setVisible(true);
    tap({320, 200});
    EXPECT_EQ(takeHeard(), (Heard{"grouped:began", "grouped:ended"}));

    // A button of the list's content above the view: at inner y 2120 it stands at world y 1000,
    // over the view's top edge (880).
    ScrollView* view = list();
    button(view->getInnerContainer(), {320, 2120}, "outside");
    tap({320, 1000});
    EXPECT_EQ(takeHeard(), (Heard{"outside:began", "outside:ended"}));  // clipping is off
    view->setClippingEnabled(true);
    tap({320, 1000});
    EXPECT_EQ(takeHeard(), Heard{});
}

TEST_F(WidgetTest, AScrollDragMovesTheContentAndCancelsTheButtonPress) {
    ScrollView* view = list();
    Node* inner = view->getInnerContainer();
    EXPECT_EQ(inner->getPosition(), Vec2(0, -1120));  // the top shown
    Button* b = button(inner, {320, 1900});  // world y 780
    (void)b;

    touch(TouchPhase::Began, {320, 780});
    touch(TouchPhase::Moved, {320, 785});  // within the threshold: still a press
    EXPECT_FALSE(view->isDragging());
    touch(TouchPhase::Moved, {320, 815});
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(inner->getPositionY(), -1120 + 30);  // the move that started the drag counts
    touch(TouchPhase::Moved, {320, 795});
    touch(TouchPhase::Ended, {320, 795});  // released over the button: no tap after a drag
    EXPECT_EQ(takeHeard(), (Heard{"button:began", "button:moved", "button:cancelled"}));
    EXPECT_EQ(inner->getPositionY(), -1120 + 10);
    EXPECT_FALSE(view->isDragging());

    // A drag on the bare view scrolls it too, and stops at the ends.
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Moved, {100, 5000});
    EXPECT_EQ(inner->getPositionY(), 0);
    touch(TouchPhase::Moved, {100, -9000});
    touch(TouchPhase::Ended, {100, -9000});
    EXPECT_EQ(inner->getPositionY(), -1120);
    EXPECT_EQ(takeHeard(), Heard{});

    // A press without a drag still taps.
    tap({320, 780});
    EXPECT_EQ(takeHeard(), (Heard{"button:began", "button:ended"}));
}

TEST_F(WidgetTest, ACallbackThatClosesTheListWhenADragCancelsItsPressIsSafe) {
    // The cancel is reported from inside the list's own drag handling, and the list goes with its
    // only reference: the drag must not touch it afterwards (the sanitizer build checks).
    ScrollView* view = list();
    Button* b = button(view->getInnerContainer(), {320, 1900});
    b->addTouchEventListener([view](Widget*, WidgetTouch event) {
        if (event == WidgetTouch::Cancelled) view->removeFromParent();
    });
    frames(1);  // the release pool lets go of the list
    touch(TouchPhase::Began, {320, 780});
    touch(TouchPhase::Moved, {320, 815});
    touch(TouchPhase::Moved, {320, 830});
    touch(TouchPhase::Ended, {320, 830});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(WidgetTest, TheListJumpsAndGlidesToItsEnds) {
    ScrollView* view = list();
    Node* inner = view->getInnerContainer();
    view->jumpToBottom();
    EXPECT_EQ(inner->getPositionY(), 0);
    view->jumpToTop();
    EXPECT_EQ(inner->getPositionY(), -1120);

    view->jumpToBottom();
    view->scrollToTop(2.0f, ScrollEasing::None);
    engine().advance(1.0);
    EXPECT_NEAR(inner->getPositionY(), -560, 1.0f);  // linear: half way
    EXPECT_TRUE(view->isAutoScrolling());
    engine().advance(1.0);
    EXPECT_EQ(inner->getPositionY(), -1120);
    EXPECT_FALSE(view->isAutoScrolling());

    // A drag takes over from a glide.
    view->scrollToBottom(1.0f, ScrollEasing::Out);
    engine().advance(0.5);
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Moved, {100, 80});
    const float held = inner->getPositionY();
    engine().advance(1.0);
    EXPECT_EQ(inner->getPositionY(), held);
    touch(TouchPhase::Ended, {100, 80});

    // A view taller than its content: the content grows to the view, and nothing scrolls.
    view->setInnerContainerSize({640, 100});
    EXPECT_EQ(view->getInnerContainerSize(), Size(640, 880));
    view->jumpToBottom();
    EXPECT_EQ(inner->getPositionY(), 0);
}

TEST_F(WidgetTest, AMissingFrameShowsNothingInItsStateWithOneLogLine) {
    Button* b = Button::create("Box.png", "", "Gone.png");
    EXPECT_EQ(b->getShownFrame()->getName(), "Box.png");
    b->setEnabled(false);
    EXPECT_EQ(b->getShownFrame(), nullptr);
    EXPECT_EQ(engine().log().getEntries(), std::vector<std::string>{"button: no sprite frame \"Gone.png\""});
}

}  // namespace
}  // namespace engine
