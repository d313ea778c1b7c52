// The sound action, on the engine's audio.
#include "shell/SoundAction.h"

#include "engine/Audio.h"
#include "engine/Engine.h"

// The sound's life is tied to a timed action: starting on a node keeps the id that playEffect
// returns, and stop uses that id to end the effect.
SoundAction* SoundAction::create(const std::string& file, float duration, int loop) {
    auto* action = new SoundAction();
    action->init(file, duration, loop);
    return autoreleased(action);
}

bool SoundAction::init(const std::string& file, float duration, int loop) {
    setDuration(duration);
    fileName_ = file;
    loop_ = loop;
    return true;
}

void SoundAction::startWithTarget(engine::Node* target) {
    engine::TimedAction::startWithTarget(target);
    // A restart overwrites the id, so stop acts on the latest effect only.
    effectId_ = engine::Engine::get().audio().playEffect(fileName_, loop_ != 0 ? engine::Loop::Yes : engine::Loop::No,
                                                         1.0f, 0.0f, 1.0f);
}

void SoundAction::stop() {
    engine::Engine::get().audio().stopEffect(effectId_);
    engine::TimedAction::stop();
}

// Copies the init values alone; the copy's effectId_ stays 0 until it starts.
SoundAction* SoundAction::clone() const {
    return create(fileName_, static_cast<float>(getDuration()), loop_);
}

SoundAction* SoundAction::reverse() const { return clone(); }
