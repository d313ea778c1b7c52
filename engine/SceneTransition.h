// The base scene transition: a scene that shows the outgoing scene, then the incoming one, and then
// has the engine run the incoming scene.
#pragma once

#include <vector>

#include "engine/Scene.h"

namespace engine {

/// Holds an incoming and an outgoing scene (the scene running at set-up, or a new empty one entered
/// at once) and a duration. While it runs the event dispatcher is off and both scenes run; it draws
/// the outgoing scene and the incoming one over it (or the other way round). Subclasses animate it
/// and call swap() and finish().
class SceneTransition : public Scene {
public:
    /// A transition of `duration` seconds (not negative) to `incoming`, owned by the release pool.
    static SceneTransition* create(float duration, Scene* incoming);
    ~SceneTransition() override;

    /// The set-up: retains `incoming` and the outgoing scene. False when `incoming` is null.
    virtual bool init(float duration, Scene* incoming);

    /// The scene that runs once the transition has finished (retained).
    Scene* getIncomingScene() const { return incoming_; }
    /// The scene that ran when the transition was set up (retained).
    Scene* getOutgoingScene() const { return outgoing_; }
    /// Seconds the transition lasts.
    float getDuration() const { return duration_; }
    /// Whether the incoming scene is drawn over the outgoing one.
    bool isIncomingOnTop() const { return incomingOnTop_; }

    /// Shows the incoming scene and hides the outgoing one.
    void swap();
    /// Resets both scenes (incoming shown, outgoing hidden, each at (0, 0), scale 1, rotation 0) and
    /// asks the engine to run the incoming scene from the next scene change, without entering it again
    /// (only while this transition is the running scene).
    void finish();

    /// Its own entering; the dispatcher off; the outgoing scene told that its exit transition started;
    /// the incoming scene entered.
    void onEnter() override;
    /// Its own exit; the dispatcher on; the outgoing scene exited; the incoming scene told that its
    /// enter transition finished.
    void onExit() override;
    /// Its own clean-up, and that of the scenes that are not going on running.
    void cleanup() override;

protected:
    /// Sets which scene is drawn on top; the default puts the incoming scene on top.
    virtual void sceneOrder() { incomingOnTop_ = true; }
    void setIncomingOnTop(bool onTop) { incomingOnTop_ = onTop; }
    void collectContent(std::vector<const Node*>& out) const override;

private:
    Scene* incoming_ = nullptr;
    Scene* outgoing_ = nullptr;
    float duration_ = 0.0f;
    bool incomingOnTop_ = true;
};

}  // namespace engine
