// A plain grid for the road search: cells that keep a type code and the road block's four gates,
// standing in a square at exact centres, and a board that records what the search asks of it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "levels/RoadSearch.h"
#include "shell/BlockType.h"

namespace leveltest {

/// The gate rules of the road block on a bare cell: setting a type closes what an end piece closes,
/// never opens; ResetGate opens exactly the type's sides; saved gates are restored as a whole.
class GridCell {
public:
    GridCell(int32_t tag, engine::Vec2 position) : tag_(tag), position_(position) {}

    int32_t getTag() const { return tag_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    int32_t getBlockType() const { return type_; }
    void setBlockType(int32_t type) {
        type_ = type;
        if (isImmovableType(type)) movable_ = false;
        if (const auto closed = gatesClosedByType(type)) {
            if (closed->closes.left) gates_.left = 0;
            if (closed->closes.right) gates_.right = 0;
            if (closed->closes.top) gates_.top = 0;
            if (closed->closes.bottom) gates_.bottom = 0;
        }
    }
    bool isMoveAble() const { return movable_; }
    std::string getNameFromType() const { return getNameFromTypes(type_); }

    bool isOpenLeftGate() const { return gates_.left == 1; }
    bool isOpenRightGate() const { return gates_.right == 1; }
    bool isOpenTopGate() const { return gates_.top == 1; }
    bool isOpenBottomGate() const { return gates_.bottom == 1; }
    void CloseLetfGate() { gates_.left = 0; }
    void CloseRightGate() { gates_.right = 0; }
    void CloseTopGate() { gates_.top = 0; }
    void CloseBottomGate() { gates_.bottom = 0; }
    void ResetGate() { gates_ = gateOpeningsOf(type_).value_or(GateFlags{}); }
    void SaveGateStatus() { saved_ = gates_; }
    void ResetGateStatus() { gates_ = saved_; }

    const GateFlags& gates() const { return gates_; }
    void setGates(GateFlags gates) { gates_ = gates; }

private:
    int32_t tag_;
    engine::Vec2 position_;
    int32_t type_ = 0;
    bool movable_ = true;
    GateFlags gates_{1, 1, 1, 1};
    GateFlags saved_{};
};

/// An n x n search board of GridCells 200 units apart, tagged CELL_TAG_BASE + k; GridWidth and
/// GridHeight must be n. Records pictures, restarts and the order of restart requests.
class GridBoard : public RoadSearch<GridCell> {
public:
    /// Cells typed in cell order; `start` and `finish` are cell indices.
    GridBoard(int n, const std::vector<int32_t>& types, int start, int finish) {
        blankTypes = {BLANK_BLOCK};
        for (int k = 0; k < n * n; ++k) {
            auto cell = std::make_unique<GridCell>(CELL_TAG_BASE + k,
                                                   engine::Vec2(200.0f * static_cast<float>(k % n), -200.0f * static_cast<float>(k / n)));
            cell->setBlockType(types[static_cast<size_t>(k)]);
            cells[k / n][k % n] = cell.get();
            owned_.push_back(std::move(cell));
        }
        startBlock = at(start);
        finishBlock = at(finish);
    }

    GridCell* at(int k) const { return owned_[static_cast<size_t>(k)].get(); }
    std::vector<int32_t> types() const {
        std::vector<int32_t> out;
        for (const auto& cell : owned_) out.push_back(cell->getBlockType());
        return out;
    }

    void setStepCount(int32_t count) { stepCount = count; }
    void setRestartRequested() { restartRequested = true; }

    /// "now", "later" and "drop", in the order the search asked.
    std::vector<std::string> restarts;
    /// The last picture type shown per cell tag.
    std::map<int32_t, int32_t> pictures;

protected:
    GridCell* cellWithTag(int32_t tag) const override {
        const int32_t k = tag - CELL_TAG_BASE;
        return k >= 0 && k < static_cast<int32_t>(owned_.size()) ? at(k) : nullptr;
    }
    void showRoadPicture(GridCell* cell, int32_t type) override { pictures[cell->getTag()] = type; }
    void restartNow() override { restarts.push_back("now"); }
    void restartLater() override { restarts.push_back("later"); }
    void dropPendingRestarts() override { restarts.push_back("drop"); }

private:
    std::vector<std::unique_ptr<GridCell>> owned_;
};

}  // namespace leveltest
