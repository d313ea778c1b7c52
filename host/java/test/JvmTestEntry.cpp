// Native side of the JVM test: makes the game call the Java side through the loaded VM, and lets the
// Java program read back the game state that the native callbacks change.
#include <jni.h>

#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/JavaMethods.h"
#include "host/jni/JniJavaBackend.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/JavaHostMethods.h"
#include "shell/demoClass.h"

namespace {

jstring toJava(JNIEnv* env, const std::string& text) {
    const std::u16string wide = host::utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
}

}  // namespace

extern "C" {

// Every operation of the bridge and the analytics that reaches Java, in a fixed order; returns the
// answers of the two that have one.
JNIEXPORT jstring JNICALL Java_org_marbelquist_jvmtest_JvmRoundTrip_callEveryBridgeOperation(JNIEnv* env, jclass) {
    demoClass::signIn();
    demoClass::signOut();
    demoClass::submitScore(57, "board-liberty");
    demoClass::showLeaderboard("board-target");
    demoClass::getInstance();
    demoClass::QELPromotion_ShowMoreButton();
    demoClass::QELPromotion_HideMoreButton();
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::ShowFullScreenAd();
    demoClass::setMultiTouchOn(true);
    demoClass::setMultiTouchOn(false);
    demoClass::Show_Banner();
    demoClass::Hide_Banner();
    demoClass::rateThisApp();
    const bool online = demoClass::CheckInternetConnection();
    const float duration = demoClass::GetSoundDuration("sounds/tap.mp3");
    GoogleAnalytics::sendScreen(AnalyticsScreen::MainScreen);
    GoogleAnalytics::setTrackUncaughtExceptions(true);
    GoogleAnalytics::setDispatchInterval(30);
    GoogleAnalytics::setTrackerWithTrackingId("tracker-1");
    GoogleAnalytics::sendEvent("cat", "act", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x9A\x97", 2147483647L);
    GoogleAnalytics::setCustomDimension(3, "dim");
    std::ostringstream report;
    report << "online " << (online ? "true" : "false") << "\nduration " << duration;
    return toJava(env, report.str());
}

// Lookups that must fail cleanly through real JNI; returns the engine log's lines and whether a Java
// failure was left pending (-Xcheck:jni would also report a JNI call made over one).
JNIEXPORT jstring JNICALL Java_org_marbelquist_jvmtest_JvmRoundTrip_callMissingMethods(JNIEnv* env, jclass) {
    engine::JavaMethods& methods = engine::Engine::get().javaMethods();
    const size_t before = engine::Engine::get().log().getEntries().size();
    methods.callStaticVoid({"org/marbelquist/game/NoSuchClass", "signin", "()V"});
    methods.callStaticVoid({JavaClassPath::Activity, "signin", "(I)V"}, {int32_t{1}});
    methods.callStaticVoid({JavaClassPath::Activity, "noSuchMethod", "()V"});
    std::ostringstream report;
    const auto& entries = engine::Engine::get().log().getEntries();
    for (size_t i = before; i < entries.size(); ++i) {
        report << entries[i] << '\n';
    }
    report << "pending " << (env->ExceptionCheck() ? "yes" : "no");
    return toJava(env, report.str());
}

JNIEXPORT void JNICALL Java_org_marbelquist_jvmtest_JvmRoundTrip_showVideoAd(JNIEnv* env, jclass, jstring key) {
    demoClass::showVideoAd(host::javaStringToUtf8(env, key));
}

JNIEXPORT jboolean JNICALL Java_org_marbelquist_jvmtest_JvmRoundTrip_checkInApp(JNIEnv* env, jclass, jstring key) {
    return demoClass::checkInApp(host::javaStringToUtf8(env, key)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_org_marbelquist_jvmtest_JvmRoundTrip_isSignIn(JNIEnv*, jclass) {
    return isSignIn ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jfloat JNICALL Java_org_marbelquist_jvmtest_JvmRoundTrip_scalePixels(JNIEnv*, jclass) {
    return ScalePixels;
}

// One frame on the calling thread, as a host's GL thread runs them: that thread becomes the engine's.
JNIEXPORT void JNICALL Java_org_marbelquist_jvmtest_JvmRoundTrip_runFrame(JNIEnv*, jclass) {
    engine::Engine::get().step(1.0f / 60.0f);
}

}  // extern "C"
