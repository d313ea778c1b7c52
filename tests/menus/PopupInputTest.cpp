// The swallowing popup input: what a held popup does with touches, when it lets go, and the back
// key's first second.
#include <vector>

#include <functional>

#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/TouchListener.h"
#include "menus/BoosterPopup.h"
#include "menus/InsufficientDiamondPopup.h"
#include "menus/MainShop.h"
#include "menus/PopupInput.h"
#include "menus/SettingPopup.h"
#include "tests/menus/PopupFixture.h"

namespace menutest {
namespace {

/// A popup that records what its handlers are given.
class RecordingPopup : public engine::Layer {
public:
    static RecordingPopup* create() { return engine::make<RecordingPopup>(); }
    bool init() override {
        if (!engine::Layer::init()) return false;
        input.attach(this);
        return true;
    }
    bool onTouchesBegan(const engine::Touch&) { return ++began, true; }
    void onTouchesMoved(const engine::Touch&) { ++moved; }
    void onTouchesEnded(const engine::Touch&) { ++ended; }
    void onKeyReleased(engine::KeyCode) { ++keys; }
    void EnableKeyBack() { input.enableKeyBack(); }

    PopupInput input;
    int began = 0, moved = 0, ended = 0, keys = 0;
};

class PopupInputTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        popup = RecordingPopup::create();
        scene->addChild(popup);
        stepFrames(1);
    }
    void drag() { mqtest::HeadlessTest::drag({300, 300}, {320, 320}, 2); }

    RecordingPopup* popup = nullptr;
};

TEST_F(PopupInputTest, APopupTakesEveryTouchAndSwallowsIt) {
    drag();
    EXPECT_EQ(popup->began, 1);
    EXPECT_EQ(popup->moved, 2);
    EXPECT_EQ(popup->ended, 1);
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_TRUE(popup->input.touchListener()->isSwallowTouches());
}

TEST_F(PopupInputTest, HeldTouchesAreSwallowedAndGoNowhereUntilTheRelease) {
    popup->input.holdTouchesFor(1.0f);
    EXPECT_TRUE(popup->input.areTouchesHeld());
    EXPECT_TRUE(popup->input.touchListener()->isEnabled()) << "a listener that is off swallows nothing";
    advanceSeconds(0.5);
    drag();
    advanceSeconds(0.45);
    tap({10, 10});
    EXPECT_EQ(popup->began + popup->moved + popup->ended, 0);
    EXPECT_EQ(touchesBelow, 0);

    advanceSeconds(0.1);
    EXPECT_FALSE(popup->input.areTouchesHeld());
    tap({10, 10});
    EXPECT_EQ(popup->began, 1);
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(PopupInputTest, ANewHoldCancelsTheReleaseStillPending) {
    popup->input.holdTouchesFor(1.0f);
    advanceSeconds(0.5);
    popup->input.holdTouchesFor(1.0f);
    advanceSeconds(0.9);  // 1.4 s after the first hold
    EXPECT_TRUE(popup->input.areTouchesHeld());
    advanceSeconds(0.15);
    EXPECT_FALSE(popup->input.areTouchesHeld());

    // A hold without a time lasts until the release, and a release ends a timed hold at once.
    popup->input.holdTouches();
    advanceSeconds(3);
    EXPECT_TRUE(popup->input.areTouchesHeld());
    popup->input.releaseTouches();
    tap({10, 10});
    EXPECT_EQ(popup->began, 1);
}

TEST_F(PopupInputTest, OnlyThePopupsRemovalLetsTouchesThrough) {
    popup->input.holdTouchesFor(5.0f);
    popup->removeFromParent();
    tap({10, 10});
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(PopupInputTest, TheBackKeyIsHeardFromOneSecondOn) {
    advanceSeconds(0.95);
    pressBack();
    EXPECT_EQ(popup->keys, 0);
    advanceSeconds(0.1);
    pressBack();
    EXPECT_EQ(popup->keys, 1);
    popup->input.disableKeyBack();
    pressBack();
    EXPECT_EQ(popup->keys, 1);
    popup->input.enableKeyBack();
    pressBack();
    EXPECT_EQ(popup->keys, 2);
}

// The three shops may be built while input is off (by a timer during a scene transition or a
// popup's input block): they register their listeners and leave the dispatcher off. A popup whose
// set-up switches it on still does.
TEST_F(PopupInputTest, OnlyPopupsThatSwitchTheDispatcherOnDoSo) {
    const struct {
        const char* name;
        std::function<engine::Node*()> create;
        bool switchesOn;
    } rows[] = {
        {"diamond shop", [] { return MainShop::create(); }, false},
        {"power shop", [] { return BoosterPopup::create(); }, false},
        {"insufficient-diamond popup", [] { return InsufficientDiamondPopup::create(); }, false},
        {"settings popup", [] { return SettingPopup::create(); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        restartProcess();
        engine().eventDispatcher().setEnabled(false);
        engine::Node* shop = row.create();
        ASSERT_NE(shop, nullptr);
        scene->addChild(shop, 100);
        stepFrames(1);
        EXPECT_EQ(engine().eventDispatcher().isEnabled(), row.switchesOn);
        tap({10, 10});
        EXPECT_EQ(touchesBelow, 0);
        engine().eventDispatcher().setEnabled(true);
        tap({10, 10});
        EXPECT_EQ(touchesBelow, 0) << "its listener is there and swallows";
    }
}

}  // namespace
}  // namespace menutest
