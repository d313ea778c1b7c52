// The home screen's scene and set-up: what it tells the host, and input switched back on.
#include <memory>
#include <string>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/JavaMethods.h"
#include "host/GameJavaHost.h"
#include "menus/MainScreen.h"
#include "tests/support/HeadlessTest.h"

namespace {

class MainScreenTest : public mqtest::HeadlessTest {
protected:
    void boot() override {
        mqtest::HeadlessTest::boot();
        engine().setDesignSize({640, 1136});
        gameHost = host::makeGameJavaHost();
        engine().javaMethods().setBackend(gameHost);
    }

    std::shared_ptr<host::RecordingJavaHost> gameHost;
};

TEST_F(MainScreenTest, ItsSetUpReportsTheScreenHidesThePromotionsAndSwitchesInputOn) {
    // As a level-end or language popup leaves it when it rebuilds the home screen.
    engine().eventDispatcher().setEnabled(false);
    engine::Scene* scene = MainScreen::createScene();
    EXPECT_TRUE(engine().eventDispatcher().isEnabled());
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<MainScreen*>(scene->getChildren().front()), nullptr);
    EXPECT_FALSE(scene->isRunning());

    std::vector<std::string> names;
    for (const host::JavaCall& call : gameHost->calls()) names.push_back(call.method.name);
    EXPECT_EQ(names, (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
    EXPECT_EQ(gameHost->calls().at(0).args.at(0), engine::JavaArg(std::string("Marbelquist:MainScreen")));
}

}  // namespace
