/*
 * Runs the engine's node actions on nodes in a running scene and checks the nodes after a counted
 * number of frames. The usual path is to add a node, set its starting state, run an action on it,
 * advance the engine with steps() and compare. The starting state has to be set before the first
 * step, because the relative actions build on it. End values are mostly compared exactly, values
 * on the way with a tolerance, since rounding is allowed during an action but not at its end.
 */
#include "engine/Actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ActionFixture.h"

namespace engine {
namespace {

using ActionKindsTest = testing::ActionTest;

// Each row is one action with its own start, length and end check. The loop below proves that the
// action is still there one frame before its end, and that the last frame both sets the end value
// and removes it.
TEST_F(ActionKindsTest, EveryKindEndsExactlyOnItsEndValueAndLeaves) {
    int calls = 0;
    struct Row {
        const char* name;
        std::function<void(Node*)> before;
        // A function and not a ready action, so that the action is created right before it runs
        // and does not have to outlast the frames of the rows before it.
        std::function<TimedAction*()> make;
        // Actions that take no time are given one step, the frame in which they act.
        float seconds;
        std::function<void(const Node*)> check;
    };
    // The relative rows expect a single float sum, such as 245.3f + -5.5f. Equality then fails if
    // the action ends on the total of its per-frame moves, which rounds differently.
    const Row rows[] = {
        // start + (end - start) would miss both coordinates by a rounding step.
        {"move to", [](Node* n) { n->setPosition(1136.0f, 767.7f); },
         [] { return MoveTo::create(0.2f, {321.1f, 0.7f}); }, 0.2f,
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(321.1f, 0.7f)); }},
        {"move by", [](Node* n) { n->setPosition(245.3f, 621.7f); },
         [] { return MoveBy::create(0.3f, {-5.5f, 0.25f}); }, 0.3f,
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(245.3f + -5.5f, 621.7f + 0.25f)); }},
        {"jump by", [](Node* n) { n->setPosition(107.3f, 402.1f); },
         [] { return JumpBy::create(0.3f, {0, 20}, 30, 1); }, 0.3f,
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(107.3f, 402.1f + 20.0f)); }},
        {"jump to", [](Node* n) { n->setPosition(10.1f, 20.3f); },
         [] { return JumpTo::create(0.2f, {63.7f, 794.3f}, 40, 3); }, 0.2f,
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(63.7f, 794.3f)); }},
        {"scale to one factor", [](Node* n) { n->setScale(0.5f); },
         [] { return ScaleTo::create(0.45f, 1.2f); }, 0.45f,
         [](const Node* n) {
             EXPECT_EQ(n->getScaleX(), 1.2f);
             EXPECT_EQ(n->getScaleY(), 1.2f);
         }},
        {"scale to two factors", [](Node* n) { n->setScale(0.3f); },
         [] { return ScaleTo::create(0.15f, 0.85f, 0.9f); }, 0.15f,
         [](const Node* n) {
             EXPECT_EQ(n->getScaleX(), 0.85f);
             EXPECT_EQ(n->getScaleY(), 0.9f);
         }},
        {"scale to in no time", [](Node* n) { n->setScale(0); },
         [] { return ScaleTo::create(0, 2); }, kStep,
         [](const Node* n) { EXPECT_EQ(n->getScale(), 2.0f); }},
        {"scale by", [](Node* n) { n->setScale(0.76f, -0.61f); },
         [] { return ScaleBy::create(0.3f, 1.5f, 3.0f); }, 0.3f,
         [](const Node* n) {
             // Each axis has its own factor, and the mirrored axis keeps its sign: -0.61 times 3
             // is -1.83.
             EXPECT_EQ(n->getScaleX(), 0.76f * 1.5f);
             EXPECT_EQ(n->getScaleY(), -0.61f * 3.0f);
         }},
        {"rotate to across 0", [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(0.2f, 0); }, 0.2f,
         [](const Node* n) { EXPECT_EQ(n->getRotation(), 0.0f); }},
        {"rotate to from beyond a full turn", [](Node* n) { n->setRotation(725); },
         [] { return RotateTo::create(0.2f, 270); }, 0.2f,
         [](const Node* n) { EXPECT_EQ(n->getRotation(), 270.0f); }},
        {"rotate by", [](Node* n) { n->setRotation(12.5f); },
         [] { return RotateBy::create(0.3f, -360); }, 0.3f,
         [](const Node* n) { EXPECT_EQ(n->getRotation(), 12.5f - 360.0f); }},
        {"fade in", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0.5f); }, 0.5f,
         [](const Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"fade out", [](Node*) {}, [] { return FadeOut::create(0.3f); }, 0.3f,
         [](const Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"fade to", [](Node*) {}, [] { return FadeTo::create(0.2f, 200); }, 0.2f,
         [](const Node* n) { EXPECT_EQ(n->getOpacity(), 200); }},
        {"tint to", [](Node*) {}, [] { return TintTo::create(0.3f, {10, 20, 30}); }, 0.3f,
         [](const Node* n) { EXPECT_EQ(n->getColour(), (Colour3B{10, 20, 30})); }},
        {"show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); }, kStep,
         [](const Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"hide", [](Node*) {}, [] { return Hide::create(); }, kStep,
         [](const Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"place", [](Node*) {}, [] { return Place::create({10000, 10000}); }, kStep,
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10000, 10000)); }},
        {"delay", [](Node* n) { n->setPosition(1, 2); }, [] { return Delay::create(0.25f); }, 0.25f,
         [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1, 2)); }},
        {"callback", [](Node*) {}, [&calls] { return Callback::create([&calls] { ++calls; }); }, kStep,
         [&calls](const Node*) { EXPECT_EQ(calls, 1); }},
        {"remove self", [](Node*) {}, [] { return RemoveSelf::create(); }, kStep,
         [](const Node* n) { EXPECT_EQ(n->getParent(), nullptr); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Node* node = addNode();
        // The row that removes the node from its parent also drops the scene's reference. This one
        // keeps the node alive for the checks, and the release at the end of the loop balances it.
        node->retain();
        row.before(node);
        node->runAction(row.make());
        // Rounded and not cut off, because the quotient may fall just below a whole number: 0.2 s
        // must give 12 frames, not 11.
        const int frameCount = static_cast<int>(std::lround(row.seconds / kStep));
        steps(frameCount - 1, kStep);
        // A row of one frame has not been stepped yet, so it has no earlier frame to check.
        if (frameCount > 1) {
            EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "ended a frame early";
        }
        steps(1, kStep);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        row.check(node);
        node->release();
    }
}

TEST_F(ActionKindsTest, RotateToTurnsTheShorterWay) {
    struct Row {
        float from, to, halfway;
    };
    // From 350 to 0 the turn is +10, so halfway is 355, yet the end must read 0 and not 360. From
    // 90 to 270 both ways are equal and the turn goes up. From -90 to 180 the difference of 270
    // becomes -90, which gives -135. A start of 720 is not reduced first: it turns by +90 through
    // 765 and then reads 90.
    const Row rows[] = {{350, 0, 355}, {10, 350, 0}, {90, 270, 180}, {-90, 180, -135}, {720, 90, 765}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.from << " to " << row.to);
        Node* node = addNode();
        node->setRotation(row.from);
        node->runAction(RotateTo::create(0.2f, row.to));
        steps(6, kStep);
        EXPECT_NEAR(node->getRotation(), row.halfway, 1e-3);
        steps(6, kStep);
        EXPECT_EQ(node->getRotation(), row.to);
    }
}

TEST_F(ActionKindsTest, JumpsHopAboveTheStraightLine) {
    Node* one = addNode({100, 50});
    one->runAction(JumpBy::create(0.2f, {0, 0}, 20, 1));
    Node* two = addNode({0, 0});
    two->runAction(JumpTo::create(0.4f, {40, 0}, 10, 2));
    // After 0.1 s the first jump is half done, at 50 + 20. The second is a quarter done, at x =
    // 10, which is the middle of the first of its two hops.
    steps(6, kStep);
    EXPECT_NEAR(one->getPosition().y, 70, 1e-3);  // the apex of its one hop
    EXPECT_NEAR(two->getPosition().x, 10, 1e-3);
    EXPECT_NEAR(two->getPosition().y, 10, 1e-3);  // the apex of its first hop
    steps(6, kStep);
    EXPECT_EQ(one->getPosition(), Vec2(100, 50));
    EXPECT_NEAR(two->getPosition().y, 0, 1e-3);  // between its hops
}

TEST_F(ActionKindsTest, FadesAndTintsStayInRangeUnderOvershootingEasings) {
    Node* node = addNode();
    node->setOpacity(0);
    // At 1.09 of the way the opacity would be about 278, which a byte would wrap to about 22. The
    // tint has the same problem at the other side: BackIn first goes backwards, which pushes white
    // above 255.
    node->runAction(Eased::create(Easing::BackOut, FadeIn::create(0.5f)));
    node->runAction(Eased::create(Easing::BackIn, TintTo::create(0.5f, {0, 0, 0})));
    steps(15, kStep);
    // Halfway both curves pass their end by some 9 %: clamped, not wrapped.
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColour(), kWhite);
    steps(15, kStep);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColour(), kBlack);
}

// Each action has to add its own share to the position it finds. If each wrote its start plus its
// progress, the one stepped last would wipe out the others. After 30 frames x is 10 + 50 - 10 and
// the jump's height is back to 0; after that only the first move still runs.
TEST_F(ActionKindsTest, TwoRelativeMovesOnOneNodeCompose) {
    Node* node = addNode({10, 20});
    node->runAction(MoveBy::create(1.0f, {100, 0}));
    node->runAction(MoveBy::create(0.5f, {0, 50}));
    node->runAction(JumpBy::create(0.5f, {-10, 0}, 30, 1));
    steps(30, kStep);
    EXPECT_NEAR(node->getPosition().x, 10 + 50 - 10, 1e-4);
    EXPECT_NEAR(node->getPosition().y, 20 + 50, 1e-4);
    steps(30, kStep);
    EXPECT_NEAR(node->getPosition().x, 10 + 100 - 10, 1e-4);
    EXPECT_NEAR(node->getPosition().y, 20 + 50, 1e-4);
}

TEST_F(ActionKindsTest, RelativeTurnsCompose) {
    Node* node = addNode();
    node->runAction(RotateBy::create(0.5f, 360));
    node->runAction(RotateBy::create(0.5f, 5));
    steps(30, kStep);
    // The sum is kept beyond a full turn and not reduced to 5.
    EXPECT_FLOAT_EQ(node->getRotation(), 365);
}

// These loops of moves there and back must leave no rounding behind, or a node would creep away
// from its cell a little with each shake. That is why home is compared for equality.
TEST_F(ActionKindsTest, EasedShakesAndTiltsReturnBitExactlyHome) {
    struct Row {
        const char* name;
        std::function<TimedAction*()> make;
        float seconds;
    };
    const Row rows[] = {
        {"car shake", [] {
             // Each half has its own easing here; one round takes 0.15 s, and five take 0.75 s.
             return Repeat::create(Sequence::create(Eased::create(Easing::BackIn, MoveBy::create(0.05f, {0, 5})),
                                                    Eased::create(Easing::BackOut, MoveBy::create(0.1f, {0, -5}))),
                                   5);
         }, 0.75f},
        {"block shake", [] {
             // Here the easing wraps the whole pair, so its overshoot runs past the end of the
             // sequence and not just past one move. The length is 0.2 + 6 x 0.15 = 1.1 s.
             return Sequence::create(
                 Delay::create(0.2f),
                 Repeat::create(Eased::create(Easing::BackOut, Sequence::create(MoveBy::create(0.1f, {5, 0}),
                                                                                MoveBy::create(0.05f, {-5, 0}))),
                                6));
         }, 1.1f},
        {"board shake", [] {
             return Repeat::create(Eased::create(Easing::BackInOut, Sequence::create(MoveBy::create(0.2f, {-5, 0}),
                                                                                     MoveBy::create(0.1f, {5, 0}))),
                                   3);
         }, 0.9f},
        {"tilt", [] {
             return Eased::create(Easing::BackIn, Sequence::create(RotateBy::create(0.1f, 10), RotateBy::create(0.1f, -10)));
         }, 0.2f},
    };
    const Vec2 cells[] = {{95, 767}, {396, 476}, {63, 284}, {571, 290}};
    // The longer step puts boundaries inside a frame: a move of 0.05 s takes three steps of 1/60 s
    // but one and a half of 1/30 s.
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        for (const Row& row : rows) {
            for (Vec2 cell : cells) {
                SCOPED_TRACE(::testing::Message() << row.name << " at " << cell << ", step " << dt);
                Node* node = addNode(cell);
                node->setRotation(90);
                node->runAction(row.make());
                float furthest = 0;
                // Rounds up because an action may end within a frame: 0.75 s at 1/30 s is 22.5
                // steps, so 23. The small subtraction keeps a quotient just above 45 from becoming
                // 46.
                const int frameCount = static_cast<int>(std::ceil(row.seconds / dt - 1e-3));
                for (int i = 0; i < frameCount; ++i) {
                    engine().step(dt);
                    furthest = std::max({furthest, node->getPosition().distance(cell),
                                         std::abs(node->getRotation() - 90)});
                }
                // An action that did nothing would also end at home, so the node must have moved
                // or turned by more than 1 on the way.
                EXPECT_GT(furthest, 1.0f);
                EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
                EXPECT_EQ(node->getPosition(), cell);
                EXPECT_EQ(node->getRotation(), 90.0f);
            }
        }
    }
}

TEST_F(ActionKindsTest, NegativeDurationsAndEndlessChildrenAreProgrammerErrors) {
    // EXPECT_DEATH runs its statement in a child process and matches the text against its error
    // output, so the test goes on after each abort.
    EXPECT_DEATH(MoveBy::create(-0.1f, {1, 0}), "negative");
    EXPECT_DEATH(Sequence::create(RepeatForever::create(Delay::create(1))), "repeat-forever");
    // A round that takes no time would never use up a frame's step, so it cannot be repeated
    // without end.
    EXPECT_DEATH(RepeatForever::create(Show::create()), "instant");
}

}  // namespace
}  // namespace engine
