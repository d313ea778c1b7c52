// The swipe boards' level finish: the result into the stores, the drive's sound and exhaust ended,
// input off, the celebration, and the level-complete popup over the board.
#include "board/GameSetting.h"
#include "board/SwipeBoard.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/SettingsStore.h"
#include "engine/TouchListener.h"
#include "menus/LevelCompletePopup.h"
#include "shell/GameGlobals.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"
#include "shell/SettingsKeys.h"

namespace {

constexpr const char* kArrivalSound = "car reached to finish line.mp3";
constexpr const char* kCelebration = "LevelCompleted.plist";
constexpr engine::Vec2 kCelebrationAt{320, 568};
constexpr int kCelebrationZ = 100;
constexpr float kPopupDelay = 0.3f;
constexpr int kPopupZ = 11000;

}  // namespace

// Each store write flushes on its own, in this order; a quit between them loses nothing that the
// next finish of the level does not write again.
void SwipeBoard::UnUsedBlockRemove() {
    engine::Engine& engine = engine::Engine::get();
    engine.settings().setBool(firstTimeHintKey(LevelMode, GridWidth), true);
    engine.settings().flush();

    engine.audio().stopEffect(static_cast<engine::EffectId>(carSoundId));
    playSFX(kArrivalSound);

    if (carParticle != nullptr) {
        carParticle->stopAllActions();  // the drive's puffs
        if (profile.stopsExhaustAtFinish) carParticle->stopSystem();
    }

    // The popup is given the best as it stood before this finish, so that its badge can tell a new best.
    const int bestBefore = getBestValue(LevelMode, GridWidth, CurrentLevel);
    recordFinish(LevelMode, GridWidth, CurrentLevel, hud->getMoves());
    unlockLevelAfter(LevelMode, GridWidth, CurrentLevel);

    hud->DisableTouch();
    touchListener->setEnabled(false);

    AddParticle(this, kCelebration, kCelebrationAt, false, true, kCelebrationZ);

    runAction(engine::Sequence::create(engine::Delay::create(kPopupDelay), engine::Callback::create([this, bestBefore] {
                                           LevelCompletePopup* popup = LevelCompletePopup::create();
                                           if (popup == nullptr) return;
                                           addChild(popup, kPopupZ);
                                           popup->setMoves(hud->getMoves(), bestBefore);
                                       })));
}
