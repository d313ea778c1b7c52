// The event dispatcher: delivers input events to listeners; the whole of it can be switched off.
#pragma once

namespace engine {

/// Owned by the engine. While disabled no event reaches any listener and events are dropped.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Switches the whole dispatcher on or off.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace engine
