// The move board's scan apart from the nodes: from the block under the car, its one fixed exit,
// then the road walk, with the fixed road pieces walked like their movable twins. A pure function of
// the board's road model, so every exit can be checked on plain grids; the board feeds it through
// BlockGrid and decides completion itself wherever the scan stops next to a possible finish.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/RoadWalk.h"

/// The movable road piece (10003 to 10008) a fixed one (10015 to 10020) is walked and driven like;
/// every other type is answered unchanged.
int32_t roadTwinOf(int32_t type);

/// A gate the scan closed.
struct ScanGate {
    int32_t cell = -1;
    roadsearch::Side side = roadsearch::Side::Left;

    bool operator==(const ScanGate&) const = default;
};

/// What one scan found, in the order it found it.
struct CarScan {
    /// The car's cell, then every accepted piece (the car's cell again before a second exit).
    std::vector<int32_t> pathCells;
    /// The cells the car will drive onto, in road order.
    std::vector<int32_t> queueCells;
    /// Every gate closed, in order; all four of every cell were open before.
    std::vector<ScanGate> closedGates;
};

/// Where the scan stopped next to a block that may complete the road.
struct ScanReach {
    int32_t reached = -1;  ///< the cell the road runs into; -1 for a refused exit with no block there
    int32_t from = -1;     ///< the cell the road leaves toward it
    bool refusedExit = false;  ///< an exit of the car's block (or the start) refused it; else the walk's finish test
};

/// Asked at each such stop (every refused exit, and the walk's finish test) with the scan so far;
/// true when the road is done there, which ends the scan.
using ScanReachHandler = std::function<bool(const CarScan& soFar, const ScanReach& reach)>;

/// One scan from `carCell` over `grid` (types and in-line links; the finish cell is read by the
/// walk's finish test). An end piece takes the start's first step; a road piece its fixed exit
/// (a CURVE_R_T tries right, then top); any other type scans nothing.
CarScan scanCarRoad(const RoadGrid& grid, int32_t carCell, const ScanReachHandler& onReach);
