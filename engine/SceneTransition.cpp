// The base scene transition.
#include "engine/SceneTransition.h"

#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"

namespace engine {
namespace {

void resetScene(Scene* scene, bool visible) {
    scene->setVisible(visible);
    scene->setPosition(0, 0);
    scene->setScale(1.0f);
    scene->setRotation(0.0f);
}

}  // namespace

SceneTransition* SceneTransition::create(float duration, Scene* incoming) {
    return make<SceneTransition>(duration, incoming);
}

SceneTransition::~SceneTransition() {
    if (incoming_ != nullptr) incoming_->release();
    if (outgoing_ != nullptr) outgoing_->release();
}

bool SceneTransition::init(float duration, Scene* incoming) {
    MQ_ASSERT(duration >= 0.0f, "negative transition duration");
    if (incoming == nullptr) return false;
    MQ_ASSERT(incoming != this, "a transition to itself");
    duration_ = duration;
    incoming_ = incoming;
    incoming_->retain();
    outgoing_ = Engine::get().getRunningScene();
    if (outgoing_ == nullptr) {
        outgoing_ = Scene::create();
        outgoing_->onEnter();
    }
    outgoing_->retain();
    sceneOrder();
    return true;
}

void SceneTransition::swap() {
    incoming_->setVisible(true);
    outgoing_->setVisible(false);
}

void SceneTransition::finish() {
    resetScene(incoming_, true);
    resetScene(outgoing_, false);
    // Taken over as the outgoing scene of a later transition, this one no longer decides the scene.
    Engine& engine = Engine::get();
    if (engine.getRunningScene() == this) engine.replaceScene(incoming_);
}

void SceneTransition::onEnter() {
    Scene::onEnter();
    Engine::get().eventDispatcher().setEnabled(false);
    outgoing_->onExitTransitionStarted();
    incoming_->onEnter();
}

void SceneTransition::onExit() {
    Scene::onExit();
    Engine& engine = Engine::get();
    engine.eventDispatcher().setEnabled(true);
    outgoing_->onExit();
    // Replaced by something else than its incoming scene, the transition takes that scene down too.
    if (engine.getRunningScene() == incoming_)
        incoming_->onEnterTransitionFinished();
    else if (incoming_->isRunning())
        incoming_->onExit();
}

void SceneTransition::cleanup() {
    Scene::cleanup();
    // The scene the engine runs now (or the outgoing scene of a transition that never ran) lives on.
    const Scene* running = Engine::get().getRunningScene();
    for (Scene* scene : {outgoing_, incoming_}) {
        if (scene == running) continue;
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
    }
}

void SceneTransition::collectContent(std::vector<const Node*>& out) const {
    const Scene* first = incomingOnTop_ ? outgoing_ : incoming_;
    const Scene* second = incomingOnTop_ ? incoming_ : outgoing_;
    collectSubtree(first, out);
    collectSubtree(second, out);
}

}  // namespace engine
