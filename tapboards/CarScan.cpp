// The move board's scan over the road model.
#include "tapboards/CarScan.h"

#include <algorithm>
#include <array>
#include <optional>

#include "shell/BlockType.h"

namespace {

using roadsearch::Side;

// Follows the road from the car's block through linked neighbours whose pieces fit, and gathers
// path cells, queue cells and closed gates in a CarScan. run chooses the first move by the block's
// type: startStep for a start piece, exit for a road piece. Either one seeds walk, which goes on
// through step until no way is left or the handler answers true. The grid is only read; the gates
// passed are kept as bits in open_.
constexpr Side kSides[] = {Side::Left, Side::Right, Side::Top, Side::Bottom};

bool isRoadPiece(int32_t type) { return type >= HORIZONTAL_BLOCK && type <= CURVE_R_B; }

/// The two sides closed on the car's block besides the exit itself.
constexpr std::array<Side, 2> acrossOf(Side exit) {
    return exit == Side::Left || exit == Side::Right ? std::array{Side::Top, Side::Bottom}
                                                     : std::array{Side::Left, Side::Right};
}

// The working state of a single run. It refers to the grid and the handler without copying them,
// so both must outlive it, and run moves the result out, so an object serves once.
class Scan {
public:
    Scan(const RoadGrid& grid, const ScanReachHandler& onReach)
        : grid_(grid), onReach_(onReach), open_(grid.types.size(), 0x0f) {}

    CarScan run(int32_t carCell) {
        // A car cell outside the grid gives an empty result, and the handler is not called.
        if (carCell < 0 || static_cast<std::size_t>(carCell) >= grid_.types.size()) return std::move(found_);
        const int32_t type = roadTwinOf(grid_.types[carCell]);
        if (const auto opening = startOpeningOf(type)) {
            startStep(carCell, *opening);
        } else {
            switch (type) {
                case HORIZONTAL_BLOCK: exit(carCell, Side::Right); break;
                case VERTICAL_BLOCK:
                case CURVE_L_B:
                case CURVE_R_B: exit(carCell, Side::Bottom); break;
                case CURVE_L_T: exit(carCell, Side::Left); break;
                case CURVE_R_T:
                    // Top is tried only when Right was refused and the handler did not stop the
                    // scan, so the handler can be called for both refusals.
                    if (!exit(carCell, Side::Right) && !done_) exit(carCell, Side::Top);
                    break;
                default: break;
            }
        }
        return std::move(found_);
    }

private:
    bool isOpen(int32_t cell, Side side) const { return (open_[cell] & bitOf(side)) != 0; }

    // Clearing a cleared bit changes nothing, but the gate is listed in closedGates again.
    void close(int32_t cell, Side side) {
        open_[cell] = static_cast<uint8_t>(open_[cell] & ~bitOf(side));
        found_.closedGates.push_back({cell, side});
    }

    static uint8_t bitOf(Side side) { return static_cast<uint8_t>(1u << static_cast<int>(side)); }

    /// The neighbour in line on that side, if any.
    std::optional<int32_t> neighbour(int32_t cell, Side side) const {
        const int32_t next = grid_.neighbourOf(cell, side);
        // The negative test must come first, since next is used as an index in the last one.
        if (next < 0 || !grid_.linked(cell, side) || grid_.types[next] == RoadGrid::kNoBlock) return std::nullopt;
        return next;
    }

    /// Whether the piece on `cell` opens back toward a step in `toward`.
    bool accepts(int32_t cell, Side toward) const {
        // Fixed pieces are compared as their plain twins, so they join a road like movable ones.
        const auto pieces = roadsearch::fittingPieces(toward);
        return std::find(pieces.begin(), pieces.end(), roadTwinOf(grid_.types[cell])) != pieces.end();
    }

    void reach(int32_t reached, int32_t from, bool refused) {
        if (onReach_ && onReach_(found_, {reached, from, refused})) done_ = true;
    }

    void startStep(int32_t start, Side opening) {
        const auto next = neighbour(start, opening);
        // A refused first move reports the neighbour's cell when its piece does not fit, and -1
        // when there is no neighbour in line.
        if (!next || !accepts(*next, opening)) {
            reach(next.value_or(-1), start, true);
            return;
        }
        found_.pathCells.push_back(start);
        found_.pathCells.push_back(*next);
        found_.queueCells.push_back(*next);
        for (Side side : kSides) close(start, side);
        // The entry gate must close before walk runs, or the walk could turn straight back to the
        // start.
        close(*next, roadsearch::opposite(opening));
        walk(*next);
    }

    /// One of the four gate operations; true when the exit was taken.
    bool exit(int32_t cell, Side side) {
        const auto next = neighbour(cell, side);
        if (!isOpen(cell, side) || !next || !accepts(*next, side)) {
            reach(next.value_or(-1), cell, true);
            return false;
        }
        found_.pathCells.push_back(cell);
        found_.pathCells.push_back(*next);
        found_.queueCells.push_back(*next);
        close(cell, side);
        // The side opposite the exit stays open: leaving by Right closes Right, Top and Bottom but
        // not Left.
        for (Side across : acrossOf(side)) close(cell, across);
        close(*next, roadsearch::opposite(side));
        walk(*next);
        return true;
    }

    /// A step of the walk from `cell` through `side`; the piece entered, if one was.
    std::optional<int32_t> step(int32_t cell, Side side) {
        const auto next = neighbour(cell, side);
        if (next && accepts(*next, side)) {
            found_.pathCells.push_back(*next);
            found_.queueCells.push_back(*next);
            close(cell, side);
            close(*next, roadsearch::opposite(side));
            return next;
        }
        // The finish is looked at only after the piece was not accepted as road. It must be the
        // finish cell and face this step; it is reported but not added to the path.
        if (next && *next == grid_.finishCell && grid_.types[*next] == roadsearch::endPieceFacing(side))
            reach(*next, cell, false);
        return std::nullopt;
    }

    /// The walk on from a piece just entered: it nests on the piece's first opening and goes on by
    /// its second, as the swipe boards' walk does. Every step closes an open gate, so it ends.
    void walk(int32_t first) {
        struct Frame {
            int32_t cell;
            bool firstTried;
        };
        // An explicit stack takes the place of recursion. If A's first opening leads to B, A waits
        // below B and tries its second opening once B's branch is used up.
        std::vector<Frame> stack{{first, false}};
        while (!stack.empty() && !done_) {
            // Copied, not referenced, because the pushes and pops below would leave a reference
            // dangling.
            const Frame frame = stack.back();
            const int32_t type = roadTwinOf(grid_.types[frame.cell]);
            const auto sides = isRoadPiece(type) ? roadsearch::walkSidesOf(type) : std::nullopt;
            if (!sides) {
                stack.pop_back();
                continue;
            }
            if (!frame.firstTried) {
                stack.back().firstTried = true;
                if (isOpen(frame.cell, sides->first))
                    if (const auto next = step(frame.cell, sides->first)) stack.push_back({*next, false});
                continue;
            }
            // Popped before the second opening is tried, as nothing remains to be done on this
            // piece afterwards.
            stack.pop_back();
            if (isOpen(frame.cell, sides->second))
                if (const auto next = step(frame.cell, sides->second)) stack.push_back({*next, false});
        }
    }

    const RoadGrid& grid_;
    const ScanReachHandler& onReach_;
    std::vector<uint8_t> open_;
    CarScan found_;
    bool done_ = false;
};

}  // namespace

int32_t roadTwinOf(int32_t type) {
    // Shifts a fixed type by the distance between the two ranges, so FIX_HORIZONTAL_BLOCK becomes
    // HORIZONTAL_BLOCK. Both ranges must list their pieces in the same order.
    return type >= FIX_HORIZONTAL_BLOCK && type <= FIX_CURVE_R_B ? type - (FIX_HORIZONTAL_BLOCK - HORIZONTAL_BLOCK)
                                                                 : type;
}

CarScan scanCarRoad(const RoadGrid& grid, int32_t carCell, const ScanReachHandler& onReach) {
    return Scan(grid, onReach).run(carCell);
}
