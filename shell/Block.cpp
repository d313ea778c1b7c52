// The road block.
#include "shell/Block.h"

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Ref.h"

Block* Block::createBoardSprite(const std::string& frameName) {
    return engine::makeWith(&Block::initWithFileName, frameName);
}

Block::~Block() = default;

bool Block::initWithFileName(const std::string& name) {
    // The fields are set before the frame loads, so they hold these values even when loading
    // fails. blockType is left for setBlockType.
    frameName = name;
    movable = 1;
    gates = GateFlags{1, 1, 1, 1};
    borderState = 0;
    return initWithSpriteFrameName(name);
}

void Block::setBlockType(int32_t type) {
    // Cleared first, so a type that closes no gate leaves nothing for ResetCurrentGate to reopen.
    currentGate = GATE_NONE;
    blockType = type;
    // Only ever cleared here: switching from an immovable type to a movable one leaves movable at
    // 0.
    if (isImmovableType(type)) movable = 0;
    if (const auto closed = gatesClosedByType(type)) {
        // Closing only: a gate closed before stays closed whatever the new type opens.
        if (closed->closes.left) gates.left = 0;
        if (closed->closes.right) gates.right = 0;
        if (closed->closes.top) gates.top = 0;
        if (closed->closes.bottom) gates.bottom = 0;
        currentGate = closed->currentGate;
    }
}

// Remembers just the last side closed. After CloseLetfGate then CloseRightGate, ResetCurrentGate
// reopens the right gate and the left stays 0. GATE_NONE returns early and keeps the remembered
// side.
void Block::closeGate(GateSide side) {
    switch (side) {
    case GATE_LEFT: gates.left = 0; break;
    case GATE_RIGHT: gates.right = 0; break;
    case GATE_TOP: gates.top = 0; break;
    case GATE_BOTTOM: gates.bottom = 0; break;
    case GATE_NONE: return;
    }
    currentGate = side;
}

void Block::CloseLetfGate() { closeGate(GATE_LEFT); }
void Block::CloseRightGate() { closeGate(GATE_RIGHT); }
void Block::CloseTopGate() { closeGate(GATE_TOP); }
void Block::CloseBottomGate() { closeGate(GATE_BOTTOM); }

void Block::ResetAllGate() { gates = GateFlags{1, 1, 1, 1}; }

void Block::ResetCurrentGate() {
    switch (currentGate) {
    case GATE_LEFT: gates.left = 1; break;
    case GATE_RIGHT: gates.right = 1; break;
    case GATE_TOP: gates.top = 1; break;
    case GATE_BOTTOM: gates.bottom = 1; break;
    default: break;
    }
}

void Block::ResetGate() {
    savedTag = getTag();
    // Unlike setBlockType, this replaces all four flags and so can reopen gates; a type with no
    // openings listed keeps the default flags and logs a line.
    gates = GateFlags{};
    if (const auto opens = gateOpeningsOf(blockType)) gates = *opens;
    else engine::Engine::get().log().write("Default");
}

// One slot: a second save overwrites the first, and currentGate is not part of it.
void Block::SaveGateStatus() { savedGates = gates; }
void Block::ResetGateStatus() { gates = savedGates; }

void Block::RotateBlock() {
    // The range test relies on the rotatable types being numbered contiguously. The gates keep
    // their old state after the turn; ResetGate derives them from the new blockType.
    if (blockType < HORIZONTAL_BLOCK || blockType > CURVE_R_B) return;
    currentGate = GATE_NONE;
    blockType = quarterTurnOf(blockType);
}

bool Block::isRotateBlock() const { return isRotatableType(blockType); }

std::string Block::getNameFromType() const { return getNameFromTypes(blockType); }

void Block::PrintAllInfo() const {
    engine::Engine::get().log().writef("Tag= %d Name:: %s Type::%s", getTag(), frameName.c_str(),
                                       getNameFromType().c_str());
}

std::string Block::getDumpFields() const {
    return " type=" + std::to_string(blockType) + " movable=" + (isMoveAble() ? "1" : "0");
}
