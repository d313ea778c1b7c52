// The catalogue's loaders and getters; the level data itself is in the Catalogue*.cpp band functions.
#include "levels/LevelCatalogue.h"

#include <array>

#include "engine/Format.h"

#include "shell/BlockType.h"
#include "shell/GameGlobals.h"

namespace {

using BandFunction = void (*)();

// Cell centres of one size: every row shares the x values, every column the y values. The uneven
// steps (4 x 4 above all) are the layout the boards were drawn for; keep them exact.
struct SizeLayout {
    // Side of the square board in cells. Entries are looked up by position, so this number only
    // labels the row.
    int32_t size;
    // Only the first `size` values are read; the remaining ones are zero-filled and never reach
    // GridPositions.
    std::array<float, 7> xs;
    std::array<float, 7> ys;
    float boxScale;
};

// Ordered by size from 3 without gaps, because publishCells takes entry size - 3: size 5 reads the
// third entry, the one with scale 0.61.
constexpr std::array<SizeLayout, 5> Layouts = {{
    {3, {122, 321, 520}, {748, 548, 348}, 1.0f},
    {4, {95, 245, 396, 547}, {767, 621, 476, 328}, 0.76f},
    {5, {80, 201, 322, 443, 564}, {777, 657, 537, 417, 297}, 0.61f},
    {6, {71, 171, 271, 371, 471, 571}, {790, 690, 590, 490, 390, 290}, 0.5f},
    {7, {63, 149, 235, 321, 407, 493, 579}, {794, 709, 624, 539, 454, 369, 284}, 0.44f},
}};

// The loaders append to these lists, so they must be emptied first or a second load would put its
// cells behind the old ones. BoxScales is not touched here and keeps its last value.
void clearLevelLayout() {
    GridPositions.clear();
    GridFixPaths.clear();
    SourceDestinationTypes.clear();
    DiamondIndexs.clear();
}

// Needs a size from 3 to 7, as the index is not checked. Cells are appended row by row, so cell k
// is row * size + column: for size 4, row 1 and column 2 give index 6 at (396, 621).
void publishCells(int32_t size) {
    const SizeLayout& layout = Layouts[static_cast<size_t>(size - 3)];
    BoxScales = layout.boxScale;
    for (int32_t row = 0; row < size; ++row)
        for (int32_t column = 0; column < size; ++column)
            GridPositions.emplace_back(layout.xs[static_cast<size_t>(column)], layout.ys[static_cast<size_t>(row)]);
}

// Picks the band by upper bound; a fifth band only exists for the sizes that have levels past 75.
void callBand(const std::array<BandFunction, 5>& bands, bool hasFifthBand) {
    // Numbers of 0 or below also land in the first band. Above 75 nothing runs unless the fifth
    // band is enabled: level 76 calls it for the 4 x 4 board and calls nothing for the 3 x 3 one.
    if (CurrentLevel <= 20) bands[0]();
    else if (CurrentLevel <= 40) bands[1]();
    else if (CurrentLevel <= 60) bands[2]();
    else if (CurrentLevel <= 75) bands[3]();
    else if (hasFifthBand && CurrentLevel <= 100) bands[4]();
}

// The fifth entry only fills the array here, since LevelHeperThree passes false for the fifth
// band.
constexpr std::array<BandFunction, 5> BandsThree = {Design1To20Three, Design21To40Three, Design41To60Three,
                                                    Design61To75Three, Design75To100Three};
constexpr std::array<BandFunction, 5> BandsFour = {Design1To20Four, Design21To40Four, Design41To60Four,
                                                   Design61To75Four, Design75To100Four};
constexpr std::array<BandFunction, 5> BandsFive = {Design1To20Five, Design21To40Five, Design41To60Five,
                                                   Design61To75Five, Design75To100Five};
constexpr std::array<BandFunction, 5> BandsSix = {Design1To20, Design21To40, Design41To60, Design61To75,
                                                  Design75To100};
constexpr std::array<BandFunction, 5> BandsSeven = {Design1To20Seven, Design21To40Seven, Design41To60Seven,
                                                    Design61To75Seven, Design75To100Seven};

// Both sides have to match; a 5 x 6 board counts as neither 5 nor 6.
bool gridIs(int32_t size) { return GridWidth == size && GridHeight == size; }

}  // namespace

// The cell centres are published whatever the level number is. With CurrentLevel at 76 the caller
// gets nine positions and an empty board, so a filled GridPositions does not prove that a level
// was found.
void LevelHeperThree() {
    clearLevelLayout();
    publishCells(3);
    callBand(BandsThree, false);
}

void LevelHeperFour() {
    clearLevelLayout();
    publishCells(4);
    callBand(BandsFour, true);
}

// The band runs even when the grid is not 5 x 5. The board is then filled while GridPositions
// stays empty and BoxScales still holds the value of the previous load.
void LevelHeperFive() {
    clearLevelLayout();
    if (gridIs(5)) publishCells(5);
    callBand(BandsFive, true);
}

// The lists are emptied before the size test, so a call with another grid size still discards the
// level loaded earlier; only BoxScales survives it.
void LevelHeper() {
    clearLevelLayout();
    if (!gridIs(6)) return;
    publishCells(6);
    callBand(BandsSix, true);
}

void LevelHeperSeven() {
    clearLevelLayout();
    publishCells(7);
    callBand(BandsSeven, false);
}

// These getters return by value, so a caller can shuffle or trim its list without changing the
// globals. The copy does not follow later loads and has to be fetched again after each one.
std::vector<engine::Vec2> getGridPositions() { return GridPositions; }
std::vector<int32_t> getGridFixPaths() { return GridFixPaths; }
std::vector<int32_t> getSourceDestinationTypes() { return SourceDestinationTypes; }
std::vector<int32_t> getGridTypes() { return GridFixPaths; }
std::vector<int32_t> getDiamondIndexs() { return DiamondIndexs; }
float getBoxScales() { return BoxScales; }

// The size words select nothing: the boards of every size read the one set of globals.
std::vector<engine::Vec2> getGridPositionsThree() { return getGridPositions(); }
std::vector<int32_t> getGridFixPathsThree() { return getGridFixPaths(); }
std::vector<int32_t> getSourceDestinationTypesThree() { return getSourceDestinationTypes(); }
std::vector<int32_t> getGridTypesThree() { return getGridTypes(); }
std::vector<int32_t> getDiamondIndexsThree() { return getDiamondIndexs(); }
float getBoxScalesThree() { return getBoxScales(); }

std::vector<engine::Vec2> getGridPositionsFour() { return getGridPositions(); }
std::vector<int32_t> getGridFixPathsFour() { return getGridFixPaths(); }
std::vector<int32_t> getSourceDestinationTypesFour() { return getSourceDestinationTypes(); }
std::vector<int32_t> getGridTypesFour() { return getGridTypes(); }
std::vector<int32_t> getDiamondIndexsFour() { return getDiamondIndexs(); }
float getBoxScalesFour() { return getBoxScales(); }

std::vector<engine::Vec2> getGridPositionsFive() { return getGridPositions(); }
std::vector<int32_t> getGridFixPathsFive() { return getGridFixPaths(); }
std::vector<int32_t> getSourceDestinationTypesFive() { return getSourceDestinationTypes(); }
std::vector<int32_t> getGridTypesFive() { return getGridTypes(); }
std::vector<int32_t> getDiamondIndexsFive() { return getDiamondIndexs(); }
float getBoxScalesFive() { return getBoxScales(); }

std::vector<engine::Vec2> getGridPositionsSeven() { return getGridPositions(); }
std::vector<int32_t> getGridFixPathsSeven() { return getGridFixPaths(); }
std::vector<int32_t> getSourceDestinationTypesSeven() { return getSourceDestinationTypes(); }
std::vector<int32_t> getGridTypesSeven() { return getGridTypes(); }
std::vector<int32_t> getDiamondIndexsSeven() { return getDiamondIndexs(); }
float getBoxScalesSeven() { return getBoxScales(); }

// Zero doubles as the answer for an unknown size, and loadLevelOfSize relies on it to reject one.
// The 5 x 5 count of 80 is tighter than callBand, which still calls the fifth band for 81 to 100.
int32_t levelCountOfSize(int32_t size) {
    switch (size) {
    case 3: return 75;
    case 4: return 100;
    case 5: return 80;
    case 6: return 100;
    case 7: return 75;
    default: return 0;
    }
}

bool loadLevelOfSize(int32_t size) {
    // Same order as Layouts, size 3 first. LevelHeper is the 6 x 6 loader and therefore stands
    // fourth.
    constexpr std::array<BandFunction, 5> Loaders = {LevelHeperThree, LevelHeperFour, LevelHeperFive, LevelHeper,
                                                     LevelHeperSeven};
    // Must come before the globals are written and the table is indexed: size 2 would give index
    // -1.
    if (levelCountOfSize(size) == 0) return false;
    // Both sides are set before the loader runs, because LevelHeperFive and LevelHeper compare
    // them with their own size.
    GridWidth = size;
    GridHeight = size;
    Loaders[static_cast<size_t>(size - 3)]();
    // True means that the size is known, not that the level exists: size 3 with CurrentLevel 90
    // also ends here, with an empty board.
    return true;
}

std::vector<std::string> levelEntryLogItems(int32_t level, const std::vector<int32_t>& board, int32_t start,
                                            int32_t finish, const std::vector<int32_t>& diamondTypes) {
    std::vector<std::string> items;
    // The generator run recognises the start of a printout by this exact text up to the number,
    // spacing included.
    items.push_back(engine::formatText("else if(CurrentLevel== %d) {", level));
    for (int32_t type : board) items.push_back(engine::formatText("GridFixPaths.push_back(%s);", getNameFromTypes(type).c_str()));
    // The line breaks here and in the finish item belong to the item's text; each is still a
    // single log call.
    items.push_back(engine::formatText("\nSourceDestinationTypes.push_back(%d);", start));
    items.push_back(engine::formatText("SourceDestinationTypes.push_back(%d);\n", finish));
    for (size_t i = 0; i < diamondTypes.size() && i < 3; ++i)
        items.push_back(engine::formatText("DiamondIndexs.push_back(%s);", getNameFromTypes(diamondTypes[i]).c_str()));
    // Has to stay the last item and hold nothing else: the output step writes it after marking the
    // level done, and the generator run compares the whole item with it.
    items.emplace_back("}");
    return items;
}

std::vector<std::string> catalogueLogItems(int32_t size) {
    std::vector<std::string> items;
    const int32_t count = levelCountOfSize(size);
    for (int32_t level = 1; level <= count; ++level) {
        // The loaders take the level number from the global, so it is set before each load and
        // stays at the size's count after the loop.
        CurrentLevel = level;
        loadLevelOfSize(size);
        // Every catalogue level publishes both end cells; a short list would be a broken entry.
        const int32_t start = SourceDestinationTypes.size() > 0 ? SourceDestinationTypes[0] : -1;
        // -1 stands for an absent end cell and is printed as it is.
        const int32_t finish = SourceDestinationTypes.size() > 1 ? SourceDestinationTypes[1] : -1;
        const auto entry = levelEntryLogItems(level, GridFixPaths, start, finish, DiamondIndexs);
        items.insert(items.end(), entry.begin(), entry.end());
    }
    return items;
}
