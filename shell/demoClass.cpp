// The bridge's calls to the host, and the banner squeeze of the running scene.
#include "shell/demoClass.h"

#include "engine/Engine.h"
#include "engine/JavaMethods.h"
#include "engine/PropertyActions.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "shell/GameGlobals.h"
#include "shell/JavaHostMethods.h"
#include "shell/SettingsKeys.h"

namespace {

// Passes the game's requests to static Java methods and reads flags from the settings store. An
// operation is mostly a single call through java() with no result; GetSoundDuration is the one
// that returns the host's answer. Two operations also write to the store and flush at once:
// showVideoAd leaves a flag name for the later reward, and ScaleMyView_Global keeps the factor to
// which it animates the running scene.
engine::JavaMethods& java() { return engine::Engine::get().javaMethods(); }

engine::SettingsStore& store() { return engine::Engine::get().settings(); }

}  // namespace

void demoClass::signIn() { java().callStaticVoid(JavaMethod::signin); }

void demoClass::signOut() { java().callStaticVoid(JavaMethod::signout); }

void demoClass::submitScore(int score, const std::string& leaderboardId) {
    java().callStaticVoid(JavaMethod::submitScore, {leaderboardId, int32_t{score}});
}

void demoClass::showLeaderboard(const std::string& leaderboardId) {
    java().callStaticVoid(JavaMethod::showLeaderboard, {leaderboardId});
}

void demoClass::getInstance() { java().callStaticVoid(JavaMethod::getInstance); }

void demoClass::QELPromotion_ShowMoreButton() { java().callStaticVoid(JavaMethod::showMore); }

void demoClass::QELPromotion_HideMoreButton() { java().callStaticVoid(JavaMethod::hideMore); }

void demoClass::QELPromotion_ShowHomeScreenPopup(bool show) {
    java().callStaticVoid(show ? JavaMethod::mainScreenTrue : JavaMethod::mainScreenFalse);
}

void demoClass::ShowFullScreenAd() { java().callStaticVoid(JavaMethod::showInterstitialAd); }

void demoClass::showVideoAd(const std::string& flagKey) {
    // The name must be on disk before the host can answer: a reward reads it back.
    store().setString(kTempItemKey, flagKey);
    store().flush();
    java().callStaticVoid(JavaMethod::showVideoAd);
}

void demoClass::setMultiTouchOn(bool on) {
    java().callStaticVoid(on ? JavaMethod::multitouchon : JavaMethod::multitouchoff);
}

bool demoClass::checkInApp(const std::string& key) { return store().getBool(key); }

bool demoClass::isItemUnlock(const std::string& key) { return store().getBool(key); }

// Turns ScalePixels into an absolute vertical scale, picks the anchor that goes with the banner's
// place, and animates the scene to that scale. With no running scene it returns early, and the
// stored ratio stays as it was.
void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::Engine::get().getRunningScene();
    if (!scene) {
        return;
    }
    float factor = 0.0f;
    // The two branches take opposite signs of ScalePixels for a positive factor: here 90 gives
    // 0.9, while in the other branch -90 gives 0.9 + 0.01 = 0.91.
    if (store().getBool(kAdGravityBottomKey)) {
        scene->setAnchorPoint({0.5f, 1.0f});
        factor = ScalePixels / 100.0f;
    } else {
        scene->setAnchorPoint({0.5f, 0.0f});
        // The division in single precision, the sum in double, as the host's figures expect.
        factor = static_cast<float>(static_cast<double>(ScalePixels / -100.0f) + 0.01);
    }
    // A scene already at exactly this factor gets no new animation and no store write, though its
    // anchor has been set by now.
    if (factor == scene->getScaleY()) {
        return;
    }
    // The squeeze starts from full height, so going from 0.9 to 0.85 first jumps to 1 and then
    // shrinks for half a second.
    scene->setScaleY(1.0f);
    scene->runAction(engine::ScaleTo::create(0.5f, 1.0f, factor));
    // The stored ratio is the animation's end value, written while the scene is still on its way
    // there.
    store().setFloat(kScaleRatioKey, factor);
    store().flush();
}

void demoClass::Show_Banner() { java().callStaticVoid(JavaMethod::adshow); }

void demoClass::Hide_Banner() { java().callStaticVoid(JavaMethod::adhide); }

void demoClass::rateThisApp() { java().callStaticVoid(JavaMethod::rateThisApp); }

bool demoClass::CheckInternetConnection() {
    java().callStaticVoid(JavaMethod::isInternetAvailable);
    // The call above has no result to pass on, so this false says nothing about the connection.
    return false;
}

float demoClass::GetSoundDuration(const std::string& path) {
    return java().callStaticFloat(JavaMethod::getTotalDuration, {path}).value_or(0.0f);
}

std::string demoClass::addPath() { return {}; }

void demoClass::LoadQELPromotion() {}
void demoClass::Initialize_AdmobBanner() {}
void demoClass::saveToGallry(const std::string& /*path*/) {}
void demoClass::Open_Share_Sheet() {}
void demoClass::StartAnimation() {}
void demoClass::StopAnimation() {}
void demoClass::OpenCamera() {}
void demoClass::CloseCamera() {}
void demoClass::My_LanguageCodeIs(int /*languageCode*/) {}

bool demoClass::isAdVisible() { return false; }

bool demoClass::isGameAvailable(const std::string& /*packageName*/) { return false; }
