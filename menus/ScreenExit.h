// A screen's one exit: from the tap that starts a scene change on a screen until that change has
// happened, nothing else on the screen (its other buttons, its back key, a panel lying on it) starts
// another one, and nothing it scheduled before (a shop after a tap's effect) starts either.
#pragma once

#include <functional>

namespace engine {
class Node;
}  // namespace engine

/// Screens derive from it beside their layer class; whatever lies on a screen finds the exit with of().
class ScreenExit {
public:
    /// Takes the exit when it is free and answers true; false while an exit is under way, and the
    /// caller then starts nothing.
    bool takeExit();
    /// Whether an exit is under way.
    bool isLeaving() const { return leaving_; }
    /// The exit built no scene: the screen may leave again, so that it is never a dead end.
    void exitFailed() { leaving_ = false; }

    /// The exit of the nearest node from `node` up its ancestors that is a screen with one; null
    /// when there is none.
    static ScreenExit* of(engine::Node* node);
    /// Whether the screen `node` lies on has taken its exit; false on no screen with one.
    static bool isScreenLeaving(engine::Node* node);

    /// Runs `step` once, `delay` seconds from now, as an action of `runner` (so it goes with
    /// `runner`'s clean-up), unless by then the screen `runner` lies on has taken its exit. A node on
    /// no screen with an exit runs it in any case.
    static void runIfStillStanding(engine::Node* runner, float delay, std::function<void()> step);

protected:
    ScreenExit() = default;
    ~ScreenExit() = default;

private:
    bool leaving_ = false;
};
