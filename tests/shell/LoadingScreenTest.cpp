// The loading overlay: its landscape columns and stones, the wheels' bumps with the car's tilt as
// the only guard, touches swallowed only once it runs, and the near trees drawn over the car.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/TouchListener.h"
#include "shell/LoadingScreen.h"

namespace shelltest {
namespace {

class LoadingScreenTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        loadAtlases();
        // A screen below the overlay that claims every touch, as the level chooser would.
        below = engine::Layer::create();
        scene->addChild(below);
        auto* listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](const engine::Touch&) {
            ++belowTouches;
            return true;
        };
        engine().eventDispatcher().addListenerWithSceneGraphPriority(listener, below);
    }

    /// An overlay whose columns draw a stone exactly where `stones` says.
    LoadingScreen* makeOverlay(const std::vector<bool>& stones) {
        for (int column = 0; column < LoadingScreen::kColumnCount; ++column)
            platform().queueRandom({column < static_cast<int>(stones.size()) && stones[column] ? 1u : 3u});
        gameHost->clearCalls();
        LoadingScreen* overlay = LoadingScreen::create();
        scene->addChild(overlay, 10000);
        return overlay;
    }
    static std::vector<bool> stonesAt(std::initializer_list<int> columns) {
        std::vector<bool> stones(LoadingScreen::kColumnCount, false);
        for (int column : columns) stones[column] = true;
        return stones;
    }

    std::vector<engine::ImageNode*> images(const std::string& picture) {
        std::vector<engine::ImageNode*> found;
        for (engine::ImageNode* node : findAll<engine::ImageNode>())
            if (node->getPictureName() == picture) found.push_back(node);
        return found;
    }
    engine::ImageNode* car() { return images("Loading_Car_1.png").at(0); }
    /// The first and the second wheel, in that order.
    std::vector<engine::ImageNode*> wheels() { return images("Loading_Car_2.png"); }
    static engine::Vec2 world(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    /// Whether the wheel starts a bump in the frame just stepped: a hop just begun stands at its
    /// base height (the spin is the wheel's other action).
    static bool bumpStarts(const engine::Node* wheel, float baseY) {
        return wheel->getNumberOfRunningActions() == 2 && wheel->getPositionY() == baseY;
    }

    engine::Layer* below = nullptr;
    int belowTouches = 0;
};

TEST_F(LoadingScreenTest, FortyColumnsOfTreesWithAStoneWhereTheRandomNumberSaysSo) {
    struct Row {
        const char* name;
        std::vector<bool> stones;
        int count;
    };
    const Row rows[] = {
        {"none", {}, 0},
        {"columns 0, 7 and 39", stonesAt({0, 7, 39}), 3},
        {"every column", std::vector<bool>(LoadingScreen::kColumnCount, true), LoadingScreen::kColumnCount},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoadingScreen* overlay = makeOverlay(row.stones);
        EXPECT_EQ(overlay->getStoneCount(), row.count);
        EXPECT_EQ(overlay->getPosition(), engine::Vec2(100000, 100000));
        EXPECT_EQ(images("Loading_Tree_2.png").size(), 40u);
        std::vector<engine::ImageNode*> near = images("Loading_Tree_1.png");
        ASSERT_EQ(near.size(), 40u);
        EXPECT_EQ(near.back()->getPosition(), engine::Vec2(1486 - 200 * 39 + 300, -19));
        for (const engine::ImageNode* tree : near) EXPECT_EQ(tree->getGlobalZOrder(), 1.0f);
        const std::vector<engine::ImageNode*> stones = images("Loading_Stone.png");
        ASSERT_EQ(stones.size(), static_cast<std::size_t>(row.count));
        if (row.count == 3) {
            EXPECT_EQ(stones[1]->getPosition(), engine::Vec2(1486 - 200 * 7, -5));
        }
        std::vector<std::string> names;
        for (const host::JavaCall& call : gameHost->calls()) names.push_back(call.method.name);
        EXPECT_EQ(names, (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
        EXPECT_EQ(gameHost->calls().at(0).args.at(0), engine::JavaArg(std::string("Marbelquist : LoadingScreen")));
        overlay->removeFromParent();
    }
}

TEST_F(ShellTest, AnOverlayWithoutItsAtlasStillBuildsAndRuns) {
    // No atlas is loaded: every frame is missing and the dots' animation has no length.
    LoadingScreen* overlay = LoadingScreen::create();
    ASSERT_NE(overlay, nullptr);
    scene->addChild(overlay);
    overlay->StartLoading();
    frames(60);
    EXPECT_EQ(overlay->getPosition(), engine::Vec2(0, 0));
}

TEST_F(LoadingScreenTest, WithoutStonesTheCarNeverTilts) {
    LoadingScreen* overlay = makeOverlay({});
    overlay->StartLoading();
    for (int frame = 0; frame < 180; ++frame) {
        stepFrames(1);
        ASSERT_EQ(car()->getNumberOfRunningActions(), 0u) << "frame " << frame;
    }
}

TEST_F(LoadingScreenTest, WhenBothWheelsReachAStoneInOneFrameOnlyTheFirstBumps) {
    LoadingScreen* overlay = makeOverlay(stonesAt({20, 21}));
    overlay->StartLoading();
    const std::vector<engine::ImageNode*> stones = images("Loading_Stone.png");
    ASSERT_EQ(stones.size(), 2u);
    const std::vector<engine::ImageNode*> wheel = wheels();
    ASSERT_EQ(wheel.size(), 2u);
    // The scroll moves the stones a few units before the tick; both stay well within reach.
    for (int i = 0; i < 2; ++i) stones[i]->setPosition(stones[i]->getParent()->convertToNodeSpace(world(wheel[i])));
    stepFrames(1);
    EXPECT_EQ(wheel[0]->getNumberOfRunningActions(), 2u) << "hops";
    EXPECT_EQ(wheel[1]->getNumberOfRunningActions(), 1u) << "only spins";
    EXPECT_EQ(car()->getNumberOfRunningActions(), 1u);
}

TEST_F(LoadingScreenTest, EachWheelTiltsTheCarItsOwnWayUnderABackInEaseAndRestartsTheSmoke) {
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side == 0 ? "first wheel" : "second wheel");
        LoadingScreen* overlay = makeOverlay(stonesAt({20}));
        overlay->StartLoading();
        stepFrames(30);  // the smoke has particles out
        auto* smoke = mqtest::findNode<engine::ParticleSystem>(car());
        ASSERT_NE(smoke, nullptr);
        ASSERT_GT(smoke->getParticleCount(), 0u);
        engine::ImageNode* stone = images("Loading_Stone.png").at(0);
        stone->setPosition(stone->getParent()->convertToNodeSpace(world(wheels()[side])));
        stepFrames(1);
        ASSERT_EQ(car()->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(smoke->getParticleCount(), 0u) << "restarted";
        // +10 then back for the first wheel, -10 then back for the second; the back-in ease first
        // leans the other way a little.
        float least = 0, most = 0;
        for (int frame = 0; frame < 12; ++frame) {
            stepFrames(1);
            least = std::min(least, car()->getRotation());
            most = std::max(most, car()->getRotation());
        }
        const float toward = side == 0 ? most : -least;
        const float away = side == 0 ? -least : most;
        EXPECT_GT(toward, 7.0f);  // sampled each frame, the peak of 10 falls between frames
        EXPECT_GT(away, 0.5f);
        EXPECT_LT(away, 3.0f);
        EXPECT_EQ(car()->getRotation(), 0.0f);
        overlay->removeFromParent();
    }
}

TEST_F(LoadingScreenTest, AStoneStillInReachWhenTheTiltEndsBumpsAgain) {
    // Column 6 starts 183 units left of the first wheel and scrolls towards it, then on past the
    // second (70 units further), at 87.5 + 116.7 units a second.
    LoadingScreen* overlay = makeOverlay(stonesAt({6}));
    overlay->StartLoading();
    const std::vector<engine::ImageNode*> wheel = wheels();
    const engine::ImageNode* stone = images("Loading_Stone.png").at(0);
    std::vector<std::pair<int, int>> bumps;  // (frame, wheel)
    for (int frame = 1; frame <= 180; ++frame) {
        stepFrames(1);
        for (int i = 0; i < 2; ++i) {
            if (!bumpStarts(wheel[i], i == 0 ? 5.0f : 3.0f)) continue;
            bumps.push_back({frame, i});
            const engine::Vec2 gap = world(stone) - world(wheel[i]);
            EXPECT_LE(std::abs(gap.x), 30.0f) << "frame " << frame;
            EXPECT_LE(std::abs(gap.y), 30.0f) << "frame " << frame;
        }
    }
    ASSERT_EQ(bumps.size(), 4u);
    const int first = bumps[0].first;
    // Each tilt lasts 12 frames; the next bump starts in the frame the tilt ends.
    EXPECT_EQ(bumps, (std::vector<std::pair<int, int>>{{first, 0}, {first + 12, 0}, {first + 24, 1}, {first + 36, 1}}));
}

TEST_F(LoadingScreenTest, TouchesReachTheScreenBelowUntilStartLoadingThenStopAtTheOverlay) {
    LoadingScreen* overlay = makeOverlay({});
    tap({320, 568});
    EXPECT_EQ(belowTouches, 1);
    overlay->StartLoading();
    EXPECT_EQ(overlay->getPosition(), engine::Vec2(0, 0));
    tap({320, 568});
    tap({10, 10});
    EXPECT_EQ(belowTouches, 1);

    const std::vector<engine::EventListener*> listeners = engine().eventDispatcher().getListenersForTarget(overlay);
    ASSERT_EQ(listeners.size(), 2u);
    const auto keyListenerOn = [&] {
        return std::any_of(listeners.begin(), listeners.end(), [](engine::EventListener* listener) {
            return dynamic_cast<engine::KeyListener*>(listener) != nullptr && listener->isEnabled();
        });
    };
    stepFrames(59);
    EXPECT_FALSE(keyListenerOn());
    stepFrames(1);
    EXPECT_TRUE(keyListenerOn()) << "the back key is heard after 1 s";
}

TEST_F(LoadingScreenTest, TheNearTreesAreDrawnOverTheCarAndTheFrontImageOverAll) {
    LoadingScreen* overlay = makeOverlay(stonesAt({3}));
    overlay->StartLoading();
    stepFrames(1);
    const std::vector<const engine::Node*> drawn = engine().drawList();
    const auto index = [&](const engine::Node* node) {
        return std::find(drawn.begin(), drawn.end(), node) - drawn.begin();
    };
    const auto carAt = index(car());
    ASSERT_LT(carAt, static_cast<long>(drawn.size()));
    for (const engine::ImageNode* tree : images("Loading_Tree_1.png")) EXPECT_GT(index(tree), carAt);
    for (const engine::ImageNode* tree : images("Loading_Tree_2.png")) EXPECT_LT(index(tree), carAt);
    EXPECT_LT(index(images("Loading_Stone.png").at(0)), carAt);
    EXPECT_EQ(drawn.back(), images("Loading_Bg2.png").at(0));
}

}  // namespace
}  // namespace shelltest
