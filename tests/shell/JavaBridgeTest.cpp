/*
 * Checks both directions of the bridge between the game and its Java host, with a recording host
 * in place of the real one. Calls through demoClass and GoogleAnalytics end up in the host's list
 * of calls, where method and arguments are compared. In the other direction, native() plays a
 * callback from the host, and the tests look at the globals, the settings store and the running
 * scene. Callbacks made on the test's own thread act at once; those from another thread wait for
 * the next frame. Restarting on the same store separates what was saved from what was only in
 * memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <thread>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLog.h"
#include "host/GameJavaHost.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/AndroidJNI.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/JavaHostMethods.h"
#include "shell/demoClass.h"
#include "tests/shell/BridgeFixture.h"

namespace {

using engine::JavaArg;
using engine::SystemLogEntry;
constexpr auto Debug = engine::LogPriority::Debug;
using host::JavaCall;

using JavaBridgeTest = BridgeFixture;

TEST_F(JavaBridgeTest, EachOperationCallsItsJavaMethodWithArgumentsInSignatureOrder) {
    // Each row pairs one operation with the single call it must cause. In the "event" row the
    // value 0x100000007 does not fit the 32-bit argument, and only its low half, 7, reaches the
    // host.
    const struct {
        const char* name;
        std::function<void()> operation;
        JavaCall expected;
    } rows[] = {
        {"signIn", [] { demoClass::signIn(); }, {JavaMethod::signin, {}}},
        {"signOut", [] { demoClass::signOut(); }, {JavaMethod::signout, {}}},
        // The leaderboard id goes first although the game passes the score first.
        {"submitScore", [] { demoClass::submitScore(57, "board"); },
         {JavaMethod::submitScore, {std::string("board"), int32_t{57}}}},
        {"submitScore without a leaderboard", [] { demoClass::submitScore(3, ""); },
         {JavaMethod::submitScore, {std::string(), int32_t{3}}}},
        {"showLeaderboard", [] { demoClass::showLeaderboard("b"); }, {JavaMethod::showLeaderboard, {std::string("b")}}},
        {"getInstance", [] { demoClass::getInstance(); }, {JavaMethod::getInstance, {}}},
        {"show more", [] { demoClass::QELPromotion_ShowMoreButton(); }, {JavaMethod::showMore, {}}},
        {"hide more", [] { demoClass::QELPromotion_HideMoreButton(); }, {JavaMethod::hideMore, {}}},
        {"popup on", [] { demoClass::QELPromotion_ShowHomeScreenPopup(true); }, {JavaMethod::mainScreenTrue, {}}},
        {"popup off", [] { demoClass::QELPromotion_ShowHomeScreenPopup(false); }, {JavaMethod::mainScreenFalse, {}}},
        {"interstitial", [] { demoClass::ShowFullScreenAd(); }, {JavaMethod::showInterstitialAd, {}}},
        {"multi-touch on", [] { demoClass::setMultiTouchOn(true); }, {JavaMethod::multitouchon, {}}},
        {"multi-touch off", [] { demoClass::setMultiTouchOn(false); }, {JavaMethod::multitouchoff, {}}},
        {"banner on", [] { demoClass::Show_Banner(); }, {JavaMethod::adshow, {}}},
        {"banner off", [] { demoClass::Hide_Banner(); }, {JavaMethod::adhide, {}}},
        {"rate", [] { demoClass::rateThisApp(); }, {JavaMethod::rateThisApp, {}}},
        {"internet", [] { EXPECT_FALSE(demoClass::CheckInternetConnection()); },
         {JavaMethod::isInternetAvailable, {}}},
        {"track exceptions", [] { GoogleAnalytics::setTrackUncaughtExceptions(true); },
         {JavaMethod::setTrackUncaughtExceptions, {true}}},
        {"dispatch interval", [] { GoogleAnalytics::setDispatchInterval(-5); },
         {JavaMethod::setDispatchInterval, {int32_t{-5}}}},
        {"tracking id", [] { GoogleAnalytics::setTrackerWithTrackingId("t"); },
         {JavaMethod::setTrackerWithTrackingId, {std::string("t")}}},
        {"event", [] { GoogleAnalytics::sendEvent("c", "a", "l", 0x100000007L); },
         {JavaMethod::sendEvent, {std::string("c"), std::string("a"), std::string("l"), int32_t{7}}}},
        {"dimension", [] { GoogleAnalytics::setCustomDimension(2, "v"); },
         {JavaMethod::setCustomDimension, {int32_t{2}, std::string("v")}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Earlier rows must not count, since the list has to hold exactly one call.
        host->clearCalls();
        row.operation();
        EXPECT_EQ(host->calls(), std::vector<JavaCall>{row.expected});
    }
    // No row may have run into a missing class or method, which would have left a line here.
    EXPECT_TRUE(engineLog().empty());
}

TEST_F(JavaBridgeTest, SoundDurationIsTheHostsAnswerOrZero) {
    // The answer is computed from the argument, so the result also proves that the name arrived:
    // three letters times 0.5 give 1.5.
    host->setFloatAnswer(JavaClassPath::MediaManager, "getTotalDuration",
                         [](std::span<const JavaArg> args) { return std::get<std::string>(args[0]).size() * 0.5f; });
    EXPECT_EQ(demoClass::GetSoundDuration("abc"), 1.5f);
    host->leaveOutMethod(JavaClassPath::MediaManager, "getTotalDuration");
    EXPECT_EQ(demoClass::GetSoundDuration("abc"), 0.0f);
}

TEST_F(JavaBridgeTest, AMissingAnalyticsClassLogsBothLinesAndTheSetUpGoesOn) {
    host->leaveOutClass(JavaClassPath::Analytics);
    // A set-up's first three calls.
    GoogleAnalytics::sendScreen(AnalyticsScreen::PausePopup);
    // These two use other Java classes, so they must still reach the host after the analytics call
    // has failed.
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
    EXPECT_EQ(systemLog(), (std::vector<SystemLogEntry>{
                               {Debug, "GoogleAnalyticsJni", "called"},
                               {Debug, "GoogleAnalyticsJni", "Failed to find static method of sendScreen"}}));
    // The failure shows in both logs: the engine names the missing class, and the analytics code
    // adds its own line to the system log.
    EXPECT_EQ(engineLog(), std::vector<std::string>{"JavaMethods: class not found: " +
                                                    std::string(JavaClassPath::Analytics)});
    EXPECT_EQ(host->calls(), (std::vector<JavaCall>{{JavaMethod::mainScreenFalse, {}}, {JavaMethod::hideMore, {}}}));
}

TEST_F(JavaBridgeTest, AMissingBridgeMethodIsSkippedWithoutASystemLogLine) {
    host->leaveOutMethod(JavaClassPath::Activity, "signin");
    demoClass::signIn();
    GoogleAnalytics::sendScreen(AnalyticsScreen::MainScreen);
    EXPECT_EQ(host->calls(), (std::vector<JavaCall>{{JavaMethod::sendScreen, {std::string("Marbelquist:MainScreen")}}}));
    // The only line comes from sendScreen, which succeeded. The failed signIn appears in the
    // engine log alone.
    EXPECT_EQ(systemLog(), (std::vector<SystemLogEntry>{{Debug, "GoogleAnalyticsJni", "called"}}));
    EXPECT_EQ(engineLog().size(), 1u);
}

TEST_F(JavaBridgeTest, ARewardRaisesTheFlagOfTheLatestRequest) {
    // Two requests before the reward: only the latest flag is raised, and it survives a restart.
    demoClass::showVideoAd("BtnVideo");
    // Replaces the name stored by the first request, so a later reward belongs to "item2".
    demoClass::showVideoAd("item2");
    EXPECT_EQ(host->callsTo("showVideoAd").size(), 2u);
    // A copy of the whole store, so that any change made by the failure callback would show, not
    // just one to the two flags.
    const auto beforeFailure = store().getValues();
    native(JavaNative::videoFailCallback);
    EXPECT_EQ(store().getValues(), beforeFailure);
    native(JavaNative::getReward);
    // A second reward for the same request raises the same flag again and must do no harm.
    native(JavaNative::getReward);
    // Only what was really saved survives the new process, so the checks below read stored flags
    // and not leftovers in memory.
    restartOnSameStore();
    EXPECT_TRUE(demoClass::checkInApp("item2"));
    EXPECT_TRUE(demoClass::isItemUnlock("item2"));
    EXPECT_FALSE(demoClass::isItemUnlock("BtnVideo"));
}

TEST_F(JavaBridgeTest, TheFlagNameIsStoredEvenWhenTheVideoCannotBeShown) {
    host->leaveOutMethod(JavaClassPath::PromotionActivity, "showVideoAd");
    demoClass::showVideoAd("BtnVideo");
    restartOnSameStore();
    // The name is saved whether or not the call to the host succeeds, and it is still there after
    // a restart.
    EXPECT_EQ(store().getString("TempItem"), "BtnVideo");
}

TEST_F(JavaBridgeTest, ARewardBeforeAnyRequestRaisesTheEmptyKey) {
    native(JavaNative::getReward);
    restartOnSameStore();
    EXPECT_TRUE(store().getBool(""));
}

TEST_F(JavaBridgeTest, SignInCallbacksSetTheGlobal) {
    native(JavaNative::SignInSuccessfully);
    native(JavaNative::SignInSuccessfully);
    EXPECT_TRUE(isSignIn);
    native(JavaNative::SignOutSuccessfully);
    EXPECT_FALSE(isSignIn);
    // The answers about the internet connection must leave the sign-in flag alone.
    native(JavaNative::InternetTrueCallback);
    native(JavaNative::InternetFalseCallback);
    EXPECT_FALSE(isSignIn);
}

// A host's libraries answer on their own threads: nothing changes until the engine's next frame,
// which applies the callbacks in the order they came.
TEST_F(JavaBridgeTest, CallbacksFromAnotherThreadTakeEffectAtTheNextFrameInOrder) {
    demoClass::showVideoAd("item2");
    // Forgets the video request, so that the later checks see only the calls made by the
    // callbacks.
    host->clearCalls();
    std::thread answers([&] {
        native(JavaNative::SignInSuccessfully);
        native(JavaNative::SignOutSuccessfully);
        native(JavaNative::SignInSuccessfully);
        native(JavaNative::getReward);
        native(JavaNative::ScaleMyView, {std::string("40")});
        native(JavaNative::ScaleMyView, {std::string("90")});
        native(JavaNative::videoFailCallback);
    });
    // Once the thread has ended, all seven callbacks have been made. Values that are still
    // unchanged then show that the callbacks are waiting for a frame, not that they are late.
    answers.join();
    EXPECT_FALSE(isSignIn);
    EXPECT_FALSE(demoClass::checkInApp("item2"));
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_TRUE(host->calls().empty());

    frames(1);
    // True only if the order was kept: signed in, out and in again.
    EXPECT_TRUE(isSignIn);
    // The later squeeze wins: 40 would have given 41, and 90 gives 91.
    EXPECT_EQ(ScalePixels, 91.0f);
    // No scene ran at the start of that frame: each squeeze told the host.
    EXPECT_EQ(host->calls(), (std::vector<JavaCall>(2, {JavaMethod::taskbarRemoveCallback, {}})));
    restartOnSameStore();
    EXPECT_TRUE(demoClass::checkInApp("item2"));
}

TEST(WholeNumberTest, ReadsLikeTheCLibraryAndSaturates) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // Leading blanks are skipped, one sign is allowed, and reading stops at the first character
    // that is not a digit: "12 34" gives 12 and "0x1F" gives 0. Text without digits at the front
    // gives 0, and numbers too large for 32 bits stop at the nearest limit.
    const struct {
        const char* text;
        int32_t value;
    } rows[] = {
        {"90", 90},           {"  \t\n-91", -91},   {"+7px", 7},         {"12 34", 12},
        {"", 0},              {"abc", 0},           {"-", 0},            {"+-5", 0},
        {"- 5", 0},           {"0x1F", 0},          {"2147483647", kMax}, {"2147483648", kMax},
        {"-2147483648", kMin}, {"-2147483649", kMin}, {"99999999999999999999", kMax},
        {"-99999999999999999999", kMin},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(parseWholeNumber(row.text), row.value);
    }
}

TEST_F(JavaBridgeTest, BannerSqueezeOfTheRunningScene) {
    // The pixels are the number plus one. With the setting on, the scene is scaled about its top
    // edge by pixels / 100, so "90" gives 91 and 0.91. Text without a number reads as 0 and gives
    // 1 and 0.01. The last row saturates at 2147483647, and adding one in float avoids an integer
    // overflow.
    const struct {
        const char* text;
        bool gravityBottom;
        float pixels;
        float factor;
        engine::Vec2 anchor;
    } rows[] = {
        {"90", true, 91.0f, 0.91f, {0.5f, 1.0f}},
        // About the bottom edge: -90 / -100 in single precision, plus 0.01 in double, about 0.91.
        {"-91", false, -90.0f, static_cast<float>(static_cast<double>(-90.0f / -100.0f) + 0.01), {0.5f, 0.0f}},
        {"none", true, 1.0f, 0.01f, {0.5f, 1.0f}},
        {"99999999999", true, 2147483648.0f, 21474836.0f, {0.5f, 1.0f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // A new scene for each row, so that no anchor, scale or running squeeze is carried over
        // from the row before.
        engine::Scene* scene = runNewScene();
        store().setBool("Ad_Gravity_Bottom", row.gravityBottom);
        native(JavaNative::ScaleMyView, {std::string(row.text)});
        EXPECT_EQ(ScalePixels, row.pixels);
        EXPECT_TRUE(IsScaleWithAnimation);
        EXPECT_EQ(scene->getAnchorPoint(), row.anchor);
        // The height is still full right after the call, because the squeeze is an animation that
        // needs 0.5 s to reach the factor.
        EXPECT_EQ(scene->getScaleY(), 1.0f);
        engine().advance(0.5);
        // Only the height is squeezed; the width keeps its scale.
        EXPECT_EQ(scene->getScaleX(), 1.0f);
        EXPECT_EQ(scene->getScaleY(), row.factor);
        EXPECT_EQ(store().getFloat("Scale_Ratio", 0.0f), row.factor);
        // The host is told only when there is no running scene to squeeze.
        EXPECT_TRUE(host->callsTo("taskbarRemoveCallback").empty());
    }
}

TEST_F(JavaBridgeTest, ASqueezeThatFindsTheFactorEqualOnlyMovesTheAnchor) {
    engine::Scene* scene = runNewScene();
    store().setBool("Ad_Gravity_Bottom", true);
    // 99 plus one is 100, a factor of 1.0, which the scene already has. The anchor is still set,
    // but no action starts.
    native(JavaNative::ScaleMyView, {std::string("99")});
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_EQ(scene->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    // Reading back the default of -1 shows that nothing was stored under this key.
    EXPECT_EQ(store().getFloat("Scale_Ratio", -1.0f), -1.0f);

    // The same number again once the first squeeze has ended: nothing more runs or is stored.
    native(JavaNative::ScaleMyView, {std::string("90")});
    engine().advance(0.5);
    // Overwrites the stored factor with a marker, so that a second write of 0.91 would be noticed.
    store().setFloat("Scale_Ratio", -1.0f);
    native(JavaNative::ScaleMyView, {std::string("90")});
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(scene->getScaleY(), 0.91f);
    EXPECT_EQ(store().getFloat("Scale_Ratio", -1.0f), -1.0f);
}

// A new squeeze while one is under way starts again from the full height and ends on its own factor,
// whatever the earlier one still does.
TEST_F(JavaBridgeTest, ASqueezeDuringASqueezeStartsAgainFromOne) {
    engine::Scene* scene = runNewScene();
    store().setBool("Ad_Gravity_Bottom", true);
    native(JavaNative::ScaleMyView, {std::string("90")});
    engine().advance(0.25);
    // Half of the 0.5 s has passed, so the height lies strictly between the full one and 0.91.
    const float halfway = scene->getScaleY();
    EXPECT_LT(halfway, 1.0f);
    EXPECT_GT(halfway, 0.91f);

    native(JavaNative::ScaleMyView, {std::string("79")});
    // The new squeeze does not continue from the halfway height. It puts the scene back to 1 at
    // once, before any frame runs.
    EXPECT_EQ(scene->getScaleY(), 1.0f);
    // The factor is stored when the squeeze starts, not when it ends: 79 plus one gives 80, hence
    // 0.8.
    EXPECT_EQ(store().getFloat("Scale_Ratio", 0.0f), 0.8f);
    frames(1);
    EXPECT_GT(scene->getScaleY(), halfway);  // the new squeeze's first step, not the old one's
    engine().advance(0.5);
    // Half a second later the height is exactly the new factor, so the first squeeze no longer
    // pulls it towards 0.91.
    EXPECT_EQ(scene->getScaleY(), 0.8f);
    EXPECT_EQ(scene->getScaleX(), 1.0f);
}

TEST_F(JavaBridgeTest, ASqueezeBeforeTheFirstSceneTellsTheHostAndLeavesThatSceneAlone) {
    native(JavaNative::ScaleMyView, {std::string("90")});
    // The pixel value is updated even though there is no scene to apply it to.
    EXPECT_EQ(ScalePixels, 91.0f);
    EXPECT_EQ(host->calls(), (std::vector<JavaCall>{{JavaMethod::taskbarRemoveCallback, {}}}));
    engine::Scene* scene = runNewScene();
    // Twice the length of a squeeze, so one that had been kept for the first scene would have
    // shown by now.
    engine().advance(1.0);
    EXPECT_EQ(scene->getScaleY(), 1.0f);
    EXPECT_EQ(scene->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
}

}  // namespace
