// The next-piece search over a board's model.
#include "board/NextPiece.h"

#include <algorithm>

#include "shell/BlockType.h"

namespace {

using roadsearch::Side;

bool isOpen(const GateFlags& gates, Side side) {
    switch (side) {
        case Side::Left: return gates.left != 0;
        case Side::Right: return gates.right != 0;
        case Side::Top: return gates.top != 0;
        case Side::Bottom: break;
    }
    return gates.bottom != 0;
}

void setGate(GateFlags& gates, Side side, uint8_t open) {
    switch (side) {
        case Side::Left: gates.left = open; return;
        case Side::Right: gates.right = open; return;
        case Side::Top: gates.top = open; return;
        case Side::Bottom: gates.bottom = open; return;
    }
}

/// The side of `from` that faces `to`, a cell in its row or column.
Side sideFacing(int32_t from, int32_t to, int32_t side) {
    if (from % side == to % side) return to < from ? Side::Top : Side::Bottom;
    return to < from ? Side::Left : Side::Right;
}

int32_t typeOf(const RoadGrid& road, int32_t cell) {
    return cell >= 0 && static_cast<std::size_t>(cell) < road.types.size() ? road.types[cell] : RoadGrid::kNoBlock;
}

int32_t solvedTypeOf(const NextPieceBoard& board, int32_t cell) {
    return cell >= 0 && static_cast<std::size_t>(cell) < board.solution.size() ? board.solution[cell]
                                                                               : RoadGrid::kNoBlock;
}

}  // namespace

NextPiece findNextPiece(const NextPieceBoard& board) {
    NextPiece found;
    const std::vector<int32_t>& walk = board.walkCells;
    const RoadGrid& road = board.road;
    if (walk.empty() || road.side <= 0) return found;
    // A complete road has no cell to fill: its last entry is the finish, whose one opening is its
    // entry, and there is no entry after it to open toward.
    if (walk.size() > 1 && walk.back() == road.finishCell) {
        found.outcome = NextPieceOutcome::RoadComplete;
        found.anchorIndex = walk.size() - 1;
        return found;
    }

    std::size_t anchor = walk.size() - 1;
    for (std::size_t k = 0; k < walk.size(); ++k) {
        if (typeOf(road, walk[k]) != solvedTypeOf(board, walk[k])) {
            anchor = k == 0 ? 0 : k - 1;  // the start never moves, so it is always right
            break;
        }
    }
    found.anchorIndex = anchor;
    const int32_t anchorCell = walk[anchor];

    // The start's gates are as the walk left them (all closed) unless it is all the walk found.
    GateFlags gates;
    if (anchor > 0 || walk.size() == 1) gates = gateOpeningsOf(typeOf(road, anchorCell)).value_or(GateFlags{});
    if (anchor > 0) {
        found.closedGate = sideFacing(anchorCell, walk[anchor - 1], road.side);
        setGate(gates, *found.closedGate, 0);
    }
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
        if (isOpen(gates, side)) {
            found.gate = side;
            break;
        }
    }
    if (!found.gate && anchor + 1 < walk.size()) found.gate = sideFacing(anchorCell, walk[anchor + 1], road.side);
    if (!found.gate) return found;

    const int32_t fill = road.neighbourOf(anchorCell, *found.gate);
    if (fill < 0 || !road.linked(anchorCell, *found.gate) || typeOf(road, fill) == RoadGrid::kNoBlock) return found;
    found.fillCell = fill;
    found.neededType = solvedTypeOf(board, fill);

    std::vector<std::size_t> candidates;
    for (std::size_t t = 0; t < board.tableTypes.size() && t < board.tableCells.size(); ++t)
        if (board.tableTypes[t] == found.neededType) candidates.push_back(t);
    if (candidates.empty()) return found;
    // No piece of the road's correct part is offered.
    for (std::size_t k = 0; k <= anchor; ++k) {
        const auto inRoad = std::find_if(candidates.begin(), candidates.end(),
                                         [&](std::size_t t) { return board.tableCells[t] == walk[k]; });
        if (inRoad != candidates.end()) candidates.erase(inRoad);
    }
    if (candidates.empty()) {
        found.outcome = NextPieceOutcome::AllInRoad;
        return found;
    }
    found.outcome = NextPieceOutcome::Found;
    found.candidate = candidates.front();
    return found;
}
