// The native callbacks' effects: sign-in state, the rewarded-video flag and the banner squeeze.
#include "shell/AndroidJNI.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/EngineThread.h"
#include "engine/JavaMethods.h"
#include "engine/SettingsStore.h"
#include "shell/GameGlobals.h"
#include "shell/JavaHostMethods.h"
#include "shell/demoClass.h"

int32_t parseWholeNumber(std::string_view text) {
    size_t i = 0;
    // The C library's blanks: space, tab, line feed, vertical tab, form feed, carriage return.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate towards the sign's own limit so that the minimum itself is reached exactly.
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        value = negative ? std::max(kMin, value * 10 - digit) : std::min(kMax, value * 10 + digit);
    }
    return static_cast<int32_t>(value);
}

namespace {

void onEngineThread(engine::EngineThread::Task effect) {
    engine::Engine::get().engineThread().run(std::move(effect));
}

}  // namespace

void AndroidJNI::getReward() {
    onEngineThread([] {
        engine::SettingsStore& store = engine::Engine::get().settings();
        // Before any request the name is empty and the empty key is raised; no screen reads it.
        const std::string flag = store.getString(kTempItemKey);
        store.setBool(flag, true);
        store.flush();
    });
}

// These three change nothing, so they have nothing to hand to the engine's thread.
void AndroidJNI::videoFailCallback() {}

void AndroidJNI::InternetTrueCallback() {}

void AndroidJNI::InternetFalseCallback() {}

void AndroidJNI::SignInSuccessfully() {
    onEngineThread([] { isSignIn = true; });
}

void AndroidJNI::SignOutSuccessfully() {
    onEngineThread([] { isSignIn = false; });
}

void AndroidJNI::ScaleMyView(std::string_view pixels) {
    // The caller's text (a host's string) is gone by the next frame: the effect keeps its own copy.
    onEngineThread([text = std::string(pixels)] {
        // In 64 bits: the saturated maximum plus one must not overflow.
        ScalePixels = static_cast<float>(static_cast<int64_t>(parseWholeNumber(text)) + 1);
        IsScaleWithAnimation = true;
        if (!engine::Engine::get().getRunningScene()) {
            engine::Engine::get().javaMethods().callStaticVoid(JavaMethod::taskbarRemoveCallback);
            return;
        }
        demoClass::ScaleMyView_Global();
    });
}
