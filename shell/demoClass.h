// The game's requests to the Java side: each operation calls one static Java method through the
// engine's facility. A missing Java class or method skips the call; the game goes on without it.
#pragma once

#include <string>

/// String key: the name of the bool flag that the next rewarded video raises.
inline constexpr const char* kTempItemKey = "TempItem";

/// Static operations only; it holds no data and has no instances. Texts are UTF-8.
class demoClass {
public:
    demoClass() = delete;

    /// Asks the host to sign in to the game service; the answer comes back as SignInSuccessfully.
    static void signIn();
    static void signOut();
    /// Submits a score; Java receives the leaderboard id first, then the score.
    static void submitScore(int score, const std::string& leaderboardId);
    static void showLeaderboard(const std::string& leaderboardId);
    /// What the host does on the home screen's back key.
    static void getInstance();
    static void QELPromotion_ShowMoreButton();
    static void QELPromotion_HideMoreButton();
    /// Shows or hides the cross-promotion popup (two Java methods, one per state).
    static void QELPromotion_ShowHomeScreenPopup(bool show);
    static void ShowFullScreenAd();
    /// Stores the flag's name under "TempItem" (flushed), then asks for a rewarded video. The reward
    /// later sets that flag to true.
    static void showVideoAd(const std::string& flagKey);
    static void setMultiTouchOn(bool on);

    /// The bool stored under the key, false when there is none.
    static bool checkInApp(const std::string& key);
    /// The same read as checkInApp.
    static bool isItemUnlock(const std::string& key);

    /// Squeezes the running scene vertically by ScalePixels to leave room for a banner.
    static void ScaleMyView_Global();

    static void Show_Banner();
    static void Hide_Banner();
    static void rateThisApp();
    /// Asks the host to check; the answer would come through the internet callbacks. Always false.
    static bool CheckInternetConnection();
    /// The sound's length in seconds as the host's media manager answers it; 0 when it cannot.
    static float GetSoundDuration(const std::string& path);
    /// Always an empty text.
    static std::string addPath();

    // Part of the bridge's interface with nothing behind it here: they do nothing.
    static void LoadQELPromotion();
    static void Initialize_AdmobBanner();
    static void saveToGallry(const std::string& path);
    static void Open_Share_Sheet();
    static void StartAnimation();
    static void StopAnimation();
    static void OpenCamera();
    static void CloseCamera();
    static void My_LanguageCodeIs(int languageCode);
    /// Asks nothing of the host: false.
    static bool isAdVisible();
    /// Asks nothing of the host: false.
    static bool isGameAvailable(const std::string& packageName);
};
