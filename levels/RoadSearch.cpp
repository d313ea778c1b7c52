// The road search's tables and its shuffle.
#include "levels/RoadSearch.h"

// The parameter is already the caller's copy, so it is shuffled in place. Every call reads a new
// seed, so no order can be repeated by seeding once.
std::vector<int32_t> shuffledWithNewRandomDevice(std::vector<int32_t> types) {
    std::mt19937 generator(engine::Engine::get().platform().readRandomDevice("/dev/urandom"));
    std::shuffle(types.begin(), types.end(), generator);
    return types;
}

namespace roadsearch {

// The order matters to isPathExist, which tries the first side before the second: CURVE_L_B looks
// down, then left.
std::optional<WalkSides> walkSidesOf(int32_t type) {
    switch (type) {
        case HORIZONTAL_BLOCK: return WalkSides{Side::Right, Side::Left};
        case VERTICAL_BLOCK: return WalkSides{Side::Top, Side::Bottom};
        case CURVE_L_B: return WalkSides{Side::Bottom, Side::Left};
        case CURVE_R_T: return WalkSides{Side::Top, Side::Right};
        case CURVE_L_T: return WalkSides{Side::Top, Side::Left};
        case CURVE_R_B: return WalkSides{Side::Right, Side::Bottom};
        default: return std::nullopt;
    }
}

// Both code families share one switch, which compiles only while all eight values differ.
std::optional<Side> sideOf(int32_t adjacentSideOrDirection) {
    switch (adjacentSideOrDirection) {
        case ADJACENT_LEFT:
        case SWIPE_LEFT: return Side::Left;
        case ADJACENT_RIGHT:
        case SWIPE_RIGHT: return Side::Right;
        case ADJACENT_TOP:
        case SWIPE_UP: return Side::Top;
        case ADJACENT_BOTTOM:
        case SWIPE_DOWN: return Side::Bottom;
        default: return std::nullopt;
    }
}

}  // namespace roadsearch
