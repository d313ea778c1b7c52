// The level load of the swipe boards.
#include "board/SwipeLevel.h"

#include <cstddef>

#include "levels/LevelCatalogue.h"

namespace {

/// One size's loader and its getters, in the order the boards read them.
struct SizeFamily {
    void (*load)();
    std::vector<engine::Vec2> (*positions)();
    float (*boxScale)();
    std::vector<int32_t> (*fixPaths)();
    std::vector<int32_t> (*ends)();
    std::vector<int32_t> (*gridTypes)();
    std::vector<int32_t> (*diamonds)();
};

// A row's index is its size minus this, so the rows must stay in size order without gaps: size 6
// takes index 3, the row whose function names carry no number.
constexpr int32_t kSmallestSize = 3;
constexpr SizeFamily kFamilies[] = {
    {LevelHeperThree, getGridPositionsThree, getBoxScalesThree, getGridFixPathsThree, getSourceDestinationTypesThree,
     getGridTypesThree, getDiamondIndexsThree},
    {LevelHeperFour, getGridPositionsFour, getBoxScalesFour, getGridFixPathsFour, getSourceDestinationTypesFour,
     getGridTypesFour, getDiamondIndexsFour},
    {LevelHeperFive, getGridPositionsFive, getBoxScalesFive, getGridFixPathsFive, getSourceDestinationTypesFive,
     getGridTypesFive, getDiamondIndexsFive},
    {LevelHeper, getGridPositions, getBoxScales, getGridFixPaths, getSourceDestinationTypes, getGridTypes,
     getDiamondIndexs},
    {LevelHeperSeven, getGridPositionsSeven, getBoxScalesSeven, getGridFixPathsSeven, getSourceDestinationTypesSeven,
     getGridTypesSeven, getDiamondIndexsSeven},
};
// Follows the table: five rows from size 3 give 3 + 5 - 1 = 7, so a row added at the end raises
// the limit by itself.
constexpr int32_t kLargestSize = kSmallestSize + static_cast<int32_t>(std::size(kFamilies)) - 1;

// Guards later indexing by cell. For size 4 each of the three per-cell lists needs 16 entries and
// both ends must lie in 0 to 15; the box scale and the diamonds are not checked.
bool fitsBoard(const SwipeLevel& level, int32_t size) {
    const std::size_t cells = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    if (level.positions.size() != cells || level.solution.size() != cells || level.gridTypes.size() != cells || level.ends.size() != 2) return false;
    for (const int32_t cell : level.ends)
        if (cell < 0 || static_cast<std::size_t>(cell) >= cells) return false;
    return true;
}

}  // namespace

std::optional<SwipeLevel> loadSwipeLevel(int32_t size) {
    // Must precede the table access: size 2 would give index -1.
    if (size < kSmallestSize || size > kLargestSize) return std::nullopt;
    const SizeFamily& family = kFamilies[size - kSmallestSize];
    // Has to run before the getters, which hand out what the loader published.
    family.load();
    SwipeLevel level;
    level.positions = family.positions();
    level.boxScale = family.boxScale();
    level.solution = family.fixPaths();
    level.ends = family.ends();
    level.gridTypes = family.gridTypes();
    level.diamonds = family.diamonds();
    if (!fitsBoard(level, size)) return std::nullopt;
    return level;
}
