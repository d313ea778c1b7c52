// The level-end popups' shared set-up, input and ways out.
#include "menus/LevelEndPopup.h"

#include <utility>

#include "board/BoardKind.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "menus/BoardScene.h"
#include "menus/LevelSelection.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ScreenHelpers.h"
#include "shell/TransitionRoundFade.h"
#include "shell/demoClass.h"

namespace {

// Builds the panel both level-end popups share and carries a button tap through to the next scene.
// A derived init calls buildPanel first, since addCountBox and addButton add to the content layer
// made there, then adds its own nodes, runs the entrance and attaches input. A touch goes from
// onTouchesBegan to the derived hitButtons, which calls leave on a hit. leave switches the
// engine's event dispatcher off and queues leaveNow, which switches it on again and replaces the
// scene.
constexpr const char* kTitleFont = "Big_Bottom_Typeface_Normal.ttf";
constexpr const char* kCountFont = "AardvarkBold.ttf";
constexpr const char* kCountBox = "LevelCompleted_MoveSp.png";
constexpr const char* kHomeMusic = "main screen music.mp3";
constexpr engine::Colour4B kWhite4{255, 255, 255, 255};

/// A title-font label of the panel, centred in a 300 x 100 box and shrunk to fit.
engine::Label* addPanelLabel(engine::Node* parent, const std::string& text, engine::Vec2 at, engine::Colour4B colour,
                             engine::Colour4B outline, int outlineWidth) {
    engine::Label* label =
        CreateLabel(parent, text, kTitleFont, 30, at, {300, 100}, kWhite4, 0, -1, engine::TextHAlignment::Centre,
                    engine::TextVAlignment::Centre, engine::LabelOverflow::Shrink);
    label->setTextColour(colour);
    label->enableOutline(outline, outlineWidth);
    return label;
}

}  // namespace

void LevelEndPopup::onKeyReleased(engine::KeyCode /*key*/) {}

// The answer of hitButtons is dropped: a touch that misses the buttons is claimed too, so with the
// swallowing listener it goes no further than the popup. The point is kept in the popup's own
// space and turned back into world space for the hit test.
bool LevelEndPopup::onTouchesBegan(const engine::Touch& touch) {
    lastTouch_ = convertToNodeSpace(touch.getLocation());
    hitButtons(convertToWorldSpace(lastTouch_));
    return true;
}

void LevelEndPopup::onTouchesMoved(const engine::Touch& touch) { lastTouch_ = convertToNodeSpace(touch.getLocation()); }

void LevelEndPopup::onTouchesEnded(const engine::Touch& touch) { lastTouch_ = convertToNodeSpace(touch.getLocation()); }

bool LevelEndPopup::buildPanel(const char* screenName, const char* titleKey) {
    if (!engine::Layer::init()) return false;
    GoogleAnalytics::sendScreen(screenName);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();

    // content() is answered by the entrance, so this has to come before the images and labels
    // below.
    entrance_ = PopupEntrance::build(this);
    panel_ = addFrameImage(content(), "LevelCompleted_Popup.png", 311, 532);
    addPanelLabel(content(), MultiLanguage(titleKey), {315, 794}, kWhite4, {180, 100, 61, 255}, 2);
    // The number is fixed here; a later change of CurrentLevel, such as the one Next makes, does
    // not alter the label.
    addPanelLabel(content(), MultiLanguage("Level") + engine::formatText(" %d", CurrentLevel), {310, 715},
                  {175, 245, 255, 255}, {141, 76, 65, 255}, 4);
    diamondBack_ = addFrameImage(content(), "LevelCompleted_DoamondBack.png", 312, 608, 2);
    return true;
}

engine::Label* LevelEndPopup::addCountBox(float y, const char* key) {
    engine::ImageNode* box = addFrameImage(content(), kCountBox, 314, y);
    // The label is the box's child, so its place is given in the box's own space. It keeps 10
    // units free on either side: a box 300 wide leaves 280 for the text.
    const engine::Size size = box->getContentSize();
    return addCountStyleLabel(box, countText(key, CurrentLevel), 30, {size.width - 20, 100},
                              {size.width / 2, size.height / 2});
}

engine::Label* LevelEndPopup::addCountStyleLabel(engine::Node* parent, const std::string& text, float fontSize,
                                                 engine::Size box, engine::Vec2 at) {
    engine::Label* label = engine::Label::withFont(text, kCountFont, fontSize, box, engine::TextHAlignment::Centre,
                                                   engine::TextVAlignment::Centre);
    label->setPosition(at);
    label->setOverflow(engine::LabelOverflow::Shrink);
    label->setTextColour({0, 60, 147, 255});
    label->enableOutline({240, 240, 240, 255}, 4);
    parent->addChild(label);
    return label;
}

engine::ImageNode* LevelEndPopup::addButton(const char* frame, float x, float y) {
    return addFrameImage(content(), frame, x, y);
}

std::string LevelEndPopup::countText(const char* key, int count) {
    return MultiLanguage(key) + engine::formatText(": %d", count);
}

void LevelEndPopup::runEntrance(const std::function<void()>& beforeFade) { entrance_.run(beforeFade); }

void LevelEndPopup::popIn(engine::ImageNode* button, float delay) { PopupItemEffect(button, 0.3f, delay, true); }

// The pulse is started from a callback because it has no end and so cannot be a step that a
// sequence waits for. One beat lasts 0.3 s, up to 1.1 in 0.2 s and back to 1.0 in 0.1 s, with the
// easing laid over the whole beat. The callback owns `first`, which therefore outlives this call.
void LevelEndPopup::pulseAfter(engine::Node* node, float delay, std::function<void()> first) {
    node->runAction(engine::Sequence::create(
        engine::Delay::create(delay), engine::Callback::create([node, first = std::move(first)] {
            if (first) first();
            node->runAction(engine::RepeatForever::create(engine::Eased::create(
                engine::Easing::BounceInOut,
                engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)))));
        })));
}

// Comes last in a derived init: hitButtons uses the button pointers, which are null until
// addButton has answered.
void LevelEndPopup::attachInput() { input_.attach(this, TouchSwallowing::Swallow); }

void LevelEndPopup::leave(engine::ImageNode* tapped, engine::Node* runner, Leave where) {
    TapEffect(tapped);
    TapSound();
    // The only guard against a second tap: no touch or key reaches anything until the way out runs,
    // and the transition it starts switches input off again in that same frame.
    engine::Engine::get().eventDispatcher().setEnabled(false);
    // `runner` must stay in the popup's tree and go on running actions. The callback holds a plain
    // `this`, and it alone turns the dispatcher on again; if it were dropped, input would stay
    // off.
    runner->runAction(engine::Sequence::create(engine::Delay::create(kLeaveDelay),
                                               engine::Callback::create([this, where] { leaveNow(where); })));
}

void LevelEndPopup::leaveNow(Leave where) {
    engine::Engine& engine = engine::Engine::get();
    // Input returns before a scene is asked for, so when none is made the popup can still be
    // tapped.
    engine.eventDispatcher().setEnabled(true);
    engine::Scene* next = nullptr;
    if (where == Leave::Board) {
        // The kind of board is taken from the parent, so the popup must still be a direct child of
        // the board here. Restart and Next both take this branch and differ only in what
        // CurrentLevel holds.
        next = createBoardScene(swipeBoardKindOf(getParent()));
    } else {
        engine.audio().playMusic(kHomeMusic, engine::Loop::Yes);
        next = LevelSelection::createScene();
    }
    if (next != nullptr) engine.replaceScene(TransitionRoundFade::create(kLeaveFade, next));
}
