// The round-fade transition, driven by one sequence on its image.
#include "shell/TransitionRoundFade.h"

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ImageNode.h"

TransitionRoundFade* TransitionRoundFade::create(float duration, engine::Scene* incoming) {
    return create(duration, incoming, engine::kBlack);
}

TransitionRoundFade* TransitionRoundFade::create(float duration, engine::Scene* incoming, engine::Colour3B colour) {
    return engine::make<TransitionRoundFade>(duration, incoming, colour);
}

bool TransitionRoundFade::init(float duration, engine::Scene* incoming, engine::Colour3B colour) {
    // Without its scenes the transition could not run; callers always pass a scene.
    if (!SceneTransition::init(duration, incoming)) return false;
    fadeColour_ = {colour.r, colour.g, colour.b, 0};
    return true;
}

bool TransitionRoundFade::init(float duration, engine::Scene* incoming) {
    return init(duration, incoming, engine::kBlack);
}

void TransitionRoundFade::onEnter() {
    SceneTransition::onEnter();
    engine::ImageNode* image = engine::ImageNode::create(kImageFile);
    // A missing picture (the texture cache logs it) still runs the same timeline, showing nothing.
    if (image == nullptr) image = engine::ImageNode::create();
    image->setPosition(engine::Engine::get().getWindowCentre());
    image->setScale(kOpenScale);
    getIncomingScene()->setVisible(false);
    addChild(image, kImageZ, kImageTag);
    const float half = getDuration() / 2.0f;
    getChildByTag(kImageTag)->runAction(engine::Sequence::create(
        engine::ScaleTo::create(half, 1.0f), engine::Callback::create([this] { swap(); }),
        engine::ScaleTo::create(half, kOpenScale), engine::Callback::create([this] { finish(); })));
}

void TransitionRoundFade::onExit() {
    SceneTransition::onExit();
    removeChildByTag(kImageTag, engine::Cleanup::No);
}
