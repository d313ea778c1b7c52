// The swipe boards' level shuffle, apart from their nodes: passes of swaps over a copy of the solved
// board until it differs from the solved board. The picks come in as arguments, so that the whole
// catalogue can be shuffled without a scene and a scripted pick can pin a pass down.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "engine/Platform.h"

/// Which swaps a pass makes and counts.
enum class SwapRule {
    CountEvery,    ///< every pick is swapped and counted, also equal types or a cell with itself
    OnlyChanging,  ///< only picks of two different types are swapped and counted
};

/// Chooses one cell of a board (types by cell); none when no cell qualifies.
using CellPick = std::function<std::optional<std::size_t>(const std::vector<int32_t>& types)>;

/// What a shuffle did.
struct ShuffleOutcome {
    /// The board to play, one type per cell: the solved board's types, rearranged.
    std::vector<int32_t> types;
    /// The swaps each pass counted, in order; empty when the board was not shuffled.
    std::vector<int32_t> passSwaps;

    /// The move target: the last pass's count; 0 when the board was not shuffled.
    int32_t target() const { return passSwaps.empty() ? 0 : passSwaps.back(); }
};

/// The count a pass may reach before its last swap: min(level + 2, 15), for any level.
int32_t shuffleLimitOf(int32_t level);

/// A straight or a curve: what the path pick chooses from.
bool isPathPickType(int32_t type);
/// Anything but an end piece: what the blank pick chooses from.
bool isBlankPickType(int32_t type);
/// Whether the shuffle can change the board: it holds a blank and a straight or curve piece. On any
/// other board every pass would leave the solved board and the shuffle would never end.
bool isShuffleable(const std::vector<int32_t>& types);

/// One pass: cells are scanned from 0 up with the types they hold when reached (a blank that a swap
/// moved further on is met again); each blank met makes one swap of `pathPick` with `blankPick`
/// (fresh picks, in that order), counted by `rule`, while the count is at most `limit`. A pick that
/// gives no cell makes no swap. Answers the count: at most `limit` + 1.
int32_t shufflePass(std::vector<int32_t>& types, int32_t limit, SwapRule rule, const CellPick& pathPick,
                    const CellPick& blankPick);

/// The level's shuffle: passes of shufflePass with shuffleLimitOf(level) on the solved board, again
/// from the board the last pass left (with its count back at 0) as long as that equals the solved
/// board. A board that is not shuffleable comes back as given, with no pass.
ShuffleOutcome shuffleLevel(const std::vector<int32_t>& solved, int32_t level, SwapRule rule,
                            const CellPick& pathPick, const CellPick& blankPick);

/// The name of the random device the game's picks and list shuffles read.
inline constexpr const char* kRandomDeviceName = "/dev/urandom";

/// The cells whose type `qualifies`, in cell order, shuffled by a new Mersenne twister seeded with one
/// value of the platform's random device; the one at (system random number mod their count). None,
/// with no chance drawn, when no cell qualifies.
std::optional<std::size_t> pickRandomCell(const std::vector<int32_t>& types, bool (*qualifies)(int32_t),
                                          engine::Platform& platform);

/// Shuffles `items` with a new Mersenne twister seeded with one value of the platform's random device.
template <class T>
void shuffleWithRandomDevice(std::vector<T>& items, engine::Platform& platform) {
    std::mt19937 generator(platform.readRandomDevice(kRandomDeviceName));
    std::shuffle(items.begin(), items.end(), generator);
}
