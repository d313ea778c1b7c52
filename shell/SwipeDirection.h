// The four directions from a cell to its neighbours, as the boards and the level generator name them.
#pragma once

#include <cstdint>

/// A direction on the board. The neighbour of cell tag t is t - 1 (left), t + 1 (right),
/// t - GridWidth (up) or t + GridWidth (down), and counts only in the same row or column.
enum SWIPEDIRECTION : int32_t {
    SWIPE_LEFT = 1055,
    SWIPE_RIGHT = 1056,
    SWIPE_UP = 1057,
    SWIPE_DOWN = 1058,
};
