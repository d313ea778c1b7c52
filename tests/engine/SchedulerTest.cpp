/*
 * Pins the scheduler's timing to frame numbers, so no test waits on real time. The tests schedule
 * callbacks on the fixture's running scene or on nodes under it, step the engine with frames(n) at
 * 1/60 s a frame, then compare the counters and logs the callbacks filled. They also cover what
 * holds a timer back or ends it: a node not yet running, a pause, a reused key, or removal from
 * inside the callback itself.
 */
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

namespace engine {
namespace {

using SchedulerTest = testing::RunningSceneTest;

// Seconds turn into frames at 60 a second: a delay of 0.25 s gives frame 15. Without a delay the
// first run comes one interval in, so 0.1 s gives 6, 12 and 18. With a delay, the delay alone sets
// the first run (0.5 s gives 30) and the interval counts from there (33). The repeat count is the
// number of runs after the first.
TEST_F(SchedulerTest, TimersRunOnTheFramesTheirDelayAndIntervalGive) {
    struct Row {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> frames;  // frames after scheduling on which the timer runs, within 40
    };
    const Row rows[] = {
        {"once after 0.25 s", 0, 0, 0.25f, {15}},
        {"once, no delay", 0, 0, 0, {1}},
        {"every 0.1 s, repeat 2: three runs", 0.1f, 2, 0, {6, 12, 18}},
        {"first after 0.5 s, then every 0.05 s", 0.05f, 1, 0.5f, {30, 33}},
        {"every frame, repeat 3", 0, 3, 0, {1, 2, 3, 4}},
        {"forever every 0.2 s", 0.2f, kRepeatForever, 0, {12, 24, 36}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Node* node = Node::create();
        scene->addChild(node);
        std::vector<int> ran;
        int frame = 0;
        // The callback reads the loop's own counter by reference, so it records the frame being
        // stepped when it runs.
        node->schedule([&](float) { ran.push_back(frame); }, row.interval, row.repeat, row.delay, "t");
        for (frame = 1; frame <= 40; ++frame) frames(1);
        EXPECT_EQ(ran, row.frames);
        node->removeFromParent();
    }
}

// Sixty float steps of 1/60 need not add up to exactly 1, so this guards against the timer
// slipping to frame 61.
TEST_F(SchedulerTest, AOneSecondTimerMadeBetweenFramesRunsOnTheSixtiethFrame) {
    double ranAt = -1;
    const auto start = engine().getFrameCount();
    scene->scheduleOnce([&](float) { ranAt = engine().getClock(); }, 1.0f, "second");
    frames(59);
    EXPECT_LT(ranAt, 0);
    frames(1);
    EXPECT_EQ(engine().getFrameCount() - start, 60u);
    EXPECT_NEAR(ranAt, 61.0 / 60.0, 1e-6);  // the scene started on frame 1
}

TEST_F(SchedulerTest, ATimerMadeInsideAFrameStartsCountingWithTheNextFrame) {
    std::vector<std::string> log;
    scene->scheduleOnce(
        [&](float) {
            log.push_back("outer");
            // Made during frame 1: frame 2 is its first step, so 2 frames of delay run on frame 3.
            scene->scheduleOnce([&](float) { log.push_back("inner"); }, 2 * kStep, "inner");
        },
        0, "outer");
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

// The replaced callback never runs, not even once. The third timer removes itself during its third
// run, and the two remaining frames must not call it again.
TEST_F(SchedulerTest, ReschedulingAKeyReplacesItAndUnschedulingFromInsideStopsIt) {
    int first = 0, second = 0, self = 0;
    scene->schedule([&](float) { ++first; }, 0, kRepeatForever, 0, "k");
    scene->schedule([&](float) { ++second; }, 0, kRepeatForever, 0, "k");
    scene->schedule(
        [&](float) {
            if (++self == 3) scene->unschedule("self");
        },
        0, "self");
    frames(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 5);
    EXPECT_EQ(self, 3);
    EXPECT_FALSE(scene->isScheduled("self"));
    EXPECT_TRUE(scene->isScheduled("k"));
}

TEST_F(SchedulerTest, TimersWaitForTheNodeToRunPauseWithItAndGoAtCleanup) {
    Node* node = Node::create();
    // The scope also holds the node through both removals below, after which the test still uses
    // it.
    RetainScope<Node> keep(node);  // across frames before it has a parent
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 0, "tick");
    frames(3);
    EXPECT_EQ(runs, 0);  // not running yet
    scene->addChild(node);
    frames(3);
    EXPECT_EQ(runs, 3);
    node->pause();
    frames(3);
    EXPECT_EQ(runs, 3);
    node->resume();
    // One frame after resume gives one run: the three paused frames are not made up.
    frames(1);
    EXPECT_EQ(runs, 4);
    node->removeFromParent(Cleanup::No);
    scene->addChild(node);
    frames(1);
    EXPECT_EQ(runs, 5);  // survived a removal without clean-up
    node->removeFromParent(Cleanup::Yes);
    frames(1);
    EXPECT_EQ(runs, 5);
}

TEST_F(SchedulerTest, PauseIsNotRecursive) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int parentRuns = 0, childRuns = 0;
    parent->schedule([&](float) { ++parentRuns; }, 0, "p");
    child->schedule([&](float) { ++childRuns; }, 0, "c");
    parent->pause();
    frames(2);
    EXPECT_EQ(parentRuns, 0);
    EXPECT_EQ(childRuns, 2);
}

class Ticker : public Node {
public:
    // Borrowed from the test; update() uses it unchecked, so set it before the first frame.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void update(float dt) override {
        EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
        log->push_back(name);
    }
};

TEST_F(SchedulerTest, UpdatesRunInScheduleOrderBeforeTimers) {
    std::vector<std::string> log;
    Ticker* a = make<Ticker>();
    Ticker* b = make<Ticker>();
    a->log = b->log = &log;
    a->name = "a";
    b->name = "b";
    scene->addChild(a);
    scene->addChild(b, -5);
    // Scheduled before both updates yet logged last, because a frame runs its updates ahead of its
    // timers.
    scene->schedule([&](float) { log.push_back("timer"); }, 0, "t");
    b->scheduleUpdate();
    a->scheduleUpdate();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "timer"}));
}

TEST_F(SchedulerTest, ANodeRemovedInsideItsOwnCallbackLivesUntilItReturns) {
    // Under the sanitizers a freed node touched after its removal fails the run.
    Node* node = Node::create();
    scene->addChild(node);
    int after = -1;
    // Removal drops the parent's hold on the node, so the scheduler has to keep it alive while
    // this callback goes on using it.
    node->scheduleOnce(
        [&](float) {
            node->removeFromParent();
            after = node->getTag();
            node->setTag(7);
        },
        0, "die");
    // The same case through update() instead of a timer.
    class SelfRemover : public Node {
    public:
        void update(float) override {
            removeFromParent();
            setTag(3);
        }
    };
    auto* remover = make<SelfRemover>();
    scene->addChild(remover);
    remover->scheduleUpdate();
    frames(2);
    EXPECT_EQ(after, -1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, EnginePauseStopsTheFrameAndResumeContinues) {
    int runs = 0;
    scene->schedule([&](float) { ++runs; }, 0, "t");
    engine().pause();
    frames(3);
    EXPECT_EQ(runs, 0);
    engine().resume();
    frames(2);
    EXPECT_EQ(runs, 2);
}

TEST_F(SchedulerTest, NegativeDelayIsAProgrammerError) {
    // EXPECT_DEATH runs the call in a child process and looks for "negative" in what it prints to
    // stderr.
    EXPECT_DEATH(scene->scheduleOnce([](float) {}, -1.0f, "bad"), "negative");
}

}  // namespace
}  // namespace engine
