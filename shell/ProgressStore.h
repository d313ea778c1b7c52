// The player's progress: free functions over the engine's settings store, without a cache. Every
// getter reads the store; every operation that writes flushes before it returns. A key never
// written reads as 0 or false. Values are stored as given, with no range check.
//
// Arguments: mode is a mode code (5550 to 5556), size the board size n of an n x n board, level a
// level number from 1, power a power tag (89987 to 89990).
#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

/// Runs `writes` so that every store write they make (these operations' included) reaches the disk
/// in one flush, made when they return: a quit at any moment keeps all of them or none. For values
/// that belong together: a reward and the flag that pays it, a bought power and its price.
void writeTogether(const std::function<void()>& writes);

/// Rolls today's daily challenge once per calendar date, then writes the first-run defaults once
/// per installation. Start-up calls it before the first scene exists.
void InitDefaultValue();

/// Owned count of the power = count.
void setPowerValue(int power, int count);
int getPowerValue(int power);

/// Counts one toward today's challenge of the size (sizes 3 to 7 only) and stores level as the
/// highest unlocked level of (mode, size), lower or not; both in one flush.
void setCurrentLevel(int mode, int size, int level);
/// The highest unlocked level of (mode, size).
int getCurrentLevel(int mode, int size);

/// Marks the level completed.
void setLevelCompleted(int mode, int size, int level);
bool isLevelCompletedOrNot(int mode, int size, int level);

/// Best move count of the level = moves.
void setBestValue(int mode, int size, int level, int moves);
int getBestValue(int mode, int size, int level);
/// A finish in `moves`: stored as the level's best when the level was not finished before or
/// `moves` beats the best; then the level is marked completed (each write flushed on its own).
void recordFinish(int mode, int size, int level, int moves);
/// Opens the level after `level` unless a later one is open already: replaying an older level
/// unlocks nothing.
void unlockLevelAfter(int mode, int size, int level);

/// Pickup count of the level = count, and the whole count is added to the diamond total (not its
/// increase over the stored count: callers rely on this); both in one flush.
void setDiamondValue(int mode, int size, int level, int count);
int getDiamondValue(int mode, int size, int level);
/// Sum of the pickup counts of levels 1 to 60, whatever the size's number of levels.
int getTotalHeart(int mode, int size);

/// Diamond total += amount (negative spends, also below 0).
void addTotalDiamond(int amount);
/// A reward paid under its claim flag, in one write: the bool `flagKey` is read and, only when it
/// is false, set, and `reward` added to the total. However many popups show the claim, the reward
/// is paid once. Answers whether this call paid it.
bool claimReward(const std::string& flagKey, int reward);
int getTotalDiamond();

/// Used count of the power in the mode LevelMode holds at the call += count.
void setUsedPower(int power, int count);
/// Used count of the power in the mode LevelMode holds.
int getUsedPower(int power);

/// Today's challenge counters: levels newly unlocked on the size since the last daily roll.
void addChallenge3x3();
void addChallenge4x4();
void addChallenge5x5();
void addChallenge6x6();
void addChallenge7x7();
int getChallenge3x3();
int getChallenge4x4();
int getChallenge5x5();
int getChallenge6x6();
int getChallenge7x7();

/// The game service's leaderboard of the mode: one each for 5554, 5555 and 5556, empty otherwise.
std::string getLeaderboardId(int mode);

/// Ten diamond images fly, 0.1 s apart, from `start` to `end` (points in `node`'s space), run by
/// `node`; together they credit exactly `amount` to the diamond total, a tenth at each image and the
/// remainder with the first.
void addDiamondToPanel(engine::Node* node, engine::Vec2 start, engine::Vec2 end, int amount);
/// The same flight without the credit: as each image appears, `onImage` is told the share of
/// `amount` it stands for (a tenth each, the remainder with the first). The shares stop with
/// `node`'s actions: a node removed mid-flight tells no more.
void flyPanelDiamonds(engine::Node* node, engine::Vec2 start, engine::Vec2 end, int amount,
                      std::function<void(int share)> onImage);
