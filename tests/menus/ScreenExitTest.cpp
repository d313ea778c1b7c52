// A screen's one exit, and how a panel lying on the screen finds it.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/Layer.h"
#include "menus/ScreenExit.h"

namespace menutest {
namespace {

using ScreenExitTest = MenuTest;

// A minimal screen, both a node and an exit, on which the tests hang a panel and a button to see
// the lookup climb to it.
class ExitingScreen : public engine::Layer, public ScreenExit {
public:
    static ExitingScreen* create() { return engine::make<ExitingScreen>(); }
};

TEST_F(ScreenExitTest, ANodeFindsTheExitOfTheScreenItLiesOnAndAnExitIsTakenOnce) {
    ExitingScreen* screen = ExitingScreen::create();
    scene->addChild(screen);
    engine::Node* panel = engine::Layer::create();
    screen->addChild(panel);
    engine::Node* button = engine::Node::create();
    panel->addChild(button);

    // The search starts at the node itself and climbs through its parents: button, panel, screen.
    // The scene lies above the screen, so it finds nothing, and null gives null.
    EXPECT_EQ(ScreenExit::of(button), screen);
    EXPECT_EQ(ScreenExit::of(screen), screen);
    EXPECT_EQ(ScreenExit::of(scene), nullptr);
    EXPECT_EQ(ScreenExit::of(nullptr), nullptr);

    EXPECT_TRUE(screen->takeExit());
    EXPECT_TRUE(screen->isLeaving());
    EXPECT_FALSE(screen->takeExit());
    // A failed change hands the exit back, so it can be taken again.
    screen->exitFailed();
    EXPECT_TRUE(screen->takeExit());
}

}  // namespace
}  // namespace menutest
