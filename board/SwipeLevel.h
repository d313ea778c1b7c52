// A swipe board's level as the catalogue publishes it, copied through the loader and getters of the
// board's size, and checked before any board operation indexes it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

/// One level of the catalogue: cells k = row x n + column, row 0 at the top.
struct SwipeLevel {
    std::vector<engine::Vec2> positions;  ///< cell centres in design space
    float boxScale = 0.0f;                ///< the block scale of the size
    std::vector<int32_t> solution;        ///< the solved board, one type per cell
    std::vector<int32_t> ends;            ///< the start cell, then the finish cell
    std::vector<int32_t> gridTypes;       ///< a second copy of the solved board, the one to shuffle
    std::vector<int32_t> diamonds;        ///< the three diamond types (no board reads them)
};

/// Runs the catalogue's loader of an n x n board for CurrentLevel and copies what it publishes;
/// none when `size` is outside 3 to 7 or the level is not in the catalogue (or its published
/// lists do not fit an n x n board: n x n centres and types, two end cells on the board).
std::optional<SwipeLevel> loadSwipeLevel(int32_t size);
