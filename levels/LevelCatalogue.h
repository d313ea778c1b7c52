// The built-in levels of the five board sizes: one loader per size publishes the level numbered
// CurrentLevel in the level layout globals (shell/GameGlobals.h); getters hand out copies of them.
// The 6 x 6 family's names carry no size word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"

// Loaders: empty the layout lists, publish the size's cell centres and block scale, then the level
// CurrentLevel. A number outside the size's count publishes no level and reports nothing.
// LevelHeperFive publishes the centres and scale only while GridWidth and GridHeight are both 5;
// LevelHeper publishes nothing at all unless both are 6.

/// Loads the 3 x 3 level CurrentLevel (1 to 75).
void LevelHeperThree();
/// Loads the 4 x 4 level CurrentLevel (1 to 100).
void LevelHeperFour();
/// Loads the 5 x 5 level CurrentLevel (1 to 80).
void LevelHeperFive();
/// Loads the 6 x 6 level CurrentLevel (1 to 100).
void LevelHeper();
/// Loads the 7 x 7 level CurrentLevel (1 to 75).
void LevelHeperSeven();

// Band functions: each appends the board, the end cells and the diamond types of the level
// CurrentLevel when that number is one of its own, and nothing otherwise. The fifth band holds the
// levels from 76 on; Design61To75Three also keeps five levels numbered 76 to 80 that its loader never
// reaches, and Design75To100Three and Design75To100Seven hold nothing.

void Design1To20Three();
void Design21To40Three();
void Design41To60Three();
void Design61To75Three();
void Design75To100Three();
void Design1To20Four();
void Design21To40Four();
void Design41To60Four();
void Design61To75Four();
void Design75To100Four();
void Design1To20Five();
void Design21To40Five();
void Design41To60Five();
void Design61To75Five();
void Design75To100Five();
void Design1To20();
void Design21To40();
void Design41To60();
void Design61To75();
void Design75To100();
void Design1To20Seven();
void Design21To40Seven();
void Design41To60Seven();
void Design61To75Seven();
void Design75To100Seven();

// Getters: every family reads the same globals, whatever size was loaded last. Lists are new copies.

/// A copy of GridPositions: the cell centres in cell order.
std::vector<engine::Vec2> getGridPositions();
/// A copy of GridFixPaths: the solved board.
std::vector<int32_t> getGridFixPaths();
/// A copy of SourceDestinationTypes: [0] start cell, [1] finish cell.
std::vector<int32_t> getSourceDestinationTypes();
/// Another copy of GridFixPaths: the board a board shuffles.
std::vector<int32_t> getGridTypes();
/// A copy of DiamondIndexs.
std::vector<int32_t> getDiamondIndexs();
/// BoxScales: the block scale of the size loaded last.
float getBoxScales();

std::vector<engine::Vec2> getGridPositionsThree();
std::vector<int32_t> getGridFixPathsThree();
std::vector<int32_t> getSourceDestinationTypesThree();
std::vector<int32_t> getGridTypesThree();
std::vector<int32_t> getDiamondIndexsThree();
float getBoxScalesThree();

std::vector<engine::Vec2> getGridPositionsFour();
std::vector<int32_t> getGridFixPathsFour();
std::vector<int32_t> getSourceDestinationTypesFour();
std::vector<int32_t> getGridTypesFour();
std::vector<int32_t> getDiamondIndexsFour();
float getBoxScalesFour();

std::vector<engine::Vec2> getGridPositionsFive();
std::vector<int32_t> getGridFixPathsFive();
std::vector<int32_t> getSourceDestinationTypesFive();
std::vector<int32_t> getGridTypesFive();
std::vector<int32_t> getDiamondIndexsFive();
float getBoxScalesFive();

std::vector<engine::Vec2> getGridPositionsSeven();
std::vector<int32_t> getGridFixPathsSeven();
std::vector<int32_t> getSourceDestinationTypesSeven();
std::vector<int32_t> getGridTypesSeven();
std::vector<int32_t> getDiamondIndexsSeven();
float getBoxScalesSeven();

// The catalogue as a whole.

/// The number of levels of a board size (3 to 7); 0 for any other size.
int32_t levelCountOfSize(int32_t size);

/// Sets GridWidth and GridHeight to `size` and runs that size's loader for CurrentLevel; false (and
/// nothing loaded) for a size outside 3 to 7.
bool loadLevelOfSize(int32_t size);

/// The log items in which the level generator prints a level, in order, one log call each: the
/// header, one line per cell, the two end cells, at most three diamond types, the closing brace.
std::vector<std::string> levelEntryLogItems(int32_t level, const std::vector<int32_t>& board, int32_t start,
                                            int32_t finish, const std::vector<int32_t>& diamondTypes);

/// Every level of a size from 1 to its count, loaded and printed as levelEntryLogItems does; empty
/// for a size outside 3 to 7. Leaves GridWidth, GridHeight, CurrentLevel and the layout changed.
std::vector<std::string> catalogueLogItems(int32_t size);
