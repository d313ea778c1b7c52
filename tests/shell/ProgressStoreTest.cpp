// The progress store: exact keys, flushed writes, and the side effects other screens rely on.
#include <climits>
#include <functional>
#include <set>

#include "shell/GameGlobals.h"
#include "shell/ProgressStore.h"
#include "tests/shell/StoreFixture.h"

namespace shelltest {
namespace {

using V = engine::SettingsStore::Value;

class ProgressStoreTest : public StoreTest {};

// Each operation on an empty store leaves exactly these values, and they are on disk at return.
TEST_F(ProgressStoreTest, EachWriteUsesItsExactKeysAndIsFlushedBeforeItReturns) {
    struct Row {
        const char* name;
        std::function<void()> operation;
        StoreValues expected;
    };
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
             LevelMode = 5556;
             setUsedPower(89990, 2);
         },
         {{"UsedPower_Mode_5556_Power_89990", V(2)}}},
        {"addChallenge",
         [] {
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
        startOnEmptyStore();
        row.operation();
        EXPECT_EQ(store().getValues(), row.expected);
        EXPECT_EQ(onDisk(), row.expected);
    }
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
    setCurrentLevel(5555, 2, 7);
    setCurrentLevel(5555, 8, 7);
    EXPECT_EQ(counters(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(getCurrentLevel(5555, 8), 7);

    for (int size = 3; size <= 7; ++size) setCurrentLevel(5550 + size, size, 20);
    setCurrentLevel(5555, 4, 3);  // a lower level is stored too, and still counts
    EXPECT_EQ(counters(), (std::vector<int>{1, 2, 1, 1, 1}));
    EXPECT_EQ(getCurrentLevel(5555, 4), 3);
    EXPECT_EQ(getCurrentLevel(5554, 4), 20);
}

TEST_F(ProgressStoreTest, SetDiamondValueAddsTheWholeCountToTheTotalEachTime) {
    addTotalDiamond(100);
    for (const int count : {1, 2, 3}) setDiamondValue(5555, 4, 9, count);
    EXPECT_EQ(getDiamondValue(5555, 4, 9), 3);
    EXPECT_EQ(getTotalDiamond(), 106);
    setDiamondValue(5555, 4, 9, 3);
    EXPECT_EQ(getTotalDiamond(), 109);
}

TEST_F(ProgressStoreTest, UsedPowersAddUpPerModeThatLevelModeHoldsAtTheCall) {
    LevelMode = 5555;
    setUsedPower(89987, 1);
    setUsedPower(89987, 2);
    EXPECT_EQ(getUsedPower(89987), 3);
    LevelMode = 5554;
    EXPECT_EQ(getUsedPower(89987), 0);
    setUsedPower(89987, 1);
    EXPECT_EQ(getUsedPower(89987), 1);
    LevelMode = 5555;
    EXPECT_EQ(getUsedPower(89987), 3);
}

TEST_F(ProgressStoreTest, TotalHeartSumsLevelsOneToSixtyOnly) {
    for (int level = 1; level <= 60; ++level) setDiamondValue(5556, 4, level, level % 4);
    const int expected = 15 * (0 + 1 + 2 + 3);
    EXPECT_EQ(getTotalHeart(5556, 4), expected);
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
    addTotalDiamond(INT_MIN);
    addTotalDiamond(INT_MIN);
    EXPECT_EQ(getTotalDiamond(), INT_MIN);
}

TEST_F(ProgressStoreTest, OnlyTheThreeSwipeModesHaveALeaderboard) {
    std::set<std::string> ids;
    for (const int mode : {5554, 5555, 5556}) {
        const std::string id = getLeaderboardId(mode);
        EXPECT_EQ(id.size(), 18u) << mode;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 3u);
    for (const int mode : {5550, 5553, 5557, 0}) EXPECT_EQ(getLeaderboardId(mode), "") << mode;
}

}  // namespace
}  // namespace shelltest
