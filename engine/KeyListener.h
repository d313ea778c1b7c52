// The key listener: hears the phone's keys when they are released.
#pragma once

#include <functional>

#include "engine/EventListener.h"

namespace engine {

/// The keys a phone reports.
enum class KeyCode { Back, Menu };

/// Hears every key release while enabled; key events are not claimed or swallowed.
class KeyListener : public EventListener {
public:
    /// A new enabled listener with no handler, owned by the release pool.
    static KeyListener* create();

    /// The set-up; always succeeds.
    bool init() { return true; }

    /// Called with each key released; unbound, nothing happens.
    std::function<void(KeyCode)> onKeyReleased;
};

}  // namespace engine
