// The base of the input listeners: an enabled flag and the node whose place in the scene decides
// the listener's priority.
#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

/// A listener registered with the event dispatcher for one node. It hears nothing while it is
/// disabled, unregistered, or while its node is paused or not running.
class EventListener : public Ref {
public:
    ~EventListener() override;

    /// Switches the listener on or off; it stays registered either way.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The node it was registered for; null once it is removed from the dispatcher.
    Node* getNode() const { return node_; }
    bool isRegistered() const { return node_ != nullptr; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;
    bool enabled_ = true;
    // Not retained: the node's clean-up or destruction removes its listeners first.
    Node* node_ = nullptr;
};

}  // namespace engine
