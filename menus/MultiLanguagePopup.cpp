// The language popup's set-up and taps.
#include "menus/MultiLanguagePopup.h"

#include <cstddef>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/TouchListener.h"
#include "menus/MainScreen.h"
#include "menus/ScreenExit.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"

namespace {

// Lays out eight language tiles with a hidden glow each, and lets a tap pick a language or close
// the popup. The global LanguageID doubles as the tile index, so it selects the glow to show as
// well as the language. A choice moves the glow, stores the index and then replaces the whole
// scene, while Close only removes the popup. Both delayed steps go through blockInputThen, which
// keeps input off until they run.
struct Tile {
    engine::Vec2 at;
    engine::Vec2 glowAt;  ///< in the tile
};

// The index is at once the language number, the slot in tiles_ and the number in the tile's image
// name, so the rows cannot be reordered alone. The tiles stand three, three and two to a line, and
// each glow has its own offset.
constexpr Tile kTiles[MultiLanguagePopup::kLanguageCount] = {
    {{113, 847}, {62, 101}}, {{320, 847}, {75, 105}}, {{527, 847}, {62, 97}}, {{113, 601}, {81, 99}},
    {{320, 601}, {74, 122}}, {{527, 601}, {68, 96}},  {{220, 355}, {67, 97}}, {{420, 355}, {61, 99}},
};

constexpr float kInputBlock = 0.5f;

// This dispatcher belongs to the engine, not to the popup: switching it off silences the screen
// below as well.
engine::EventDispatcher& dispatcher() { return engine::Engine::get().eventDispatcher(); }

}  // namespace

engine::Scene* MultiLanguagePopup::createScene() { return sceneWith<MultiLanguagePopup>(); }

MultiLanguagePopup* MultiLanguagePopup::create() { return engine::make<MultiLanguagePopup>(); }

void MultiLanguagePopup::update(float /*dt*/) {}

bool MultiLanguagePopup::init() {
    if (!engine::Layer::init()) return false;
    GoogleAnalytics::sendScreen(AnalyticsScreen::MultiLanguagePopup);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();

    const engine::Vec2 centre = engine::Engine::get().getWindowCentre();
    background_ = engine::ImageNode::create("Complete_PopupBg.png");
    // The popup works without its backdrop, so a failed load only leaves the picture out.
    if (background_ != nullptr) {
        background_->setPosition(centre);
        addChild(background_);
    }
    contentLayer_ = engine::Layer::create();
    addChild(contentLayer_);

    closeButton_ = addFrameImage(contentLayer_, "SettingPopup_Close.png", static_cast<float>(562 + IPAD_CHANGE), 1056);
    // The 0.8 continues the tiles' series: the last tile, i = 7, passes 0.7, so the close button
    // follows it.
    PopupItemEffect(closeButton_, 0.2f, 0.8f, true);

    for (int i = 0; i < kLanguageCount; ++i) {
        const Tile& place = kTiles[i];
        engine::ImageNode* tile =
            addFrameImage(contentLayer_, engine::formatText("Multi_Item_%d.png", i), place.at.x, place.at.y);
        // The -1 order puts the glow behind the tile that carries it. As the tile's child it also
        // takes part in the tile's entrance effect.
        engine::ImageNode* glow = addFrameImage(tile, "MultiPopup_Icon_Glow.png", place.glowAt.x, place.glowAt.y, -1);
        // showGlow finds the glow by this tag, which is why no separate array of glows is kept.
        glow->setTag(kGlowTag);
        glow->setVisible(false);
        PopupItemEffect(tile, 0.2f, 0.1f * static_cast<float>(i), true);
        tiles_[static_cast<std::size_t>(i)] = tile;
    }
    // Must follow the loop, since showGlow looks up the tile in tiles_.
    showGlow(true);

    input_.attach(this, TouchSwallowing::Swallow);
    return true;
}

// Acts on whatever LanguageID holds at the time of the call. The range test protects the array
// index: with -1 or 8 no tile glows and nothing else happens.
void MultiLanguagePopup::showGlow(bool shown) {
    if (LanguageID < 0 || LanguageID >= kLanguageCount) return;
    if (engine::Node* glow = tiles_[static_cast<std::size_t>(LanguageID)]->getChildByTag(kGlowTag))
        glow->setVisible(shown);
}

// The wait is an action on the popup itself, so the popup has to stay in the running scene for the
// half second: that action is what turns the dispatcher on again. `then` is a plain function
// pointer and can capture nothing, so it is handed the popup as an argument.
void MultiLanguagePopup::blockInputThen(void (*then)(MultiLanguagePopup&)) {
    dispatcher().setEnabled(false);
    runAction(engine::Sequence::create(engine::Delay::create(kInputBlock), engine::Callback::create([this, then] {
        dispatcher().setEnabled(true);
        // Comes last because it may remove this popup or replace its scene; input is already back
        // on by then.
        then(*this);
    })));
}

// The order matters: the old glow is hidden while LanguageID still names the old tile. Going from
// 2 to 5 darkens tile 2, then lights tile 5. Picking the current language again goes through the
// same steps, including the rebuild.
void MultiLanguagePopup::chooseLanguage(int index) {
    showGlow(false);
    LanguageID = index;
    showGlow(true);
    engine::SettingsStore& store = engine::Engine::get().settings();
    store.setInt(kLanguageKey, index);
    store.flush();
    // Every text and the title are built again in the new language; the screen below goes with it.
    blockInputThen([](MultiLanguagePopup&) { engine::Engine::get().replaceScene(MainScreen::createScene()); });
}

void MultiLanguagePopup::onKeyReleased(engine::KeyCode /*key*/) {}

void MultiLanguagePopup::recordTouch(const engine::Touch& touch) { touchPoint_ = convertToNodeSpace(touch.getLocation()); }

bool MultiLanguagePopup::onTouchesBegan(const engine::Touch& touch) {
    recordTouch(touch);
    // Over a screen that has taken its exit the popup starts nothing: a block begun now would switch
    // input back on in the middle of the screen's transition.
    ScreenExit* exit = ScreenExit::of(this);
    // With no such screen around the popup, `exit` is null and taps are handled as usual.
    if (exit != nullptr && exit->isLeaving()) return true;
    const engine::Vec2 world = convertToWorldSpace(touchPoint_);
    for (int i = 0; i < kLanguageCount; ++i) {
        engine::ImageNode* tile = tiles_[static_cast<std::size_t>(i)];
        if (!isTapped(tile, world.x, world.y, false)) continue;
        // The new home screen replaces the screen below, so the choice is that screen's one exit.
        if (exit != nullptr) exit->takeExit();
        TapEffect(tile);
        TapSound();
        chooseLanguage(i);
        return false;
    }
    if (isTapped(closeButton_, world.x, world.y, false)) {
        TapEffect(closeButton_);
        TapSound();
        // Closing leaves the screen below in place, so its exit is not taken here, unlike for a
        // language choice.
        blockInputThen([](MultiLanguagePopup& popup) { popup.removeFromParent(); });
    }
    return true;
}

void MultiLanguagePopup::onTouchesMoved(const engine::Touch& touch) { recordTouch(touch); }
void MultiLanguagePopup::onTouchesEnded(const engine::Touch& touch) { recordTouch(touch); }

void MultiLanguagePopup::EnabledKeyBack() { input_.EnabledKeyBack(); }
void MultiLanguagePopup::DisableKeyBack() { input_.DisableKeyBack(); }
void MultiLanguagePopup::EnableTouch() { input_.EnableTouch(); }
void MultiLanguagePopup::DisableTouch() { input_.DisableTouch(); }
