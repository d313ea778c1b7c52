// Reading catalogue entries back through the loaders, and walking their roads, for the level tests.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

/// One level as the loaders publish it.
struct Entry {
    std::vector<int32_t> board;
    std::vector<int32_t> ends;      ///< start cell, finish cell
    std::vector<int32_t> diamonds;

    bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Entry& entry);

/// The level `level` of board size `size`, through the size's loader.
Entry loadEntry(int32_t size, int32_t level);

/// The 3 x 3 entries kept beyond the count (76 to 80), read from their band function directly.
Entry loadExtraThree(int32_t level);

/// The cells of the road from the start piece along the open sides, ending on the finish piece
/// entered through its opening; none when the road breaks off, leaves the board, enters a cell twice
/// or meets the finish from another side.
std::optional<std::vector<int32_t>> walkRoad(int32_t size, const Entry& entry);

/// The side an end piece opens to: 'L', 'R', 'T', 'B', or '?' for another code.
char endOpening(int32_t type);
