// The level shuffle and the random picks of the swipe boards.
#include "board/Shuffle.h"

#include <utility>

#include "shell/BlockType.h"

namespace {

// Rearranges a solved level by swapping its pieces. shuffleLevel first asks isShuffleable, takes
// the swap limit from the level and repeats shufflePass, which gets its two cells from the pick
// functions passed in. pickRandomCell is a random source for such picks, with one of the type
// tests as its filter.
constexpr int32_t kLimitOverLevel = 2;
constexpr int32_t kLargestLimit = 15;

}  // namespace

// Level 5 gives 7 and level 12 gives 14; from level 13 on the result stays 15.
int32_t shuffleLimitOf(int32_t level) {
    // Compared before adding, so that a level near the top of the range cannot overflow.
    return level >= kLargestLimit - kLimitOverLevel ? kLargestLimit : level + kLimitOverLevel;
}

bool isPathPickType(int32_t type) { return type >= HORIZONTAL_BLOCK && type <= CURVE_R_B; }

// Straights and curves pass as well as blanks, so this pick can land on the very cell the path
// pick chose.
bool isBlankPickType(int32_t type) { return type < SCREWED_B || type > SCREWED_L; }

bool isShuffleable(const std::vector<int32_t>& types) {
    return std::find(types.begin(), types.end(), BLANK_BLOCK) != types.end() &&
           std::any_of(types.begin(), types.end(), isPathPickType);
}

int32_t shufflePass(std::vector<int32_t>& types, int32_t limit, SwapRule rule, const CellPick& pathPick,
                    const CellPick& blankPick) {
    int32_t swaps = 0;
    for (std::size_t i = 0; i < types.size() && swaps <= limit; ++i) {
        if (types[i] != BLANK_BLOCK) continue;
        const std::optional<std::size_t> path = pathPick(types);
        const std::optional<std::size_t> blank = blankPick(types);
        // A skipped swap is not counted but still uses up the blank just met, so a pass can end
        // with fewer swaps than the limit allows.
        if (!path || !blank || *path >= types.size() || *blank >= types.size()) continue;
        if (rule == SwapRule::OnlyChanging && types[*path] == types[*blank]) continue;
        std::swap(types[*path], types[*blank]);
        ++swaps;
    }
    return swaps;
}

ShuffleOutcome shuffleLevel(const std::vector<int32_t>& solved, int32_t level, SwapRule rule,
                            const CellPick& pathPick, const CellPick& blankPick) {
    ShuffleOutcome outcome{solved, {}};
    if (!isShuffleable(solved)) return outcome;
    const int32_t limit = shuffleLimitOf(level);
    // Each pass starts from what the last one left. Only a board that differs from the solved one
    // ends the loop, so the picks must sooner or later give a swap of two different types.
    do {
        outcome.passSwaps.push_back(shufflePass(outcome.types, limit, rule, pathPick, blankPick));
    } while (outcome.types == solved);
    return outcome;
}

std::optional<std::size_t> pickRandomCell(const std::vector<int32_t>& types, bool (*qualifies)(int32_t),
                                          engine::Platform& platform) {
    std::vector<std::size_t> cells;
    for (std::size_t k = 0; k < types.size(); ++k)
        if (qualifies(types[k])) cells.push_back(k);
    if (cells.empty()) return std::nullopt;
    shuffleWithRandomDevice(cells, platform);
    // The empty list has already returned, so the modulus is never zero.
    return cells[platform.nextRandom() % cells.size()];
}
