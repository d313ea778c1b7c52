// How a screen leaves: its one exit taken, then, after a delay, the running scene replaced by the
// next screen's scene at once, through the engine's fade or through the round fade.
#pragma once

#include <functional>

namespace engine {
class Node;
class Scene;
}  // namespace engine
class ScreenExit;

/// How the running scene gives way to the next one.
enum class SceneChange {
    Replace,    ///< at once, with no transition
    Fade,       ///< the engine's fading transition of 1 s
    RoundFade,  ///< TransitionRoundFade of 1 s
};

/// Builds the scene a screen leaves for; null when there is none to go to.
using SceneBuilder = std::function<engine::Scene*()>;

/// Takes `exit` and, after `delay` seconds (0: within this call) run by `screen`'s actions, has the
/// scene `build` makes replace the running scene by `change`. False, starting nothing, when the
/// exit is already taken. When `build` gives no scene the exit is given back. `exit` must live as
/// long as `screen` (it is the screen, or a member of it).
bool leaveScreen(engine::Node* screen, ScreenExit& exit, float delay, SceneBuilder build, SceneChange change);
