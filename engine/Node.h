// The node: an element of the scene tree with a transform, children, a lifecycle, actions and timers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Colour.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Scene;
class TimedAction;

/// Whether a removed node also loses its actions, timers and listeners.
enum class Cleanup { No, Yes };

/// A timer's callback; the argument is the time in seconds since its previous run (or its start).
using TimerCallback = std::function<void(float)>;

/// A timer's repeat count meaning "until unscheduled".
inline constexpr unsigned kRepeatForever = 0xFFFFFFFFu;

/// A scene-tree node. Children are owned (retained) by their parent; factories return objects owned
/// by the release pool. Its own space has the origin at the bottom-left of its content.
class Node : public Ref {
public:
    /// A new plain node, owned by the release pool.
    static Node* create();

    Node();
    ~Node() override;

    /// The set-up run by factories; false when it fails.
    virtual bool init() { return true; }
    /// The readable class name of this object, for transcripts and messages.
    std::string getClassName() const;
    /// What a scene dump shows of this node's own state besides the engine's properties: text of the
    /// form " key=value ..." (each pair after a blank), empty for a plain node. A game class adds
    /// what a reader of the dump needs to tell its nodes apart.
    virtual std::string getDumpFields() const { return {}; }

    // Transform ---------------------------------------------------------------------------------
    /// Position of the anchor point in the parent's space.
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x);
    void setPositionY(float y);
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    /// Anchor as a fraction of the content size: (0, 0) bottom-left, (1, 1) top-right.
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    /// Size of the content in the node's own units.
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }
    /// Uniform scale; negative values mirror.
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// The x scale; meaningful when both scales are the same.
    float getScale() const { return scaleX_; }
    /// Rotation in degrees, positive clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    /// Skew angles in degrees.
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    /// From the node's own space to its parent's.
    Transform getNodeToParentTransform() const;
    /// From the node's own space to the space of the root of its tree (its scene).
    Transform getNodeToWorldTransform() const;
    /// A point of the node's own space in world space.
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    /// A world point in the node's own space; NaN coordinates (contained by no rectangle) when the
    /// node's transform cannot be inverted.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    /// Like convertToWorldSpace, with the point taken relative to the anchor.
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    /// Like convertToNodeSpace, with the result relative to the anchor.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    /// The content rectangle through the node-to-parent transform, as an axis-aligned box in the
    /// parent's space.
    Rect getBoundingBox() const;

    // Appearance ----------------------------------------------------------------------------------
    /// An invisible node is not drawn, nor is anything below it.
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// Opacity 0-255.
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    /// The tint, white by default.
    virtual void setColour(Colour3B colour) { colour_ = colour; }
    Colour3B getColour() const { return colour_; }

    // Identity ------------------------------------------------------------------------------------
    /// Any 32-bit value; -1 when unset.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    /// Case-sensitive; empty when unset.
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Tree ----------------------------------------------------------------------------------------
    /// Adds a child (retained). A node that already has a parent is a programmer error.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    /// Removes a child and drops the parent's reference.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    /// Removes the first child with the tag, if any.
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes);
    /// Removes the first child with the name, if any.
    void removeChildByName(const std::string& name, Cleanup cleanup = Cleanup::Yes);
    /// Removes every child, first to last.
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    /// Removes this node from its parent; nothing when it has none.
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    /// The first direct child in child order with the tag; null when none.
    Node* getChildByTag(int tag) const;
    /// The first direct child in child order with the name; null when none.
    Node* getChildByName(const std::string& name) const;
    /// Direct children in child order: by local z, ties by arrival.
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    /// The scene at the root of this node's tree; null when the root is not a scene.
    Scene* getScene() const;
    /// A different z than the current one counts as a new arrival among the siblings.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    /// Draw-order group: every node of global z 0 is drawn before those of higher global z.
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }

    // Lifecycle -----------------------------------------------------------------------------------
    /// Entering the running tree: starts this node's actions, timers and listeners; recursive.
    virtual void onEnter();
    /// Told when the transition that brought this node's scene in has finished; recursive.
    virtual void onEnterTransitionFinished();
    /// Told when a transition that takes this node's scene away starts; recursive.
    virtual void onExitTransitionStarted();
    /// Leaving the running tree: pauses this node's actions, timers and listeners; recursive.
    virtual void onExit();
    /// Stops actions and removes timers and listeners for good; recursive.
    virtual void cleanup();
    /// True between entering and exiting.
    bool isRunning() const { return running_; }
    /// Pauses this node's own actions, timers and listeners (not its children's).
    void pause();
    /// Resumes what pause stopped (not for the children).
    void resume();
    bool isPaused() const { return paused_; }

    // Actions -------------------------------------------------------------------------------------
    /// Runs an action on this node (the engine's action manager retains it). Returns the action.
    TimedAction* runAction(TimedAction* action);
    /// Removes every action of this node; their stop does not run.
    void stopAllActions();
    void stopAction(TimedAction* action);
    void stopActionByTag(int tag);
    TimedAction* getActionByTag(int tag) const;
    /// Running actions, paused ones included.
    std::size_t getNumberOfRunningActions() const;

    // Scheduler -----------------------------------------------------------------------------------
    /// Calls update(dt) every frame, in the order in which updates were scheduled.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// The per-frame tick; dt in seconds.
    virtual void update(float dt);
    /// Runs `callback` once, `delay` seconds from now. Replaces a timer with the same key.
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    /// Runs `callback` every `interval` seconds (0: every frame) repeat + 1 times (kRepeatForever:
    /// until unscheduled), the first run after `delay` (0: after one interval). Replaces a timer
    /// with the same key.
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key);
    /// Every `interval` seconds until unscheduled.
    void schedule(TimerCallback callback, float interval, const std::string& key);
    /// Cancels the timer with the key, also from inside its own callback.
    void unschedule(const std::string& key);
    /// Cancels the per-frame update and every timer of this node.
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

protected:
    /// Layers and scenes: the anchor is only the pivot of scale and rotation, not an offset.
    void setAnchorIsPivotOnly(bool pivotOnly) { anchorIsPivotOnly_ = pivotOnly; }
    /// Adds what this node draws of its own besides its children (the scenes of a transition), in
    /// draw order, between its negative-z and its other children.
    virtual void collectContent(std::vector<const Node*>& out) const;
    /// Appends the visible nodes of `root`'s tree in draw order (before global-z sorting).
    static void collectSubtree(const Node* root, std::vector<const Node*>& out) { root->collectDrawList(out); }

private:
    friend class Engine;

    void insertChild(Node* child, int localZOrder);
    void detachChild(std::size_t index, Cleanup cleanup);
    /// Appends this subtree's visible nodes in draw order (before global-z sorting).
    void collectDrawList(std::vector<const Node*>& out) const;
    // The single place where the services attached to a node (actions, timers and input
    // listeners) are started, paused and dropped with it.
    void resumeServices();
    void pauseServices();
    void dropServices();

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    float skewX_ = 0.0f;
    float skewY_ = 0.0f;
    bool anchorIsPivotOnly_ = false;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Colour3B colour_ = kWhite;

    int tag_ = -1;
    std::string name_;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int localZ_ = 0;
    std::uint64_t arrival_ = 0;
    std::uint64_t nextArrival_ = 1;
    float globalZ_ = 0.0f;

    bool running_ = false;
    bool paused_ = false;
};

}  // namespace engine
