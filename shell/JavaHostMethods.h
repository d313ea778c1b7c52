// The Java side as the game sees it: the class path of each of the host's roles and every static
// method the game calls there, with its JNI signature. Each is defined here and nowhere else.
#pragma once

#include <vector>

#include "engine/JavaMethods.h"

/// Class paths of the host's Java classes, by role.
namespace JavaClassPath {
inline constexpr const char* Activity = "org/marbelquist/game/MainActivity";
inline constexpr const char* PromotionActivity = "org/marbelquist/game/QELActivity";
/// The bridge class; it also declares the game's native callbacks.
inline constexpr const char* Bridge = "org/marbelquist/game/AndroidJNI";
inline constexpr const char* SurfaceView = "org/marbelquist/engine/GameSurfaceView";
inline constexpr const char* MediaManager = "org/marbelquist/engine/MediaManager";
inline constexpr const char* Analytics = "org/marbelquist/game/AnalyticsTracker";
}  // namespace JavaClassPath

/// The static Java methods, named as in Java.
namespace JavaMethod {
// The activity.
extern const engine::JavaMethodRef signin;
extern const engine::JavaMethodRef signout;
extern const engine::JavaMethodRef submitScore;      ///< (leaderboard id, score)
extern const engine::JavaMethodRef showLeaderboard;  ///< (leaderboard id)
extern const engine::JavaMethodRef getInstance;
extern const engine::JavaMethodRef showMore;
extern const engine::JavaMethodRef hideMore;
extern const engine::JavaMethodRef mainScreenTrue;
extern const engine::JavaMethodRef mainScreenFalse;
extern const engine::JavaMethodRef adshow;
extern const engine::JavaMethodRef adhide;
// The advertising and cross-promotion activity.
extern const engine::JavaMethodRef showInterstitialAd;
extern const engine::JavaMethodRef showVideoAd;
extern const engine::JavaMethodRef isInternetAvailable;
// The bridge class.
extern const engine::JavaMethodRef taskbarRemoveCallback;
extern const engine::JavaMethodRef rateThisApp;
// The GL surface view.
extern const engine::JavaMethodRef multitouchon;
extern const engine::JavaMethodRef multitouchoff;
// The media manager.
extern const engine::JavaMethodRef getTotalDuration;  ///< (sound path) -> seconds
// The analytics class.
extern const engine::JavaMethodRef sendScreen;                  ///< (screen name)
extern const engine::JavaMethodRef setTrackUncaughtExceptions;  ///< (flag)
extern const engine::JavaMethodRef setDispatchInterval;         ///< (interval)
extern const engine::JavaMethodRef setTrackerWithTrackingId;    ///< (tracking id)
extern const engine::JavaMethodRef sendEvent;                   ///< (category, action, label, value)
extern const engine::JavaMethodRef setCustomDimension;          ///< (index, value)

/// Every method above, for a host that offers them all.
const std::vector<engine::JavaMethodRef>& all();
}  // namespace JavaMethod

/// The native callbacks the bridge class declares, by Java method name.
namespace JavaNative {
inline constexpr const char* getReward = "getReward";
inline constexpr const char* videoFailCallback = "videoFailCallback";
inline constexpr const char* InternetTrueCallback = "InternetTrueCallback";
inline constexpr const char* InternetFalseCallback = "InternetFalseCallback";
inline constexpr const char* SignInSuccessfully = "SignInSuccessfully";
inline constexpr const char* SignOutSuccessfully = "SignOutSuccessfully";
inline constexpr const char* ScaleMyView = "ScaleMyView";  ///< (whole number as text)
}  // namespace JavaNative
