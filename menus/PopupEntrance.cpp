// The popups' shared entrance.
#include "menus/PopupEntrance.h"

#include <utility>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ImageNode.h"
#include "engine/Layer.h"
#include "shell/ScreenHelpers.h"

// Makes the two layers of a popup's entrance and sets them moving. build has to come first, since
// run uses the content layer it creates; between the two calls the popup fills that layer, so its
// items drop in together.
PopupEntrance PopupEntrance::build(engine::Node* popup) {
    PopupEntrance entrance;
    const engine::Vec2 centre = engine::Engine::get().getWindowCentre();
    entrance.backdrop_ = createSprite(popup, kBackdropFile, centre.x, centre.y);
    entrance.content_ = engine::Layer::create();
    popup->addChild(entrance.content_);
    return entrance;
}

void PopupEntrance::run(const std::function<void()>& beforeFade) const {
    PopupEntrySound();
    content_->setPosition(0, engine::Engine::get().getWindowSize().height);
    content_->runAction(
        engine::Eased::create(engine::Easing::BackInOut, engine::MoveTo::create(kDropSeconds, {0, 0})));
    // Calling an empty std::function throws, so a function that does nothing takes its place. The
    // copy also means the caller's function need not outlive this call.
    std::function<void()> atFade = beforeFade ? beforeFade : std::function<void()>([] {});
    // Without its backdrop a popup still keeps the timing of what goes with the fade.
    if (backdrop_ == nullptr) {
        content_->runAction(engine::Sequence::create(engine::Delay::create(kDropSeconds),
                                                     engine::Callback::create(std::move(atFade))));
        return;
    }
    // Made transparent at once so the fade starts from nothing: unseen until 1.0 s, fully shown at
    // 1.3 s.
    backdrop_->setOpacity(0);
    backdrop_->runAction(engine::Sequence::create(engine::Delay::create(kDropSeconds),
                                                  engine::Callback::create(std::move(atFade)),
                                                  engine::FadeIn::create(kFadeSeconds)));
}
