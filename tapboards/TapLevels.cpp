// The tap boards' level table and loader.
#include "tapboards/TapLevels.h"

#include <array>
#include <string_view>

#include "shell/BlockType.h"

namespace {

// Each row: size, level, start, finish, pickup cells, cells.
constexpr TapLevelEntry kLevels[] = {
    {3, 1, 6, 8, "1, 3, 7", "08 05 01 / 04 00 04 / 13 06 14"},
    {3, 2, 2, 6, "3, 4, 0", "04 05 14 / 08 07 05 / 12 00 03"},
    {3, 3, 0, 8, "2, 4, 7", "12 00 05 / 00 03 07 / 08 06 14"},
    {3, 4, 0, 1, "", "11 11 05 / 04 06 00 / 06 03 07"},
    {3, 5, 0, 5, "", "12 00 05 / 04 00 13 / 03 01 02"},
    {3, 6, 0, 2, "", "11 08 14 / 00 04 07 / 00 06 04"},
    {3, 7, 3, 2, "", "05 06 11 / 12 07 00 / 00 04 00"},
    {3, 8, 6, 2, "", "03 00 14 / 08 06 05 / 12 07 02"},
    {3, 9, 1, 2, "", "00 14 11 / 08 04 03 / 06 04 07"},
    {3, 10, 4, 2, "", "06 08 11 / 03 14 00 / 07 04 00"},
    {3, 11, 3, 2, "", "01 00 14 / 11 04 00 / 06 07 08"},
    {3, 12, 7, 2, "", "00 08 14 / 03 04 00 / 06 14 07"},
    {3, 13, 7, 2, "", "00 08 14 / 03 04 00 / 06 14 07"},
    {4, 1, 0, 15, "4, 12, 9", "11 01 01 01 / 04 01 01 01 / 04 03 01 01 / 06 00 03 14"},
    {4, 2, 0, 15, "5, 10, 14", "11 01 01 01 / 00 04 00 01 / 04 01 03 00 / 06 00 03 14"},
    {4, 3, 0, 7, "9, 8, 15", "11 01 01 01 / 04 01 01 11 / 06 03 07 01 / 00 00 00 03"},
    {4, 4, 0, 15, "", "11 01 01 01 / 06 04 01 00 / 04 00 00 00 / 03 01 03 14"},
    {4, 5, 3, 12, "", "01 01 00 11 / 00 00 08 03 / 08 05 04 04 / 13 06 07 00"},
    {4, 6, 12, 3, "", "03 00 03 14 / 08 00 04 01 / 04 08 07 01 / 13 00 01 01"},
    {4, 7, 3, 5, "", "00 00 00 14 / 00 11 08 08 / 01 04 04 04 / 01 06 07 01"},
    {4, 8, 3, 5, "", "00 08 00 14 / 02 11 00 00 / 04 04 04 01 / 01 06 07 00"},
    {4, 9, 4, 3, "", "00 08 03 14 / 11 04 00 04 / 04 01 01 01 / 06 07 00 04"},
    {4, 10, 4, 0, "", "12 03 05 00 / 12 05 04 00 / 04 06 01 04 / 00 00 07 00"},
    {5, 1, 1, 18, "3, 13, 17", "00 12 03 05 00 / 00 08 06 05 01 / 06 01 01 04 05 / 05 01 03 13 04 / 01 06 03 07 00"},
    {5, 2, 4, 24, "5, 12, 22", "08 05 00 06 14 / 04 04 04 08 05 / 06 07 04 06 07 / 00 00 00 00 02 / 05 03 03 03 14"},
    {5, 3, 6, 15, "13, 17, 23", "08 03 05 00 00 / 00 11 04 04 04 / 00 08 03 03 05 / 11 06 07 06 07 / 00 00 06 07 03"},
    {5, 4, 5, 12, "16, 22, 24", "02 00 05 00 04 / 11 03 07 06 04 / 00 08 14 05 04 / 00 06 00 06 07 / 06 00 04 03 03"},
    {5, 5, 0, 2, "12, 18, 24", "12 05 12 00 00 / 01 05 00 00 00 / 06 01 03 03 04 / 00 04 05 03 07 / 06 04 06 03 07"},
    {5, 6, 3, 20, "8, 21, 23", "02 08 05 12 04 / 04 00 00 04 05 / 07 04 00 07 03 / 04 00 00 08 04 / 12 07 06 03 07"},
    {5, 7, 5, 23, "2, 7, 13", "02 08 03 05 01 / 11 06 03 07 05 / 04 00 08 05 04 / 06 00 06 07 04 / 02 00 00 13 02"},
    {5, 8, 0, 2, "3, 5, 14", "11 02 12 03 00 / 04 01 00 00 00 / 06 05 08 05 05 / 06 07 04 04 04 / 04 04 04 06 07"},
    {5, 9, 20, 23, "5, 10, 17", "00 00 08 05 02 / 08 06 03 07 05 / 04 04 00 00 00 / 03 04 04 01 01 / 13 02 02 12 07"},
    {5, 10, 15, 14, "5, 13, 23", "03 00 00 03 00 / 05 06 00 00 01 / 03 07 08 04 13 / 12 05 05 00 05 / 08 00 07 04 06"},
    {6, 1, 5, 13, "11, 25, 28", "00 08 05 00 08 14 / 08 04 05 00 06 05 / 04 13 00 00 04 00 / 06 03 05 06 03 05 / 08 03 03 06 03 07 / 06 00 03 03 00 04"},
    {7, 1, 8, 13, "30, 36, 42", "02 02 00 00 00 02 02 / 08 11 03 04 07 04 14 / 01 07 00 03 00 03 08 / 07 00 05 03 08 00 06 / 01 03 08 04 04 00 07 / 01 03 07 08 05 04 00 / 01 03 00 03 03 00 06"},
};

/// Block scale, column x and row y per size, from 3 x 3 on.
struct SizeGeometry {
    float boxScale;
    // Only the first n entries are set for side n. The rest are zero, and centresOf does not read
    // them because its loops stop at n.
    std::array<float, 7> columnX;
    std::array<float, 7> rowY;
};

// Indexed by side minus kTapSideMin, so the rows must stay in side order without gaps: the 5 x 5
// board reads row 2.
constexpr SizeGeometry kGeometry[] = {
    {1.0f, {122, 321, 520}, {748, 548, 348}},
    {0.76f, {95, 245, 396, 547}, {767, 621, 476, 328}},
    {0.61f, {80, 201, 322, 443, 564}, {777, 657, 537, 417, 297}},
    {0.5f, {71, 171, 271, 371, 471, 571}, {790, 690, 590, 490, 390, 290}},
    {0.44f, {63, 149, 235, 321, 407, 493, 579}, {794, 709, 624, 539, 454, 369, 284}},
};

// Column 2 of the 4 x 4 board is not straight: the walk and the slide step compare x exactly, so a
// vertical link between its first three rows never holds. Kept: the layouts were made on it.
constexpr std::array<float, 4> kFourByFourColumn2 = {396, 397, 395, 395};

// These two limits bound what loadTapLevel looks up, so a row added to kLevels past them is not
// found until they are raised too.
constexpr int32_t kLastLevel3x3 = 13;
constexpr int32_t kLastLevel = 10;  // 4 x 4 and 5 x 5

// Goes row by row, so a centre's index is the cell index that start, finish and pickups use. The
// side indexes kGeometry unchecked, which is why loadTapLevel tests it first.
std::vector<engine::Vec2> centresOf(int32_t n) {
    const SizeGeometry& geometry = kGeometry[n - kTapSideMin];
    std::vector<engine::Vec2> centres;
    for (int32_t row = 0; row < n; ++row)
        for (int32_t column = 0; column < n; ++column) {
            // On 4 x 4, cell 6 is row 1, column 2 and stands at x 397, y 621; the 396 that
            // kGeometry gives that column is passed over.
            const float x = n == 4 && column == 2 ? kFourByFourColumn2[row] : geometry.columnX[column];
            centres.emplace_back(x, geometry.rowY[row]);
        }
    return centres;
}

/// The whole numbers of a transcribed list, in order; separators are anything else.
std::vector<int32_t> numbersOf(std::string_view text) {
    std::vector<int32_t> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        int32_t value = 0;
        // Takes the whole run of digits as one decimal number, leading zero included: "08" gives
        // 8. Slashes, commas and spaces are skipped above, so row breaks leave no trace and empty
        // text gives an empty list.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
        numbers.push_back(value);
    }
    return numbers;
}

// The first match wins if a size and number occur twice. The result points into the table passed,
// so it is valid only as long as that table is; null means no such layout.
const TapLevelEntry* find(std::span<const TapLevelEntry> table, int32_t size, int32_t number) {
    for (const TapLevelEntry& entry : table)
        if (entry.size == size && entry.number == number) return &entry;
    return nullptr;
}

}  // namespace

std::span<const TapLevelEntry> builtInTapLevels() { return kLevels; }

std::vector<int32_t> typesOf(const TapLevelEntry& entry) {
    std::vector<int32_t> types = numbersOf(entry.cells);
    // The text holds offsets from EMPTY_BLOCK: 00 becomes EMPTY_BLOCK itself and 08 becomes
    // EMPTY_BLOCK + 8.
    for (int32_t& type : types) type += EMPTY_BLOCK;
    return types;
}

std::vector<int32_t> pickupsOf(const TapLevelEntry& entry) { return numbersOf(entry.pickups); }

TapLevelLoad loadTapLevel(int32_t width, int32_t height, int32_t level, std::span<const TapLevelEntry> overrides) {
    TapLevelLoad load;
    const int32_t n = width;
    // Must come before kGeometry is indexed; the load returned here still has its defaults, with a
    // scale of 0.
    if (width != height || n < kTapSideMin || n > kTapSideMax) return load;
    load.boxScale = kGeometry[n - kTapSideMin].boxScale;
    load.positions = centresOf(n);

    const TapLevelEntry* entry = nullptr;
    bool withPickups = true;
    // Whatever level is asked for, the two largest sizes load their single layout: level 9 on 7 x
    // 7 becomes 1, which then passes the range test below. The flag is set even when the level was
    // already 1.
    if (n >= 6) {
        load.resetsLevelToOne = true;
        level = 1;
    }
    // The upper limit depends on the side, so level 11 is in range on 3 x 3 but not on 5 x 5.
    const bool inRange = level >= 1 && level <= (n == 3 ? kLastLevel3x3 : n <= 5 ? kLastLevel : 1);
    if (inRange) {
        entry = find(overrides, n, level);
        if (entry == nullptr) entry = find(kLevels, n, level);
    } else if (n == 3) {
        // Level 14 on 3 x 3 gets level 1's cells and its ends 6 and 8, but not its pickups 1, 3
        // and 7.
        entry = find(kLevels, n, 1);
        withPickups = false;
        load.showsMissingLevel = true;
    }
    // A 4 x 4 or 5 x 5 level out of range leaves here, with types, ends and pickups still empty.
    if (entry == nullptr) return load;
    load.types = typesOf(*entry);
    load.ends = {entry->start, entry->finish};
    if (withPickups) load.pickups = pickupsOf(*entry);
    return load;
}
