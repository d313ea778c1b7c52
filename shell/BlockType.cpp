// Tables of the block type codes.
#include "shell/BlockType.h"

#include <array>

namespace {

// Maps a block type code to its gates, its turned code, its movability and its printed name.
// Nothing here keeps state, so calls may come in any order. The range tests and the index into
// Names rest on the numeric order of the enum, so a new code has to fit those as well as the
// switches. Codes outside the table are accepted and get no value, false, an empty name or
// themselves back.
constexpr int32_t FirstCode = EMPTY_BLOCK;
constexpr int32_t LastCode = FIX_ALL_BLOCK_CURVE;

// Has to hold before Names is indexed: 10022 gives index 22, the last of 23, while 9999 would give
// -1.
bool inTable(int32_t type) { return type >= FirstCode && type <= LastCode; }

// Indexed by code - 10000. The fixed straights print as the movable ones: level printouts rely on it.
constexpr std::array<const char*, LastCode - FirstCode + 1> Names = {
    "EMPTY_BLOCK",      "BLANK_BLOCK",    "FIXED_BLOCK",         "HORIZONTAL_BLOCK",
    "VERTICAL_BLOCK",   "CURVE_L_B",      "CURVE_R_T",           "CURVE_L_T",
    "CURVE_R_B",        "ALL_BLOCK_STARAIGHT", "ALL_BLOCK_CURVE", "SCREWED_B",
    "SCREWED_R",        "SCREWED_T",      "SCREWED_L",           "HORIZONTAL_BLOCK",
    "VERTICAL_BLOCK",   "FIX_CURVE_L_B",  "FIX_CURVE_R_T",       "FIX_CURVE_L_T",
    "FIX_CURVE_R_B",    "FIX_ALL_BLOCK_STARAIGHT", "FIX_ALL_BLOCK_CURVE",
};

constexpr GateFlags gates(uint8_t l, uint8_t r, uint8_t t, uint8_t b) { return GateFlags{l, r, t, b}; }

}  // namespace

// A row of zeros and no row are different answers: BLANK_BLOCK yields four closed gates,
// FIX_CURVE_L_B yields nullopt.
std::optional<GateFlags> gateOpeningsOf(int32_t type) {
    switch (type) {
    case EMPTY_BLOCK:
    case BLANK_BLOCK:
    case FIXED_BLOCK: return gates(0, 0, 0, 0);
    case HORIZONTAL_BLOCK: return gates(1, 1, 0, 0);
    case VERTICAL_BLOCK: return gates(0, 0, 1, 1);
    case CURVE_L_B: return gates(1, 0, 0, 1);
    case CURVE_R_T: return gates(0, 1, 1, 0);
    case CURVE_L_T: return gates(1, 0, 1, 0);
    case CURVE_R_B: return gates(0, 1, 0, 1);
    case SCREWED_B: return gates(0, 0, 0, 1);
    case SCREWED_R: return gates(0, 1, 0, 0);
    case SCREWED_T: return gates(0, 0, 1, 0);
    case SCREWED_L: return gates(1, 0, 0, 0);
    default: return std::nullopt;
    }
}

// Curves cycle L_B, L_T, R_T, R_B and back in four turns; straights return after two.
int32_t quarterTurnOf(int32_t type) {
    switch (type) {
    case HORIZONTAL_BLOCK: return VERTICAL_BLOCK;
    case VERTICAL_BLOCK: return HORIZONTAL_BLOCK;
    case CURVE_L_B: return CURVE_L_T;
    case CURVE_R_T: return CURVE_R_B;
    case CURVE_L_T: return CURVE_R_T;
    case CURVE_R_B: return CURVE_L_B;
    default: return type;
    }
}

// The range takes in 10009 and 10010, although quarterTurnOf returns those two unchanged.
bool isRotatableType(int32_t type) { return type >= HORIZONTAL_BLOCK && type <= ALL_BLOCK_CURVE; }

bool isImmovableType(int32_t type) {
    return type == FIXED_BLOCK || (type >= SCREWED_B && type <= FIX_ALL_BLOCK_CURVE);
}

// For these five codes the closed gates are the complement of gateOpeningsOf: SCREWED_R opens
// right and closes the other three.
std::optional<ClosedByType> gatesClosedByType(int32_t type) {
    switch (type) {
    case FIXED_BLOCK: return ClosedByType{gates(1, 1, 1, 1), GATE_RIGHT};
    case SCREWED_B: return ClosedByType{gates(1, 1, 1, 0), GATE_RIGHT};
    case SCREWED_R: return ClosedByType{gates(1, 0, 1, 1), GATE_TOP};
    case SCREWED_T: return ClosedByType{gates(1, 1, 0, 1), GATE_RIGHT};
    case SCREWED_L: return ClosedByType{gates(0, 1, 1, 1), GATE_RIGHT};
    default: return std::nullopt;
    }
}

std::string getNameFromTypes(int32_t type) {
    return inTable(type) ? std::string(Names[static_cast<size_t>(type - FirstCode)]) : std::string();
}
