// The road block: one cell's piece on a board, an image node that carries its type code and the
// road-walk state of its four gates.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ImageNode.h"
#include "shell/BlockType.h"

/// A road tile. It only stores and recomputes its gate flags; the walkers (boards, level generator)
/// know the neighbours and close the gates they pass through. Owned by the engine's reference
/// counting; callers keep plain pointers to it for the life of its scene.
class Block : public engine::ImageNode {
public:
    /// A block showing the sprite frame `frameName`, owned by the release pool; null (the half-built
    /// block destroyed) when the sprite frame cache has no such frame. Give it a type next.
    static Block* createBoardSprite(const std::string& frameName);

    /// Every field zero; the factory's set-up fills them.
    Block() = default;
    ~Block() override;

    /// Keeps the frame name, makes the block movable with all four gates open and the border state
    /// 0, then shows the frame; false when the frame is missing.
    virtual bool initWithFileName(const std::string& frameName);

    /// Sets the type: the current gate becomes GATE_NONE, immovable types make the block immovable
    /// for good, and the fixed block and the end pieces close their gates (never opening any).
    void setBlockType(int32_t type);
    int32_t getBlockType() const { return blockType; }
    bool isMoveAble() const { return movable != 0; }
    /// " type=CODE movable=0|1" for a scene dump.
    std::string getDumpFields() const override;

    /// Each closes one gate and records it as the current gate.
    void CloseLetfGate();
    void CloseRightGate();
    void CloseTopGate();
    void CloseBottomGate();
    bool isOpenLeftGate() const { return gates.left != 0; }
    bool isOpenRightGate() const { return gates.right != 0; }
    bool isOpenTopGate() const { return gates.top != 0; }
    bool isOpenBottomGate() const { return gates.bottom != 0; }

    /// Opens all four gates; the current gate stays.
    void ResetAllGate();
    /// Reopens the gate the current gate names; nothing for any other value.
    void ResetCurrentGate();
    /// Keeps the node tag as the saved tag, then sets the gates from the type; a type without a gate
    /// row writes "Default" to the engine log and leaves all four closed.
    void ResetGate();
    /// Copies the four gates aside; ResetGateStatus copies them back. The current gate stays.
    void SaveGateStatus();
    void ResetGateStatus();

    /// Turns a straight or a curve a quarter turn clockwise (the type only: the caller resets the
    /// gates and changes the picture); every other type stays as it is.
    void RotateBlock();
    /// True for the straights, the curves and the two combined pieces.
    bool isRotateBlock() const;

    /// Which overlay the swipe boards last gave the block (0 white border, 1 red, 2 white glow).
    int32_t getBorderState() const { return borderState; }
    void setBorderState(int32_t state) { borderState = state; }
    /// A free value, stored and returned.
    int32_t getBlockState() const { return blockState; }
    void setBlockState(int32_t state) { blockState = state; }

    /// The printed name of the block's type; empty outside the table.
    std::string getNameFromType() const;
    /// Writes "Tag= %d Name:: %s Type::%s" (tag, frame name, type name) to the engine log.
    void PrintAllInfo() const;

    /// The frame name the block was made from.
    const std::string& getFrameName() const { return frameName; }
    /// The gate the last Close operation named (a GateSide), GATE_NONE after a type change or turn.
    int32_t getCurrentGate() const { return currentGate; }
    /// The node tag as it was at the last ResetGate.
    int32_t getSavedTag() const { return savedTag; }

private:
    void closeGate(GateSide side);

    std::string frameName;
    int32_t currentGate = 0;
    int32_t blockType = 0;
    int32_t blockState = 0;
    GateFlags gates;  // left, right, top, bottom: copied aside as one 32-bit unit
    uint8_t movable = 0;
    int32_t borderState = 0;
    GateFlags savedGates;
    int32_t savedTag = 0;
};
