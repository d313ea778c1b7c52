/*
 * Checks how actions made of other actions share out time among their children, and which start,
 * update and stop calls each child receives. Probes write those calls to a log as the test steps
 * frames, with the progress from 0 to 1 after the @ sign; the log is then compared whole, so order
 * counts as much as content. The later tests use real moves, scales and callbacks instead, and
 * check the state a node ends in, including when time runs backwards or a repeat count is huge.
 */
#include "engine/CompositeActions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/InstantActions.h"
#include "engine/PropertyActions.h"

namespace engine {
namespace {

using CompositeActionsTest = testing::ActionTest;
using testing::Probe;
using Log = std::vector<std::string>;

// The children last 0.1, 0 and 0.1 s, so four steps of 0.05 s cover them all. The second step
// reaches the end of the first child, runs the zero-length one from start to stop, and starts the
// third at 0, all within one frame.
TEST_F(CompositeActionsTest, SequenceStopsEachChildAsItMovesPastAndTheLastWhenItEnds) {
    Log log;
    Node* node = addNode();
    node->runAction(Sequence::create(Probe::create(log, "a", 0.1f), Probe::create(log, "b", 0),
                                     Probe::create(log, "c", 0.1f)));
    steps(4, 0.05f);
    const Log expected = {"start a", "a@0.50",                                         // frame 1
                          "a@1.00",  "stop a", "start b", "b@1.00", "stop b", "start c", "c@0.00",  // frame 2
                          "c@0.50",                                                    // frame 3
                          "c@1.00",  "stop c"};                                        // frame 4
    EXPECT_EQ(log, expected);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionsTest, RemovedActionsRunNoStop) {
    struct Row {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the rows capture nothing.
        void (*remove)(Node*);
    };
    const Row rows[] = {
        {"stop all", [](Node* n) { n->stopAllActions(); }},
        {"stop by tag", [](Node* n) { n->stopActionByTag(7); }},
        {"clean-up", [](Node* n) { n->removeFromParent(Cleanup::Yes); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Log log;
        Node* node = addNode();
        TimedAction* sequence = Sequence::create(Probe::create(log, "a", 0.1f), Probe::create(log, "b", 0.1f));
        // Only the row that stops by tag needs this; the others ignore it.
        sequence->setTag(7);
        node->runAction(sequence);
        // 0.15 s: the first child is over and the second is halfway when the sequence is removed.
        // The further steps would show up in the log if it still ran, and a stop for the second
        // child would show as well.
        steps(3, 0.05f);
        row.remove(node);
        steps(4, 0.05f);
        EXPECT_EQ(log, (Log{"start a", "a@0.50", "a@1.00", "stop a", "start b", "b@0.00", "b@0.50"}));
    }
}

// At 0.1 s the short child is complete and stops while the long one stands at half. The spawn
// itself goes on to 0.2 s.
TEST_F(CompositeActionsTest, SpawnAdvancesItsChildrenTogetherForAsLongAsTheLongest) {
    Log log;
    Node* node = addNode();
    TimedAction* spawn = Spawn::create(Probe::create(log, "a", 0.1f), Probe::create(log, "b", 0.2f));
    EXPECT_DOUBLE_EQ(spawn->getDuration(), 0.2f);
    node->runAction(spawn);
    steps(2, 0.1f);
    const Log expected = {"start b",                                   // the shorter child starts when first stepped
                          "start a", "a@1.00", "stop a", "b@0.50",   // frame 1
                          "b@1.00",  "stop b"};                        // frame 2
    EXPECT_EQ(log, expected);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionsTest, RepeatEndsEachIterationWithItsFinalUpdateAndStopThenRestarts) {
    Log log;
    Node* node = addNode();
    node->runAction(Repeat::create(Probe::create(log, "a", 0.1f), 3));
    steps(2, 0.1f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    steps(1, 0.1f);
    const Log expected = {"start a", "a@1.00", "stop a", "start a", "a@0.00",  //
                          "a@1.00",  "stop a", "start a", "a@0.00",            //
                          "a@1.00",  "stop a"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionsTest, RepeatWithAHugeCountCountsWithIntegersAndKeepsItsTiming) {
    // The hint hand: a pulse repeated 2^32 - 2 times, after a delay, inside a sequence.
    const uint32_t times = 4294967294u;
    int beats = 0;
    Repeat* pulse = Repeat::create(
        Sequence::create(Callback::create([&beats] { ++beats; }), ScaleTo::create(0.3f, 0.8f), Delay::create(0.1f),
                         ScaleTo::create(0.3f, 1.0f), Delay::create(0.3f)),
        times);
    // One beat is about 1 s. Each float length is widened before adding, so the sum carries the
    // same tiny float errors as the actions' own lengths.
    const double beat = double(0.3f) + double(0.1f) + double(0.3f) + double(0.3f);
    EXPECT_DOUBLE_EQ(pulse->getDuration(), beat * times);
    EXPECT_DOUBLE_EQ(Repeat::create(Delay::create(0.5f), UINT32_MAX)->getDuration(), 0.5 * UINT32_MAX);

    Node* hand = addNode();
    hand->runAction(Sequence::create(Delay::create(0.5f), Show::create(), pulse));
    // 100 beats later the scale reaches 0.8 on the very frame that ends the first scaling.
    const int frames = static_cast<int>(std::lround((0.5 + 100 * beat + 0.3) * 60));
    steps(frames - 1, kStep);
    EXPECT_GT(hand->getScale(), 0.8f);
    steps(1, kStep);
    EXPECT_EQ(hand->getScale(), 0.8f);
    EXPECT_EQ(pulse->getCompletedIterations(), 100u);
    // The callback opens each iteration, so it has run for the 100 completed beats and once more
    // for the one in progress.
    EXPECT_EQ(beats, 101);
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
}

// Both moves last 0.1 s, so the boundary lies at 0.5 of the whole. At 0.3 the first move is 60 %
// done; at 0.7 it is complete and the second is 40 % done; 0.4 goes back into the first.
TEST_F(CompositeActionsTest, SequenceTakesTimeOutsideAndBackwardsAndEndsOnItsEndState) {
    Node* node = addNode({100, 200});
    int calls = 0;
    Sequence* sequence = Sequence::create(MoveBy::create(0.1f, {10, 0}), Callback::create([&calls] { ++calls; }),
                                          MoveBy::create(0.1f, {0, 10}));
    // No node runs this sequence, so the test holds its own reference until the release below.
    sequence->retain();
    sequence->startWithTarget(node);
    // Before the start, into the last child, back into the first, past the end and back again.
    for (double t : {-0.2, 0.3, 0.7, 0.4, 1.3, 0.6, 1.0}) {
        sequence->updateExact(t);
    }
    sequence->stop();
    sequence->release();
    // Each move is applied once in total, however often time crossed it: 100 + 10 and 200 + 10.
    EXPECT_EQ(node->getPosition(), Vec2(110, 210));
    EXPECT_EQ(calls, 1);  // an instant child acts once, however often time crosses it
}

TEST_F(CompositeActionsTest, EasedSequencesEndOnTheirExactEndState) {
    // The power overlay's closing cells: a bounce-in over a wait and a scale, which makes time
    // run backwards across the boundary.
    Node* cell = addNode();
    cell->setScale(0.76f);
    cell->runAction(Eased::create(Easing::BounceIn, Sequence::create(Delay::create(0.15f), ScaleTo::create(0.2f, 0))));
    // The popup entrance: a move to the origin eased both ways.
    Node* content = addNode({0, 1136});
    content->runAction(Eased::create(Easing::BackInOut, Sequence::create(MoveTo::create(1.0f, {0, 0}))));
    // 60 frames make 1 s, exactly the popup's move and well past the cell's 0.35 s. The
    // comparisons are exact, so a value merely close to the end state fails.
    frames(60);
    EXPECT_EQ(cell->getScale(), 0.0f);
    EXPECT_EQ(content->getPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
