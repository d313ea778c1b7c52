// The two input listeners a screen registers for itself: the back key, switched on after a delay,
// and one touch at a time fed to the screen's touch handlers.
#pragma once

#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/KeyListener.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"

/// A key listener registered with `screen`'s scene-graph priority whose releases go to
/// `screen->onKeyReleased`. It starts off; `screen->EnabledKeyBack()` runs once, `delay` seconds
/// later, on the screen's timer "EnabledKeyBack". The dispatcher retains the listener.
template <class Screen>
engine::KeyListener* addBackKeyListener(Screen* screen, float delay) {
    engine::KeyListener* listener = engine::KeyListener::create();
    listener->onKeyReleased = [screen](engine::KeyCode key) { screen->onKeyReleased(key); };
    engine::Engine::get().eventDispatcher().addListenerWithSceneGraphPriority(listener, screen);
    listener->setEnabled(false);
    screen->scheduleOnce([screen](float) { screen->EnabledKeyBack(); }, delay, "EnabledKeyBack");
    return listener;
}

/// A one-by-one touch listener registered with `screen`'s scene-graph priority that feeds
/// `screen->onTouchesBegan`, `onTouchesMoved` and `onTouchesEnded`, binds no cancel handler and
/// swallows nothing. The dispatcher retains the listener.
template <class Screen>
engine::TouchListener* addTouchListener(Screen* screen) {
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onTouchBegan = [screen](const engine::Touch& touch) { return screen->onTouchesBegan(touch); };
    listener->onTouchMoved = [screen](const engine::Touch& touch) { screen->onTouchesMoved(touch); };
    listener->onTouchEnded = [screen](const engine::Touch& touch) { screen->onTouchesEnded(touch); };
    engine::Engine::get().eventDispatcher().addListenerWithSceneGraphPriority(listener, screen);
    return listener;
}
