// The one-by-one touch listener: a touch is claimed in began and then followed to its end.
#pragma once

#include <functional>

#include "engine/EventListener.h"
#include "engine/Touch.h"

namespace engine {

/// Hears one touch at a time. Began answers whether the listener claims the touch; only a claimed
/// touch brings moved and ended (or cancelled) to it. A swallowing listener that claims a touch
/// keeps it from every listener behind it.
class TouchListener : public EventListener {
public:
    /// A new enabled, non-swallowing listener with no handlers, owned by the release pool.
    static TouchListener* create();

    /// The set-up; always succeeds.
    bool init() { return true; }

    /// Whether a claimed touch stops here; read each time a touch is claimed, so it may change at
    /// any time, from inside a handler too.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    /// True claims the touch. Unbound: nothing is claimed.
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    /// Only a cancelled touch calls it (the host cancels it, or the app goes to the background while
    /// it is down); unbound, nothing happens.
    std::function<void(const Touch&)> onTouchCancelled;

private:
    bool swallow_ = false;
};

}  // namespace engine
