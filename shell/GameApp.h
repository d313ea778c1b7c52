// The game's application object: start-up when the engine reports that launch has finished, and
// the reaction to the host's activity going to the background and coming back.
#pragma once

#include "engine/Application.h"

/// The application. Holds no data; the game state lives in the globals of GameGlobals.h and the
/// progress in the settings store.
class GameApp : public engine::Application {
public:
    GameApp() = default;
    ~GameApp() override;

    /// The start-up sequence; ends by running the first scene. Always succeeds.
    bool launchFinished() override;
    /// Pauses the engine and the sound effects and silences music and effects.
    void enteredBackground() override;
    /// Resumes the engine and the effects; music and effects are heard again if their flags are on.
    void enteredForeground() override;
    /// Eight bits of red, green, blue and alpha, a 24-bit depth and an 8-bit stencil buffer, no
    /// multisampling.
    void chooseGLContextAttributes() override;
};
