// The two listeners every menu screen and popup keeps: a back-key listener that stays deaf for the
// screen's first second, and a one-by-one touch listener bound to the screen's touch handlers.
#pragma once

#include <functional>

#include "engine/KeyListener.h"
#include "engine/Touch.h"

namespace engine {
class Node;
class TouchListener;
}  // namespace engine

/// Whether a screen's touch listener keeps the touches it claims from the nodes below it.
enum class TouchSwallowing { Pass, Swallow };

/// Whether attaching the listeners also switches the engine's whole event dispatcher on. Only the
/// screens and popups whose set-up does that ask for it: switched on by a popup built during a
/// scene transition or another popup's input block, it would undo their switch-off.
enum class DispatcherAtSetUp { SwitchOn, LeaveAsIs };

/// The listeners are registered with the screen's scene-graph priority and owned by the event
/// dispatcher; they go with the screen's clean-up.
class ScreenInput {
public:
    /// Seconds after the set-up that the back key starts to be heard.
    static constexpr float kKeyBackDelay = 1.0f;
    /// The key of the timer that switches the back key on.
    static constexpr const char* kKeyBackTimer = "EnabledKeyBack";

    /// Registers on `screen` a back-key listener bound to its onKeyReleased, switched off until its
    /// EnabledKeyBack runs kKeyBackDelay later, then a one-by-one touch listener bound to its
    /// onTouchesBegan, onTouchesMoved and onTouchesEnded; then switches the event dispatcher on.
    template <class Screen>
    void attach(Screen* screen, TouchSwallowing swallowing) {
        attachHandlers(
            screen, [screen](engine::KeyCode key) { screen->onKeyReleased(key); },
            [screen](const engine::Touch& touch) { return screen->onTouchesBegan(touch); },
            [screen](const engine::Touch& touch) { screen->onTouchesMoved(touch); },
            [screen](const engine::Touch& touch) { screen->onTouchesEnded(touch); },
            [screen] { screen->EnabledKeyBack(); }, swallowing);
    }

    /// The same with handlers of the caller's choice, for screens whose handlers have other names or
    /// that put something between the listeners and their own handlers; the dispatcher is switched
    /// on only when `dispatcher` asks for it.
    void attachHandlers(engine::Node* screen, std::function<void(engine::KeyCode)> onKey,
                        std::function<bool(const engine::Touch&)> began,
                        std::function<void(const engine::Touch&)> moved,
                        std::function<void(const engine::Touch&)> ended, std::function<void()> enableKeyBack,
                        TouchSwallowing swallowing, DispatcherAtSetUp dispatcher = DispatcherAtSetUp::SwitchOn);

    /// Switch the back-key or the touch listener on or off; nothing before attach.
    void EnabledKeyBack();
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();

    /// Null before attach.
    engine::KeyListener* keyListener() const { return keyListener_; }
    engine::TouchListener* touchListener() const { return touchListener_; }

private:
    engine::KeyListener* keyListener_ = nullptr;
    engine::TouchListener* touchListener_ = nullptr;
};
