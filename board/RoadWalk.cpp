// The road walk over a board's model.
#include "board/RoadWalk.h"

#include <algorithm>

namespace {

using roadsearch::Side;

// Turns a grid of piece types and link bits into the ordered cells a road runs through. walkRoad
// steps from cell to cell: linked says whether the way out is open, neighbourOf gives the cell
// beyond it, and fits decides whether the piece there is accepted. The grid is filled beforehand,
// by settled or through setLinked, and the walk only reads it. The two list methods of RoadWalk
// then shape the result for callers, and nothing is kept between calls.
constexpr uint8_t bitOf(Side side) { return static_cast<uint8_t>(1u << static_cast<int>(side)); }

bool fits(int32_t nextType, Side toward) {
    const auto pieces = roadsearch::fittingPieces(toward);
    return std::find(pieces.begin(), pieces.end(), nextType) != pieces.end();
}

// Tests the side and the length of types separately, since the two can disagree in a partly filled
// grid. The sign test comes first, so a -1 from neighbourOf is never cast to an index.
bool inBoard(const RoadGrid& grid, int32_t cell) {
    return cell >= 0 && cell < grid.side * grid.side && static_cast<std::size_t>(cell) < grid.types.size();
}

}  // namespace

RoadGrid RoadGrid::settled(int32_t side, std::vector<int32_t> types, int32_t startCell, int32_t finishCell) {
    RoadGrid grid;
    grid.side = side;
    grid.types = std::move(types);
    grid.links.assign(grid.types.size(), 0);
    grid.startCell = startCell;
    grid.finishCell = finishCell;
    // Off-board neighbours come back as -1 and set no bit. With side 3, cell 2 is linked to cells
    // 1 (left) and 5 (below) and to nothing else.
    for (int32_t k = 0; k < static_cast<int32_t>(grid.types.size()); ++k)
        for (Side toward : {Side::Left, Side::Right, Side::Top, Side::Bottom})
            if (inBoard(grid, grid.neighbourOf(k, toward))) grid.setLinked(k, toward);
    return grid;
}

bool RoadGrid::linked(int32_t cell, Side toward) const {
    // A links list shorter than types reads as unlinked, so a grid with only its types filled can
    // still be asked.
    return inBoard(*this, cell) && static_cast<std::size_t>(cell) < links.size() && (links[cell] & bitOf(toward)) != 0;
}

void RoadGrid::setLinked(int32_t cell, Side toward) {
    if (!inBoard(*this, cell)) return;
    if (links.size() < types.size()) links.resize(types.size(), 0);
    links[cell] = static_cast<uint8_t>(links[cell] | bitOf(toward));
}

int32_t RoadGrid::neighbourOf(int32_t cell, Side toward) const {
    if (side <= 0 || cell < 0) return -1;
    // The guard above keeps side from being zero here. With side 4, cell 7 is row 1, column 3:
    // Right gives -1 and Bottom gives 11.
    const int32_t row = cell / side;
    const int32_t column = cell % side;
    switch (toward) {
        case Side::Left: return column > 0 ? cell - 1 : -1;
        case Side::Right: return column + 1 < side ? cell + 1 : -1;
        case Side::Top: return row > 0 ? cell - side : -1;
        case Side::Bottom: break;
    }
    return row + 1 < side ? cell + side : -1;
}

std::vector<int32_t> RoadWalk::pathCells(const RoadGrid& grid) const {
    std::vector<int32_t> cells = roadCells;
    if (reachesFinish) cells.push_back(grid.finishCell);
    return cells;
}

std::vector<int32_t> RoadWalk::walkCells(const RoadGrid& grid) const {
    if (roadCells.empty()) return inBoard(grid, grid.startCell) ? std::vector<int32_t>{grid.startCell} : std::vector<int32_t>{};
    return pathCells(grid);
}

std::optional<Side> startOpeningOf(int32_t startType) {
    switch (startType) {
        case SCREWED_B: return Side::Bottom;
        case SCREWED_R: return Side::Right;
        case SCREWED_T: return Side::Top;
        case SCREWED_L: return Side::Left;
        default: return std::nullopt;
    }
}

RoadWalk walkRoad(const RoadGrid& grid) {
    RoadWalk walk;
    if (!inBoard(grid, grid.startCell)) return walk;
    const auto opening = startOpeningOf(grid.types[grid.startCell]);
    if (!opening || !grid.linked(grid.startCell, *opening)) return walk;
    int32_t current = grid.neighbourOf(grid.startCell, *opening);
    // A refused first piece leaves roadCells empty, without even the start; walkCells puts the
    // start back for callers that need it.
    if (!inBoard(grid, current) || !fits(grid.types[current], *opening)) return walk;
    walk.roadCells = {grid.startCell, current};

    // Each piece is entered through one opening and left through its other one. A piece is never
    // entered twice (both neighbours on its openings are taken by the road), so a walk makes at
    // most one step per cell; the bound only guards a model that breaks that rule.
    Side entry = roadsearch::opposite(*opening);
    const std::size_t maxCells = static_cast<std::size_t>(grid.side) * static_cast<std::size_t>(grid.side);
    while (walk.roadCells.size() <= maxCells) {
        const auto sides = roadsearch::walkSidesOf(grid.types[current]);
        if (!sides) break;
        // The exit is whichever opening was not the entry. A piece open to Left and Bottom,
        // entered from Left, is left through Bottom, and the next piece is then entered from Top.
        const Side exit = sides->first == entry ? sides->second : sides->first;
        if (!grid.linked(current, exit)) break;
        const int32_t next = grid.neighbourOf(current, exit);
        if (!inBoard(grid, next)) break;
        if (fits(grid.types[next], exit)) {
            walk.roadCells.push_back(next);
            entry = roadsearch::opposite(exit);
            current = next;
            continue;
        }
        // Both tests are needed: the right cell with its opening turned elsewhere does not count,
        // nor does another end piece that happens to face the road.
        walk.reachesFinish = next == grid.finishCell && grid.types[next] == roadsearch::endPieceFacing(exit);
        break;
    }
    return walk;
}
