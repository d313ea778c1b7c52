// The tap boards' built-in levels and the loader over them: the cell centres and block scale of
// each size, and one table of layouts that the four boards share (the move board overrides a few).
// Pure functions of the size and the level number, so the whole table is checked without a scene.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Geometry.h"

/// One built-in layout as transcribed: type codes minus 10000, two digits each, rows from the top
/// separated by " / "; pickup cells separated by ", ", or empty for none.
struct TapLevelEntry {
    int32_t size = 0;
    int32_t number = 0;  ///< 1 for the single 6 x 6 and 7 x 7 layouts
    int32_t start = 0;   ///< cell index
    int32_t finish = 0;  ///< cell index
    const char* pickups = "";
    const char* cells = "";
};

/// What the loader hands a board, to be appended to its lists.
struct TapLevelLoad {
    std::vector<engine::Vec2> positions;  ///< the n x n cell centres, cell k = row x n + column
    float boxScale = 0.0f;                ///< 0 when the size has none
    std::vector<int32_t> types;           ///< the type code of each cell
    std::vector<int32_t> ends;            ///< the start cell, then the finish cell
    std::vector<int32_t> pickups;         ///< the cells that carry a pickup
    bool resetsLevelToOne = false;        ///< 6 x 6 and 7 x 7 keep their progress under level 1
    bool showsMissingLevel = false;       ///< the 3 x 3 fallback's "Level Design Remain" message box
};

/// The sides the tap boards are built for.
inline constexpr int32_t kTapSideMin = 3;
inline constexpr int32_t kTapSideMax = 7;

/// Every layout of the shared table, in size then level order.
std::span<const TapLevelEntry> builtInTapLevels();

/// The load of `level` on a `width` x `height` board: nothing at all for a size outside 3 to 7 or
/// a board that is not square; only the centres and the scale for a 4 x 4 or 5 x 5 level outside
/// 1 to 10; on 3 x 3 outside 1 to 13, level 1 without pickups and the message box. `overrides`
/// are looked up before the shared table (never for the fallback).
TapLevelLoad loadTapLevel(int32_t width, int32_t height, int32_t level, std::span<const TapLevelEntry> overrides = {});

/// A layout's cells as type codes, in cell order.
std::vector<int32_t> typesOf(const TapLevelEntry& entry);
/// A layout's pickup cells, in their order.
std::vector<int32_t> pickupsOf(const TapLevelEntry& entry);
