// The splash screen's set-up, its two tables and its hand-over.
#include "shell/SplashScreen.h"

#include <string>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/ImageNode.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "menus/MainScreen.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"

namespace {

// Timer keys. CheckOBB reuses the hand-over's key, so that one hand-over replaces the other.
constexpr const char* kHandOverKey = "RunMyScene";
constexpr const char* kCheckObbKey = "CheckOBB";

// Added to the end height to get the start: a piece ending at y 560 starts at y 1560 and falls
// straight down.
constexpr float kPieceDropHeight = 1000.0f;
constexpr float kLetterRise = 20.0f;

/// Scale to (x, y) over `seconds`.
engine::TimedAction* scaleTo(float seconds, float x, float y) { return engine::ScaleTo::create(seconds, x, y); }

}  // namespace

// Entry i belongs to the picture numbered kPieceCount - i, so the 13 ends listed run from picture
// 13 at (270, 560) to picture 1 at (317, 787). Reordering entries sends pieces to the wrong places
// and also changes their landing order.
const std::array<engine::Vec2, SplashScreen::kPieceCount> SplashScreen::kPieceEnds = {{
    {270, 560}, {365, 560}, {382, 610}, {254, 610}, {334, 593}, {302, 593}, {366, 641},
    {270, 641}, {365, 656}, {271, 656}, {256, 731}, {380, 731}, {317, 787},
}};

// Entry i is the final centre of the picture loading_text_(i + 1).
const std::array<engine::Vec2, SplashScreen::kLetterCount> SplashScreen::kLetterPoints = {{
    {107, 433}, {172, 423}, {233, 420}, {295, 420}, {331, 434}, {376, 418},
    {433, 421}, {465, 430}, {487, 431}, {509, 431}, {540, 420},
}};

engine::Scene* SplashScreen::createScene() { return sceneWith<SplashScreen>(); }

SplashScreen* SplashScreen::create() { return engine::make<SplashScreen>(); }

bool SplashScreen::init() {
    if (!engine::Layer::init()) return false;
    demoClass::QELPromotion_HideMoreButton();

    // Every node goes in at z 0: each is drawn over the ones added before it.
    background_ = createFrameImage("loading_bg1.png");
    background_->setPosition(engine::Engine::get().getWindowCentre());
    addChild(background_);

    // The particles are optional: if the definition does not load, the screen goes on without
    // them.
    if (engine::ParticleSystem* particles = engine::ParticleSystem::create("loading_particle.plist")) {
        particles->setPosition(327, 564);
        addChild(particles);
    }

    puzzleShadow_ = createFrameImage("loading_puzzle_shadow.png");
    puzzleShadow_->setPosition(321, 528);
    puzzleShadow_->setOpacity(0);
    addChild(puzzleShadow_);
    textShadow_ = createFrameImage("loading_shadow_text.png");
    textShadow_->setPosition(335, 407);
    textShadow_->setOpacity(0);
    addChild(textShadow_);
    puzzleShadow_->runAction(engine::FadeIn::create(0.5f));
    textShadow_->runAction(engine::FadeIn::create(0.5f));

    for (int i = 0; i < kPieceCount; ++i) {
        engine::ImageNode* piece = createFrameImage("loading_puzzle_piece_" + std::to_string(kPieceCount - i) + ".png");
        pieces_[i] = piece;
        const engine::Vec2 end = kPieceEnds[i];
        piece->setPosition(end.x, end.y + kPieceDropHeight);
        // The endless vertical pulse is an action of its own, so it runs alongside the delayed
        // drop started below.
        piece->runAction(engine::RepeatForever::create(
            engine::Sequence::create(scaleTo(1.0f, 1.0f, 1.1f), scaleTo(1.0f, 1.0f, 1.0f))));
        addChild(piece);
        // Drops start 0.2 s apart. Piece 12 waits 2.4 s, lands at 3.4 s and begins to settle at
        // 3.9 s.
        piece->runAction(engine::Sequence::create(
            engine::Delay::create(static_cast<float>(i) * 0.2f), engine::MoveTo::create(1.0f, end),
            engine::Delay::create(0.5f), engine::Callback::create([piece] {
                // The settle ends the pulse wherever it stands, then eases back to the plain size.
                piece->stopAllActions();
                // Must follow stopAllActions, which would otherwise cancel it as well.
                piece->runAction(engine::ScaleTo::create(1.0f, 1.0f));
            })));
    }

    for (int i = 0; i < kLetterCount; ++i) {
        engine::ImageNode* letter = createFrameImage("loading_text_" + std::to_string(i + 1) + ".png");
        letters_[i] = letter;
        // Grown from its bottom edge and risen by kLetterRise, its centre ends on its table point.
        const engine::Vec2 point = kLetterPoints[i];
        // For a point at y 433 and a picture 60 high this gives 433 - 20 - 30 = 383. The rise
        // lifts the bottom edge to 403, and half the height above that is 433 again.
        letter->setPosition(point.x, point.y - kLetterRise - letter->getContentSize().height / 2);
        letter->setScaleY(0.0f);
        letter->setAnchorPoint({0.5f, 0.0f});
        addChild(letter);
    }
    for (int i = 0; i < kLetterCount; ++i) {
        const auto f = static_cast<float>(i);
        // The delays make three waves. With 11 letters, letter i grows at 0.15i s, from first to
        // last. It hops at 5.0 - 0.3i s, so the last letter hops first, at 2.0 s, and the first at
        // 5.0 s. It then flips through its mirror image and back from 5.2 + 0.15i s, first to last
        // again. The last flip ends at about 7.1 s, so changing one delay shifts the waves after
        // it.
        letters_[i]->runAction(engine::Sequence::create(
            engine::Delay::create(f * 0.15f),
            engine::Spawn::create(engine::ScaleTo::create(0.3f, 1.0f),
                                  engine::JumpBy::create(0.3f, {0, kLetterRise}, 30.0f, 1)),
            engine::Delay::create(0.2f + static_cast<float>(kLetterCount - 1 - i) * 0.45f),
            engine::Spawn::create(engine::JumpBy::create(0.2f, {0, 0}, 20.0f, 1),
                                  engine::Sequence::create(scaleTo(0.1f, 1.0f, 1.1f), scaleTo(0.1f, 1.0f, 1.0f))),
            engine::Delay::create(f * 0.45f), scaleTo(0.2f, -1.0f, 1.0f), scaleTo(0.2f, 1.0f, 1.0f)));
    }

    // A delay shorter than about 7.1 s would cut off the last letter's flip.
    scheduleOnce([this](float elapsed) { RunMyScene(elapsed); }, kHandOverDelay, kHandOverKey);
    return true;
}

// Nothing here uses a member of the screen, so the calls after replaceScene do not depend on the
// screen still being there.
void SplashScreen::RunMyScene(float /*elapsed*/) {
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadQELPromotion();
    engine::Engine::get().replaceScene(MainScreen::createScene());
    demoClass::signIn();
}

void SplashScreen::CheckOBB() {
    engine::SettingsStore& store = engine::Engine::get().settings();
    // The flag works once: it is cleared and flushed before the hand-over is set, so a second call
    // returns here unless the flag has been set again.
    if (!store.getBool(kObbLoadedKey, false)) return;
    store.setBool(kObbLoadedKey, false);
    store.flush();
    unschedule(kCheckObbKey);
    scheduleOnce([this](float elapsed) { RunMyScene(elapsed); }, 0.5f, kHandOverKey);
}
