// The road walk apart from the nodes: from the start's end piece, piece by piece along the road as
// long as the next piece opens back, up to the finish. A pure function of the types by cell and of
// which neighbour links hold, so the whole catalogue can be walked without a scene; the boards
// (swipe and tap) feed it from their blocks through BlockGrid.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "levels/RoadSearch.h"

/// What the walk reads of a board. Cell k is row x side + column, row 0 at the top.
struct RoadGrid {
    /// The type of a cell whose tag no block carries.
    static constexpr int32_t kNoBlock = 0;

    int32_t side = 0;
    /// By cell: the type of the block that carries the cell's tag; kNoBlock when none does.
    std::vector<int32_t> types;
    /// By cell: one bit per roadsearch::Side, set where the cell's block finds its neighbour there.
    std::vector<uint8_t> links;
    int32_t startCell = -1;   ///< -1 when the board has no start
    int32_t finishCell = -1;  ///< -1 when the board has no finish

    /// A settled board: every cell holds its type and is linked to its neighbours in its row and
    /// column.
    static RoadGrid settled(int32_t side, std::vector<int32_t> types, int32_t startCell, int32_t finishCell);

    bool linked(int32_t cell, roadsearch::Side toward) const;
    void setLinked(int32_t cell, roadsearch::Side toward);
    /// The neighbouring cell index, whether or not it is linked; -1 off the board's rows and columns.
    int32_t neighbourOf(int32_t cell, roadsearch::Side toward) const;
};

/// What one walk found.
struct RoadWalk {
    /// The start, then every accepted piece in walk order; empty when the start's first neighbour
    /// is not accepted (or there is no start).
    std::vector<int32_t> roadCells;
    /// The last piece opens onto the finish through the finish's own opening.
    bool reachesFinish = false;

    /// The swipe boards' pathTags as cells: roadCells, then the finish when reached.
    std::vector<int32_t> pathCells(const RoadGrid& grid) const;
    /// The swipe boards' walkTags as cells: like pathCells, but never without the start.
    std::vector<int32_t> walkCells(const RoadGrid& grid) const;
};

/// The start's one opening for a start type; none for a type that is no end piece.
std::optional<roadsearch::Side> startOpeningOf(int32_t startType);

/// One whole walk. A start that is missing or is no end piece walks nowhere.
RoadWalk walkRoad(const RoadGrid& grid);
