// The node: transform, tree, lifecycle, and the hooks into the action manager and the scheduler.
#include "engine/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <typeinfo>

#include "engine/ActionManager.h"
#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

// Children are visited through a retained copy, so that a callback removing a sibling (or the node
// itself) cannot pull a child out from under the loop; a child taken out of the tree meanwhile is
// passed over, since its removal has already dealt with it.
using ChildSnapshot = RetainedList<Node>;

}  // namespace

Node* Node::create() { return make<Node>(); }

Node::Node() = default;

Node::~Node() {
    // A node may go without a clean-up (removed with Cleanup::No and dropped); it must not leave
    // entries behind that point at it.
    dropServices();
    // Children that someone else still retains outlive this node, so their parent link is cleared
    // before the release. No exit or clean-up callback runs for them here.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

std::string Node::getClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler returns a buffer from malloc, hence the deleter std::free. On failure the
    // mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

// Transform -------------------------------------------------------------------------------------------

void Node::setPosition(Vec2 position) { position_ = position; }
void Node::setPositionX(float x) { position_.x = x; }
void Node::setPositionY(float y) { position_.y = y; }
// Like the other transform setters, this only stores the value: the matrix is built from the
// fields on each request, so no cached result has to be refreshed.
void Node::setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
void Node::setContentSize(Size size) { contentSize_ = size; }
void Node::setScale(float scale) { scaleX_ = scaleY_ = scale; }
void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}
void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }
void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setSkewX(float degrees) { skewX_ = degrees; }
void Node::setSkewY(float degrees) { skewY_ = degrees; }

// The rightmost factor acts first: the pivot moves to the origin, then scale, skew and rotation
// apply, then the move into the parent. With size 100 x 50, anchor (0.5, 0.5), position (200, 100)
// and scale 2, the corner (0, 0) goes to (-50, -25), then (-100, -50), then (100, 50).
Transform Node::getNodeToParentTransform() const {
    const Vec2 pivot(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    // With a pivot-only anchor, adding the pivot cancels the final shift by -pivot, so an
    // unscaled, unrotated and unskewed node has its bottom-left corner at its position, whatever
    // the anchor.
    const Vec2 origin = anchorIsPivotOnly_ ? position_ + pivot : position_;
    Transform t = Transform::translation(origin.x, origin.y) * Transform::rotation(rotation_);
    if (skewX_ != 0.0f || skewY_ != 0.0f) t = t * Transform::skew(skewX_, skewY_);
    return t * Transform::scaling(scaleX_, scaleY_) * Transform::translation(-pivot.x, -pivot.y);
}

Transform Node::getNodeToWorldTransform() const {
    Transform t = getNodeToParentTransform();
    // Each ancestor multiplies from the left because it acts after everything below it. The chain
    // is walked on every call, so the cost grows with the depth of the node.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    const auto inverse = getNodeToWorldTransform().inverse();
    // A scale of 0 here or on an ancestor flattens the space, so no single point maps back.
    // Ordered comparisons with NaN are false, so a bounds test made of them rejects the point.
    if (!inverse) {
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan};
    }
    return inverse->apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    // With size 100 x 50 and anchor (0.5, 0.5), the point (0, 0) stands for (50, 25) in the node's
    // own space.
    return convertToWorldSpace(nodePoint + Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height));
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    // NaN coordinates from a transform without an inverse stay NaN through the subtraction.
    return convertToNodeSpace(worldPoint) - Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// Tree ------------------------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    MQ_ASSERT(child != nullptr, "null child added");
    MQ_ASSERT(child->parent_ == nullptr, "a node added to a second parent");
    MQ_ASSERT(child != this, "a node added to itself");
    // The child is retained, linked and sorted in before it enters, so its callbacks can already
    // reach the parent, the scene and its siblings.
    child->retain();
    child->parent_ = this;
    insertChild(child, localZOrder);
    // Under a parent that is not running the child stays idle and enters later, through the
    // parent's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionFinished();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    MQ_ASSERT(child != nullptr, "null child added");
    // The tag is set before the child is added, because adding may run onEnter, which can then
    // rely on it.
    child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    MQ_ASSERT(child != nullptr, "null child added");
    child->name_ = name;
    addChild(child, localZOrder);
}

// Keeps children_ sorted by local z, with ties in order of arrival, which the drawing pass depends
// on. It touches neither the parent link nor the reference count; those are the caller's part.
void Node::insertChild(Node* child, int localZOrder) {
    child->localZ_ = localZOrder;
    // The counter belongs to this parent, so arrival numbers compare only among siblings.
    child->arrival_ = nextArrival_++;
    // The newest arrival goes after every sibling of the same z.
    const auto at = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                                     [](int z, const Node* n) { return z < n->localZ_; });
    // With siblings of z -1, 0, 0 and 2, a new child of z 0 lands at index 3, just before the 2.
    children_.insert(at, child);
}

void Node::setLocalZOrder(int z) {
    // Returning early keeps the node's place among siblings of the same z.
    if (z == localZ_) return;
    if (parent_ == nullptr) {
        localZ_ = z;
        return;
    }
    auto& siblings = parent_->children_;
    // The node only changes places within the same list, so the parent's reference carries over
    // and no lifecycle callback runs. The search relies on a node with a parent being in that
    // parent's list.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->insertChild(this, z);
}

void Node::detachChild(std::size_t index, Cleanup cleanup) {
    Node* child = children_[index];
    // Holds the child through its callbacks and the release below, even if a callback removes it
    // and the parent's reference goes.
    RetainScope<Node> keep(child);
    if (child->running_) {
        // The callbacks and the clean-up run while the child is still linked, so they can use its
        // parent and scene.
        child->onExitTransitionStarted();
        child->onExit();
    }
    // With Cleanup::No the actions, timers and listeners stay attached to the child, and a later
    // onEnter resumes them.
    if (cleanup == Cleanup::Yes) child->cleanup();
    // The exit callbacks may have changed the children; find the child again.
    const auto it = std::find(children_.begin(), children_.end(), child);
    // A callback has already removed the child, and that nested call gave up the parent's
    // reference. Releasing again would drop one that this node does not own.
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    // A pointer that is not a direct child, null included, is not found and nothing happens.
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, Cleanup cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, Cleanup cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Takes the first child anew on each pass instead of iterating, since exit callbacks may change
// the list. Children added by those callbacks are removed too.
void Node::removeAllChildren(Cleanup cleanup) {
    while (!children_.empty()) detachChild(0, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    // The parent may hold the last reference, so this node may be gone once the call returns; no
    // member may be touched after it.
    if (parent_ != nullptr) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // An untagged node has tag -1, so searching for -1 finds the first untagged child.
    const auto it = std::find_if(children_.begin(), children_.end(), [tag](const Node* n) { return n->tag_ == tag; });
    return it == children_.end() ? nullptr : *it;
}

Node* Node::getChildByName(const std::string& name) const {
    const auto it =
        std::find_if(children_.begin(), children_.end(), [&name](const Node* n) { return n->name_ == name; });
    return it == children_.end() ? nullptr : *it;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// Drawing ---------------------------------------------------------------------------------------------

void Node::collectContent(std::vector<const Node*>&) const {}

void Node::collectDrawList(std::vector<const Node*>& out) const {
    if (!visible_) return;
    // One iterator serves both loops, which works because the list is sorted by z. Children of z
    // -2, 0 and 3 give the order -2, this node, its own content, 0, 3.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->localZ_ < 0; ++child) (*child)->collectDrawList(out);
    out.push_back(this);
    collectContent(out);
    for (; child != children_.end(); ++child) (*child)->collectDrawList(out);
}

// Lifecycle -------------------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are visited: a child added by a callback in the loop is missing from
    // the copied list, and addChild enters it only if this node already runs. An override has to
    // call this version, or the node never counts as running.
    running_ = true;
    // Entering cancels an earlier pause(), so a node paused outside the running tree starts
    // unpaused.
    paused_ = false;
    resumeServices();
    for (Node* child : ChildSnapshot(children_))
        if (child->parent_ == this) child->onEnter();
}

void Node::onEnterTransitionFinished() {
    for (Node* child : ChildSnapshot(children_))
        if (child->parent_ == this) child->onEnterTransitionFinished();
}

void Node::onExitTransitionStarted() {
    for (Node* child : ChildSnapshot(children_))
        if (child->parent_ == this) child->onExitTransitionStarted();
}

void Node::onExit() {
    pauseServices();
    // Cleared before the children exit, so a child added by one of their callbacks is not entered
    // under a parent that is leaving.
    running_ = false;
    for (Node* child : ChildSnapshot(children_))
        if (child->parent_ == this) child->onExit();
}

void Node::cleanup() {
    dropServices();
    for (Node* child : ChildSnapshot(children_))
        if (child->parent_ == this) child->cleanup();
}

void Node::pause() {
    // The flag is kept as well, so that actions and timers added during the pause also start
    // paused.
    paused_ = true;
    pauseServices();
}

void Node::resume() {
    paused_ = false;
    // Outside the running tree only the flag changes; the services wait for onEnter.
    if (running_) resumeServices();
}

void Node::resumeServices() {
    Engine& engine = Engine::get();
    engine.actionManager().resumeTarget(this);
    engine.scheduler().resumeTarget(this);
    // Listeners need nothing here: the dispatcher asks the node whether it runs and is paused.
}

void Node::pauseServices() {
    Engine& engine = Engine::get();
    engine.actionManager().pauseTarget(this);
    engine.scheduler().pauseTarget(this);
}

void Node::dropServices() {
    // The destructor comes through here too, so the engine must still be usable whenever a node is
    // destroyed.
    Engine& engine = Engine::get();
    engine.actionManager().removeAllActionsFromTarget(this);
    engine.scheduler().unscheduleAllForTarget(this);
    engine.eventDispatcher().removeListenersForTarget(this);
}

// Actions ---------------------------------------------------------------------------------------------

TimedAction* Node::runAction(TimedAction* action) {
    MQ_ASSERT(action != nullptr, "null action run");
    // The last argument starts the action paused when the node is not running or is paused;
    // onEnter or resume() sets it going.
    Engine::get().actionManager().addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAllActions() { Engine::get().actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(TimedAction* action) { Engine::get().actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { Engine::get().actionManager().removeActionByTag(tag, this); }
TimedAction* Node::getActionByTag(int tag) const { return Engine::get().actionManager().getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const {
    return Engine::get().actionManager().getNumberOfRunningActionsInTarget(this);
}

// Scheduler -------------------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    Scheduler& scheduler = Engine::get().scheduler();
    scheduler.scheduleUpdate(this);
    // This pauses the whole target, not just the new update. The node's other timers are meant to
    // be paused in this state anyway, so they lose nothing.
    if (!running_ || paused_) scheduler.pauseTarget(this);
}

void Node::unscheduleUpdate() { Engine::get().scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single run, since a timer runs repeat + 1 times. With a delay of
    // 2 the callback runs once, after two seconds.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key) {
    Scheduler& scheduler = Engine::get().scheduler();
    scheduler.schedule(std::move(callback), this, interval, repeat, delay, key);
    if (!running_ || paused_) scheduler.pauseTarget(this);
}

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    // With a delay of 0 the first run comes after one interval: an interval of 0.5 gives runs at
    // about 0.5, 1.0 and 1.5 seconds.
    schedule(std::move(callback), interval, kRepeatForever, 0.0f, key);
}

void Node::unschedule(const std::string& key) { Engine::get().scheduler().unschedule(key, this); }
void Node::unscheduleAllCallbacks() { Engine::get().scheduler().unscheduleAllForTarget(this); }
bool Node::isScheduled(const std::string& key) const { return Engine::get().scheduler().isScheduled(key, this); }

}  // namespace engine
