// The progress store: exact keys, flushed writes, and the side effects other screens rely on.
#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/ImageNode.h"
#include "engine/Layer.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "shell/GameGlobals.h"
#include "shell/ProgressStore.h"
#include "tests/shell/StoreFixture.h"

namespace shelltest {
namespace {

using V = engine::SettingsStore::Value;

// Adds nothing to StoreTest; it gives these tests a suite name of their own.
class ProgressStoreTest : public StoreTest {};

// Each operation on an empty store leaves exactly these values, and they are on disk at return.
TEST_F(ProgressStoreTest, EachWriteUsesItsExactKeysAndIsFlushedBeforeItReturns) {
    // expected lists the whole store, so an operation that writes one key too many fails just like
    // one that misses a key.
    struct Row {
        const char* name;
        std::function<void()> operation;
        StoreValues expected;
    };
    // The keys are compared letter for letter, DaimondValue included: values already saved can be
    // found again only under the same spelling. Several rows hold two keys because the setter also
    // updates a counter or total.
    const std::vector<Row> rows = {
        {"setPowerValue", [] { setPowerValue(89987, 7); }, {{"PowerValue_89987", V(7)}}},
        {"setCurrentLevel",
         [] { setCurrentLevel(5555, 4, 7); },
         {{"LevelCompleted_Mode_5555_ModeType_4", V(7)}, {"Challenge_4x4", V(1)}}},
        {"setLevelCompleted",
         [] { setLevelCompleted(5556, 7, 75); },
         {{"Completed_Mode_5556_ModeType_7_Level_75", V(true)}}},
        {"setBestValue", [] { setBestValue(5554, 3, 12, 9); }, {{"BestValue_Mode_5554_ModeType_3_Level_12", V(9)}}},
        {"setDiamondValue",
         [] { setDiamondValue(5555, 5, 80, 2); },
         {{"DaimondValue_Mode_5555_ModeType_5_Level_80", V(2)}, {"TotalDiamond", V(2)}}},
        {"addTotalDiamond", [] { addTotalDiamond(-5); }, {{"TotalDiamond", V(-5)}}},
        {"setUsedPower",
         [] {
             // setUsedPower takes no mode argument; it reads the global LevelMode for its key, so
             // the global has to be set before the call.
             LevelMode = 5556;
             setUsedPower(89990, 2);
         },
         {{"UsedPower_Mode_5556_Power_89990", V(2)}}},
        {"addChallenge",
         [] {
             // The 5x5 counter is raised twice to show that a call adds one rather than storing a
             // fixed 1.
             addChallenge3x3();
             addChallenge5x5();
             addChallenge5x5();
             addChallenge6x6();
             addChallenge7x7();
         },
         {{"Challenge_3x3", V(1)}, {"Challenge_5x5", V(2)}, {"Challenge_6x6", V(1)}, {"Challenge_7x7", V(1)}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs its own empty store, or keys from the row before would appear in the
        // comparison.
        startOnEmptyStore();
        row.operation();
        EXPECT_EQ(store().getValues(), row.expected);
        // The test does not flush here, so a match proves that the operation did so itself.
        EXPECT_EQ(onDisk(), row.expected);
    }
}

TEST_F(ProgressStoreTest, WritesMadeTogetherReachTheDiskInOneFlushAtTheirEnd) {
    int flushes = 0;
    store().setObserver([&](const engine::SettingsStore::Event& event) {
        // The comparison adds 1 for a flush and 0 for any other event, so plain writes are not
        // counted.
        flushes += event.kind == engine::SettingsStore::Event::Kind::Flush;
    });
    writeTogether([&] {
        // Reads inside the batch see the store in memory: the absent value reads 0, and 1 is
        // stored, although the disk is still empty at that point.
        setPowerValue(89989, getPowerValue(89989) + 1);
        addTotalDiamond(-5);
        store().setBool("item2", false);  // a raw write, not flushed by itself
        EXPECT_EQ(flushes, 0);
        EXPECT_EQ(onDisk(), StoreValues{}) << "nothing reaches the disk before the end";
    });
    EXPECT_EQ(flushes, 1);
    // item2 was written raw, yet it is on disk as well: the flush that ends the batch carries
    // everything pending, not just what the setters wrote.
    EXPECT_EQ(onDisk(), (StoreValues{{"PowerValue_89989", V(1)}, {"TotalDiamond", V(-5)}, {"item2", V(false)}}));
    EXPECT_FALSE(store().isInBatch());
    setPowerValue(89987, 2);
    EXPECT_EQ(flushes, 2) << "each write flushes again afterwards";
    // The observer refers to the local flushes, so it is taken off before that variable goes out
    // of scope.
    store().setObserver({});
}

TEST_F(ProgressStoreTest, GettersReadWhatTheSettersStoredAndZeroForWhatWasNeverWritten) {
    setPowerValue(89988, 3);
    setCurrentLevel(5554, 6, 42);
    setLevelCompleted(5554, 6, 41);
    setBestValue(5554, 6, 41, 17);
    setDiamondValue(5554, 6, 41, 3);
    EXPECT_EQ(getPowerValue(89988), 3);
    EXPECT_EQ(getCurrentLevel(5554, 6), 42);
    EXPECT_TRUE(isLevelCompletedOrNot(5554, 6, 41));
    EXPECT_EQ(getBestValue(5554, 6, 41), 17);
    EXPECT_EQ(getDiamondValue(5554, 6, 41), 3);
    // Nothing here calls addChallenge6x6; the 1 comes from setCurrentLevel above, whose size is 6.
    EXPECT_EQ(getChallenge6x6(), 1);

    EXPECT_EQ(getPowerValue(89989), 0);
    EXPECT_EQ(getCurrentLevel(5554, 2), 0);
    EXPECT_EQ(getCurrentLevel(5554, 8), 0);
    EXPECT_FALSE(isLevelCompletedOrNot(5554, 6, 42));
    EXPECT_EQ(getBestValue(5554, 6, 42), 0);
}

TEST_F(ProgressStoreTest, SetCurrentLevelCountsTowardTheChallengeOfSizesThreeToSevenOnlyAndOverwrites) {
    const auto counters = [] {
        return std::vector<int>{getChallenge3x3(), getChallenge4x4(), getChallenge5x5(), getChallenge6x6(),
                                getChallenge7x7()};
    };
    // Sizes 2 and 8 lie just outside the counted range on either side: their level is stored, but
    // no counter moves.
    setCurrentLevel(5555, 2, 7);
    setCurrentLevel(5555, 8, 7);
    EXPECT_EQ(counters(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(getCurrentLevel(5555, 8), 7);

    // The mode changes along with the size, from 5553 to 5557, which shows that the counters are
    // shared by the modes and depend on size alone.
    for (int size = 3; size <= 7; ++size) setCurrentLevel(5550 + size, size, 20);
    setCurrentLevel(5555, 4, 3);  // a lower level is stored too, and still counts
    // Size 4 was set twice, at 20 in mode 5554 and at 3 in mode 5555, hence the 2. The levels
    // themselves stay separate per mode, as the next two checks show.
    EXPECT_EQ(counters(), (std::vector<int>{1, 2, 1, 1, 1}));
    EXPECT_EQ(getCurrentLevel(5555, 4), 3);
    EXPECT_EQ(getCurrentLevel(5554, 4), 20);
}

TEST_F(ProgressStoreTest, SetDiamondValueAddsTheWholeCountToTheTotalEachTime) {
    addTotalDiamond(100);
    // The stored count is replaced each time while the total grows by the full count, not by the
    // difference: 100 + 1 + 2 + 3 = 106, with 3 left as the count.
    for (const int count : {1, 2, 3}) setDiamondValue(5555, 4, 9, count);
    EXPECT_EQ(getDiamondValue(5555, 4, 9), 3);
    EXPECT_EQ(getTotalDiamond(), 106);
    // Storing the same count again still credits it, so the total goes from 106 to 109.
    setDiamondValue(5555, 4, 9, 3);
    EXPECT_EQ(getTotalDiamond(), 109);
}

// A process killed between two flushes would keep the count without the total (those diamonds are
// then never credited) or the unlock without the day's count: each pair reaches the file at once.
TEST_F(ProgressStoreTest, ACountAndWhatItAddsToReachTheFileInOneFlush) {
    struct Row {
        const char* name;
        std::function<void()> operation;
        StoreValues before;
        StoreValues after;
    };
    const std::vector<Row> rows = {
        {"setDiamondValue",
         [] { setDiamondValue(5555, 4, 9, 3); },
         {{"DaimondValue_Mode_5555_ModeType_4_Level_9", V(2)}, {"TotalDiamond", V(40)}},
         {{"DaimondValue_Mode_5555_ModeType_4_Level_9", V(3)}, {"TotalDiamond", V(43)}}},
        {"setCurrentLevel",
         [] { setCurrentLevel(5556, 5, 12); },
         {{"LevelCompleted_Mode_5556_ModeType_5", V(11)}, {"Challenge_5x5", V(1)}},
         {{"LevelCompleted_Mode_5556_ModeType_5", V(12)}, {"Challenge_5x5", V(2)}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startOnEmptyStore();
        // The starting values are written raw to avoid the setters' side effects. std::get throws
        // on a value of another type, so a before list may hold integers only.
        for (const auto& [key, value] : row.before) store().setInt(key, std::get<std::int32_t>(value));
        // The starting state is flushed before the observer is set, so this flush is not among the
        // recorded files.
        store().flush();
        std::vector<StoreValues> files;
        store().setObserver([&](const engine::SettingsStore::Event& event) {
            // The file is read back at every flush, so a half-finished pair on disk would show up
            // as a snapshot of its own.
            if (event.kind == engine::SettingsStore::Event::Kind::Flush) files.push_back(onDisk());
        });
        row.operation();
        store().setObserver({});
        // Exactly one snapshot is allowed. Two separate flushes would give two entries, the first
        // with just one of the pair updated, for example count 3 with the total still 40.
        EXPECT_EQ(files, std::vector<StoreValues>{row.after});
    }
}

TEST_F(ProgressStoreTest, UsedPowersAddUpPerModeThatLevelModeHoldsAtTheCall) {
    LevelMode = 5555;
    setUsedPower(89987, 1);
    setUsedPower(89987, 2);
    EXPECT_EQ(getUsedPower(89987), 3);
    // The same power has a separate count in each mode. Switching back to 5555 below finds its 3
    // untouched by the 1 added here.
    LevelMode = 5554;
    EXPECT_EQ(getUsedPower(89987), 0);
    setUsedPower(89987, 1);
    EXPECT_EQ(getUsedPower(89987), 1);
    LevelMode = 5555;
    EXPECT_EQ(getUsedPower(89987), 3);
}

TEST_F(ProgressStoreTest, TotalHeartSumsLevelsOneToSixtyOnly) {
    for (int level = 1; level <= 60; ++level) setDiamondValue(5556, 4, level, level % 4);
    // level % 4 runs through 1, 2, 3, 0, and 60 levels hold 15 such rounds of 6, so the sum is 90.
    const int expected = 15 * (0 + 1 + 2 + 3);
    EXPECT_EQ(getTotalHeart(5556, 4), expected);
    // Levels 61 and 100 lie past the summed range, and the third write belongs to another size;
    // none of them may change the 90.
    setDiamondValue(5556, 4, 61, 3);
    setDiamondValue(5556, 4, 100, 3);
    setDiamondValue(5556, 5, 1, 3);
    EXPECT_EQ(getTotalHeart(5556, 4), expected);
}

// The running totals stop at the ends of the 32-bit range instead of overflowing.
TEST_F(ProgressStoreTest, RunningTotalsSaturateAtTheEndsOfTheIntRange) {
    addTotalDiamond(INT_MAX);
    addTotalDiamond(10);
    EXPECT_EQ(getTotalDiamond(), INT_MAX);
    // The first INT_MIN brings the total from INT_MAX to -1 without reaching a limit. The second
    // would overflow from there, so it is the one that tests the lower end.
    addTotalDiamond(INT_MIN);
    addTotalDiamond(INT_MIN);
    EXPECT_EQ(getTotalDiamond(), INT_MIN);
}

TEST_F(ProgressStoreTest, OnlyTheThreeSwipeModesHaveALeaderboard) {
    std::set<std::string> ids;
    for (const int mode : {5554, 5555, 5556}) {
        const std::string id = getLeaderboardId(mode);
        EXPECT_EQ(id.size(), 18u) << mode;
        // The set drops duplicates, so a size of 3 at the end means that no two modes share an id.
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 3u);
    for (const int mode : {5550, 5553, 5557, 0}) EXPECT_EQ(getLeaderboardId(mode), "") << mode;
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

std::vector<int> slots(const engine::SettingsStore& store) {
    // The fallback -1 is outside the valid 0 to 4, so a slot that was never written fails the
    // range check instead of passing as size 0.
    return {store.getInt("Challenge1", -1), store.getInt("Challenge2", -1), store.getInt("Challenge3", -1)};
}

// Three different sizes out of the five.
void expectThreeDifferentSizes(const std::vector<int>& slots) {
    std::set<int> seen;
    for (const int slot : slots) {
        EXPECT_TRUE(slot >= 0 && slot <= 4) << slot;
        seen.insert(slot);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ProgressStoreTest, TheFirstRunRollsTodaysChallengeAndWritesTheDefaults) {
    platform().setLocalTime(engine::makeLocalTime(2025, 0, 31));  // 31 January: month 0
    InitDefaultValue();
    StoreValues expected = firstRunValues();
    expected["DailyChallenge_31_0"] = V(true);
    // The slots depend on the roll, so they are copied from the store to let the full comparison
    // pass; expectThreeDifferentSizes checks them separately.
    for (const char* slot : {"Challenge1", "Challenge2", "Challenge3"}) expected[slot] = store().getValues().at(slot);
    EXPECT_EQ(store().getValues(), expected);
    EXPECT_EQ(onDisk(), expected);
    expectThreeDifferentSizes(slots(store()));
    EXPECT_EQ(platform().getRandomDeviceTokens(), std::vector<std::string>{"/dev/urandom"});
    EXPECT_EQ(getTotalDiamond(), 0);
}

TEST_F(ProgressStoreTest, TheDailyRollShufflesTheFiveSizesWithTheRandomDevicesSeed) {
    // Several seeds are tried, since a single one could match a wrong shuffle by chance.
    for (std::uint32_t seed = 0; seed < 10; ++seed) {
        SCOPED_TRACE(seed);
        startOnEmptyStore();
        // The seed must be queued before InitDefaultValue, which draws it during the roll.
        platform().queueRandomDevice({seed});
        InitDefaultValue();
        std::array<int, 5> sizes = {0, 1, 2, 3, 4};
        std::mt19937 generator(seed);
        // The expected order is computed rather than written out: the standard fixes the numbers
        // of mt19937 but not how std::shuffle uses them, so the order may differ between
        // libraries. The first three entries become the slots.
        std::shuffle(sizes.begin(), sizes.end(), generator);
        EXPECT_EQ(slots(store()), (std::vector<int>{sizes[0], sizes[1], sizes[2]}));
        expectThreeDifferentSizes(slots(store()));
    }
}

TEST_F(ProgressStoreTest, ARunOnARolledDateWritesNothingAndANewDateRollsOnlyTheDailyState) {
    InitDefaultValue();  // 15 June
    // Besides storing the level, this raises Challenge_4x4 to 1, which gives the later roll a
    // counter to reset.
    setCurrentLevel(5555, 4, 9);
    addTotalDiamond(40);
    store().setBool("ClaimChallenge2", true);
    store().flush();
    const StoreValues before = store().getValues();

    int writes = 0;
    startProcess();
    // Every event counts here, whatever its kind, so zero means that not even an empty flush took
    // place.
    store().setObserver([&](const engine::SettingsStore::Event&) { ++writes; });
    InitDefaultValue();
    EXPECT_EQ(writes, 0);
    // The key carries no year: the same date a year later is rolled already.
    platform().setLocalTime(engine::makeLocalTime(2026, 5, 15));
    InitDefaultValue();
    EXPECT_EQ(writes, 0);

    platform().setLocalTime(engine::makeLocalTime(2025, 5, 16));
    platform().queueRandomDevice({7});
    InitDefaultValue();
    // Starting from the earlier values means that whatever is not overridden below must survive
    // the roll, including the key of the date rolled before.
    StoreValues expected = before;
    expected["DailyChallenge_16_5"] = V(true);
    expected["ClaimChallenge2"] = V(false);
    expected["Challenge_4x4"] = V(0);
    for (const char* slot : {"Challenge1", "Challenge2", "Challenge3"}) expected[slot] = store().getValues().at(slot);
    EXPECT_EQ(store().getValues(), expected);
    expectThreeDifferentSizes(slots(store()));
    EXPECT_EQ(getCurrentLevel(5555, 4), 9);
    EXPECT_EQ(getTotalDiamond(), 40);
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

// A layer in a running scene, one frame in, with the atlas of the diamond image loaded; null when
// the atlas cannot be.
engine::Layer* runningPanel() {
    engine::Engine& engine = engine::Engine::get();
    // A missing atlas gives null instead of a panel, so callers assert on the result before using
    // it.
    if (!engine.spriteFrameCache().addSpriteFramesWithFile("Marbelquist-6.plist")) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* panel = engine::Layer::create();
    scene->addChild(panel);
    engine.runScene(scene);
    engine.step(1.0f / 60.0f);
    return panel;
}

// One diamond image as the test saw it.
struct Flight {
    engine::ImageNode* image = nullptr;  // retained by the test
    // created and removed are seconds since the flight was started; a negative removed means that
    // the image is still on the panel.
    double created = 0;
    double removed = -1;
    int credit = 0;  // what the total grew by in the frame that made it
};

TEST_F(ProgressStoreTest, TenDiamondsFlyToThePanelAndCreditExactlyTheAmountImageByImage) {
    const struct {
        // Each image gets a tenth of the amount, rounded down, and the first also takes the
        // remainder: 25 gives 2 each plus 5, so 7 first. With 3 the share is 0 and the first image
        // carries it all; with 0 ten images still fly.
        int amount;
        std::vector<int> credits;
    } rows[] = {
        {30, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {25, {7, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {3, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    const engine::Vec2 start(100, 200);
    const engine::Vec2 end(500, 1000);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.amount);
        startOnEmptyStore();
        engine::Layer* panel = runningPanel();
        ASSERT_NE(panel, nullptr);
        addTotalDiamond(1000);

        const double called = engine().getClock();
        addDiamondToPanel(panel, start, end, row.amount);
        std::vector<Flight> flights;
        int total = getTotalDiamond();
        // The last image appears at 0.9 s and is gone at 1.2 s, so 1.5 s covers the whole flight
        // with room to spare.
        while (engine().getClock() - called < 1.5) {
            frames(1);
            const int credited = getTotalDiamond() - total;
            total = getTotalDiamond();
            int made = 0;
            for (engine::Node* child : panel->getChildren()) {
                auto* image = dynamic_cast<engine::ImageNode*>(child);
                // Images already recorded are skipped, so what remains was made in the frame just
                // stepped.
                if (image == nullptr || std::any_of(flights.begin(), flights.end(),
                                                    [&](const Flight& f) { return f.image == image; }))
                    continue;
                ++made;
                // The reference keeps the image alive after the panel lets go of it, because its
                // final position and scale are read then. It also prevents a later image from
                // reusing the address and being taken for a known one.
                image->retain();
                flights.push_back({image, engine().getClock() - called, -1, credited});
                EXPECT_EQ(image->getPosition(), start);
                EXPECT_EQ(image->getScale(), 0.0f);
                EXPECT_EQ(image->getLocalZOrder(), 100);
                EXPECT_EQ(image->getSpriteFrame(), engine().spriteFrameCache().getSpriteFrameByName("DC_Grid_Diamond.png"));
            }
            EXPECT_LE(made, 1) << "at " << engine().getClock();
            if (made == 0) {
                // The total may grow only in a frame that shows a new image; a credit at landing,
                // or all at once up front, would fail here or in the shares below.
                EXPECT_EQ(credited, 0) << "at " << engine().getClock();
            }
            for (Flight& flight : flights) {
                // An image without a parent has left the panel. The check on removed records that
                // moment once, in the first frame it is seen.
                if (flight.removed < 0 && flight.image->getParent() == nullptr) {
                    flight.removed = engine().getClock() - called;
                    EXPECT_EQ(flight.image->getPosition(), end);
                    EXPECT_EQ(flight.image->getScale(), 1.0f);
                }
            }
        }
        // Asserted rather than expected, because the loop below uses k to index the ten listed
        // credits.
        ASSERT_EQ(flights.size(), 10u);
        // At this step 0.1 s is 6 frames and 0.3 s is 18, so the times fall on whole frames and
        // the tolerance can be far smaller than one.
        const double frame = 1.0 / 60.0;
        for (std::size_t k = 0; k < flights.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(flights[k].credit, row.credits[k]);
            // Image 0 comes with the next frame, image k at k x 0.1 s; each is gone 0.3 s later.
            EXPECT_NEAR(flights[k].created, std::max(0.1 * static_cast<double>(k), frame), 1e-6);
            EXPECT_NEAR(flights[k].removed - flights[k].created, 0.3, 1e-6);
            // Balances the retain made when the image was first seen.
            flights[k].image->release();
        }
        EXPECT_EQ(getTotalDiamond(), 1000 + row.amount);
    }
}

// The display-only flight tells each image's share as the image appears and credits nothing.
TEST_F(ProgressStoreTest, TheFlightAloneTellsTheSharesAndLeavesTheTotal) {
    engine::Layer* panel = runningPanel();
    ASSERT_NE(panel, nullptr);
    std::vector<int> shares;
    flyPanelDiamonds(panel, {0, 0}, {10, 10}, 25, [&](int share) { shares.push_back(share); });
    // Two frames are enough for the first image, while the second is not due until 0.1 s, so just
    // the 7 has been told.
    frames(2);
    EXPECT_EQ(shares, (std::vector<int>{7}));
    // By now 62 frames have run, past the 54 at which the tenth image appears.
    frames(60);
    EXPECT_EQ(shares, (std::vector<int>{7, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(getTotalDiamond(), 0);
}

}  // namespace
}  // namespace shelltest
