// The static Java methods the game calls, with their exact JNI signatures.
#include "shell/JavaHostMethods.h"

namespace JavaMethod {

namespace {
// Ties each static Java method to its class path, name and JNI signature, one constant apiece, and
// all() gathers the constants into one list. JNI finds a static method by its exact name and
// signature, so a change on the Java side has to be mirrored here; the C++ compiler cannot notice
// a mismatch.
constexpr const char* kNone = "()V";
constexpr const char* kText = "(Ljava/lang/String;)V";
}  // namespace

const engine::JavaMethodRef signin{JavaClassPath::Activity, "signin", kNone};
const engine::JavaMethodRef signout{JavaClassPath::Activity, "signout", kNone};
const engine::JavaMethodRef submitScore{JavaClassPath::Activity, "submitScore", "(Ljava/lang/String;I)V"};
const engine::JavaMethodRef showLeaderboard{JavaClassPath::Activity, "showLeaderboard", kText};
// The V means no result: despite the name, no object comes back.
const engine::JavaMethodRef getInstance{JavaClassPath::Activity, "getInstance", kNone};
const engine::JavaMethodRef showMore{JavaClassPath::Activity, "showMore", kNone};
const engine::JavaMethodRef hideMore{JavaClassPath::Activity, "hideMore", kNone};
const engine::JavaMethodRef mainScreenTrue{JavaClassPath::Activity, "mainScreenTrue", kNone};
const engine::JavaMethodRef mainScreenFalse{JavaClassPath::Activity, "mainScreenFalse", kNone};
const engine::JavaMethodRef adshow{JavaClassPath::Activity, "adshow", kNone};
const engine::JavaMethodRef adhide{JavaClassPath::Activity, "adhide", kNone};

const engine::JavaMethodRef showInterstitialAd{JavaClassPath::PromotionActivity, "showInterstitialAd", kNone};
const engine::JavaMethodRef showVideoAd{JavaClassPath::PromotionActivity, "showVideoAd", kNone};
// Returns nothing, so the answer cannot be read from the call itself; JavaNative lists
// InternetTrueCallback and InternetFalseCallback among the native callbacks.
const engine::JavaMethodRef isInternetAvailable{JavaClassPath::PromotionActivity, "isInternetAvailable", kNone};

const engine::JavaMethodRef taskbarRemoveCallback{JavaClassPath::Bridge, "taskbarRemoveCallback", kNone};
const engine::JavaMethodRef rateThisApp{JavaClassPath::Bridge, "rateThisApp", kNone};

const engine::JavaMethodRef multitouchon{JavaClassPath::SurfaceView, "multitouchon", kNone};
const engine::JavaMethodRef multitouchoff{JavaClassPath::SurfaceView, "multitouchoff", kNone};

// The one signature here that does not end in V: F is a Java float.
const engine::JavaMethodRef getTotalDuration{JavaClassPath::MediaManager, "getTotalDuration",
                                             "(Ljava/lang/String;)F"};

const engine::JavaMethodRef sendScreen{JavaClassPath::Analytics, "sendScreen", kText};
const engine::JavaMethodRef setTrackUncaughtExceptions{JavaClassPath::Analytics, "setTrackUncaughtExceptions",
                                                       "(Z)V"};
const engine::JavaMethodRef setDispatchInterval{JavaClassPath::Analytics, "setDispatchInterval", "(I)V"};
const engine::JavaMethodRef setTrackerWithTrackingId{JavaClassPath::Analytics, "setTrackerWithTrackingId", kText};
const engine::JavaMethodRef sendEvent{JavaClassPath::Analytics, "sendEvent",
                                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"};
const engine::JavaMethodRef setCustomDimension{JavaClassPath::Analytics, "setCustomDimension",
                                               "(ILjava/lang/String;)V"};

const std::vector<engine::JavaMethodRef>& all() {
    // Built on the first call and kept, so the returned reference stays valid. A constant added
    // above must also be added here by hand; leaving it out gives no compile error.
    static const std::vector<engine::JavaMethodRef> methods{
        signin, signout, submitScore, showLeaderboard, getInstance, showMore, hideMore, mainScreenTrue,
        mainScreenFalse, adshow, adhide, showInterstitialAd, showVideoAd, isInternetAvailable,
        taskbarRemoveCallback, rateThisApp, multitouchon, multitouchoff, getTotalDuration, sendScreen,
        setTrackUncaughtExceptions, setDispatchInterval, setTrackerWithTrackingId, sendEvent,
        setCustomDimension};
    return methods;
}

}  // namespace JavaMethod
