// The event dispatcher: delivers touches and key releases to listeners in scene-graph priority;
// the whole of it can be switched off.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/KeyListener.h"
#include "engine/Touch.h"

namespace engine {

class EventListener;
class Node;
class TouchListener;

/// Owned by the engine. Listeners are retained while registered. Priority follows the running
/// scene: the front-most node (the last drawn) hears first; listeners of one node hear in the order
/// they were registered. One touch at a time: while a touch is down, other fingers are ignored.
/// Handlers may add and remove listeners and nodes and replace the scene: a listener added during
/// an event hears from the next event on, a removed one hears nothing more.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Switches the whole dispatcher on or off. While off, every event is dropped; switching off
    /// inside a handler stops the event being delivered and forgets the touch in progress, so its
    /// later moves and its end go nowhere.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// Registers `listener` (retained) with the priority of `node`'s place in the scene. A listener
    /// is registered once, for one node.
    void addListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Unregisters and releases the listener; nothing when it is not registered.
    void removeListener(EventListener* listener);
    /// Unregisters every listener of `node` (its clean-up does this).
    void removeListenersForTarget(const Node* node);
    void removeAllListeners();
    /// Registered listeners of `node`, in registration order.
    std::vector<EventListener*> getListenersForTarget(const Node* node) const;

    /// Delivers one phase of a touch at a design-space point. A began while another touch is down,
    /// and any phase of a touch that is not the one down, is ignored.
    void dispatchTouch(TouchPhase phase, Vec2 location, int id);
    /// Cancels the touch that is down, as a host does when the app leaves the screen: its claimers'
    /// cancel handlers run at its last location, and the touch is over. Nothing when none is down.
    void cancelTouch();
    /// Delivers a key release to every key listener that hears.
    void dispatchKeyReleased(KeyCode key);
    /// Whether a touch is down (began delivered, not yet ended or forgotten).
    bool isTouchDown() const { return down_.has_value(); }

private:
    struct DownTouch {
        Touch touch;
        std::uint64_t serial;
        std::vector<TouchListener*> claimers;  // retained, in claiming order
    };
    std::vector<EventListener*> inPriorityOrder() const;
    void touchBegan(Vec2 location, int id);
    /// Hands a moved, ended or cancelled phase of the touch down to its claimers.
    void deliverToClaimers(TouchPhase phase);
    void forgetTouch();

    std::vector<EventListener*> listeners_;  // retained, in registration order
    std::optional<DownTouch> down_;
    std::uint64_t nextSerial_ = 1;
    // Counts the switch-offs, so that a delivery loop sees one even when the dispatcher is back on.
    std::uint64_t switchOffs_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
