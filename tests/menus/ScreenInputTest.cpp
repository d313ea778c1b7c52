// A screen's two listeners: the back key deaf for the first second, touches bound to the screen's
// handlers, swallowed or passed on as asked, and input switched on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/TouchListener.h"
#include "menus/ScreenInput.h"

namespace menutest {
namespace {

// Each handler appends its own word to heard, so one comparison checks which handlers ran, how
// often and in what order.
class ListeningScreen : public engine::Layer {
public:
    static ListeningScreen* create() { return engine::make<ListeningScreen>(); }

    void onKeyReleased(engine::KeyCode /*key*/) { heard.push_back("key"); }
    bool onTouchesBegan(const engine::Touch& /*touch*/) {
        heard.push_back("began");
        return true;
    }
    void onTouchesMoved(const engine::Touch& /*touch*/) { heard.push_back("moved"); }
    void onTouchesEnded(const engine::Touch& /*touch*/) { heard.push_back("ended"); }
    // The entry "enable key" marks the moment the screen is asked to listen for the back key. The
    // call is then forwarded to input, which does the enabling.
    void EnabledKeyBack() {
        heard.push_back("enable key");
        input.EnabledKeyBack();
    }

    ScreenInput input;
    std::vector<std::string> heard;
};

class ScreenInputTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        below = engine::Layer::create();
        // Added before the screen, so it lies underneath. Its listener counts the touches that the
        // screen lets through.
        scene->addChild(below);
        auto* listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](const engine::Touch&) {
            ++belowTouches;
            return true;
        };
        engine().eventDispatcher().addListenerWithSceneGraphPriority(listener, below);
        screen = ListeningScreen::create();
        scene->addChild(screen);
    }

    engine::Layer* below = nullptr;
    int belowTouches = 0;
    ListeningScreen* screen = nullptr;
};

TEST_F(ScreenInputTest, TheBackKeyIsHeardFromTheFirstSecondOnAndTouchesReachTheHandlers) {
    // Switched off first, so that the check after attach proves that attach itself turns the
    // dispatcher on.
    engine().eventDispatcher().setEnabled(false);
    screen->input.attach(screen, TouchSwallowing::Swallow);
    EXPECT_TRUE(engine().eventDispatcher().isEnabled());

    pressBack();
    // The presses at 0 s and 0.95 s must leave heard empty, without even "enable key". The further
    // 0.05 s completes the second, and only then does a press count.
    advanceSeconds(0.95);
    pressBack();
    EXPECT_EQ(screen->heard, std::vector<std::string>{});
    advanceSeconds(0.05);
    pressBack();
    // One step in the drag gives one "moved" between "began" and "ended".
    drag({100, 100}, {100, 200}, 1);
    EXPECT_EQ(screen->heard, (std::vector<std::string>{"enable key", "key", "began", "moved", "ended"}));
    EXPECT_EQ(belowTouches, 0) << "swallowed";

    screen->input.DisableTouch();
    screen->input.DisableKeyBack();
    tap({100, 100});
    pressBack();
    // Still the five entries from before: neither the tap nor the back key is heard any more, and
    // the tap now reaches the layer below.
    EXPECT_EQ(screen->heard.size(), 5u);
    EXPECT_EQ(belowTouches, 1);
}

TEST_F(ScreenInputTest, APassingListenerLetsTheTouchOnToWhatLiesBelow) {
    screen->input.attach(screen, TouchSwallowing::Pass);
    tap({100, 100});
    EXPECT_EQ(screen->heard, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(belowTouches, 1);
}

}  // namespace
}  // namespace menutest
