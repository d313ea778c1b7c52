/*
 * Exercises the node tree: transforms and boxes, child order and lookup, drawing order, entering
 * and exiting, and reference counts. Nodes come from create or make and belong to a release pool
 * until the frame ends, so a test that steps frames must have them in a tree or retain them. Tests
 * that depend on running nodes first start a scene and step one frame. Stepping frames also moves
 * actions and timers on, at 60 frames to the second.
 */
#include "engine/Node.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/Layer.h"
#include "engine/PropertyActions.h"
#include "engine/Scene.h"

namespace engine {
namespace {

using NodeTest = testing::EngineTest;

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Row {
        const char* name;
        // The fraction of the content size that lies on the node's position and stays put under
        // scale and rotation. For the centred node, 100 - 20 = 80 and 200 - 10 = 190.
        Vec2 anchor;
        // Rotation is in degrees. At 90 the corner (40, 0) goes to (0, -40) and (0, 20) goes to
        // (20, 0), so the box runs from (100, 160) to (120, 200).
        float scaleX, scaleY, rotation;
        Rect box;
    };
    // A 40 x 20 node at (100, 200).
    const Row rows[] = {
        {"plain", {0, 0}, 1, 1, 0, Rect(100, 200, 40, 20)},
        {"centred", {0.5f, 0.5f}, 1, 1, 0, Rect(80, 190, 40, 20)},
        {"scaled about the centre", {0.5f, 0.5f}, 2, 0.5f, 0, Rect(60, 195, 80, 10)},
        {"mirrored", {0, 0}, -1, 1, 0, Rect(60, 200, 40, 20)},
        // Clockwise: the node's x axis turns to point down.
        {"quarter turn", {0, 0}, 1, 1, 90, Rect(100, 160, 20, 40)},
        {"quarter turn about the centre", {0.5f, 0.5f}, 1, 1, 90, Rect(90, 180, 20, 40)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Node* node = Node::create();
        node->setContentSize({40, 20});
        node->setPosition(100, 200);
        node->setAnchorPoint(row.anchor);
        node->setScale(row.scaleX, row.scaleY);
        node->setRotation(row.rotation);
        EXPECT_EQ(node->getBoundingBox(), row.box);
    }
}

TEST_F(NodeTest, BoundingBoxOfAnEighthTurnIsTheBoxAroundTheTurnedContent) {
    Node* node = Node::create();
    node->setContentSize({10, 10});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setRotation(45);
    const Rect box = node->getBoundingBox();
    // Half the diagonal of the 10 x 10 square, about 7.07. The node is centred on the origin, so
    // its corners reach that far each way.
    const float half = 5 * std::sqrt(2.0f);
    EXPECT_NEAR(box.minX(), -half, 1e-4);
    EXPECT_NEAR(box.maxY(), half, 1e-4);
}

TEST_F(NodeTest, ConversionsGoBothWaysThroughTheParentChain) {
    Node* parent = Node::create();
    parent->setPosition(50, 60);
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = Node::create();
    child->setPosition(10, 0);
    parent->addChild(child);
    // The child's origin: (10, 0) scaled by 2 and turned clockwise is (0, -20) from the parent's.
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), Vec2(50, 40));
    EXPECT_EQ(child->convertToNodeSpace({50, 40}), Vec2(0, 0));
    // Going up to world space and back down cancels the parent's own transform. What is left is
    // the child's offset: (3, 4) + (10, 0) = (13, 4).
    EXPECT_EQ(parent->convertToNodeSpace(child->convertToWorldSpace({3, 4})), Vec2(13, 4));
}

TEST_F(NodeTest, ConversionThroughASquashedTransformMisses) {
    Node* parent = Node::create();
    // A scale of zero on one axis has no inverse.
    parent->setScale(1, 0);
    const Vec2 p = parent->convertToNodeSpace({0, 0});
    EXPECT_TRUE(std::isnan(p.x) && std::isnan(p.y));
    // Comparisons with NaN are false, so a hit test on such a node misses however large the
    // rectangle is.
    EXPECT_FALSE(Rect(-1000, -1000, 2000, 2000).containsPoint(p));
}

TEST_F(NodeTest, LayersAndScenesAreWindowSizedAndPivotOnTheirAnchor) {
    engine().setSurfaceSize({1080, 1920});
    EXPECT_EQ(Layer::create()->getContentSize(), Size(1080, 1920));
    // Until a design size is set the window size is the surface's; from here on it is the design
    // size.
    engine().setDesignSize({640, 1136});
    Scene* scene = Scene::create();
    EXPECT_EQ(scene->getContentSize(), Size(640, 1136));
    EXPECT_EQ(scene->getAnchorPoint(), Vec2(0, 0));
    // Squeezed about its top edge, the scene keeps its top where it was.
    scene->setAnchorPoint({0.5f, 1});
    scene->setScale(1, 0.5f);
    // For a scene the anchor is a pivot and does not shift it. The top stays at 1136 and the
    // bottom rises to 1136 - 568 = 568, whereas a plain node at the origin with this anchor would
    // lie below zero.
    EXPECT_EQ(scene->getBoundingBox(), Rect(0, 568, 640, 568));
    EXPECT_EQ(Node::create()->getAnchorPoint(), Vec2(0, 0));
}

TEST_F(NodeTest, ChildrenOrderByZThenArrivalAndLookupFindsTheFirst) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1, 9999);
    parent->addChild(b, 0);
    parent->addChild(c, 1, 9999);
    parent->addChild(d, -1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, a, c}));
    // Both a and c carry this tag, and the lookup returns the one earlier in child order.
    EXPECT_EQ(parent->getChildByTag(9999), a);
    // Setting a different z is a new arrival; the same z changes nothing.
    a->setLocalZOrder(0);
    a->setLocalZOrder(1);
    c->setLocalZOrder(1);
    // Moving a to 0 and back made it the newest child at z 1, so it now follows c, and the tag
    // lookup changes with it.
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, c, a}));
    EXPECT_EQ(parent->getChildByTag(9999), c);
    EXPECT_EQ(parent->getChildByTag(1234), nullptr);
}

TEST_F(NodeTest, TagsAreSigned32BitAndNamesFindChildren) {
    Node* parent = Node::create();
    Node* child = Node::create();
    // The value is above the largest int, so the cast gives a negative tag; storing and finding it
    // must use the same cast.
    parent->addChild(child, 2, static_cast<int>(0xFADEFADEu));
    EXPECT_LT(child->getTag(), 0);
    EXPECT_EQ(parent->getChildByTag(static_cast<int>(0xFADEFADEu)), child);
    Node* named = Node::create();
    parent->addChild(named, 0, std::string("hud"));
    EXPECT_EQ(parent->getChildByName("hud"), named);
    EXPECT_EQ(parent->getChildByName("HUD"), nullptr);
}

TEST_F(NodeTest, DrawOrderPutsNegativeZBeforeTheParentAndHigherGlobalZLast) {
    Scene* scene = Scene::create();
    Node* back = Node::create();
    Node* front = Node::create();
    Node* overlay = Node::create();
    Node* hidden = Node::create();
    Node* underHidden = Node::create();
    scene->addChild(front, 1);
    scene->addChild(back, -1);
    front->addChild(overlay);
    overlay->setGlobalZOrder(1);
    scene->addChild(hidden);
    hidden->addChild(underHidden);
    // Hiding a node also drops its descendants from the draw list, though underHidden itself is
    // still set visible.
    hidden->setVisible(false);
    Node* late = Node::create();
    scene->addChild(late, 1);
    engine().runScene(scene);
    frames(1);
    // Tree order alone would put overlay right after front; its global z moves it behind
    // everything at global z 0, including late.
    EXPECT_EQ(engine().drawList(), (std::vector<const Node*>{back, scene, front, late, overlay}));
}

TEST_F(NodeTest, ExitPausesASubtreesActionsAndTimersAndCleanupDropsThem) {
    Scene* scene = Scene::create();
    engine().runScene(scene);
    frames(1);
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    // Keeps the subtree alive while it is out of the scene. Without this, nothing would own the
    // parent after its removal and the child would go with it.
    RetainScope<Node> keep(parent);
    int runs = 0;
    child->runAction(MoveBy::create(1.0f, {60, 0}));
    child->schedule([&](float) { ++runs; }, 0, "tick");
    frames(30);
    // Half a second of a one-second move by 60.
    EXPECT_FLOAT_EQ(child->getPositionX(), 30);
    parent->removeFromParent(Cleanup::No);
    EXPECT_FALSE(child->isRunning());
    frames(30);
    EXPECT_FLOAT_EQ(child->getPositionX(), 30);
    // An interval of 0 fires every frame, and the 30 frames spent outside the scene add nothing to
    // either count.
    EXPECT_EQ(runs, 30);
    scene->addChild(parent);
    frames(30);
    // Action and timer resume where they stopped when the subtree enters again, with no second
    // call to start them.
    EXPECT_EQ(child->getPositionX(), 60.0f);
    EXPECT_EQ(runs, 60);
    child->runAction(MoveBy::create(1.0f, {60, 0}));
    // The cleanup is asked of the parent but has to reach the child's action and timer.
    parent->removeFromParent(Cleanup::Yes);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
}

// Counts its enters and exits; on either it may take a sibling out of the tree.
class Counting : public Node {
public:
    void onEnter() override {
        // The base call comes first, so this node is fully entered before it changes the tree
        // around it.
        Node::onEnter();
        ++enters;
        if (removeOnEnter) removeOnEnter->removeFromParent(Cleanup::No);
    }
    void onExit() override {
        Node::onExit();
        ++exits;
        if (removeOnExit) removeOnExit->removeFromParent(Cleanup::No);
    }
    int enters = 0;
    int exits = 0;
    // Neither pointer is owned, so the test has to keep the target alive.
    Node* removeOnEnter = nullptr;
    Node* removeOnExit = nullptr;
};

TEST_F(NodeTest, AChildThatASiblingTakesOutOfTheTreeIsNotEnteredOrExitedByTheParent) {
    Scene* scene = Scene::create();
    engine().runScene(scene);
    // The scene must be running before the parent is added, as the checks below expect children to
    // be entered within addChild itself.
    frames(1);
    Node* parent = Node::create();
    auto* first = make<Counting>();
    auto* second = make<Counting>();
    // The first child takes this one out while the parent is still entering its children, which
    // drops the parent's reference.
    RetainScope<Node> keep(second);
    parent->addChild(first);
    parent->addChild(second);
    int runs = 0;
    second->schedule([&](float) { ++runs; }, 0, "tick");

    first->removeOnEnter = second;
    scene->addChild(parent);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(second->isRunning());
    EXPECT_EQ(second->enters, 0);
    frames(2);
    EXPECT_EQ(runs, 0);  // not running, so its timer waits

    parent->addChild(second);
    // The parent is running by now, so adding the child enters it at once.
    EXPECT_EQ(second->enters, 1);
    first->removeOnExit = second;
    // The scene held the last reference to the parent, so neither it nor first may be used after
    // this line; second is still retained.
    parent->removeFromParent(Cleanup::No);
    EXPECT_EQ(second->exits, 1);  // by its removal only
}

TEST_F(NodeTest, RunTimeTypeTellsClassesApart) {
    Node* layer = Layer::create();
    // The pointer is a plain Node, so these checks depend on the object's real class.
    EXPECT_NE(dynamic_cast<Layer*>(layer), nullptr);
    EXPECT_EQ(dynamic_cast<Scene*>(layer), nullptr);
    EXPECT_EQ(layer->getClassName(), "engine::Layer");
}

TEST_F(NodeTest, ASecondParentIsAProgrammerError) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The statement runs in a child process, which must die with this text in its error output;
    // the tree in this process is not changed.
    EXPECT_DEATH(second->addChild(child), "second parent");
}

TEST_F(NodeTest, ReleasePoolOwnsNewNodesUntilTheFrameEnds) {
    Node* parent = Node::create();
    // Adds a reference beside the pool's. Otherwise the parent would be destroyed when the frame
    // ends.
    parent->retain();
    Node* child = Node::create();
    parent->addChild(child);
    // One reference is the pool's and one the parent's; the frame's end takes the first away.
    EXPECT_EQ(child->getReferenceCount(), 2u);
    frames(1);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(parent->getReferenceCount(), 1u);
    parent->release();  // takes the child with it; the sanitizers check nothing is left
}

}  // namespace
}  // namespace engine
