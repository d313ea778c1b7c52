// A swallowing popup's input: the screen's two listeners, with a touch listener that claims and
// swallows every touch for as long as the popup is on screen, also while the popup holds its input
// for a while (after a tap, during a reward).
#pragma once

#include "engine/KeyListener.h"
#include "engine/Touch.h"
#include "menus/ScreenInput.h"

namespace engine {
class Node;
class TouchListener;
}  // namespace engine

/// A member of the popup it serves, for the popup's whole life; its timer runs on the popup node.
///
/// Holding the touches is how a popup ignores taps for a while: the listener stays on and goes on
/// claiming and swallowing every touch, but hands none to the popup. Switching a swallowing
/// listener off instead would let the taps reach whatever lies below the popup while it is still
/// on screen. Only the popup's removal lets touches through.
class PopupInput {
public:
    /// The key of the timer that ends a timed hold.
    static constexpr const char* kEnableTouchKey = "EnableTouch";

    /// Registers the listeners of ScreenInput::attach on `popup`, swallowing, with the touches not
    /// held; the back key is heard from the popup's EnableKeyBack on, which runs once,
    /// ScreenInput::kKeyBackDelay seconds from now. The event dispatcher is switched on unless
    /// `dispatcher` leaves it as it is (the shops, which may be built while input is off).
    template <class Popup>
    void attach(Popup* popup, DispatcherAtSetUp dispatcher = DispatcherAtSetUp::SwitchOn) {
        attach(popup, &Popup::EnableKeyBack, dispatcher);
    }
    /// The same with the popup's own operation that switches the back key on.
    template <class Popup>
    void attach(Popup* popup, void (Popup::*switchKeyBackOn)(),
                DispatcherAtSetUp dispatcher = DispatcherAtSetUp::SwitchOn) {
        popup_ = popup;
        input_.attachHandlers(
            popup, [popup](engine::KeyCode key) { popup->onKeyReleased(key); },
            [this, popup](const engine::Touch& touch) { return held_ || popup->onTouchesBegan(touch); },
            [this, popup](const engine::Touch& touch) {
                if (!held_) popup->onTouchesMoved(touch);
            },
            [this, popup](const engine::Touch& touch) {
                if (!held_) popup->onTouchesEnded(touch);
            },
            [popup, switchKeyBackOn] { (popup->*switchKeyBackOn)(); }, TouchSwallowing::Swallow, dispatcher);
    }

    /// Holds the touches until releaseTouches(): they are claimed and swallowed, and none reaches
    /// the popup's handlers (a touch already claimed brings them no more moves or its end).
    void holdTouches() { held_ = true; }
    /// Hands touches to the popup's handlers again.
    void releaseTouches() { held_ = false; }
    /// Holds the touches now and releases them once, `seconds` from now; a release still pending
    /// from an earlier call is cancelled.
    void holdTouchesFor(float seconds);
    /// Whether the touches are held.
    bool areTouchesHeld() const { return held_; }

    void enableKeyBack() { input_.EnabledKeyBack(); }
    void disableKeyBack() { input_.DisableKeyBack(); }

    /// Null before attach.
    engine::TouchListener* touchListener() const { return input_.touchListener(); }
    engine::KeyListener* keyListener() const { return input_.keyListener(); }

private:
    ScreenInput input_;
    engine::Node* popup_ = nullptr;
    bool held_ = false;
};
