// The registered application, its callbacks, and the GL view's design size.
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GLView.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

// Notes each callback by name in a list the test owns, so one comparison checks both which
// callbacks ran and their order. It keeps only a reference: the list must outlive the application,
// which is why the tests declare it first.
class RecordingApplication : public Application {
public:
    explicit RecordingApplication(std::vector<std::string>& calls) : calls_(calls) {}
    bool launchFinished() override {
        calls_.push_back("launch");
        return result;
    }
    void enteredBackground() override { calls_.push_back("background"); }
    void enteredForeground() override { calls_.push_back("foreground"); }
    void chooseGLContextAttributes() override { calls_.push_back("attributes"); }

    // Read afresh at each launch, so a test can change the answer between two launches of one
    // application.
    bool result = true;

private:
    std::vector<std::string>& calls_;
};

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, TheLatestApplicationIsRegisteredUntilItIsDestroyed) {
    std::vector<std::string> calls;
    EXPECT_EQ(engine().getApplication(), nullptr);
    // Construction alone registers an application, and a later one takes the place of the one
    // before it. No separate call to the engine is needed.
    auto first = std::make_unique<RecordingApplication>(calls);
    auto second = std::make_unique<RecordingApplication>(calls);
    EXPECT_EQ(engine().getApplication(), second.get());
    first.reset();  // not the registered one: nothing changes
    EXPECT_EQ(engine().getApplication(), second.get());
    second.reset();
    EXPECT_EQ(engine().getApplication(), nullptr);

    // An application outliving its engine is forgotten by neither, and destroying it is safe.
    auto survivor = std::make_unique<RecordingApplication>(calls);
    Engine::reset();
    EXPECT_EQ(engine().getApplication(), nullptr);
    survivor.reset();
}

// Launching twice shows that the attributes are asked for before each launch, not just the first,
// and that a false result does not keep the later background and foreground callbacks from
// arriving.
TEST_F(ApplicationTest, LaunchAsksForTheSurfaceAttributesFirstAndAnswersTheApplicationsResult) {
    std::vector<std::string> calls;
    RecordingApplication app(calls);
    EXPECT_TRUE(engine().launchApplication());
    app.result = false;
    EXPECT_FALSE(engine().launchApplication());
    engine().enterBackground();
    engine().enterForeground();
    EXPECT_EQ(calls, (std::vector<std::string>{"attributes", "launch", "attributes", "launch", "background",
                                               "foreground"}));
}

TEST_F(ApplicationTest, TheViewsDesignSizeBecomesTheWindowSize) {
    engine().setSurfaceSize({1080, 1920});
    engine().setGLView(std::make_unique<GLView>("view"));
    GLView* view = engine().getGLView();
    EXPECT_EQ(view->getName(), "view");
    // Until a design size is set, the window keeps the surface's size even with a view in place.
    EXPECT_EQ(engine().getWindowSize(), (Size{1080, 1920}));
    view->setDesignSize({640, 1136});
    EXPECT_EQ(view->getDesignSize(), (Size{640, 1136}));
    EXPECT_EQ(engine().getWindowSize(), (Size{640, 1136}));
}

}  // namespace
}  // namespace engine::testing
