// The vocabulary of block type codes: which sides each code opens, how a quarter turn maps codes,
// and the names the level printouts use. Shared by the blocks, the catalogue and the level generator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Block type codes, stored as signed 32-bit integers by blocks, boards and level data.
enum BlockType : int32_t {
    EMPTY_BLOCK = 10000,
    BLANK_BLOCK = 10001,
    FIXED_BLOCK = 10002,
    HORIZONTAL_BLOCK = 10003,
    VERTICAL_BLOCK = 10004,
    CURVE_L_B = 10005,
    CURVE_R_T = 10006,
    CURVE_L_T = 10007,
    CURVE_R_B = 10008,
    ALL_BLOCK_STARAIGHT = 10009,
    ALL_BLOCK_CURVE = 10010,
    SCREWED_B = 10011,
    SCREWED_R = 10012,
    SCREWED_T = 10013,
    SCREWED_L = 10014,
    FIX_HORIZONTAL_BLOCK = 10015,
    FIX_VERTICAL_BLOCK = 10016,
    FIX_CURVE_L_B = 10017,
    FIX_CURVE_R_T = 10018,
    FIX_CURVE_L_T = 10019,
    FIX_CURVE_R_B = 10020,
    FIX_ALL_BLOCK_STARAIGHT = 10021,
    FIX_ALL_BLOCK_CURVE = 10022,
};

/// The side a block last closed, as kept in its current-gate field.
enum GateSide : int32_t {
    GATE_NONE = -1,
    GATE_LEFT = 1,
    GATE_RIGHT = 2,
    GATE_TOP = 3,
    GATE_BOTTOM = 4,
};

/// Four gate flags in storage order (1 = open); a block copies them as one 32-bit unit.
struct GateFlags {
    uint8_t left = 0;
    uint8_t right = 0;
    uint8_t top = 0;
    uint8_t bottom = 0;

    constexpr bool operator==(const GateFlags&) const = default;
};

/// The sides a code opens when its gates are set from its type; none for codes without a gate row
/// (the combined pieces, the fixed pieces and anything outside the table).
std::optional<GateFlags> gateOpeningsOf(int32_t type);

/// The code a quarter turn clockwise gives a straight or a curve; every other code is unchanged.
int32_t quarterTurnOf(int32_t type);

/// Whether a board may turn a block of this code (the straights, the curves and the two combined pieces).
bool isRotatableType(int32_t type);

/// Whether placing this code makes a block immovable (the fixed block, the end pieces, the fixed pieces).
bool isImmovableType(int32_t type);

/// The gates that giving a block this code closes, with the current gate it then records;
/// none when the code closes nothing (the block's current gate is then GATE_NONE).
struct ClosedByType {
    GateFlags closes;  ///< 1 = this gate is closed
    int32_t currentGate = GATE_NONE;
};
std::optional<ClosedByType> gatesClosedByType(int32_t type);

/// The printed name of any code; an empty text outside the table.
std::string getNameFromTypes(int32_t type);
