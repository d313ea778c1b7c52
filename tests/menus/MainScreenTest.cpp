// The home screen: its intro, the title and Play taps, the pulses, the 1 s calls, the back key and
// the once-a-day reward.
#include <algorithm>
#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/EventDispatcher.h"
#include "engine/FakePlatform.h"
#include "engine/ImageNode.h"
#include "engine/ParticleSystem.h"
#include "menus/MainScreen.h"
#include "menus/RewardPopup.h"
#include "shell/SettingsKeys.h"
#include "tests/menus/MenuFixture.h"

namespace menutest {
namespace {

// Builds the home screen and compares its pictures, sounds, host calls and scene changes at exact
// moments of its timeline. The two points here are where Play and the title come to rest, so a
// test must let the intro land before it taps them. The reward check runs while the screen is
// built, so the install day, the date and any reward key must be stored before openScreen().
// withoutReward() does this for tests that a popup would disturb, and the last two tests deal with
// the reward itself.
constexpr engine::Vec2 kPlayAt{315, 225};
constexpr engine::Vec2 kTitleAt{329, 946};

class MainScreenTest : public MenuTest {
protected:
    /// The install day set to today's, so that no reward popup covers the screen.
    void withoutReward() { store().setInt(kInstallDateKey, platform().getLocalTime().dayOfMonth); }

    // Pictures are found by image name, since the screen's nodes are not otherwise reached here.
    // The result is nullptr if no picture has that name.
    engine::ImageNode* picture(const std::string& name) {
        for (engine::ImageNode* image : findAll<engine::ImageNode>())
            if (image->getPictureName() == name) return image;
        return nullptr;
    }
};

TEST_F(MainScreenTest, ItsSetUpReportsTheScreenHidesThePromotionsAndSwitchesInputOn) {
    withoutReward();
    // As a level-end or language popup leaves it when it rebuilds the home screen.
    engine().eventDispatcher().setEnabled(false);
    engine::Scene* home = MainScreen::createScene();
    EXPECT_TRUE(engine().eventDispatcher().isEnabled());
    ASSERT_EQ(home->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<MainScreen*>(home->getChildren().front()), nullptr);
    // The scene has not been entered yet, so the three host calls below come from building the
    // screen and not from showing it.
    EXPECT_FALSE(home->isRunning());
    EXPECT_EQ(javaMethodNames(), (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
    EXPECT_EQ(gameHost->calls().at(0).args.at(0), engine::JavaArg(std::string("Marbelquist:MainScreen")));
    EXPECT_TRUE(isMainScreen);
}

TEST_F(MainScreenTest, EachIntroPieceWaitsOnItsStartThenLandsExactlyOnItsEnd) {
    withoutReward();
    struct Row {
        const char* picture;
        int z;
        engine::Vec2 start;
        // Seconds from the build until the piece starts to move. `moving` is how long it then
        // takes, so MS_CarBlock1.png rests until 0.7 s and has landed at 1.7 s.
        double after;
        double moving;
        engine::Vec2 end;
    };
    // In creation order; the car's drop and bounces take 1.1 s.
    const Row rows[] = {
        {"MS_CarBlock1.png", 0, {525, 1541}, 0.7, 1.0, {525, 541}},
        {"MS_CarObject1.png", 1, {86, 1640}, 1.0, 1.0, {86, 640}},
        {"MS_CarBlock2.png", 0, {70, 1516}, 0.9, 1.0, {70, 516}},
        {"MS_CarObject2.png", 1, {548, 1643}, 1.1, 1.0, {548, 643}},
        {"MS_CarBlock3.png", 0, {286, -591}, 1.1, 1.0, {286, 409}},
        {"MS_CarBlock4.png", 0, {-958, -743}, 1.3, 1.0, {42, 257}},
        {"MS_CarBlock5.png", 0, {1513, -687}, 1.5, 1.0, {513, 313}},
        {"MS_Car.png", 1, {289, 1515}, 1.7, 1.1, {289, 515}},
        {"MS_Play.png", 0, {315, -775}, 1.5, 1.0, {315, 225}},
    };
    MainScreen* screen = openScreen<MainScreen>();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> order;
    // Other kinds of children, such as particles, are left out. The title has no row in the table
    // because its drop has a test of its own.
    for (engine::Node* child : screen->getChildren())
        if (auto* image = dynamic_cast<engine::ImageNode*>(child)) order.push_back(image->getPictureName());
    EXPECT_EQ(order, (std::vector<std::string>{"MS_Bg.png", "MS_CarBlock1.png", "MS_CarBlock2.png", "MS_CarBlock3.png",
                                               "MS_CarBlock4.png", "MS_CarBlock5.png", "MS_Title_0.png", "MS_Play.png",
                                               "MS_CarObject1.png", "MS_CarObject2.png", "MS_Car.png"}))
        << "by z, then in creation order";

    // The car shakes by up to 1 upward for ever, over its drop.
    const auto expectAt = [](const engine::ImageNode* image, engine::Vec2 at, bool shakes) {
        EXPECT_EQ(image->getPositionX(), at.x);
        if (shakes) {
            // The small margin absorbs float rounding, as the shake is added to a y that the drop
            // is changing too.
            EXPECT_GE(image->getPositionY(), at.y - 1e-3f);
            EXPECT_LE(image->getPositionY(), at.y + 1.0f + 1e-3f);
        } else {
            EXPECT_EQ(image->getPositionY(), at.y);
        }
    };
    double now = 0.0;
    // Turns a time since the build into a step from the last one, so the times must not go
    // backwards.
    const auto advanceTo = [&](double t) {
        advanceSeconds(t - now);
        now = t;
    };
    // Two moments per piece, its start and its landing. The pointers stay valid because `rows`
    // outlives the list.
    std::vector<std::pair<double, const Row*>> moments;
    for (const Row& row : rows) {
        moments.push_back({row.after, &row});
        moments.push_back({row.after + row.moving, &row});
    }
    // Pieces overlap: the second row starts at 1.0 s, before the first has landed at 1.7 s.
    // Without sorting, advanceTo() would be asked for a negative step.
    std::sort(moments.begin(), moments.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [t, _] : moments) {
        advanceTo(t);
        // All pieces are checked at each moment, so one that moves too early is caught at another
        // piece's time.
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.picture) + " at " + std::to_string(t));
            engine::ImageNode* image = picture(row.picture);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->getLocalZOrder(), row.z);
            const bool shakes = std::string(row.picture) == "MS_Car.png";
            // At exactly `after` the piece must still be at its start, and at the sum exactly on
            // its end. In between neither check applies: at 1.0 s MS_CarBlock1.png is skipped.
            if (t <= row.after) expectAt(image, row.start, shakes);
            if (t >= row.after + row.moving) expectAt(image, row.end, shakes);
        }
    }
    // Between its start and its end a piece is on its way.
    EXPECT_NE(picture("MS_CarBlock1.png")->getPositionY(), 1541.0f);
}

TEST_F(MainScreenTest, TheTitleDropsSpinningFromScaleZeroAndSettlesOnItsPlace) {
    withoutReward();
    openScreen<MainScreen>();
    engine::ImageNode* title = picture("MS_Title_0.png");
    ASSERT_NE(title, nullptr);
    // 1000 above its resting y of 946, and invisible because of scale 0.
    EXPECT_EQ(title->getPosition(), engine::Vec2(329, 1946));
    EXPECT_EQ(title->getScaleX(), 0.0f);
    // The title waits for half a second and then drops in 0.7 s, so it lands at 1.2 s.
    advanceSeconds(0.5);
    EXPECT_EQ(title->getPosition(), engine::Vec2(329, 1946));
    advanceSeconds(0.7);
    EXPECT_EQ(title->getPosition(), kTitleAt);
    EXPECT_FLOAT_EQ(title->getScaleX(), 1.0f);
    // On landing the height overshoots to 1.2 while the width is already 1. It is back to 1 by 1.4
    // s.
    EXPECT_FLOAT_EQ(title->getScaleY(), 1.2f);
    EXPECT_FLOAT_EQ(title->getRotation(), 360.0f);
    advanceSeconds(0.2);
    EXPECT_FLOAT_EQ(title->getScaleY(), 1.0f);
    // The wobble's first turn, 2 s after the set-up, then its scale up to 1.1.
    advanceSeconds(0.6 + 0.5);
    EXPECT_FLOAT_EQ(title->getRotation(), 365.0f);
    // At 4.3 s the turn has been undone and the scale has grown to 1.1.
    advanceSeconds(1.5 + 0.3);
    EXPECT_FLOAT_EQ(title->getRotation(), 360.0f);
    EXPECT_FLOAT_EQ(title->getScaleX(), 1.1f);
}

TEST_F(MainScreenTest, TheOneSecondCallsRunOnceAndTheBackKeyOnlyCallsTheHostFromThen) {
    withoutReward();
    openScreen<MainScreen>();
    gameHost->clearCalls();
    pressBack();
    // One frame short of a second. Both presses so far must do nothing, not even call the host.
    advanceSeconds(1.0 - kFrameStep);
    pressBack();
    EXPECT_TRUE(javaMethodNames().empty());
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_FALSE(isFirstTime);

    // The frame that completes the first second triggers the host calls, the voice, the music and
    // the flag together.
    stepFrames(1);
    EXPECT_EQ(javaMethodNames(), (std::vector<std::string>{"mainScreenTrue", "showMore"}));
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"live Dravenquillmoth.mp3"}));
    EXPECT_EQ(engine().audio().getMusic(), "main screen music.mp3");
    EXPECT_TRUE(isFirstTime);
    pressBack();
    // The host call behind the back key starts with getInstance, so counting it counts the presses
    // that got through.
    EXPECT_EQ(javaCallsOf("getInstance"), 1);

    // Ten more seconds show that the calls are made once and do not repeat.
    advanceSeconds(10.0);
    EXPECT_EQ(javaCallsOf("mainScreenTrue"), 1);
    EXPECT_EQ(playedEffects().size(), 1u);
    EXPECT_TRUE(changes.empty());
}

TEST_F(MainScreenTest, PlayPulses156TimesFromFiveSecondsEachStepTakenByChance) {
    withoutReward();
    // The first pulse: r = 0 and r = 2^32 - 1, steps of 0.15 s and 0.55 s.
    platform().queueRandom({0u, 4294967295u});
    // The random values are queued before the screen is built, so they are the first it draws. The
    // two extremes give the shortest and the longest step.
    openScreen<MainScreen>();
    engine::ImageNode* play = picture("MS_Play.png");
    advanceSeconds(5.0);
    EXPECT_EQ(play->getScaleX(), 1.0f);
    // One frame before the shrinking ends the scale is still above 0.95, and the next frame
    // reaches it exactly. This pins the step's length to a single frame.
    advanceSeconds(0.15 - kFrameStep);
    EXPECT_GT(play->getScaleX(), 0.95f);
    stepFrames(1);
    EXPECT_EQ(play->getScaleX(), 0.95f);
    advanceSeconds(0.55 - kFrameStep);
    EXPECT_LT(play->getScaleX(), 1.0f);
    stepFrames(1);
    EXPECT_EQ(play->getScaleX(), 1.0f);

    // Every pulse ends exactly on scale 1 well before the next one starts.
    int pulses = 1;
    bool pulsing = false;
    // 330 s at 60 frames per second, stepped singly so that even a short pulse is seen.
    for (int frame = 0; frame < 330 * 60; ++frame) {
        stepFrames(1);
        const bool now = play->getScaleX() != 1.0f;
        // Counts the change from resting to pulsing and not the frames, so a pulse lasting many
        // frames adds one.
        if (now && !pulsing) ++pulses;
        pulsing = now;
    }
    EXPECT_EQ(pulses, 156);
}

TEST_F(MainScreenTest, PlayStopsItsOwnTapSoundLeavesOnceAndTheBackKeyThenCallsNothing) {
    withoutReward();
    openScreen<MainScreen>();
    // Play starts at 1.5 s and moves for 1.0 s, so it has just landed on the point tapped.
    advanceSeconds(2.5);
    // Drops the sounds and host calls of the first second, so that what follows comes from the
    // tap.
    engine().audio().clearCalls();
    gameHost->clearCalls();
    // Read before the tap, as the scene change is measured from here.
    const double tapped = engine().getClock();
    tap(kPlayAt);
    std::vector<std::string> audio;
    for (const engine::AudioCall& call : audioCalls()) audio.push_back(call.describe());
    ASSERT_EQ(audio.size(), 3u);
    EXPECT_NE(audio[0].find("ui tap (common).mp3"), std::string::npos);
    // Stopping all effects also cuts the tap sound played just before it. The particle sound must
    // come after the stop, or it would be cut as well.
    EXPECT_EQ(audioCalls()[1].kind, engine::AudioCall::Kind::StopAllEffects);
    EXPECT_NE(audio[2].find("ToolApplyParticle.mp3"), std::string::npos);
    EXPECT_EQ(javaMethodNames(), (std::vector<std::string>{"hideMore"}));
    EXPECT_FALSE(isMainScreen);
    EXPECT_NE(find<engine::ParticleSystem>(), nullptr);

    // A second tap and a back press during the delay before the exit must add no sound, call or
    // scene change.
    tap(kPlayAt);
    pressBack();
    EXPECT_EQ(audioCalls().size(), 3u);
    EXPECT_EQ(javaMethodNames(), (std::vector<std::string>{"hideMore"}));

    // One frame short of the half second nothing has changed yet. The wait after it leaves time
    // for a second exit to show up.
    advanceSeconds(0.5 - kFrameStep);
    EXPECT_TRUE(changes.empty());
    advanceSeconds(2.0);
    expectOneSceneChange("TransitionRoundFade > ModeSelection", tapped, 0.5);
}

TEST_F(MainScreenTest, TheTitleVoicePlaysOnEveryTitleTap) {
    withoutReward();
    openScreen<MainScreen>();
    // By now the title has settled and the voice that plays by itself at 1 s is over, so clearing
    // the calls leaves just the taps to count.
    advanceSeconds(3.0);
    engine().audio().clearCalls();
    tap(kTitleAt);
    // Unlike Play, the title is not locked after a tap: two taps 0.2 s apart play the voice twice.
    advanceSeconds(0.2);
    tap(kTitleAt);
    EXPECT_EQ(playedEffects(), (std::vector<std::string>(2, "live Dravenquillmoth.mp3")));
    EXPECT_TRUE(changes.empty());
}

TEST_F(MainScreenTest, TheRewardShowsOncePerDayOfTheMonthButNeverOnTheInstallDay) {
    struct Row {
        const char* name;
        int installDay;  // 0: never written
        // Months count from 0, so 5 is June and the key for 15 June is Reward_Date_15_Month_5.
        engine::LocalTime today;
        const char* storedKey;  // true before the screen is built; empty: none
        bool shown;
    };
    // The install day is stored as a day of the month alone, so 15 blocks the reward on 15 August
    // too. The reward key has no year, so a key from an earlier year still blocks the same date.
    const Row rows[] = {
        {"first start of the day", 3, engine::makeLocalTime(2025, 5, 15), "", true},
        {"no install day stored", 0, engine::makeLocalTime(2025, 5, 15), "", true},
        {"shown yesterday", 3, engine::makeLocalTime(2025, 5, 15), "Reward_Date_14_Month_5", true},
        {"already shown today", 3, engine::makeLocalTime(2025, 5, 15), "Reward_Date_15_Month_5", false},
        {"the install day of the month", 15, engine::makeLocalTime(2025, 5, 15), "", false},
        {"the install day of another month", 15, engine::makeLocalTime(2025, 8, 15), "", false},
        {"January is month 0", 3, engine::makeLocalTime(2026, 0, 15), "Reward_Date_15_Month_0", false},
        {"February is month 1", 3, engine::makeLocalTime(2026, 0, 15), "Reward_Date_15_Month_1", true},
        {"the same date in an earlier year", 3, engine::makeLocalTime(2026, 5, 15), "Reward_Date_15_Month_5", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row on an empty store.
        std::filesystem::remove_all(storeFolder());
        std::filesystem::create_directories(storeFolder());
        // Comes after the folder is emptied, so that the store starts from the empty folder and
        // not from the previous row's values.
        restart();
        platform().setLocalTime(row.today);
        // 0 means that the key is left out, which is not the same as storing a 0.
        if (row.installDay != 0) store().setInt(kInstallDateKey, row.installDay);
        const std::string storedKey = row.storedKey;
        if (!storedKey.empty()) store().setBool(storedKey, true);
        const std::string todayKey = "Reward_Date_" + std::to_string(row.today.dayOfMonth) + "_Month_" +
                                     std::to_string(row.today.month);
        // True if the row stored today's key itself. A key for another day or month leaves it
        // false.
        const bool before = store().getBool(todayKey);

        MainScreen* screen = openScreen<MainScreen>();
        const std::vector<RewardPopup*> popups = findAll<RewardPopup>();
        ASSERT_EQ(popups.size(), row.shown ? 1u : 0u);
        if (row.shown) {
            EXPECT_EQ(popups.front()->getParent(), screen);
            EXPECT_EQ(popups.front()->getLocalZOrder(), MainScreen::kRewardPopupZ);
        }
        EXPECT_EQ(store().getBool(todayKey), row.shown || before);
        // getBool() cannot tell a missing key from a stored false, so the key's presence is
        // counted as well.
        EXPECT_EQ(storeValues().count(todayKey), row.shown || before ? 1u : 0u) << "no key written";
        // What the check writes is flushed.
        restart();
        // `before` plays no part here: the key that the test set itself was not flushed and is
        // lost in the restart. After "already shown today" the value is therefore false, since the
        // screen wrote nothing.
        EXPECT_EQ(store().getBool(todayKey), row.shown);
    }
}

TEST_F(MainScreenTest, AHomeScreenRebuiltTheSameDayShowsNoReward) {
    // No install day is stored, so the first build shows the reward and marks the day. The second
    // build finds that mark, and the first popup has gone with its screen.
    openScreen<MainScreen>();
    EXPECT_EQ(findAll<RewardPopup>().size(), 1u);
    openScreen<MainScreen>();
    EXPECT_EQ(findAll<RewardPopup>().size(), 0u);
}

}  // namespace
}  // namespace menutest
