// The block type tables: gate openings, quarter turns, movability, the gates a type closes, names.
#include <gtest/gtest.h>

#include "shell/BlockType.h"

namespace {

// Keeps two answers apart: "no row" means the table does not know the code, "none" means it does
// and all four gates are closed.
std::string gateText(const std::optional<GateFlags>& g) {
    if (!g) return "no row";
    std::string text;
    if (g->left) text += 'L';
    if (g->right) text += 'R';
    if (g->top) text += 'T';
    if (g->bottom) text += 'B';
    return text.empty() ? "none" : text;
}

TEST(BlockTypeTest, TellingCodesOfTheTable) {
    // One code with the answers of all the table functions, so that a change to one table shows up
    // beside the others.
    struct Row {
        int32_t code;
        const char* opens;  // what setting the gates from the type opens
        bool rotatable;
        int32_t turned;
        bool immovable;
        const char* closes;  // what giving a block the type closes
        int32_t currentGate;
        const char* name;
    };
    // Each SCREWED type opens one side and closes the other three. The current gate is one of
    // those closed: SCREWED_R closes left, top and bottom and ends on the top. The two ALL_BLOCK
    // types count as rotatable although they turn into themselves. Codes without any entry, such
    // as 9999, turn into themselves, close nothing and have no name.
    const Row rows[] = {
        {EMPTY_BLOCK, "none", false, EMPTY_BLOCK, false, "no row", GATE_NONE, "EMPTY_BLOCK"},
        {BLANK_BLOCK, "none", false, BLANK_BLOCK, false, "no row", GATE_NONE, "BLANK_BLOCK"},
        {FIXED_BLOCK, "none", false, FIXED_BLOCK, true, "LRTB", GATE_RIGHT, "FIXED_BLOCK"},
        {HORIZONTAL_BLOCK, "LR", true, VERTICAL_BLOCK, false, "no row", GATE_NONE, "HORIZONTAL_BLOCK"},
        {CURVE_L_B, "LB", true, CURVE_L_T, false, "no row", GATE_NONE, "CURVE_L_B"},
        {ALL_BLOCK_STARAIGHT, "no row", true, ALL_BLOCK_STARAIGHT, false, "no row", GATE_NONE, "ALL_BLOCK_STARAIGHT"},
        {ALL_BLOCK_CURVE, "no row", true, ALL_BLOCK_CURVE, false, "no row", GATE_NONE, "ALL_BLOCK_CURVE"},
        {SCREWED_B, "B", false, SCREWED_B, true, "LRT", GATE_RIGHT, "SCREWED_B"},
        {SCREWED_R, "R", false, SCREWED_R, true, "LTB", GATE_TOP, "SCREWED_R"},
        {SCREWED_T, "T", false, SCREWED_T, true, "LRB", GATE_RIGHT, "SCREWED_T"},
        {SCREWED_L, "L", false, SCREWED_L, true, "RTB", GATE_RIGHT, "SCREWED_L"},
        {FIX_HORIZONTAL_BLOCK, "no row", false, FIX_HORIZONTAL_BLOCK, true, "no row", GATE_NONE, "HORIZONTAL_BLOCK"},
        {FIX_VERTICAL_BLOCK, "no row", false, FIX_VERTICAL_BLOCK, true, "no row", GATE_NONE, "VERTICAL_BLOCK"},
        {FIX_ALL_BLOCK_CURVE, "no row", false, FIX_ALL_BLOCK_CURVE, true, "no row", GATE_NONE, "FIX_ALL_BLOCK_CURVE"},
        {0, "no row", false, 0, false, "no row", GATE_NONE, ""},
        {9999, "no row", false, 9999, false, "no row", GATE_NONE, ""},
        {10023, "no row", false, 10023, false, "no row", GATE_NONE, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(gateText(gateOpeningsOf(row.code)), row.opens);
        EXPECT_EQ(isRotatableType(row.code), row.rotatable);
        EXPECT_EQ(quarterTurnOf(row.code), row.turned);
        EXPECT_EQ(isImmovableType(row.code), row.immovable);
        const auto closed = gatesClosedByType(row.code);
        EXPECT_EQ(closed ? gateText(closed->closes) : "no row", row.closes);
        // A type that closes nothing has no current gate to report, so GATE_NONE stands in for the
        // missing row.
        EXPECT_EQ(closed ? closed->currentGate : GATE_NONE, row.currentGate);
        EXPECT_EQ(getNameFromTypes(row.code), row.name);
    }
}

TEST(BlockTypeTest, AQuarterTurnMovesEveryOpenSideOneStepClockwise) {
    // left -> top -> right -> bottom -> left; four turns bring each piece back.
    const auto turned = [](GateFlags g) { return GateFlags{g.bottom, g.top, g.left, g.right}; };
    // Runs through the codes by number, so each one from HORIZONTAL_BLOCK to CURVE_R_B must have a
    // gate row: the row is dereferenced without a check.
    for (int32_t code = HORIZONTAL_BLOCK; code <= CURVE_R_B; ++code) {
        SCOPED_TRACE(code);
        const int32_t next = quarterTurnOf(code);
        EXPECT_EQ(gateOpeningsOf(next), turned(*gateOpeningsOf(code)));
        EXPECT_EQ(quarterTurnOf(quarterTurnOf(quarterTurnOf(next))), code);
    }
}

}  // namespace
