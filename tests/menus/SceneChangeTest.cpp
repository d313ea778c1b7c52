// A screen's scene change: its exit taken once, the change made after its delay by the kind
// asked for; a change that builds no scene gives the exit back.
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/FadingTransition.h"
#include "engine/Layer.h"
#include "menus/SceneChange.h"
#include "menus/ScreenExit.h"
#include "shell/TransitionRoundFade.h"

namespace menutest {
namespace {

class LeavingScreen : public engine::Layer, public ScreenExit {
public:
    static LeavingScreen* create() { return engine::make<LeavingScreen>(); }
};

class SceneChangeTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        screen = LeavingScreen::create();
        scene->addChild(screen);
        engine().setSceneChangeHook([this](engine::Scene& changed) { shown.push_back(&changed); });
    }

    /// A builder that counts its calls and makes a new empty scene.
    SceneBuilder counting() {
        return [this] {
            ++builds;
            next = engine::Scene::create();
            return next;
        };
    }

    LeavingScreen* screen = nullptr;
    std::vector<engine::Scene*> shown;
    engine::Scene* next = nullptr;
    int builds = 0;
};

TEST_F(SceneChangeTest, EachKindOfChangeReplacesTheSceneOnceAfterItsDelay) {
    struct Row {
        const char* name;
        SceneChange change;
        float delay;
    };
    const Row rows[] = {
        {"replace at once", SceneChange::Replace, 0.0f},
        {"fade after 0.5 s", SceneChange::Fade, 0.5f},
        {"round fade after 1 s", SceneChange::RoundFade, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh screen in whatever scene runs now.
        screen = LeavingScreen::create();
        runningScene()->addChild(screen);
        shown.clear();
        builds = 0;
        EXPECT_TRUE(leaveScreen(screen, *screen, row.delay, counting(), row.change));
        EXPECT_TRUE(screen->isLeaving());
        // A second way out, whatever its kind, starts nothing.
        EXPECT_FALSE(leaveScreen(screen, *screen, 0.0f, counting(), SceneChange::Replace));
        if (row.delay > 0.0f) {
            advanceSeconds(row.delay - kFrameStep);
            EXPECT_EQ(builds, 0);
            EXPECT_TRUE(shown.empty());
        }
        stepFrames(1);
        EXPECT_EQ(builds, 1);
        ASSERT_EQ(shown.size(), 1u);
        engine::Scene* first = shown.front();
        switch (row.change) {
        case SceneChange::Replace: EXPECT_EQ(first, next); break;
        case SceneChange::Fade: {
            auto* fade = dynamic_cast<engine::FadingTransition*>(first);
            ASSERT_NE(fade, nullptr);
            EXPECT_EQ(fade->getIncomingScene(), next);
            EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
            break;
        }
        case SceneChange::RoundFade: {
            auto* round = dynamic_cast<TransitionRoundFade*>(first);
            ASSERT_NE(round, nullptr);
            EXPECT_EQ(round->getIncomingScene(), next);
            EXPECT_FLOAT_EQ(round->getDuration(), 1.0f);
            break;
        }
        }
        // Past any transition: the next scene runs, and nothing was built again.
        advanceSeconds(2.0);
        EXPECT_EQ(builds, 1);
    }
}

TEST_F(SceneChangeTest, AChangeThatBuildsNoSceneLeavesTheWayOpen) {
    int attempts = 0;
    EXPECT_TRUE(leaveScreen(
        screen, *screen, 0.5f,
        [&] {
            ++attempts;
            return static_cast<engine::Scene*>(nullptr);
        },
        SceneChange::Fade));
    advanceSeconds(0.5);
    EXPECT_EQ(attempts, 1);
    EXPECT_FALSE(screen->isLeaving());
    EXPECT_TRUE(shown.empty());

    EXPECT_TRUE(leaveScreen(screen, *screen, 0.0f, counting(), SceneChange::Replace));
    stepFrames(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front(), next);
}

}  // namespace
}  // namespace menutest
