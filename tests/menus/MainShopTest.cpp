// The diamond shop driven by real taps: the video reward and the store it leaves, the countdown and
// its restore from the stored record, and taps that must not reach the screen below.
#include <climits>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Platform.h"
#include "menus/DiamondTopPanel.h"
#include "menus/MainShop.h"
#include "shell/ProgressStore.h"
#include "tests/menus/PopupFixture.h"

namespace menutest {
namespace {

using V = engine::SettingsStore::Value;

constexpr const char* kLandingSound = "diamond add in uper side.mp3";
constexpr const char* kTapSound = "ui tap (common).mp3";

// Drives one shop in a fixed order: let the pop-ins end, watch a video, then wait for the cover.
// Frames and local time are separate here: stepping frames runs the animations and ticks, while
// the time of day stays put until setClock moves it.
class MainShopTest : public PopupTest {
protected:
    /// Past the pop-ins of the offer (0.9 s) and of Close (1.5 s).
    void waitForPopIns() { advanceSeconds(1.6); }

    void tapVideo(MainShop* shop) { tap(worldCentre(shop->getVideoButton())); }
    void tapClose(MainShop* shop) { tap(worldCentre(shop->getCloseButton())); }
    // Counts since the last clearCalls, or since the test began, so a test that has already
    // watched a video must clear the calls before it expects 0.
    int videoRequests() { return static_cast<int>(gameHost->callsTo("showVideoAd").size()); }

    /// Taps the video, has the host pay for it and steps the frame whose poll sees the flag.
    void watchVideo(MainShop* shop) {
        tapVideo(shop);
        // The reward is polled for only after a tap. This frame passes with the flag still unset,
        // so the grant falls in the frame after rewardVideo.
        stepFrames(1);
        rewardVideo();
        stepFrames(1);
    }
    /// Steps frames until the cover shows (the frame that starts the countdown); at most 2 s.
    void untilCovered(MainShop* shop) {
        for (int i = 0; i < 120 && !shop->getCoolDownCover()->isVisible(); ++i) stepFrames(1);
        // A failed ASSERT returns from this helper only; the calling test carries on and reports
        // its own failures too.
        ASSERT_TRUE(shop->getCoolDownCover()->isVisible());
    }
    // The day matters as much as the time: a stored cool-down resumes only on the day of the year
    // it was recorded.
    void setClock(int dayOfMonth, int hour, int minute, int second) {
        platform().setLocalTime(engine::makeLocalTime(2025, 5, dayOfMonth, hour, minute, second));
    }
    std::string timerText(MainShop* shop) { return shop->getTimerLabel()->getString(); }
};

TEST_F(MainShopTest, ItsSetUpReportsTheScreenAndShowsThePlaceholderBalanceUntilTheFirstRefresh) {
    addTotalDiamond(37);
    MainShop* shop = open<MainShop>();
    ASSERT_NE(shop, nullptr);
    std::vector<std::string> names;
    for (const host::JavaCall& call : gameHost->calls()) names.push_back(call.method.name);
    // Comparing the whole list pins the order and also that set-up makes no other host call.
    EXPECT_EQ(names, (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
    EXPECT_EQ(gameHost->calls().at(0).args.at(0), engine::JavaArg(std::string("Marbelquist : MainShop")));

    EXPECT_EQ(shop->getDiamondLabel()->getString(), "981");
    advanceSeconds(0.1);
    EXPECT_EQ(shop->getDiamondLabel()->getString(), "37");

    engine::ImageNode* cover = shop->getCoolDownCover();
    EXPECT_FALSE(cover->isVisible());
    EXPECT_EQ(cover->getTag(), MainShop::kCoverTag);
    EXPECT_EQ(cover->getOpacity(), 150);
    EXPECT_EQ(cover->getLocalZOrder(), 10);
    EXPECT_EQ(cover->getPosition(), engine::Vec2(320, 874));
    EXPECT_EQ(shop->getTopPanel()->getLocalZOrder(), 12);
    EXPECT_EQ(timerText(shop), "0");
}

// The total is stored in the frame that sees the flag, but the label, the sound and the cover wait
// about half a second for the landing. The checks at 0.45 s and 0.55 s bracket that moment.
TEST_F(MainShopTest, AWatchedVideoIsStoredWithTheFlagsResetInOneStepAndShownWhenTheDiamondsLand) {
    MainShop* shop = open<MainShop>();
    waitForPopIns();
    tapVideo(shop);
    ASSERT_EQ(videoRequests(), 1);
    EXPECT_EQ(store().getString("TempItem"), "item2");
    stepFrames(5);
    EXPECT_EQ(getTotalDiamond(), 0) << "no reward before the host pays";

    rewardVideo();
    EXPECT_TRUE(store().getBool("item2"));
    stepFrames(1);
    EXPECT_FALSE(store().getBool("item2"));
    EXPECT_EQ(getTotalDiamond(), 50);
    EXPECT_EQ(played(kLandingSound), 0);

    advanceSeconds(0.45);
    EXPECT_EQ(shop->getDiamondLabel()->getString(), "0") << "the old total until the diamonds land";
    EXPECT_FALSE(shop->getCoolDownCover()->isVisible());
    advanceSeconds(0.1);
    EXPECT_EQ(shop->getDiamondLabel()->getString(), "50");
    EXPECT_EQ(played(kLandingSound), 1);
    EXPECT_TRUE(shop->getCoolDownCover()->isVisible());
    EXPECT_EQ(timerText(shop), "03 : 00");

    // The record of the cool-down's start is on disk: a restarted game resumes it.
    restartProcess();
    // The default clock reads 10:30:00, hence minute 30 and second 0. The length is 3 minutes, and
    // the stored minutes are already 2 because the running minute is not counted.
    EXPECT_EQ(store().getInt("MinTimeVideo"), 30);
    EXPECT_EQ(store().getInt("SecTimeVideo"), 0);
    EXPECT_EQ(store().getInt("DayTimeVideo"), engine::FakePlatform::defaultTime().dayOfYear);
    EXPECT_EQ(store().getInt("TotalMint"), 3);
    EXPECT_EQ(store().getInt("StoredMintToCalculate"), 2);
    EXPECT_EQ(getTotalDiamond(), 50);
}

// The restart comes before the diamonds land and keeps only what was flushed. Had the reset flag
// alone reached the disk, the reward would be lost; had the total alone reached it, the flag would
// pay a second time.
TEST_F(MainShopTest, AQuitRightAfterTheFlagIsSeenKeepsTheRewardAndTheFlagsResetTogether) {
    MainShop* shop = open<MainShop>();
    waitForPopIns();
    watchVideo(shop);
    restartProcess();
    EXPECT_FALSE(store().getBool("item2"));
    EXPECT_EQ(getTotalDiamond(), 50);

    // The next shop grants nothing more.
    shop = open<MainShop>();
    waitForPopIns();
    // Without this tap the check would prove little, since a leftover flag is granted only after a
    // video tap.
    tapVideo(shop);
    stepFrames(60);
    EXPECT_EQ(getTotalDiamond(), 50);
}

// Tick 1 repeats 03 : 00, so from there tick n shows 181 - n seconds: tick 2 gives 179 (02 : 59),
// tick 181 gives 0. The cover stays for that zero and goes one tick later.
TEST_F(MainShopTest, TheCountdownShowsThreeMinutesTwiceAndTheCoverGoesAtTheHundredAndEightySecondTick) {
    MainShop* shop = open<MainShop>();
    waitForPopIns();
    watchVideo(shop);
    untilCovered(shop);
    EXPECT_EQ(timerText(shop), "03 : 00");
    // Half a second past each tick, so that the checks do not sit on a frame boundary.
    advanceSeconds(1.5);
    EXPECT_EQ(timerText(shop), "03 : 00") << "tick 1";
    advanceSeconds(1);
    EXPECT_EQ(timerText(shop), "02 : 59") << "tick 2";

    // Under the cover the video button takes no tap.
    gameHost->clearCalls();
    // The unchanged sound count shows that the button itself never reacted, not merely that no
    // video was requested.
    const long taps = played(kTapSound);
    tapVideo(shop);
    EXPECT_EQ(videoRequests(), 0);
    EXPECT_EQ(played(kTapSound), taps);

    advanceSeconds(179);
    EXPECT_EQ(timerText(shop), "00 : 00") << "tick 181";
    EXPECT_TRUE(shop->getCoolDownCover()->isVisible());
    // The stored minutes are not rewritten as the countdown runs; they drop from 2 to 0 only when
    // the cover goes.
    EXPECT_EQ(store().getInt("StoredMintToCalculate"), 2);
    advanceSeconds(1);
    EXPECT_FALSE(shop->getCoolDownCover()->isVisible()) << "tick 182";
    EXPECT_EQ(store().getInt("StoredMintToCalculate"), 0);

    tapVideo(shop);
    EXPECT_EQ(videoRequests(), 1);
}

// Each row: the stored record (or none), then shops opened one after another at the given times,
// each with what it shows and what it leaves stored.
struct Opening {
    int day, hour, minute, second;
    const char* label;  // "0" when no cover shows
    bool covered;
    int storedMinutes;
};
struct RestoreRow {
    const char* name;
    bool started;  // a cool-down began on day 15 at startHour:startMinute:startSecond
    int startHour, startMinute, startSecond;
    std::vector<Opening> openings;
};

// Minutes left are length - 1 - the minute difference, and seconds are 59 - the second difference:
// 10:20:50 against 10:20:30 gives 3 - 1 - 0 = 2 and 59 - 20 = 39. If the stored minutes are one
// more than that result and the clock's second is below the start's, the stored minutes stay and
// the plain difference shows: 10:21:10 gives 02 : 20. The hour is not considered, so 11:21:10
// reads the same, while 10:58 to 11:00 counts as 58 minutes: 3 - 1 - 58 = -56.
TEST_F(MainShopTest, ARestoredCountdownFollowsTheStoredRecordAsPinned) {
    const std::vector<RestoreRow> rows = {
        {"forty seconds later", true, 10, 20, 30, {{15, 10, 21, 10, "02 : 20", true, 2}}},
        {"twenty seconds later", true, 10, 20, 30, {{15, 10, 20, 50, "02 : 39", true, 2}}},
        {"twice", true, 10, 20, 30, {{15, 10, 21, 40, "01 : 49", true, 1}, {15, 10, 22, 10, "01 : 20", true, 1}}},
        {"a minute and forty seconds later alone", true, 10, 20, 30, {{15, 10, 22, 10, "00 : 39", true, 0}}},
        {"an hour later", true, 10, 20, 30, {{15, 11, 21, 10, "02 : 20", true, 2}}},
        {"another day", true, 10, 20, 30, {{16, 10, 21, 10, "0", false, 2}}},
        {"across the hour", true, 10, 58, 30, {{15, 11, 0, 10, "0", false, -56}}},
        {"a first run", false, 0, 0, 0, {{15, 10, 30, 0, "0", false, -31}}},
    };
    for (const RestoreRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears what the previous row stored; the first-run row depends on nothing but these
        // zeros.
        for (const char* key : {"MinTimeVideo", "SecTimeVideo", "DayTimeVideo", "TotalMint", "StoredMintToCalculate"})
            store().setInt(key, 0);
        if (row.started) {
            // A real grant writes the record at the clock's time.
            setClock(15, row.startHour, row.startMinute, row.startSecond);
            MainShop* shop = open<MainShop>();
            waitForPopIns();
            watchVideo(shop);
            untilCovered(shop);
            shop->removeFromParent();
        }
        // Openings of a row share the store, so each starts from the minutes the last one left. At
        // 10:22:10 the shop shows 01 : 20 after an opening that stored 1, but 00 : 39 when 2 is
        // still stored.
        for (const Opening& opening : row.openings) {
            setClock(opening.day, opening.hour, opening.minute, opening.second);
            MainShop* shop = open<MainShop>();
            EXPECT_EQ(timerText(shop), opening.label);
            EXPECT_EQ(shop->getCoolDownCover()->isVisible(), opening.covered);
            EXPECT_EQ(store().getInt("StoredMintToCalculate"), opening.storedMinutes);
            shop->removeFromParent();
        }
    }
}

// Writes by hand the record of a grant at 10:20:30 and opens 40 seconds later. The first tick
// repeats the restored value, just as a fresh countdown repeats 03 : 00.
TEST_F(MainShopTest, ARestoredValueShowsAgainAtTheFirstTick) {
    store().setInt("MinTimeVideo", 20);
    store().setInt("SecTimeVideo", 30);
    store().setInt("DayTimeVideo", engine::FakePlatform::defaultTime().dayOfYear);
    store().setInt("TotalMint", 3);
    store().setInt("StoredMintToCalculate", 2);
    setClock(15, 10, 21, 10);
    MainShop* shop = open<MainShop>();
    EXPECT_EQ(timerText(shop), "02 : 20");
    advanceSeconds(1.5);
    EXPECT_EQ(timerText(shop), "02 : 20");
    advanceSeconds(1);
    EXPECT_EQ(timerText(shop), "02 : 19");
}

TEST_F(MainShopTest, StoredIntsAtTheEndsOfTheirRangeGiveDefinedCountdowns) {
    const int day = engine::FakePlatform::defaultTime().dayOfYear;  // 10:30:00
    // The first four numbers are the record before opening: start minute, start second, length and
    // stored minutes. The rest is what the opened shop must show and store.
    struct Row {
        const char* name;
        int minute, second, length, stored;
        bool covered;
        int storedAfter;
        const char* label;
    };
    // Results stop at the ends of int instead of wrapping. A length of INT_MIN less 1 stays
    // INT_MIN, and the lowest start minute gives INT_MAX - 1 - (30 + 2147483648) = -32. Negative
    // minutes or seconds mean no cover and the label "0": a start second of INT_MIN leaves 2
    // minutes but seconds far below zero.
    const std::vector<Row> rows = {
        {"lowest start minute", INT_MIN, INT_MAX, INT_MAX, INT_MIN, false, -32, "0"},
        {"longest cool-down", 30, 1, INT_MAX, 0, true, INT_MAX - 1, "2147483646 : 58"},
        {"far below", INT_MAX, 0, INT_MIN, 0, false, INT_MIN, "0"},
        {"widest difference", 30, INT_MAX, INT_MIN, INT_MAX, false, INT_MIN, "0"},
        {"largest stored minutes", 30, INT_MAX, INT_MAX, INT_MAX, true, INT_MAX, "2147483647 : 2147483647"},
        {"seconds far apart", 30, INT_MAX, INT_MAX, 0, false, INT_MAX - 1, "0"},
        {"lowest start second", 30, INT_MIN, 3, 2, false, 2, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        store().setInt("MinTimeVideo", row.minute);
        store().setInt("SecTimeVideo", row.second);
        store().setInt("DayTimeVideo", day);
        store().setInt("TotalMint", row.length);
        store().setInt("StoredMintToCalculate", row.stored);
        MainShop* shop = open<MainShop>();
        EXPECT_EQ(shop->getCoolDownCover()->isVisible(), row.covered);
        EXPECT_EQ(store().getInt("StoredMintToCalculate"), row.storedAfter);
        EXPECT_EQ(timerText(shop), row.label);
        // Lets the ticks run on these extreme values as well; nothing is compared afterwards, so
        // only a crash or a sanitizer report would show here.
        advanceSeconds(2);
        shop->removeFromParent();
    }
}

// The flag may outlive the session that earned it. Opening the shop does not collect it; the next
// video tap starts the poll, which pays in the following frame without waiting for the new video.
TEST_F(MainShopTest, AFlagLeftTrueIsGrantedOneFrameAfterTheNextVideoTapAndNeverWithoutOne) {
    store().setBool("item2", true);
    MainShop* shop = open<MainShop>();
    advanceSeconds(3);
    EXPECT_EQ(getTotalDiamond(), 0);
    EXPECT_TRUE(store().getBool("item2"));

    tapVideo(shop);
    EXPECT_EQ(videoRequests(), 1) << "the tap still asks for a video";
    EXPECT_EQ(getTotalDiamond(), 0);
    stepFrames(1);
    EXPECT_EQ(getTotalDiamond(), 50);
    EXPECT_FALSE(store().getBool("item2"));
    stepFrames(120);
    EXPECT_EQ(getTotalDiamond(), 50) << "each completed video pays once";
}

TEST_F(MainShopTest, NoTapFallsThroughTheShopWhileItsInputIsOffAndCloseRemovesIt) {
    MainShop* shop = open<MainShop>();
    const engine::Vec2 empty{40, 300};  // on the backdrop, off every button
    tap(empty);
    waitForPopIns();

    // After a video tap.
    tapVideo(shop);
    advanceSeconds(0.5);
    tap(empty);
    tapClose(shop);
    // After the grant: Close does nothing in the first second.
    rewardVideo();
    stepFrames(1);
    // Together with the 0.2 s below this straddles the one second for which input stays off after
    // a grant: the Close tap falls inside it, the next one after it.
    advanceSeconds(0.9);
    tapClose(shop);
    tap(empty);
    advanceSeconds(0.2);
    ASSERT_NE(shop->getParent(), nullptr) << "Close was ignored while the input was off";
    EXPECT_EQ(touchesBelow, 0);

    // After the close tap, until the shop goes 0.4 s later.
    tapClose(shop);
    advanceSeconds(0.35);
    tap(empty);
    // This also vouches for the Close tap made at 0.9 s: had it been heard, its 0.4 s would have
    // run out by now.
    EXPECT_NE(shop->getParent(), nullptr);
    EXPECT_EQ(touchesBelow, 0);
    advanceSeconds(0.1);
    EXPECT_EQ(findAll<MainShop>().size(), 0u);
    tap(empty);
    // The same spot now reaches the layer below, which proves that the earlier zeros came from the
    // shop swallowing the taps and not from a counter that never counts.
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(MainShopTest, TheTitleAndTheButtonFollowTheLanguageAndTheBackKeyDoesNothing) {
    // Set before the shop is built, so that its texts are created in this language.
    LanguageID = 3;
    MainShop* shop = open<MainShop>();
    advanceSeconds(1.5);
    pressBack();
    EXPECT_NE(shop->getParent(), nullptr);
    std::vector<std::string> texts;
    for (engine::Label* label : findAll<engine::Label>()) texts.push_back(label->getString());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Watch Ad & Earn 50 Diamond"), texts.end());
    // The search compares whole strings, so it finds the English text only if a label was left
    // untranslated.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Diamond Shop"), texts.end()) << "translated";
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "WATCH AD"), texts.end()) << "translated";
}

}  // namespace
}  // namespace menutest
