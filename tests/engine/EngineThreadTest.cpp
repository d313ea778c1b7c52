#include "engine/EngineThread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/InstantActions.h"
#include "engine/Node.h"

namespace engine {
namespace {

using EngineThreadTest = testing::RunningSceneTest;

// What each handed-over task saw when it ran.
struct Ran {
    std::string what;
    bool onEngineThread;
};

TEST_F(EngineThreadTest, WorkFromAnotherThreadWaitsForTheNextFrameAndRunsFirstInArrivalOrder) {
    std::vector<Ran> ran;
    EngineThread& thread = engine().engineThread();
    // The frame's own work, to see that the handed-over work comes before it.
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Callback::create([&] { ran.push_back({"action", thread.isCurrent()}); }));

    std::thread host([&] {
        for (int i = 0; i < 50; ++i) {
            thread.run([&ran, &thread, i] { ran.push_back({std::to_string(i), thread.isCurrent()}); });
        }
    });
    host.join();
    EXPECT_TRUE(ran.empty());

    frames(1);
    ASSERT_EQ(ran.size(), 51u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ran[i].what, std::to_string(i));
        EXPECT_TRUE(ran[i].onEngineThread) << i;
    }
    EXPECT_EQ(ran.back().what, "action");
    frames(1);
    EXPECT_EQ(ran.size(), 51u);  // each runs once
}

TEST_F(EngineThreadTest, OnTheEnginesThreadWorkRunsAtOnceAndWhatArrivesWhileWaitingWorkRunsWaitsAFrame) {
    EngineThread& thread = engine().engineThread();
    std::vector<std::string> ran;
    thread.run([&] { ran.push_back("at once"); });
    EXPECT_EQ(ran, std::vector<std::string>{"at once"});

    std::thread([&] {
        thread.run([&] {
            ran.push_back("first frame");
            // Arrives from another thread while the waiting work runs: not this frame's.
            std::thread([&] { thread.run([&] { ran.push_back("second frame"); }); }).join();
            // Handed over on the engine's thread itself: runs at once, inside this task.
            thread.run([&] { ran.push_back("nested"); });
        });
    }).join();
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"at once", "first frame", "nested"}));
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"at once", "first frame", "nested", "second frame"}));
}

TEST_F(EngineThreadTest, WorkHandedOverWhileFramesRunKeepsItsOrder) {
    EngineThread& thread = engine().engineThread();
    constexpr int kCount = 2000;
    std::vector<int> ran;
    bool allOnEngineThread = true;
    std::thread host([&] {
        for (int i = 0; i < kCount; ++i) {
            thread.run([&, i] {
                ran.push_back(i);
                allOnEngineThread = allOnEngineThread && thread.isCurrent();
            });
        }
    });
    // Frames go on while the other thread hands work over; nothing waits on the other.
    for (int i = 0; i < 20; ++i) frames(1);
    host.join();
    frames(1);
    ASSERT_EQ(ran.size(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(ran[i], i);
    EXPECT_TRUE(allOnEngineThread);
}

// A plain engine, as a host's library load makes it: no thread has run it yet.
TEST(EngineThreadBeforeTheFirstFrameTest, NoThreadIsTheEnginesUntilOneRunsAFrame) {
    Engine::reset();
    EngineThread& thread = Engine::get().engineThread();
    EXPECT_FALSE(thread.isCurrent());
    int ran = 0;
    thread.run([&] { ++ran; });  // even the thread that made the engine waits
    EXPECT_EQ(ran, 0);
    Engine::get().step(1.0f / 60.0f);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(thread.isCurrent());
    thread.run([&] { ++ran; });
    EXPECT_EQ(ran, 2);
    Engine::reset();
}

TEST(EngineThreadBeforeTheFirstFrameTest, WorkStillWaitingGoesWithTheEngineUnrun) {
    Engine::reset();
    Engine::get().step(1.0f / 60.0f);
    auto held = std::make_shared<int>(0);
    std::thread([&] {
        Engine::get().engineThread().run([held] { ++*held; });
    }).join();
    EXPECT_EQ(held.use_count(), 2);
    Engine::reset();
    EXPECT_EQ(held.use_count(), 1);  // released with the old engine
    Engine::get().step(1.0f / 60.0f);
    EXPECT_EQ(*held, 0);
    Engine::reset();
}

}  // namespace
}  // namespace engine
