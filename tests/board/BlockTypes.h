// The kinds of block the tests pick cells by, apart from any fixture so model-only tests can use them.
#pragma once

#include <cstdint>

#include "shell/BlockType.h"

namespace boardtest {

inline bool isEndType(int32_t type) { return type >= SCREWED_B && type <= SCREWED_L; }
/// A straight or curve piece that a board lets the player move (and turn).
inline bool isRoadType(int32_t type) { return type >= HORIZONTAL_BLOCK && type <= CURVE_R_B; }
inline bool isBlankType(int32_t type) { return type == BLANK_BLOCK; }

}  // namespace boardtest
