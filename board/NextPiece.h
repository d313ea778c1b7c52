// The next-piece search: which cell of the road to fill next and which block belongs there. A pure
// function over the board's model, shared by the first-level hint and the Magnifier on every swipe
// board; the board feeds it from its nodes and mirrors the gates it works with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/RoadWalk.h"

/// What the search reads of a board, as the last walk left it.
struct NextPieceBoard {
    /// Types by cell and the in-line links, as the walk read them (BlockGrid::readRoad).
    RoadGrid road;
    /// The walk's tags as cells, from the start's.
    std::vector<int32_t> walkCells;
    /// The solved board, one type per cell.
    std::vector<int32_t> solution;
    /// Each block in table order: the cell its tag names and its type.
    std::vector<int32_t> tableCells;
    std::vector<int32_t> tableTypes;
};

/// How a search ended.
enum class NextPieceOutcome {
    RoadComplete,  ///< the walk reached the finish: there is no cell to fill
    NoneOfType,    ///< no block of the needed type (or the cell to fill has no block)
    AllInRoad,     ///< every block of the needed type belongs to the road's correct part
    Found,         ///< a candidate to move into the cell to fill
};

/// What a search found. Indices are into NextPieceBoard's lists.
struct NextPiece {
    NextPieceOutcome outcome = NextPieceOutcome::NoneOfType;
    /// The anchor: the last entry of walkCells that is right (the start at least).
    std::size_t anchorIndex = 0;
    /// The anchor's gate toward its predecessor, closed after its gates are reset from its type;
    /// none for the start. Entries after the anchor have their gates reset from their types.
    std::optional<roadsearch::Side> closedGate;
    /// The anchor's gate the search took; none on a complete road.
    std::optional<roadsearch::Side> gate;
    /// The cell to fill; -1 when the anchor has no in-line neighbour there.
    int32_t fillCell = -1;
    int32_t neededType = 0;
    /// The first candidate outside the correct part, in table order (Found only).
    std::size_t candidate = 0;
};

/// One search. walkCells must hold the start's cell at least; an empty one finds nothing.
NextPiece findNextPiece(const NextPieceBoard& board);
