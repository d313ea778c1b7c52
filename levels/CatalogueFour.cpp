// The built-in 4 x 4 levels, one band function per range of level numbers.
// Written by tools/make_levels.py; change the tool and run it again rather than editing here.
#include "levels/LevelCatalogue.h"
#include "shell/BlockType.h"
#include "shell/GameGlobals.h"

// Fills three shared lists with the board for the level number in CurrentLevel, for levels 1 to
// 100 on a 4 x 4 grid. Each of the five functions checks its own range first and appends nothing
// outside it, so for a given level at most one of them has any effect. GridFixPaths gets the
// sixteen cells row by row, SourceDestinationTypes the cell numbers of the route's start and end,
// and DiamondIndexs the kinds of the three pieces that follow the start. Nothing is cleared, so
// the lists must start empty for positions to match cell numbers.
void Design1To20Four() {
    // Each entry is one link of this chain, as the level generator prints it.
    if (CurrentLevel < 1 || CurrentLevel > 20) {
        // Levels such as 0 or 21 leave here with all three lists untouched, which lets a caller
        // try the bands one after another without asking first which one holds the level.
        return;
    }
else if(CurrentLevel== 1) {
// Cell number is row times 4 plus column, both from 0, so this is cell 0 and the last push is cell
// 15. Taking a piece's letters as its open sides, the route runs 0, 1, 2, 3, 7, 11, 15: along the
// top row, then down the right-hand column.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
// Blank cells have to be pushed too, because a cell's number is nothing but its position in the
// list. Without the three blanks for cells 4 to 6, the vertical piece meant for cell 7 would land
// on cell 4.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);

// Start first, then end. Both numbers must point at the SCREWED_ pieces of the grid above: 0 is
// the SCREWED_R pushed first and 15 the SCREWED_T pushed last.
SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(15);

// These are block kinds, not cell numbers. They repeat, in walking order, the three pieces after
// the start: cells 1, 2 and 3 hold HORIZONTAL_BLOCK, HORIZONTAL_BLOCK and CURVE_L_B. A change to
// one of those cells has to be made here as well.
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 2) {
// The route winds through 13 of the 16 cells: 0, 1, 5, 6, 2, 3, 7, 11, 10, 9, 13, 14, 15. Only
// cells 4, 8 and 12 stay blank, the left-hand column below the start.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(SCREWED_L);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(15);

// Walking order differs from grid order here. After the start come cells 1, 5 and 6, so CURVE_R_T
// from cell 5 stands second although cells 2 and 3 are pushed before it in the grid.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 3) {
// Cell 0 is an ordinary curve in this board. The route begins at the top right and runs 3, 7, 6,
// 2, 1, 0, 4, 5, 9, 8, 12, so it crosses the grid against the order of the pushes.
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

// The start is cell 3, whose SCREWED_B opens downward, so the first step goes to cell 7 and not to
// its neighbour 2, which belongs to a later part of the route.
SourceDestinationTypes.push_back(3);
SourceDestinationTypes.push_back(12);

// Counted from cell 3, the next three pieces are cells 7, 6 and 2. Taking the first three
// non-blank entries of the grid instead would give the wrong kinds, since those lie at the far end
// of the walk.
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 4) {
// Route 0, 1, 5, 6, 7, 11, 10, 9, 8, 12: one step right, down to the second row, right to the
// edge, then back along the whole third row to the end below cell 8.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

// Cells 1, 5 and 6 supply these three kinds. The walk leaves cell 1 downward because CURVE_L_B has
// no opening toward cell 2, which is blank.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
}
else if(CurrentLevel== 5) {
// The route sweeps the rows in turn, 0, 1, 2, then back over 6, 5, 4, then 8, 9, 10, 11 and down
// to 15. Cells 3 and 7 are blank because the first turn comes one column before the edge.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(15);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 6) {
// All three lists are equal to those of level 4, with the route 0, 1, 5, 6, 7, 11, 10, 9, 8, 12.
// The two branches share no data, so a change to one board does not reach the other.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
}
else if(CurrentLevel== 7) {
// Two blanks come first, so the route starts at the right edge and runs 3, 2, 6, 5, 4, 8, 9, 10,
// 14. The end at cell 14 is entered from above, which is why it is a SCREWED_T.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);

// Cell 3 is the start as in level 3, but here its piece is SCREWED_L, so the walk leaves to the
// left through cell 2. The number alone does not tell the direction; the piece in the grid does.
SourceDestinationTypes.push_back(3);
SourceDestinationTypes.push_back(14);

DiamondIndexs.push_back(CURVE_R_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
}
else if(CurrentLevel== 8) {
// The board, ends and three listed kinds repeat level 3, route 3, 7, 6, 2, 1, 0, 4, 5, 9, 8, 12.
// It is a separate copy that has to be kept consistent by itself.
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(3);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 9) {
// Route 1, 2, 3, 7, 11, 10, 6, 5, 4, 8, 9, 13. It goes down the right-hand column first, then
// climbs from 10 to 6 to cross to the left side, and comes back to end under cell 9.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

// Start and end sit in the same column, cells 1 and 13, yet the walk between them takes 12 cells.
// The distance between the two numbers says nothing about the length of the route.
SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(13);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 10) {
// Route 0, 1, 5, 6, 10, 9, 8, 12. It resembles level 4, but cell 6 is CURVE_L_B here, so the walk
// turns down one column earlier and cells 7 and 11 stay blank.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

// CURVE_L_B appears twice because cells 1 and 6 are the same kind of piece, with the CURVE_R_T of
// cell 5 between them. Repeats are kept, as the list follows the walk and is not a set of kinds.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 11) {
// Route 1, 2, 6, 5, 4, 8, 9, 10, 11, 15, 14, 13, 12. It crosses the last three rows from edge to
// edge or nearly so, and reaches the end from the right along the bottom row.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
// This SCREWED_R is the end, not the start, although cell 1 holds the same kind. The two ends can
// be told apart only by their order in SourceDestinationTypes, where 1 comes before 12.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
}
else if(CurrentLevel== 12) {
// One of the two longest routes in these bands, 15 cells with only cell 3 blank: 0, 1, 2, 6, 7,
// 11, 10, 9, 5, 4, 8, 12, 13, 14, 15. With the grid this full, replacing a single piece breaks the
// route.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(SCREWED_L);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(15);

// Cells 1, 2 and 6. The walk drops from 2 into the second row before it turns right again, so the
// third kind is the CURVE_R_T of cell 6 and not the blank of cell 3.
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
}
else if(CurrentLevel== 13) {
// A short route of six cells, 0, 1, 5, 4, 8, 12, that stays inside the two left-hand columns. The
// right half of the grid is blank but is still pushed to keep the cell numbers right.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

// Cells 1, 5 and 4: after the step down to 5 the walk turns back left, so the kinds come from
// falling cell numbers. Only cell 8 lies between the last of them and the end.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 14) {
// Route 1, 2, 6, 10, 9, 5, 4, 8, 12, 13. It goes down one column, up the next and down the left
// edge, then finishes to the right, so the end is a SCREWED_L facing cell 12.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(13);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 15) {
// Route 0, 1, 5, 9, 10, 6, 2, 3, 7, 11, 15, three vertical runs joined at the bottom by 9 and 10
// and at the top by 2 and 3. The left-hand column is unused below the start.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(15);

// Cells 1, 5 and 9. The vertical piece is the one in cell 5; cells 6, 7 and 11 hold the same kind
// but are reached later.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_R_T);
}
else if(CurrentLevel== 16) {
// Repeats level 10 in all three lists, route 0, 1, 5, 6, 10, 9, 8, 12. Level 18 holds the same
// board once more, so an edit meant for all three has to be made in three branches.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 17) {
// Same board, ends and listed kinds as level 13: the six-cell route 0, 1, 5, 4, 8, 12.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 18) {
// The third copy of the board of levels 10 and 16, route 0, 1, 5, 6, 10, 9, 8, 12, with the same
// ends 0 and 12.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 19) {
// A staircase from corner to corner: 0, 1, 5, 9, 10, 14, 15. It never turns back, so cell numbers
// only rise along the walk and walking order matches grid order in this board.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(15);

// Cells 1, 5 and 9, read straight down the second column. Cells 10 and 14, which finish the
// staircase, are not listed, as the list stops at three.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_R_T);
}
else if(CurrentLevel== 20) {
// Route 0, 1, 5, 9, 13, 12: down the whole second column, then one step left. Cell 12 is therefore
// entered from the right and holds SCREWED_R, where levels ending there from above use SCREWED_T.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

// The two vertical entries stand for two cells, 5 and 9, after the curve of cell 1. Merging them
// would leave two kinds where every other level in this band lists three.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
}

// Holds levels 21 to 40 and follows the same pattern as the first band: one branch per level, each
// appending sixteen cells, two cell numbers and three kinds. No branch changes CurrentLevel, so
// calling it twice for one level would append the whole board a second time after the first.
void Design21To40Four() {
    // Each entry is one link of this chain, as the level generator prints it.
    if (CurrentLevel < 21 || CurrentLevel > 40) {
        // The bounds are inclusive on both sides: 21 and 40 go on to their branches, while 20 and
        // 41 leave here and belong to the neighbouring functions.
        return;
    }
else if(CurrentLevel== 21) {
// Route 0, 1, 2, 6, 10, 14, 15: three cells along the top, straight down the third column, and one
// step right into the corner. The end is SCREWED_L because it is entered from cell 14.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(15);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 22) {
// Route 1, 2, 6, 5, 9, 13, 12. The walk steps back left in the second row and then follows the
// second column down to the bottom, where cell 12 is entered from the right.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(12);

// Cells 2, 6 and 5. In the grid the CURVE_R_B of cell 5 is pushed before the CURVE_L_T of cell 6,
// but the walk reaches 6 first, so the two are the other way round here.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 23) {
// Route 1, 2, 6, 10, 9, 8, 12: down the third column, back along the third row, then down into the
// end. Four pieces come after the three listed ones if the end is counted, in cells 9, 8 and 12
// and the corner at 10 is the last one listed.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 24) {
// Route 0, 1, 2, 6, 5, 9, 10, 11, 15. The step back from 6 to 5 makes an S shape, and the third
// row then carries the walk to the right edge above the end.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(15);

// Cells 1, 2 and 6. The last kind, CURVE_L_T, is the corner that turns the walk back to the left
// into cell 5.
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 25) {
// Equal to level 23 in grid, ends and listed kinds, with the route 1, 2, 6, 10, 9, 8, 12.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 26) {
// Holds the staircase of level 19, from the first band: 0, 1, 5, 9, 10, 14, 15. Copies can lie in
// different functions, so looking for them within one band is not enough.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(15);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_R_T);
}
else if(CurrentLevel== 27) {
// Repeats level 24 in full, route 0, 1, 2, 6, 5, 9, 10, 11, 15.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(15);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 28) {
// Route 1, 2, 3, 7, 6, 5, 4, 8, 9, 10, 11, 15, 12 cells. The second and third rows are each
// crossed from edge to edge, in opposite directions, and the bottom row holds nothing but the end.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(15);

// Cells 2, 3 and 7. The five pieces of the second and third rows that are HORIZONTAL_BLOCK or
// curves further on do not count, as the list ends with the corner at cell 7.
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 29) {
// Route 1, 2, 6, 5, 4, 8, 12: one step right, back along the second row to the left edge, then
// straight down it. Cells 9 to 11 and 13 to 15 are blank.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(12);

// Cells 2, 6 and 5, so the straight piece comes last. In the grid it is pushed before the
// CURVE_L_T of cell 6, since the second row is walked from right to left.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
}
else if(CurrentLevel== 30) {
// The other 15-cell route, with only cell 0 blank: 3, 7, 6, 2, 1, 5, 4, 8, 12, 13, 9, 10, 11, 15,
// 14. The end at 14 is entered from the right, from the corner at 15.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_T);

// Cell 14 holds SCREWED_R while the cells on both sides of it, 13 and 15, are CURVE_L_T. Only 15
// joins it; 13 opens left and up, and so carries an earlier part of the walk past the end.
SourceDestinationTypes.push_back(3);
SourceDestinationTypes.push_back(14);

DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 31) {
// The route of level 14 made one cell longer: 1, 2, 6, 10, 9, 5, 4, 8, 12, 13, 14. Cell 13 is a
// straight piece here, and the SCREWED_L that ends the walk moves to cell 14.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);

// The second number must move together with the end piece. With 13 left over from the shorter
// board it would point at a HORIZONTAL_BLOCK in the middle of the route.
SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(14);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 32) {
// Route 1, 2, 6, 7, 11, 10, 9, 8, 12, 13. The walk goes out to the right edge, returns along the
// whole third row and ends one step into the bottom row.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(13);

// Cells 2, 6 and 7: a turn down, a turn right and a turn down again, which is why CURVE_L_B stands
// both first and last.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 33) {
// Extends the route of level 31 around the bottom right corner: 1, 2, 6, 10, 9, 5, 4, 8, 12, 13,
// 14, 15, 11. Cell 14 becomes a straight piece and cell 15 the curve that leads up to the end.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
// The end is entered from below, so it is SCREWED_B. Its left neighbour, cell 10, is already
// passed by the walk on its third step and has no opening toward it.
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(11);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 34) {
// Same lists as level 29, route 1, 2, 6, 5, 4, 8, 12.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
}
else if(CurrentLevel== 35) {
// The start lies inside the grid's right edge and not in the top row: 7, 3, 2, 6, 5, 9, 13, 14,
// 15, 11. The walk goes up first, loops round the left side and comes back along the bottom.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);

// Cells 7 and 11 touch, but their pieces open away from each other, SCREWED_T upward and SCREWED_B
// downward. The walk therefore needs ten cells to join two neighbours.
SourceDestinationTypes.push_back(7);
SourceDestinationTypes.push_back(11);

// Cells 3, 2 and 6. Since the first step goes up from 7 to 3, the first kind comes from a lower
// cell number than the start.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 36) {
// Copy of level 32 with the route 1, 2, 6, 7, 11, 10, 9, 8, 12, 13 and the same ends, 1 and 13.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(13);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 37) {
// Copy of level 35: starts at 7, goes up through 3, and ends at 11 from below after 7, 3, 2, 6, 5,
// 9, 13, 14, 15, 11.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);

SourceDestinationTypes.push_back(7);
SourceDestinationTypes.push_back(11);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 38) {
// Route 0, 1, 2, 6, 10, 9, 13, 12, which falls from the top right of the used area to the bottom
// left in two steps. Cell 12 is entered from the right and so holds SCREWED_R.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

// Cells 1, 2 and 6. The corner at cell 10 is the fourth piece after the start and is already
// outside the list.
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 39) {
// Identical to level 38 just above, route 0, 1, 2, 6, 10, 9, 13, 12. Level 41, in the next
// function, has this board as well.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 40) {
// Route 3, 7, 6, 5, 1, 0, 4, 8, 9, 10, 11, 15. The walk crosses to the left, climbs to the top
// row, goes down the left edge and then returns along the third row to the end.
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
// Cell 2 is the only blank in the top two rows. It keeps the curve at cell 1 apart from the start
// at cell 3, which the route joins only by way of cells 7, 6 and 5.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);

SourceDestinationTypes.push_back(3);
SourceDestinationTypes.push_back(15);

// Cells 7, 6 and 5, taken from right to left, so these three kinds are in the reverse of the order
// in which the grid lists them.
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_R_T);
}
}

// Holds levels 41 to 60. More than a third of its boards are copies of another level, some of them
// from the band before, and each copy is written out in full. A branch can therefore be edited
// without side effects on other levels.
void Design41To60Four() {
    // Each entry is one link of this chain, as the level generator prints it.
    if (CurrentLevel < 41 || CurrentLevel > 60) {
        // Level 40 ends the band before and level 61 starts the one after, so both return here
        // without adding to the lists.
        return;
    }
else if(CurrentLevel== 41) {
// The board of levels 38 and 39 again, route 0, 1, 2, 6, 10, 9, 13, 12, this time in a different
// function.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 42) {
// Route 1, 2, 6, 7, 11, 15, 14, 10, 9, 13, 12. It goes down the right edge to the corner, climbs
// back up to the third row through 14 and 10, and comes down again next to the end.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_T);
// The curve at cell 14 opens right and up, so it has no link to cell 13 on its left. That gap
// separates the climbing part of the walk from its last two cells.
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 43) {
// Route 0, 1, 5, 6, 2, 3, 7, 11, 10, 14, 13, 12. It dips into the second row and rises again to
// reach the right edge, then steps down to the left until it meets the end from the right.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

// Cells 1, 5 and 6. The dip is listed, but the climb out of it to cells 2 and 3 is not, although
// both come earlier in the grid than 5 and 6.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 44) {
// The shortest route in these bands, five cells: 1, 2, 6, 10, 11. The bottom row is entirely
// blank, and its four entries are pushed all the same so that the grid has sixteen.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(11);

// Cells 2, 6 and 10, which are all the pieces between the two ends. A route with fewer cells could
// not supply three kinds for this list.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_R_T);
}
else if(CurrentLevel== 45) {
// Same as level 42, route 1, 2, 6, 7, 11, 15, 14, 10, 9, 13, 12; level 47 repeats it once more.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 46) {
// Route 1, 2, 6, 5, 4, 8, 12, 13, 9, 10, 14, 15. After running down the left edge, the walk climbs
// from 13 to 9 and drops again from 10 to 14 before it ends in the corner.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
// CURVE_L_T here and CURVE_R_T in the next cell stand side by side without joining: 13 leads up to
// 9, while 14 comes down from 10. Swapping the two would cut the route in two places.
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(15);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
}
else if(CurrentLevel== 47) {
// Third copy of the board of levels 42 and 45, with ends 1 and 12 and the listed kinds of cells 2,
// 6 and 7.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 48) {
// Route 1, 2, 6, 7, 11, 10, 9, 13. It opens like level 42, but the walk turns left at cell 11 and
// does not go on down to the corner, so it takes eight cells against eleven.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

// The end is cell 13 and is entered from cell 9 above it, hence the SCREWED_T in the grid. Start
// and end share the second column.
SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(13);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 49) {
// Route 0, 1, 5, 4, 8, 9, 10, 6, 7, 11, 15, 14, 13. It works along the left side, climbs from 10
// to 6, goes down the right edge and returns along the bottom row.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
// Cell 12 stays blank because the walk stops at 13, coming from the right. Cell 8 above it turns
// right toward 9 and has no opening downward.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(13);

// Cells 1, 5 and 4, the first turn back to the left edge. The CURVE_R_B is the one in cell 4; the
// same kind in cell 6 comes much later in the walk.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 50) {
// Route 3, 7, 6, 10, 14, 13, 9, 5, 4, 8, 12. From the top right the walk runs down the third
// column, up the second and down the first, so the three vertical pieces of the third row are
// crossed in alternating directions.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(3);
SourceDestinationTypes.push_back(12);

// Cells 7, 6 and 10. The vertical piece listed is the last of the three that the grid pushes for
// the third row, since the walk meets that row from the right.
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 51) {
// Route 1, 2, 6, 5, 9, 8, 12, 13, 14, 10, 11, 15. It steps down to the left corner, runs along the
// bottom, rises to cell 10 and drops into the end at the right.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
// Cell 14 turns the walk up to cell 10 and is closed toward the end beside it. The end is
// SCREWED_T for that reason, entered from cell 11 and not from 14.
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(SCREWED_T);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(15);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 52) {
// Equal to level 51 in all three lists, route 1, 2, 6, 5, 9, 8, 12, 13, 14, 10, 11, 15.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(SCREWED_T);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(15);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 53) {
// A shorter form of level 51: 1, 2, 6, 5, 9, 13, 14, 10, 11, 15. Cell 9 is a vertical piece here,
// so the walk goes straight down and leaves cells 8 and 12 blank.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(SCREWED_T);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(15);

// Cells 2, 6 and 5, the same three kinds as in level 51, because the two routes only part after
// cell 5.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 54) {
// Route 7, 3, 2, 1, 5, 4, 8, 12, 13, 9, 10, 11, 15. It goes up and over the top row, down the left
// edge in steps, then climbs from 13 to 9 and crosses to the right edge.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);

// Both ends are SCREWED_T, and both lie in the right-hand column. Cell 7 is the start because it
// comes first here; the three kinds below are counted from it.
SourceDestinationTypes.push_back(7);
SourceDestinationTypes.push_back(15);

// Cells 3, 2 and 1, the top row read from right to left. In the grid the same pieces appear as
// CURVE_R_B, HORIZONTAL_BLOCK, CURVE_L_B.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 55) {
// Level 54 once more, with the route 7, 3, 2, 1, 5, 4, 8, 12, 13, 9, 10, 11, 15 and the ends 7 and
// 15.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);

SourceDestinationTypes.push_back(7);
SourceDestinationTypes.push_back(15);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 56) {
// Same board as level 50, route 3, 7, 6, 10, 14, 13, 9, 5, 4, 8, 12. Level 57 follows with another
// copy.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(3);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 57) {
// The third copy of the board of levels 50 and 56, including the ends 3 and 12 and the kinds of
// cells 7, 6 and 10.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(3);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 58) {
// Route 1, 2, 3, 7, 6, 10, 11, 15, 14. Apart from the start it uses only the two right-hand
// columns, and the end at 14 is entered from the corner at 15.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_T);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(14);

// Cells 2, 3 and 7. The next piece, CURVE_R_B in cell 6, starts the second bend and is no longer
// listed.
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 59) {
// A longer form of level 50: 3, 7, 6, 10, 11, 15, 14, 13, 9, 5, 4, 8, 12. Cell 10 turns right
// here, so the walk takes in cells 11 and 15 before it returns along the bottom.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);

SourceDestinationTypes.push_back(3);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
// Cell 10 is CURVE_R_T in this board, while level 50 has a vertical piece there. The first two
// kinds are alike, and this third one carries the difference.
DiamondIndexs.push_back(CURVE_R_T);
}
else if(CurrentLevel== 60) {
// Route 7, 3, 2, 1, 0, 4, 8, 12, an arch over the top row with one end on each edge. The inner
// cells 5, 6, 9 and 10 are all blank.
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(7);
SourceDestinationTypes.push_back(12);

// Cells 3, 2 and 1. Both straight pieces of the top row are listed, and the corner at cell 0 would
// be the fourth.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
}
}

// Holds levels 61 to 75, fifteen boards where the three bands before hold twenty each. Most of
// these routes end at cell 9, inside the grid, so the walk often has to curl inward and the bottom
// row is blank in several boards.
void Design61To75Four() {
    // Each entry is one link of this chain, as the level generator prints it.
    if (CurrentLevel < 61 || CurrentLevel > 75) {
        // The upper bound includes 75. That level is filled by this function and by no other,
        // because the next band begins its check at 76.
        return;
    }
else if(CurrentLevel== 61) {
// Route 3, 7, 6, 2, 1, 5, 4, 8, 9, 10, 14. It begins like level 30, but cell 8 is a curve to the
// right here, so the walk crosses the third row and drops straight into the end.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(3);
SourceDestinationTypes.push_back(14);

// Cells 7, 6 and 2, the same three kinds as in level 30, since both routes share their first eight
// cells.
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 62) {
// Route 1, 2, 3, 7, 6, 5, 4, 8, 12, 13, 9. After crossing the whole second row, the walk goes down
// the left edge, round under the end and up into it.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
// The end is SCREWED_B since the walk arrives from cell 13 below. Neither cell 5 above nor cell 8
// to the left opens toward it, though both belong to the route.
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(9);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 63) {
// Route 1, 2, 6, 5, 4, 8, 9. It follows level 29 as far as cell 8 and then turns right into the
// end, so the whole bottom row is blank.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(9);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
}
else if(CurrentLevel== 64) {
// Level 63 with the start moved one cell to the left: 0, 1, 2, 6, 5, 4, 8, 9. Cell 1 changes from
// an end to a straight piece.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(9);

// Moving the start shifts this list too. It now covers cells 1, 2 and 6, while level 63, starting
// at 1, lists cells 2, 6 and 5.
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 65) {
// Route 1, 2, 6, 10, 14, 13, 12, 8, 9, a hook that goes down the third column, along the bottom
// and back up. The end is entered from the left, from the curve at cell 8.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(SCREWED_L);
// This vertical piece lies right beside the end in cell 9 but is closed on that side. The walk
// passes it on its way down and needs five more steps to arrive.
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(9);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 66) {
// Route 1, 2, 3, 7, 6, 5, 4, 8, 9. It is level 63 widened to the right edge: the first turn comes
// at cell 3 and the return uses all of the second row.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(9);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 67) {
// Route 7, 11, 10, 14, 13, 12, 8, 4, 0, 1, 5, 9. It drops from the right edge to the bottom row,
// climbs the whole left edge and comes down the second column into the end.
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(7);
SourceDestinationTypes.push_back(9);

// Cells 11, 10 and 14, a small step down to the left. CURVE_L_T appears twice because cells 11 and
// 14 both turn a downward walk to the left.
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 68) {
// Equal to level 65, route 1, 2, 6, 10, 14, 13, 12, 8, 9, with the same ends and listed kinds.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(9);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 69) {
// Equal to level 63, route 1, 2, 6, 5, 4, 8, 9.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(9);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
}
else if(CurrentLevel== 70) {
// Equal to level 64, route 0, 1, 2, 6, 5, 4, 8, 9.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(9);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 71) {
// A spiral of 13 cells: 1, 2, 6, 7, 11, 15, 14, 13, 12, 8, 4, 5, 9. It runs round the outside
// clockwise and turns inward at cell 4 to come down on the end.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(SCREWED_T);
// Cell 10 is blank and lies inside the loop. The end to its left is SCREWED_T, so it is reached
// from cell 5 only.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(9);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 72) {
// Route 7, 6, 2, 1, 5, 4, 8, 12, 13, 14, 10, 9. The walk leaves the start to the left, goes round
// the left half of the grid and enters the end from the right.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

// The ends face inward here: SCREWED_L at cell 7 opens toward 6, and SCREWED_R at cell 9 opens
// toward 10. Other levels with these two numbers leave cell 7 up or down.
SourceDestinationTypes.push_back(7);
SourceDestinationTypes.push_back(9);

// Cells 6, 2 and 1. The walk turns up at 6 at once, so the second and third kinds come from the
// top row, above the start.
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 73) {
// Level 66 with the start moved to the corner: 0, 1, 2, 3, 7, 6, 5, 4, 8, 9. The upper two rows
// are completely filled.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(9);

// Cells 1, 2 and 3. The extra cell at the front adds a second straight piece and pushes the corner
// of cell 7, listed in level 66, out of the three.
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 74) {
// Route 7, 3, 2, 1, 5, 6, 10, 14, 15, 11. It has the same ends as level 35, but passes along the
// top as far as cell 1 and then comes down in steps.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);

// Ends in neighbouring cells again, 7 opening upward and 11 downward, so the route is a loop of
// ten cells that stays open between them.
SourceDestinationTypes.push_back(7);
SourceDestinationTypes.push_back(11);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 75) {
// Route 1, 2, 6, 10, 14, 13, 12, shaped like a large hook. It matches level 65 up to cell 12,
// which is the end here, and cells 8 and 9 stay blank.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(12);

// Cells 2, 6 and 10. Both vertical pieces of the third column are listed, and the turn at cell 14
// comes just after them.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
}

// Holds levels 76 to 100, the largest band with 25 boards. Although the name begins at 75, the
// check below begins at 76, so a caller that wants level 75 has to use the function before this
// one. The last four boards differ from the rest in starting at cell 15.
void Design75To100Four() {
    // Each entry is one link of this chain, as the level generator prints it.
    if (CurrentLevel < 76 || CurrentLevel > 100) {
        // Level 75 returns here with nothing appended, as do 101 and above. Past 100 none of the
        // five functions adds anything, so the lists stay as the caller left them.
        return;
    }
else if(CurrentLevel== 76) {
// Route 0, 1, 2, 3, 7, 11, 10, 9, 13, 14. It follows the top and right edges like level 1, but
// turns back at cell 11 and ends after a small hook in the bottom row.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(14);

// Cells 1, 2 and 3, the same three kinds as level 1. The list says nothing about the later turn at
// cell 11, so two different boards can have equal entries here.
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 77) {
// Route 3, 2, 6, 10, 9, 8, 12, 13. The start opens to the left, and the walk steps down through
// the third column and the third row to end in the bottom row.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

// Both ends are SCREWED_L. At the start, cell 3, the opening is where the walk leaves; at cell 13
// it is where the walk arrives from 12.
SourceDestinationTypes.push_back(3);
SourceDestinationTypes.push_back(13);

DiamondIndexs.push_back(CURVE_R_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 78) {
// The top row is blank, so the route starts in the second row and runs 7, 6, 5, 4, 8, 12, 13. The
// four blanks at the front are what put the first curve at cell 4.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(7);
SourceDestinationTypes.push_back(13);

// Cells 6, 5 and 4, from right to left. The curve comes last here, although it is the first
// non-blank entry of the grid.
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 79) {
// Route 1, 2, 3, 7, 6, 10, 11. It is the route of level 58 cut short: cell 11 is the end here,
// where level 58 goes on through 15 to 14.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(11);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 80) {
// Equal to level 74, route 7, 3, 2, 1, 5, 6, 10, 14, 15, 11.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);

SourceDestinationTypes.push_back(7);
SourceDestinationTypes.push_back(11);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 81) {
// Equal to level 79, route 1, 2, 3, 7, 6, 10, 11. Level 85 holds the same board.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(11);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 82) {
// Equal to level 75 of the band before, route 1, 2, 6, 10, 14, 13, 12.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 83) {
// Route 0, 1, 5, 6, 2, 3, 7, 11, 10, 14. It matches level 43 up to cell 10 and then ends directly
// below it, so cell 14 is a SCREWED_T and cells 12 and 13 are blank.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(14);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 84) {
// Equal to level 76, route 0, 1, 2, 3, 7, 11, 10, 9, 13, 14.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(14);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 85) {
// Third copy of the board of levels 79 and 81, with the ends 1 and 11.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(11);

DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 86) {
// Route 0, 1, 5, 9, 8, 12. It has the same ends and the same length as level 13, but steps back to
// the left edge one row lower, at cell 9 and not at cell 5.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

// Cells 1, 5 and 9. The vertical piece in second place is what sets this list apart from level 13,
// which has a curve there.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 87) {
// Equal to level 86, route 0, 1, 5, 9, 8, 12; level 89 is the same again.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 88) {
// Route 1, 2, 6, 10, 14, 15, 11. It runs down the third column to the bottom, turns the corner and
// enters the end from below.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);

// Cell 11 lies next to cell 10, the fourth cell of the walk, but its SCREWED_B opens only toward
// 15. The last three steps go round by the bottom row for that reason.
SourceDestinationTypes.push_back(1);
SourceDestinationTypes.push_back(11);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 89) {
// Third copy of the board of levels 86 and 87, with the ends 0 and 12.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 90) {
// Route 7, 11, 10, 9, 5, 1, 0, 4, 8, 12. From the right edge it crosses the third row, climbs the
// second column to the top and goes down the left edge to the end.
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(7);
SourceDestinationTypes.push_back(12);

// Cells 11, 10 and 9. They are the last pieces of the third row in the grid, and the walk takes
// them from right to left.
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_R_T);
}
else if(CurrentLevel== 91) {
// Route 0, 1, 5, 4, 8, 9, 10, 11. It starts like level 13, but cell 8 turns right, so the walk
// crosses the third row and ends at the right edge with the bottom row blank.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(11);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 92) {
// Route 0, 1, 2, 3, 7, 6, 5, 9, 10, 14, which narrows as it goes down: four cells in the top row,
// three in the second, two in the third and one in the last.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(14);

// Cells 1, 2 and 3, the top row after the start. Levels 73, 76 and 84 list the same three kinds,
// since they too begin by walking this row to its end.
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 93) {
// Route 0, 1, 5, 6, 10, 14, 13, 9, 8, 12. It goes down the third column to the bottom, climbs back
// to cell 9 and then reaches the end from above through cell 8.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
// Cells 13 and 14 form the lower bend, open to each other and upward. Cell 13 is closed toward the
// end in cell 12, so the walk has to pass through 9 and 8 first.
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 94) {
// Route 3, 7, 6, 10, 14, 15, 11, all within the two right-hand columns. Both ends are SCREWED_B:
// the start is left downward and the end is entered from below.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(SCREWED_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);

SourceDestinationTypes.push_back(3);
SourceDestinationTypes.push_back(11);

// Cells 7, 6 and 10, the same kinds as level 50. The routes part only at cell 14, which leads
// right here and left there.
DiamondIndexs.push_back(CURVE_L_T);
DiamondIndexs.push_back(CURVE_R_B);
DiamondIndexs.push_back(VERTICAL_BLOCK);
}
else if(CurrentLevel== 95) {
// Equal to level 93, route 0, 1, 5, 6, 10, 14, 13, 9, 8, 12.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 96) {
// Third copy in a row, apart from level 94, of the board of levels 93 and 95, with ends 0 and 12.
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(BLANK_BLOCK);

SourceDestinationTypes.push_back(0);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
}
else if(CurrentLevel== 97) {
// Route 15, 11, 7, 6, 10, 14, a narrow arch in the lower right that begins and ends in the bottom
// row. Six blanks come before the first piece, at cell 6.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(SCREWED_T);

// The first level whose start has a higher number than its end. The pair must not be sorted: with
// 14 first, the walk would begin on the other side and the three kinds below would no longer
// follow the start.
SourceDestinationTypes.push_back(15);
SourceDestinationTypes.push_back(14);

// Cells 11, 7 and 6, going up and over the arch. Counted from cell 14 instead, the list would be
// vertical, CURVE_R_B, CURVE_L_B.
DiamondIndexs.push_back(VERTICAL_BLOCK);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_B);
}
else if(CurrentLevel== 98) {
// Route 15, 11, 10, 14, 13, 12, which uses only the lower half. The walk rises from the corner,
// steps back down beside it and runs left along the bottom row.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(SCREWED_R);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
// Cell 14 opens left and up, so it does not touch the start at 15 although the two are neighbours.
// They are joined through cells 11 and 10.
GridFixPaths.push_back(CURVE_L_T);
GridFixPaths.push_back(SCREWED_T);

SourceDestinationTypes.push_back(15);
SourceDestinationTypes.push_back(12);

DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_B);
DiamondIndexs.push_back(CURVE_L_T);
}
else if(CurrentLevel== 99) {
// Route 15, 14, 10, 9, 5, 1, 2, 3, 7, 11. It leaves the corner to the left, climbs to the top row
// and comes down the right edge to stop just above the start.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(VERTICAL_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(SCREWED_T);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);

// Start and end are neighbours in the right-hand column. The start's SCREWED_L opens toward 14 and
// the end's SCREWED_T toward 7, so nothing joins them directly.
SourceDestinationTypes.push_back(15);
SourceDestinationTypes.push_back(11);

// Cells 14, 10 and 9. The walk climbs in steps here, so the kinds come from falling cell numbers
// and reverse the order of the grid.
DiamondIndexs.push_back(CURVE_R_T);
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(CURVE_R_T);
}
else if(CurrentLevel== 100) {
// Route 15, 11, 10, 9, 8, 12, 13. The upper half is blank; the walk rises one cell, crosses the
// third row to the left edge and ends in the bottom row, with cell 14 blank between the two ends.
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(CURVE_R_B);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(HORIZONTAL_BLOCK);
GridFixPaths.push_back(CURVE_L_B);
GridFixPaths.push_back(CURVE_R_T);
GridFixPaths.push_back(SCREWED_L);
GridFixPaths.push_back(BLANK_BLOCK);
GridFixPaths.push_back(SCREWED_T);

SourceDestinationTypes.push_back(15);
SourceDestinationTypes.push_back(13);

// Cells 11, 10 and 9. The corner at cell 8 is the fourth piece after the start, so both straight
// pieces of the third row are listed but neither of the curves at its left end.
DiamondIndexs.push_back(CURVE_L_B);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
DiamondIndexs.push_back(HORIZONTAL_BLOCK);
}
}
