// Catalogue entries read back for the level tests; the walk follows the block type table only.
#include "CatalogueEntries.h"

#include <algorithm>

#include "levels/LevelCatalogue.h"
#include "shell/BlockType.h"
#include "shell/GameGlobals.h"

std::ostream& operator<<(std::ostream& out, const Entry& entry) {
    out << "{board";
    for (int32_t t : entry.board) out << ' ' << t;
    out << "; ends";
    for (int32_t c : entry.ends) out << ' ' << c;
    out << "; diamonds";
    for (int32_t t : entry.diamonds) out << ' ' << t;
    return out << '}';
}

namespace {

// Copies the three global lists, so an entry stays as it was when a later load refills them.
Entry published() { return Entry{GridFixPaths, SourceDestinationTypes, DiamondIndexs}; }

}  // namespace

// The loader is given only the size and takes the level from CurrentLevel, which therefore has to
// be set first.
Entry loadEntry(int32_t size, int32_t level) {
    CurrentLevel = level;
    loadLevelOfSize(size);
    return published();
}

// Calls the band function without the size's loader, so the lists are emptied here; otherwise
// cells of an earlier level could remain in the result.
Entry loadExtraThree(int32_t level) {
    GridFixPaths.clear();
    SourceDestinationTypes.clear();
    DiamondIndexs.clear();
    CurrentLevel = level;
    Design61To75Three();
    return published();
}

char endOpening(int32_t type) {
    switch (type) {
    case SCREWED_L: return 'L';
    case SCREWED_R: return 'R';
    case SCREWED_T: return 'T';
    case SCREWED_B: return 'B';
    default: return '?';
    }
}

std::optional<std::vector<int32_t>> walkRoad(int32_t size, const Entry& entry) {
    const auto cells = static_cast<int32_t>(entry.board.size());
    if (cells != size * size || entry.ends.size() != 2) return std::nullopt;
    const int32_t start = entry.ends[0];
    const int32_t finish = entry.ends[1];
    if (start < 0 || start >= cells || finish < 0 || finish >= cells) return std::nullopt;
    // Gives no value for a code without known openings, which ends the walk wherever such a cell
    // is met.
    const auto opens = [&](int32_t cell) { return gateOpeningsOf(entry.board[static_cast<size_t>(cell)]); };

    enum Side { Left, Right, Top, Bottom };
    const auto isOpen = [](const GateFlags& g, Side s) {
        return (s == Left ? g.left : s == Right ? g.right : s == Top ? g.top : g.bottom) == 1;
    };
    const auto facing = [](Side s) { return s == Left ? Right : s == Right ? Left : s == Top ? Bottom : Top; };
    const auto openCount = [](const GateFlags& g) { return g.left + g.right + g.top + g.bottom; };

    // A start needs exactly one opening and an end piece's code, so the first direction is never
    // ambiguous.
    const auto startGates = opens(start);
    if (!startGates || openCount(*startGates) != 1 || endOpening(entry.board[static_cast<size_t>(start)]) == '?')
        return std::nullopt;
    std::vector<int32_t> road{start};
    int32_t cell = start;
    Side leave = isOpen(*startGates, Left) ? Left : isOpen(*startGates, Right) ? Right
                                                : isOpen(*startGates, Top)   ? Top
                                                                             : Bottom;
    // Ends on any board, because each turn adds a cell not yet on the road or returns.
    while (true) {
        const int32_t row = cell / size;
        const int32_t column = cell % size;
        int32_t next = -1;
        // The row and column tests stop a step from wrapping: on a 3 x 3 board, left of cell 3
        // would otherwise be cell 2, at the end of the row above.
        if (leave == Left && column > 0) next = cell - 1;
        if (leave == Right && column < size - 1) next = cell + 1;
        if (leave == Top && row > 0) next = cell - size;
        if (leave == Bottom && row < size - 1) next = cell + size;
        if (next < 0 || std::find(road.begin(), road.end(), next) != road.end()) return std::nullopt;
        const auto gates = opens(next);
        const Side back = facing(leave);
        if (!gates || !isOpen(*gates, back)) return std::nullopt;
        road.push_back(next);
        // The side walked in through is open and is the only one, so the finish faces the road.
        // This comes before the test for two openings, which a finish would fail.
        if (next == finish) return openCount(*gates) == 1 ? std::optional(road) : std::nullopt;
        if (openCount(*gates) != 2) return std::nullopt;
        // One of the two openings is the way in, so exactly one other side sets the new direction.
        for (Side s : {Left, Right, Top, Bottom})
            if (s != back && isOpen(*gates, s)) leave = s;
        cell = next;
    }
}
