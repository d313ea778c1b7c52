/*
 * Checks in which order the running actions are stepped, on which frame they finish, and how long
 * they and their nodes live. Each frame is one pass over the nodes that have actions, in the order
 * in which their lists were last filled from empty. Callbacks run inside that pass, and many cases
 * use one to add, stop or free actions and nodes while the pass is under way. Nodes and actions
 * are reference-counted, so the lifetime cases first give up their own references and let a frame
 * go by for the release pool.
 */
#include "engine/ActionManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ActionFixture.h"
#include "engine/Actions.h"

namespace engine {
namespace {

using ActionManagerTest = testing::ActionTest;

TEST_F(ActionManagerTest, ANodesActionsEndBeforeThoseOfNodesThatGotActionsLater) {
    // A swap: the target's move and the dragged block's move-then-callback end in the same frame.
    struct Row {
        const char* name;
        bool targetFirst;
        bool targetRefilled;  // the target's list emptied and was filled again after the block's
        // Whether the block's callback already finds the target on its cell.
        bool seesTheEnd;
    };
    // Emptying the target's list gives up its place in the pass, and filling it again puts it
    // behind the block. The third row therefore ends like the second, although the target came
    // first.
    const Row rows[] = {
        {"target first", true, false, true},
        {"block first", false, false, false},
        {"target refilled after the block", true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Vec2 cell(396, 476);
        Node* target = addNode({245, 621});
        Node* block = addNode({0, 0});
        Vec2 seen;
        auto runTarget = [&] { target->runAction(MoveTo::create(0.2f, cell)); };
        auto runBlock = [&] {
            block->runAction(Sequence::create(MoveTo::create(0.2f, {245, 621}),
                                              Callback::create([&] { seen = target->getPosition(); })));
        };
        if (row.targetFirst) {
            runTarget();
            runBlock();
            if (row.targetRefilled) {
                target->stopAllActions();
                runTarget();
            }
        } else {
            runBlock();
            runTarget();
        }
        // Both moves last 0.2 s, which is 12 frames, so they end in the same pass and only the
        // order within it decides what the callback sees.
        frames(12);
        // Where the target comes later, the callback finds it still at its eleventh step of
        // twelve, with x at about 383 and not 396.
        EXPECT_EQ(seen == cell, row.seesTheEnd);
        EXPECT_EQ(target->getPosition(), cell);
    }
}

TEST_F(ActionManagerTest, ActionsAddedDuringThePassAreFirstSteppedInTheNextFrame) {
    Node* early = addNode();
    Node* caller = addNode();
    Node* late = addNode();
    Node* fresh = addNode();
    // These long delays give the two nodes a place in the pass before and after the caller. The
    // fourth node has no list at all until the callback runs.
    early->runAction(Delay::create(10));
    late->runAction(Delay::create(10));
    TimedAction* added[4] = {};
    caller->runAction(Callback::create([&] {
        // The four cover each position an addition can have: a node already passed, the one being
        // stepped, one still to come, and one new to the pass. None may move in this frame.
        Node* nodes[4] = {early, caller, late, fresh};
        for (int i = 0; i < 4; ++i) added[i] = nodes[i]->runAction(MoveBy::create(1.0f, {60, 0}));
    }));
    frames(1);
    for (Node* n : {early, caller, late, fresh}) {
        EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    }
    frames(1);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // One step exactly. An action that had also been stepped in the frame of its addition
        // would show 2/60.
        EXPECT_NEAR(added[i]->getElapsed(), 1.0 / 60, 1e-7);
    }
    EXPECT_EQ(caller->getNumberOfRunningActions(), 1u);  // the callback left when it finished
}

TEST_F(ActionManagerTest, FirstStepUsesItsFramesStepAndCompletionsLandOnWholeSteps) {
    struct Row {
        float duration;
        float dt;
        // The duration divided by the step, such as 0.7 s at 1/60 s giving 42.
        int frames;
    };
    const Row rows[] = {{1.0f, 1 / 60.0f, 60}, {0.1f, 1 / 60.0f, 6}, {0.3f, 1 / 30.0f, 9},
                        {0.05f, 1 / 60.0f, 3}, {0.7f, 1 / 60.0f, 42}, {2.7f, 1 / 60.0f, 162},
                        // 1/25 rounds down as a float: these need the tolerance.
                        {1.0f, 1 / 25.0f, 25}, {2.72f, 1 / 25.0f, 68}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.duration << " s at " << row.dt);
        Node* node = addNode();
        node->runAction(MoveBy::create(row.duration, {100, 0}));
        steps(1, row.dt);
        // The first frame already counts with its full step: 1 s at 1/60 s has moved 100/60 after
        // one frame.
        EXPECT_NEAR(node->getPosition().x, 100 * row.dt / row.duration, 1e-3);
        // With the one step before and the one after, this makes the row's number of frames. The
        // action must still run one frame before the end and be gone on the last.
        steps(row.frames - 2, row.dt);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        steps(1, row.dt);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(node->getPosition().x, 100.0f);
    }
}

TEST_F(ActionManagerTest, SequenceBoundariesLandOnTheirFrames) {
    // A popup item: hidden until 0.3 s, then 2, 0.9, 1.1 and 1.0 at 0.3, 0.5, 0.7 and 0.9 s.
    Node* item = addNode();
    item->setScale(0);
    int sounds = 0;
    item->runAction(Sequence::create(Delay::create(0.3f), ScaleTo::create(0, 2),
                                     Callback::create([&sounds] { ++sounds; }), ScaleTo::create(0.2f, 0.9f),
                                     ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f)));
    // Frame 18 is 0.3 s. One frame earlier nothing may have happened; on it the delay ends, and
    // the scale and the callback, which take no time, both act at once. The next scale has no time
    // left over, so 2 is seen unchanged.
    frames(17);
    EXPECT_EQ(item->getScale(), 0.0f);
    EXPECT_EQ(sounds, 0);
    frames(1);
    EXPECT_EQ(item->getScale(), 2.0f);
    EXPECT_EQ(sounds, 1);
    frames(12);
    EXPECT_EQ(item->getScale(), 0.9f);
    frames(12);
    EXPECT_EQ(item->getScale(), 1.1f);
    // Eleven frames and then one, to show that the last scale ends on its twelfth frame and not
    // before.
    frames(11);
    EXPECT_NE(item->getScale(), 1.0f);
    frames(1);
    EXPECT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);

    // Six seconds of rounding later the frame still lands within the tolerance of the boundary,
    // and the next child shows exactly what the one before it left.
    item->runAction(Sequence::create(ScaleTo::create(6.0f, 0.5f), ScaleTo::create(1.0f, 1.0f)));
    frames(360);
    EXPECT_EQ(item->getScale(), 0.5f);
}

// The callback belongs to one of the actions it stops. The pass must drop all three old actions,
// including the one listed after the callback's, and keep the one added after the stop.
TEST_F(ActionManagerTest, StoppingAllActionsFromInsideOneOfTheirCallbacksKeepsWhatItAdds) {
    // A splash piece settling: its drop's callback stops the drop and the pulse, then scales it.
    Node* piece = addNode({270, 1560});
    piece->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1.0f, 1.0f, 1.1f), ScaleTo::create(1.0f, 1.0f, 1.0f))));
    piece->runAction(Sequence::create(MoveTo::create(1.0f, {270, 560}), Delay::create(0.5f), Callback::create([piece] {
                                          piece->stopAllActions();
                                          piece->runAction(ScaleTo::create(1.0f, 1.0f));
                                      })));
    piece->runAction(MoveBy::create(5.0f, {0, 0}));
    // The drop takes 1 s and the delay 0.5 s, so the callback runs on frame 90.
    frames(90);
    EXPECT_EQ(piece->getNumberOfRunningActions(), 1u);
    // The pulse is stopped halfway back from 1.1 to 1.0, so this is about 1.05.
    const float pulsed = piece->getScaleY();
    EXPECT_GT(pulsed, 1.0f);
    frames(1);
    // The new scale takes its first step one frame after it was added, a sixtieth of the way from
    // where the pulse stopped.
    EXPECT_FLOAT_EQ(piece->getScaleY(), pulsed + (1.0f - pulsed) / 60);
    frames(59);
    EXPECT_EQ(piece->getScaleY(), 1.0f);
    EXPECT_EQ(piece->getNumberOfRunningActions(), 0u);
}

// Records its own destruction, to show when a removed node goes.
class Watched : public Node {
public:
    explicit Watched(bool& destroyed) : destroyed_(destroyed) {}
    ~Watched() override { destroyed_ = true; }

private:
    // Belongs to the test and has to outlive the node, whose destructor writes to it.
    bool& destroyed_;
};

TEST_F(ActionManagerTest, ANodeRemovedByItsOwnActionLivesUntilTheActionReturns) {
    bool destroyed = false;
    bool aliveInside = false;
    auto* node = new Watched(destroyed);
    scene->addChild(node);
    node->release();  // the scene holds the only reference
    node->runAction(Sequence::create(Delay::create(0.1f), Callback::create([&] {
                                         node->removeFromParent();
                                         // Removal has already taken the node's actions away, but
                                         // the node itself must last until the callback and the
                                         // step around it have returned.
                                         aliveInside = !destroyed && node->getNumberOfRunningActions() == 0;
                                         // Writes to the node after its removal, which would touch
                                         // freed memory if nothing held it.
                                         node->setPosition(1, 1);
                                     }),
                                     MoveBy::create(1.0f, {100, 0})));
    // A second action on the same node: once the first has removed the node, the pass must not go
    // on to this one.
    node->runAction(MoveBy::create(1.0f, {0, 100}));
    frames(6);
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionManagerTest, ACallbackMayDropAnotherNodesActionsAndThatNode) {
    Node* dropper = addNode();
    Node* victim = addNode();
    Node* bystander = addNode();
    frames(1);  // the release pool lets go: the scene holds the only references
    dropper->runAction(Callback::create([victim] { victim->removeFromParent(); }));
    victim->runAction(MoveBy::create(1.0f, {10, 0}));
    bystander->runAction(MoveBy::create(1.0f, {60, 0}));
    frames(1);
    // Losing the node before it in the pass must not cost the bystander its step: 60 units in 1 s
    // is 1 unit a frame.
    EXPECT_NEAR(bystander->getPosition().x, 1.0f, 1e-4);
    // The dropper and the bystander are left.
    EXPECT_EQ(scene->getChildrenCount(), 2u);
}

TEST_F(ActionManagerTest, ANodeThatLeavesFromItsOwnStepLivesUntilTheStepReturns) {
    // The pass holds no reference to the node it steps until the node exits or is cleaned up;
    // each way out must still leave it alive for the rest of the step, its later children included.
    struct Row {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*leave)(Node* node);
    };
    const Row rows[] = {
        {"stops all, then removed", [](Node* n) { n->stopAllActions(); n->removeFromParent(); }},
        {"removed without clean-up", [](Node* n) { n->removeFromParent(Cleanup::No); }},
        {"its parent removed", [](Node* n) { n->getParent()->removeFromParent(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool destroyed = false;
        bool aliveAfter = false;
        Node* holder = addNode();
        auto* node = new Watched(destroyed);
        holder->addChild(node);
        node->release();  // the holder keeps the only reference
        frames(1);        // and the release pool lets go of the holder
        // All three children take no time, so they run in one step. The second and third still use
        // the node after the first has made it leave.
        node->runAction(Sequence::create(Callback::create([node, leave = row.leave] { leave(node); }),
                                         Place::create({5, 5}),
                                         Callback::create([&] { aliveAfter = !destroyed && node->getPosition() == Vec2(5, 5); })));
        node->runAction(MoveBy::create(1.0f, {0, 100}));
        frames(1);
        EXPECT_TRUE(aliveAfter);
        // The node must not be kept beyond the frame either, whichever way it left.
        EXPECT_TRUE(destroyed);
        // One more pass, to show that it copes with what the departed node left behind.
        frames(1);
        scene->removeAllChildren();
    }
}

TEST_F(ActionManagerTest, AnActionAndItsNodeFreedByAnotherNodesCallbackAreSkipped) {
    struct Row {
        const char* name;
        // The order of the pass is set by which node gets its first action first, so the test runs
        // the victim's action before or after the dropper's.
        bool victimFirst;  // the victim's actions come before the dropper's in the pass
        bool stopFirst;    // the victim's action is stopped before the victim is removed
    };
    const Row rows[] = {
        {"victim later", false, false},
        {"victim later, stopped first", false, true},
        {"victim earlier", true, false},
        {"victim earlier, stopped first", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool destroyed = false;
        auto* victim = new Watched(destroyed);
        scene->addChild(victim);
        // The scene now holds the only reference, so removing the victim destroys it.
        victim->release();
        Node* dropper = addNode();
        Node* bystander = addNode();
        frames(1);
        // Kept as a bare pointer for the callback. It has to be run on the victim before the next
        // frame, when the release pool lets go of it.
        TimedAction* move = MoveBy::create(1.0f, {10, 0});
        auto drop = [victim, move, stopFirst = row.stopFirst] {
            // Frees one action while the victim still has its endless turn, so its list is not
            // empty when the victim itself goes.
            if (stopFirst) victim->stopAction(move);
            victim->removeFromParent();
        };
        if (row.victimFirst) victim->runAction(move);
        dropper->runAction(Sequence::create(Delay::create(0.05f), Callback::create(drop)));
        if (!row.victimFirst) victim->runAction(move);
        victim->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
        bystander->runAction(MoveBy::create(1.0f, {60, 0}));
        // The drop comes on the third frame, after 0.05 s. The fourth shows that the pass still
        // works with the victim gone.
        frames(4);
        EXPECT_TRUE(destroyed);
        EXPECT_NEAR(bystander->getPosition().x, 4.0f, 1e-4);
        scene->removeAllChildren();
    }
}

// A sequence that records its own destruction.
class WatchedSequence : public Sequence {
public:
    static WatchedSequence* create(bool& destroyed, std::vector<TimedAction*> actions) {
        // Once the release pool has let go, the running action is held only by its manager, so the
        // flag shows when that reference is given up.
        return autoreleased(new WatchedSequence(destroyed, std::move(actions)));
    }
    ~WatchedSequence() override { destroyed_ = true; }

private:
    WatchedSequence(bool& destroyed, std::vector<TimedAction*> actions)
        : Sequence(std::move(actions)), destroyed_(destroyed) {}
    bool& destroyed_;
};

TEST_F(ActionManagerTest, AnActionStoppedAndRunAgainFromItsOwnStepIsReleasedOnce) {
    // Its manager's reference is given up only after the step returns, however often it went.
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "run again and kept" : "run again and stopped again");
        bool destroyed = false;
        int calls = 0;
        Node* node = addNode();
        // Declared before the sequence is created, so that the callback can capture the variable;
        // it is read only when the callback runs.
        WatchedSequence* self = nullptr;
        self = WatchedSequence::create(destroyed, {Callback::create([&] {
                                                       ++calls;
                                                       // Gives up and takes back the manager's reference in
                                                       // the middle of the action's own step. Releasing at
                                                       // once would destroy the sequence that is still
                                                       // running.
                                                       node->stopAction(self);
                                                       node->runAction(self);
                                                       if (!keep) node->stopAction(self);
                                                   }),
                                                   MoveBy::create(1.0f, {60, 0})});
        node->runAction(self);
        frames(2);  // the release pool let go after the first
        // If it was run again and kept, it must survive the step; if it was stopped again, it must
        // be gone.
        EXPECT_EQ(destroyed, !keep);
        // Running the sequence again must not play the callback a second time.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), keep ? 1u : 0u);
        node->stopAllActions();
        EXPECT_TRUE(destroyed);
    }
}

TEST_F(ActionManagerTest, ListsEmptiedAndFilledAgainKeepThePassOrderOnceTheListIsCompacted) {
    // Emptied lists leave gaps that are closed in batches; the order must survive the closing.
    for (const bool inPass : {false, true}) {
        SCOPED_TRACE(inPass ? "emptied and filled during a pass" : "between frames");
        std::vector<Node*> nodes;
        for (int i = 0; i < 8; ++i) {
            nodes.push_back(addNode());
            // A long delay gives each node a place in the pass without writing to the order.
            nodes.back()->runAction(Delay::create(10));
        }
        std::vector<int> order;
        auto logged = [&](int i) { return Callback::create([&order, i] { order.push_back(i); }); };
        auto refill = [&] {
            // Nodes 1, 3, 5 and 6 lose their places, and 6, 3 and 1 get new ones at the end in
            // that order. Nodes 0, 2, 4 and 7 never become empty and keep theirs, while 5 stays
            // without actions. This gives 0, 2, 4, 7, 6, 3, 1.
            for (int i : {1, 3, 5, 6}) nodes[i]->stopAllActions();
            for (int i : {6, 3, 1, 0, 2, 4, 7}) nodes[i]->runAction(logged(i));
        };
        if (inPass) {
            // The added callbacks wait for the next frame when they are added in a pass, so this
            // frame only empties and refills, and the one after the branch does the logging.
            addNode()->runAction(Callback::create(refill));
            frames(1);
        } else {
            refill();
        }
        frames(1);
        EXPECT_EQ(order, (std::vector<int>{0, 2, 4, 7, 6, 3, 1}));
        scene->removeAllChildren();
        frames(1);
    }
}

TEST_F(ActionManagerTest, PausedActionsHoldAndStillCount) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    frames(30);
    node->pause();
    // The paused half second must neither move the node nor count towards the duration: x stays at
    // 30, and 30 more frames finish the move.
    frames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(node->getPosition().x, 30);
    node->resume();
    frames(30);
    EXPECT_EQ(node->getPosition().x, 60.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionsOfANodeThatIsNotRunningWaitUntilItEnters) {
    Node* node = Node::create();
    // No parent holds this node during the ten frames, so the test has to.
    node->retain();
    node->runAction(MoveBy::create(0.5f, {30, 0}));
    frames(10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getPosition().x, 0.0f);
    scene->addChild(node);
    frames(1);
    // The frames before it entered are not made up for: its first step is 1/30 of the 30 units.
    EXPECT_NEAR(node->getPosition().x, 1.0f, 1e-4);
    node->release();
}

TEST_F(ActionManagerTest, TagsFindAndStopTheFirstActionWithTheTag) {
    Node* node = addNode();
    TimedAction* first = Delay::create(1);
    TimedAction* second = Delay::create(1);
    first->setTag(5);
    second->setTag(5);
    node->runAction(first);
    node->runAction(second);
    // With two actions of the same tag, the one that was run first is found, and stopping by tag
    // takes away that one alone.
    EXPECT_EQ(node->getActionByTag(5), first);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), second);
    EXPECT_EQ(node->getActionByTag(6), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
