// A screen's two listeners.
#include "menus/ScreenInput.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/TouchListener.h"

// Creates a screen's key and touch listeners, binds the caller's handlers to them and registers
// both on the screen's node. The key listener is switched off at once, and a one-shot timer on the
// screen later runs the caller's enableKeyBack to bring it on. The switching methods act on the
// two kept pointers, which are null until this has run.
void ScreenInput::attachHandlers(engine::Node* screen, std::function<void(engine::KeyCode)> onKey,
                                 std::function<bool(const engine::Touch&)> began,
                                 std::function<void(const engine::Touch&)> moved,
                                 std::function<void(const engine::Touch&)> ended,
                                 std::function<void()> enableKeyBack, TouchSwallowing swallowing,
                                 DispatcherAtSetUp atSetUp) {
    engine::EventDispatcher& dispatcher = engine::Engine::get().eventDispatcher();
    keyListener_ = engine::KeyListener::create();
    keyListener_->onKeyReleased = std::move(onKey);
    dispatcher.addListenerWithSceneGraphPriority(keyListener_, screen);
    keyListener_->setEnabled(false);
    // The timer fires after this call has returned, so its lambda owns the callback.
    screen->scheduleOnce([enable = std::move(enableKeyBack)](float) { enable(); }, kKeyBackDelay, kKeyBackTimer);

    touchListener_ = engine::TouchListener::create();
    touchListener_->onTouchBegan = std::move(began);
    touchListener_->onTouchMoved = std::move(moved);
    touchListener_->onTouchEnded = std::move(ended);
    dispatcher.addListenerWithSceneGraphPriority(touchListener_, screen);
    if (atSetUp == DispatcherAtSetUp::SwitchOn) dispatcher.setEnabled(true);
    touchListener_->setSwallowTouches(swallowing == TouchSwallowing::Swallow);
}

void ScreenInput::EnabledKeyBack() {
    if (keyListener_ != nullptr) keyListener_->setEnabled(true);
}

void ScreenInput::DisableKeyBack() {
    if (keyListener_ != nullptr) keyListener_->setEnabled(false);
}

void ScreenInput::EnableTouch() {
    if (touchListener_ != nullptr) touchListener_->setEnabled(true);
}

// A listener that is off claims nothing, so touches then go on to whatever lies below, even when
// the screen was attached as swallowing.
void ScreenInput::DisableTouch() {
    if (touchListener_ != nullptr) touchListener_->setEnabled(false);
}
