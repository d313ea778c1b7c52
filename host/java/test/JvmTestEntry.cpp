// Native side of the JVM test: drives the Java-method facility through the loaded VM and reports
// what came back, so the Java program can check both the calls and their answers.
#include <jni.h>

#include <sstream>
#include <string>

#include "engine/JavaMethods.h"
#include "host/jni/JniHost.h"
#include "host/jni/JniJavaBackend.h"

namespace {

const std::string kActivity = "org/marbelquist/game/MainActivity";
const std::string kAnalytics = "org/marbelquist/game/AnalyticsTracker";
const std::string kMedia = "org/marbelquist/engine/MediaManager";

}  // namespace

// Calls one method of every argument shape, then a missing class and a missing method; returns the
// float answer and the facility's log lines, one per line.
extern "C" JNIEXPORT jstring JNICALL Java_org_marbelquist_jvmtest_JvmRoundTrip_callEveryShape(JNIEnv* env,
                                                                                           jclass) {
    std::ostringstream report;
    engine::JavaMethods methods;
    methods.setBackend(host::loadedJniBackend());
    methods.setLogSink([&](const std::string& line) { report << "log " << line << '\n'; });

    methods.callStaticVoid({kActivity, "signin", "()V"});
    methods.callStaticVoid({kActivity, "showLeaderboard", "(Ljava/lang/String;)V"}, {std::string("board-1")});
    methods.callStaticVoid({kActivity, "submitScore", "(Ljava/lang/String;I)V"},
                           {std::string("board-2"), int32_t{-7}});
    methods.callStaticVoid({kAnalytics, "setTrackUncaughtExceptions", "(Z)V"}, {true});
    methods.callStaticVoid({kAnalytics, "setDispatchInterval", "(I)V"}, {int32_t{30}});
    methods.callStaticVoid(
        {kAnalytics, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
        {std::string("cat"), std::string("act"), std::string("\xC3\xA9t\xC3\xA9 \xF0\x9F\x9A\x97"),
         int32_t{2147483647}});
    methods.callStaticVoid({kAnalytics, "setCustomDimension", "(ILjava/lang/String;)V"},
                           {int32_t{3}, std::string("dim")});
    const auto duration = methods.callStaticFloat({kMedia, "getTotalDuration", "(Ljava/lang/String;)F"},
                                                  {std::string("sounds/tap.mp3")});
    report << "duration " << (duration ? std::to_string(*duration) : "none") << '\n';

    // Neither may leave a Java failure pending: -Xcheck:jni reports any JNI call made over one.
    methods.callStaticVoid({"org/marbelquist/game/NoSuchClass", "signin", "()V"});
    methods.callStaticVoid({kActivity, "signin", "(I)V"}, {int32_t{1}});
    methods.callStaticVoid({kActivity, "noSuchMethod", "()V"});
    report << "pending " << (env->ExceptionCheck() ? "yes" : "no") << '\n';

    const std::u16string text = host::utf8ToUtf16(report.str());
    return env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}
