// The progress store's keys and operations, the daily roll and the first-run defaults, and the
// reward flight of diamonds into a popup's panel.
#include "shell/ProgressStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string_view>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "shell/GameGlobals.h"
#include "shell/Saturate.h"

namespace {

engine::SettingsStore& store() { return engine::Engine::get().settings(); }

// The read-add-write operations saturate at the ends of the 32-bit range rather than overflow.
void addToInt(std::string_view name, int amount) {
    const std::int64_t sum = std::int64_t{store().getInt(name)} + amount;
    store().setInt(name, saturateToInt32(sum));
    store().flush();
}

void setInt(std::string_view name, int value) {
    store().setInt(name, value);
    store().flush();
}

void setBool(std::string_view name, bool value) {
    store().setBool(name, value);
    store().flush();
}

// Each key's format is written once, so that a getter and its setter cannot drift apart. A key is
// formatted on the stack for every read, and looked up without a copy.
engine::FormattedText powerValueKey(int power) { return engine::FormattedText("PowerValue_%d", power); }
engine::FormattedText unlockedLevelKey(int mode, int size) {
    return engine::FormattedText("LevelCompleted_Mode_%d_ModeType_%d", mode, size);
}
engine::FormattedText completedKey(int mode, int size, int level) {
    return engine::FormattedText("Completed_Mode_%d_ModeType_%d_Level_%d", mode, size, level);
}
engine::FormattedText bestValueKey(int mode, int size, int level) {
    return engine::FormattedText("BestValue_Mode_%d_ModeType_%d_Level_%d", mode, size, level);
}
engine::FormattedText diamondValueKey(int mode, int size, int level) {
    return engine::FormattedText("DaimondValue_Mode_%d_ModeType_%d_Level_%d", mode, size, level);
}
// Of the mode that LevelMode holds at the call.
engine::FormattedText usedPowerKey(int power) {
    return engine::FormattedText("UsedPower_Mode_%d_Power_%d", LevelMode, power);
}

constexpr const char* kTotalDiamondKey = "TotalDiamond";
constexpr const char* kChallengeKeys[] = {"Challenge_3x3", "Challenge_4x4", "Challenge_5x5", "Challenge_6x6",
                                          "Challenge_7x7"};
constexpr const char* kSlotKeys[] = {"Challenge1", "Challenge2", "Challenge3"};
constexpr const char* kClaimKeys[] = {"ClaimChallenge1", "ClaimChallenge2", "ClaimChallenge3"};
constexpr const char* kFirstRunKey = "InitDefaultValue";
constexpr const char* kRandomDevice = "/dev/urandom";

constexpr int kFirstRunPowerCount = 10;
constexpr int kFirstRunPowers[] = {89990, 89988, 89989, 89987};
constexpr int kFirstMode = 5550;
constexpr int kLastMode = 5556;
constexpr int kSmallestSize = 3;
constexpr int kLargestSize = 7;
// Levels beyond this are not summed, whatever a size's number of levels: the size chooser shows
// the sum out of 180.
constexpr int kHeartLevels = 60;

constexpr int kPanelDiamonds = 10;
constexpr float kPanelDiamondInterval = 0.1f;
constexpr int kPanelDiamondZ = 100;
constexpr const char* kPanelDiamondFrame = "DC_Grid_Diamond.png";

// The marker of each block is written after the values it stands for and flushed with the last of
// them, so a start that stops inside a block leaves the marker unset and does the block again.
void rollDailyChallenge(const engine::LocalTime& today) {
    const std::string dateKey = engine::formatText("DailyChallenge_%d_%d", today.dayOfMonth, today.month);
    if (store().getBool(dateKey)) return;
    std::array<int, 5> sizes = {0, 1, 2, 3, 4};
    std::mt19937 generator(engine::Engine::get().platform().readRandomDevice(kRandomDevice));
    std::shuffle(sizes.begin(), sizes.end(), generator);
    for (std::size_t slot = 0; slot < 3; ++slot) store().setInt(kSlotKeys[slot], sizes[slot]);
    for (const char* claim : kClaimKeys) store().setBool(claim, false);
    for (const char* counter : kChallengeKeys) store().setInt(counter, 0);
    store().setBool(dateKey, true);
    store().flush();
}

void writeFirstRunDefaults() {
    if (store().getBool(kFirstRunKey)) return;
    for (const int power : kFirstRunPowers) setPowerValue(power, kFirstRunPowerCount);
    for (int mode = kFirstMode; mode <= kLastMode; ++mode)
        for (int size = kSmallestSize; size <= kLargestSize; ++size) setCurrentLevel(mode, size, 1);
    // Takes back the counting that the unlocks above made.
    for (const char* counter : kChallengeKeys) store().setInt(counter, 0);
    store().setBool(kFirstRunKey, true);
    store().flush();
}

}  // namespace

void writeTogether(const std::function<void()>& writes) {
    store().beginBatch();
    writes();
    // Asked for even when `writes` wrote without flushing, so that the batch always ends on disk.
    store().flush();
    store().endBatch();
}

void InitDefaultValue() {
    rollDailyChallenge(engine::Engine::get().platform().getLocalTime());
    writeFirstRunDefaults();
}

void setPowerValue(int power, int count) { setInt(powerValueKey(power), count); }

int getPowerValue(int power) { return store().getInt(powerValueKey(power)); }

void setCurrentLevel(int mode, int size, int level) {
    // The day's count and the unlock reach the file together: a stop between two flushes would
    // keep one without the other.
    writeTogether([&] {
        switch (size) {
            case 3: addChallenge3x3(); break;
            case 4: addChallenge4x4(); break;
            case 5: addChallenge5x5(); break;
            case 6: addChallenge6x6(); break;
            case 7: addChallenge7x7(); break;
            default: break;
        }
        setInt(unlockedLevelKey(mode, size), level);
    });
}

int getCurrentLevel(int mode, int size) { return store().getInt(unlockedLevelKey(mode, size)); }

void setLevelCompleted(int mode, int size, int level) {
    setBool(completedKey(mode, size, level), true);
}

bool isLevelCompletedOrNot(int mode, int size, int level) {
    return store().getBool(completedKey(mode, size, level));
}

void setBestValue(int mode, int size, int level, int moves) {
    setInt(bestValueKey(mode, size, level), moves);
}

int getBestValue(int mode, int size, int level) {
    return store().getInt(bestValueKey(mode, size, level));
}

void recordFinish(int mode, int size, int level, int moves) {
    if (!isLevelCompletedOrNot(mode, size, level) || getBestValue(mode, size, level) > moves)
        setBestValue(mode, size, level, moves);
    setLevelCompleted(mode, size, level);
}

void unlockLevelAfter(int mode, int size, int level) {
    if (getCurrentLevel(mode, size) <= level) setCurrentLevel(mode, size, level + 1);
}

void setDiamondValue(int mode, int size, int level, int count) {
    // The level's count and the total reach the file together: a stop between two flushes would
    // lose the diamonds for good (the count is stored, so they are never credited again).
    writeTogether([&] {
        setInt(diamondValueKey(mode, size, level), count);
        addTotalDiamond(count);
    });
}

int getDiamondValue(int mode, int size, int level) {
    return store().getInt(diamondValueKey(mode, size, level));
}

int getTotalHeart(int mode, int size) {
    std::int64_t sum = 0;
    for (int level = 1; level <= kHeartLevels; ++level) sum += getDiamondValue(mode, size, level);
    return saturateToInt32(sum);
}

void addTotalDiamond(int amount) { addToInt(kTotalDiamondKey, amount); }

bool claimReward(const std::string& flagKey, int reward) {
    bool paid = false;
    writeTogether([&] {
        if (store().getBool(flagKey)) return;
        store().setBool(flagKey, true);
        addTotalDiamond(reward);
        paid = true;
    });
    return paid;
}

int getTotalDiamond() { return store().getInt(kTotalDiamondKey); }

void setUsedPower(int power, int count) { addToInt(usedPowerKey(power), count); }

int getUsedPower(int power) { return store().getInt(usedPowerKey(power)); }

void addChallenge3x3() { addToInt(kChallengeKeys[0], 1); }
void addChallenge4x4() { addToInt(kChallengeKeys[1], 1); }
void addChallenge5x5() { addToInt(kChallengeKeys[2], 1); }
void addChallenge6x6() { addToInt(kChallengeKeys[3], 1); }
void addChallenge7x7() { addToInt(kChallengeKeys[4], 1); }
int getChallenge3x3() { return store().getInt(kChallengeKeys[0]); }
int getChallenge4x4() { return store().getInt(kChallengeKeys[1]); }
int getChallenge5x5() { return store().getInt(kChallengeKeys[2]); }
int getChallenge6x6() { return store().getInt(kChallengeKeys[3]); }
int getChallenge7x7() { return store().getInt(kChallengeKeys[4]); }

std::string getLeaderboardId(int mode) {
    // The game service's ids, as its set-up issued them.
    switch (mode) {
        case 5554: return "MQLB-LIBERTY-00001";
        case 5555: return "MQLB-TARGET-000002";
        case 5556: return "MQLB-ROTATE-000003";
        default: return {};
    }
}

void addDiamondToPanel(engine::Node* node, engine::Vec2 start, engine::Vec2 end, int amount) {
    flyPanelDiamonds(node, start, end, amount, addTotalDiamond);
}

void flyPanelDiamonds(engine::Node* node, engine::Vec2 start, engine::Vec2 end, int amount,
                      std::function<void(int share)> onImage) {
    const int share = amount / kPanelDiamonds;
    const int remainder = amount - kPanelDiamonds * share;
    for (int k = 0; k < kPanelDiamonds; ++k) {
        const int credit = k == 0 ? share + remainder : share;
        engine::Node* panel = node;
        node->runAction(engine::Sequence::create(
            engine::Delay::create(static_cast<float>(k) * kPanelDiamondInterval),
            engine::Callback::create([panel, start, end, credit, onImage] {
                // Without its frame the image is left out; its share is not.
                if (engine::ImageNode* diamond = engine::ImageNode::fromFrame(kPanelDiamondFrame)) {
                    diamond->setPosition(start);
                    panel->addChild(diamond, kPanelDiamondZ);
                    diamond->setScale(0.0f);
                    diamond->runAction(engine::Sequence::create(
                        engine::Eased::create(engine::Easing::BounceOut, engine::ScaleTo::create(0.1f, 1.0f)),
                        engine::MoveTo::create(0.2f, end), engine::RemoveSelf::create()));
                }
                onImage(credit);
            })));
    }
}
