// The application: the game's side of the host's life cycle. The engine keeps the one registered
// application and calls it when the host launches, pauses and resumes the app.
#pragma once

namespace engine {

/// The base of the game's application object. Constructing one registers it with the engine;
/// destroying the registered one unregisters it. Not copyable.
class Application {
public:
    /// Registers this object as the engine's application, in place of any earlier one.
    Application();
    /// Unregisters this object when it is still the engine's application.
    virtual ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Called once, when the drawing surface exists; false when the game could not start.
    virtual bool launchFinished() = 0;
    /// Called each time the host's activity pauses.
    virtual void enteredBackground() = 0;
    /// Called each time the host's activity resumes.
    virtual void enteredForeground() = 0;
    /// Called before the drawing surface is made, to record the surface's bit depths on the engine.
    virtual void chooseGLContextAttributes() {}
};

}  // namespace engine
