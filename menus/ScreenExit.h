// A screen's one exit: from the tap that starts a scene change on a screen until that change has
// happened, nothing else on the screen (its other buttons, its back key, a panel lying on it) starts
// another one.
#pragma once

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

protected:
    ScreenExit() = default;
    ~ScreenExit() = default;

private:
    bool leaving_ = false;
};
