// A screen's scene change.
#include "menus/SceneChange.h"

#include <utility>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/FadingTransition.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "menus/ScreenExit.h"
#include "shell/TransitionRoundFade.h"

namespace {

// Replaces the running scene with the one a builder makes, directly or wrapped in a transition.
// leaveScreen() takes the exit before anything else, so a second call during the delay is refused,
// and then runs changeScene() at once or as an action of the screen. The next scene is built only
// when the change falls due.
constexpr float kTransitionSeconds = 1.0f;

void changeScene(ScreenExit& exit, const SceneBuilder& build, SceneChange change) {
    engine::Scene* next = build();
    if (next == nullptr) {
        exit.exitFailed();
        return;
    }
    engine::Scene* shown = next;
    if (change == SceneChange::Fade) shown = engine::FadingTransition::create(kTransitionSeconds, next);
    if (change == SceneChange::RoundFade) shown = TransitionRoundFade::create(kTransitionSeconds, next);
    engine::Engine::get().replaceScene(shown);
}

}  // namespace

bool leaveScreen(engine::Node* screen, ScreenExit& exit, float delay, SceneBuilder build, SceneChange change) {
    if (!exit.takeExit()) return false;
    if (delay <= 0.0f) {
        changeScene(exit, build, change);
        return true;
    }
    // The callback runs after this call has returned, so it keeps the exit's address and its own
    // builder.
    ScreenExit* taken = &exit;
    screen->runAction(engine::Sequence::create(
        engine::Delay::create(delay),
        engine::Callback::create([taken, build = std::move(build), change] { changeScene(*taken, build, change); })));
    return true;
}
