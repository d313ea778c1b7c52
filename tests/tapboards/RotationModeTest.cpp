// The rotation board through real touches: its one picture per block, the pickups and rotation
// signs, the tap that turns a road piece and what does not turn, the road a turn completes, and the
// pickups the car then collects.
#include <string>
#include <vector>

#include "board/GridRules.h"
#include "engine/Audio.h"
#include "engine/ImageNode.h"
#include "levels/DesignLevel.h"
#include "shell/ProgressStore.h"
#include "tapboards/RotationMode.h"
#include "tests/tapboards/TapFixture.h"

namespace taptest {
namespace {

constexpr int kMode = 5553;
constexpr int kPictureTag = 5891;

class RotationModeTest : public TapBoardTest {
protected:
    RotationMode* openRotation(int size, int level) {
        chooseLevel(kMode, size, level);
        return openSettledBoard<RotationMode>();
    }

    /// Down on cell k's centre, held over one frame, up where it went down.
    void tapCell(const TapBoard& board, int k) {
        const engine::Vec2 at = centreOf(board, k);
        touchBegan(at);
        stepFrames(1);
        touchEnded(at);
    }

    static std::string pictureOf(const Block* block) {
        const auto* picture = dynamic_cast<const engine::ImageNode*>(block->getChildByTag(kPictureTag));
        return picture != nullptr ? picture->getPictureName() : "no picture";
    }

    static engine::Vec2 middleOf(const engine::Node* node) {
        return {node->getContentSize().width / 2, node->getContentSize().height / 2};
    }

    int effectsPlayed() {
        int count = 0;
        for (const engine::AudioCall& call : audioCalls()) count += call.kind == engine::AudioCall::Kind::PlayEffect;
        return count;
    }
};

TEST_F(RotationModeTest, EachBlockHasOnePictureItsPickupAtItsTypesOffsetAndATurnablePieceItsSign) {
    RotationMode* board = openRotation(3, 1);  // pickups on cells 1, 3 and 7
    ASSERT_NE(board, nullptr);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        Block* block = blockAt(*board, k);
        const int32_t type = block->getBlockType();
        int pictures = 0;
        for (const engine::Node* child : block->getChildren())
            pictures += child->getTag() != PICKUP_TAG && child->getTag() != ROTATION_SIGN_TAG &&
                        dynamic_cast<const engine::ImageNode*>(child) != nullptr;
        EXPECT_EQ(pictures, 1) << "a blank's object takes the road picture's place";
        EXPECT_EQ(block->getChildByTag(ROAD_SPRITE_TAG), nullptr);
        if (type == BLANK_BLOCK)
            EXPECT_EQ(pictureOf(block).substr(0, 12), "Theme_2_Obj_");
        else
            EXPECT_EQ(pictureOf(block), TapBoard::getResourceNameUsingType(type));

        const auto* pickup = dynamic_cast<const engine::ImageNode*>(block->getChildByTag(PICKUP_TAG));
        EXPECT_EQ(pickup != nullptr, k == 1 || k == 3 || k == 7);
        if (pickup != nullptr) {
            EXPECT_EQ(pickup->getPictureName(), "Theme1_Diamond.png");
            EXPECT_EQ(pickup->getLocalZOrder(), 15);
            EXPECT_EQ(pickup->getScale(), 1.0f);
            EXPECT_EQ(pickup->getPosition(), middleOf(block) + pickupOffsetOf(type));
        }
        const auto* sign = dynamic_cast<const engine::ImageNode*>(block->getChildByTag(ROTATION_SIGN_TAG));
        EXPECT_EQ(sign != nullptr, type >= HORIZONTAL_BLOCK && type <= CURVE_R_B);
        if (sign != nullptr) {
            EXPECT_EQ(sign->getPictureName(), "RotationSymbol.png");
            EXPECT_EQ(sign->getLocalZOrder(), 100);
            EXPECT_EQ(sign->getPosition(), middleOf(block));
            EXPECT_TRUE(sign->isVisible());
        }
    }
    EXPECT_EQ(board->carFire->getScaleX(), 0.5f);
    EXPECT_EQ(board->carFire->getScaleY(), 1.0f);
}

TEST_F(RotationModeTest, ATapTurnsAPieceAQuarterTurnInstantlyAndSilentlyAndCountsAMove) {
    RotationMode* board = openRotation(3, 1);
    ASSERT_NE(board, nullptr);
    Block* curve = blockAt(*board, 1);
    ASSERT_EQ(curve->getBlockType(), CURVE_L_B);
    const engine::Vec2 pickupAt = curve->getChildByTag(PICKUP_TAG)->getPosition();
    const int effects = effectsPlayed();
    const std::vector<int32_t> upToTheCurve = {2373 + 6, 2373 + 3, 2373 + 0, 2373 + 1};
    const std::vector<int32_t> upToCellZero = {2373 + 6, 2373 + 3, 2373 + 0};
    const struct {
        int32_t type;
        std::vector<int32_t> road;  // the walk each turn runs: only a left opening takes cell 1 in
    } turns[] = {
        {CURVE_L_T, upToTheCurve}, {CURVE_R_T, upToCellZero}, {CURVE_R_B, upToCellZero}, {CURVE_L_B, upToTheCurve}};
    for (const auto& [next, road] : turns) {
        SCOPED_TRACE(next);
        tapCell(*board, 1);
        EXPECT_EQ(curve->getBlockType(), next);
        EXPECT_EQ(board->pathTags, road);
        EXPECT_EQ(pictureOf(curve), TapBoard::getResourceNameUsingType(next));
        EXPECT_EQ(curve->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(board->dragStart, engine::Vec2(0, 0));
        EXPECT_EQ(board->dragCurrent, engine::Vec2(0, 0));
        EXPECT_FALSE(board->isPicking);
    }
    EXPECT_EQ(board->hud->getMoves(), 4);
    EXPECT_EQ(effectsPlayed(), effects);
    EXPECT_EQ(curve->getChildByTag(PICKUP_TAG)->getPosition(), pickupAt) << "the pickup keeps its first offset";
    EXPECT_TRUE(curve->getChildByTag(ROTATION_SIGN_TAG)->isVisible());
    expectSettled(*board);

    // A piece that opens on all sides keeps its type, shows its picture again and counts a move.
    curve->setBlockType(ALL_BLOCK_CURVE);
    tapCell(*board, 1);
    EXPECT_EQ(curve->getBlockType(), ALL_BLOCK_CURVE);
    EXPECT_EQ(pictureOf(curve), TapBoard::getResourceNameUsingType(ALL_BLOCK_CURVE));
    EXPECT_EQ(board->hud->getMoves(), 5);
}

TEST_F(RotationModeTest, WhatTurnsNothing) {
    const struct {
        const char* name;
        int cell;
        engine::Vec2 moveBy;  // held over one frame before the lift
        engine::Vec2 liftBy;  // from the cell's centre
        int32_t typeAfter;
        int moves;
    } rows[] = {
        {"a blank: movable, not turnable", 2, {0, 0}, {0, 0}, BLANK_BLOCK, 0},
        {"a drag of exactly 20: no slide, no turn", 1, {20, 0}, {20, 0}, CURVE_L_B, 0},
        {"a drag of 19.5 is still a tap", 1, {0, -19.5f}, {0, -19.5f}, CURVE_L_T, 1},
        {"a lift beside the block", 1, {0, 0}, {0, 120}, CURVE_L_B, 0},
        {"a drag the tick decided a slide for", 1, {0, -30}, {0, 0}, CURVE_L_B, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boot();
        RotationMode* board = openRotation(3, 1);
        ASSERT_NE(board, nullptr);
        Block* block = blockAt(*board, row.cell);
        const engine::Vec2 from = centreOf(*board, row.cell);
        touchBegan(from);
        touchMoved(from + row.moveBy);
        stepFrames(1);
        touchEnded(from + row.liftBy);
        advanceSeconds(0.2);
        EXPECT_EQ(block->getBlockType(), row.typeAfter);
        EXPECT_EQ(board->hud->getMoves(), row.moves);
    }
}

TEST_F(RotationModeTest, OnlyThisTouchsOwnPickTurnsSoADownOnTheEmptyCellTurnsNothing) {
    RotationMode* board = openRotation(3, 1);
    ASSERT_NE(board, nullptr);
    Block* curve = blockAt(*board, 1);
    tapCell(*board, 1);
    ASSERT_EQ(curve->getBlockType(), CURVE_L_T);
    ASSERT_EQ(board->pickedBlock, curve);

    // Down on the empty cell, up over the block just turned: both drag points still stand at (0, 0).
    touchBegan(centreOf(*board, 4));
    stepFrames(1);
    touchEnded(centreOf(*board, 1));
    EXPECT_EQ(curve->getBlockType(), CURVE_L_T);
    EXPECT_EQ(board->hud->getMoves(), 1);

    // So does a down on a block that cannot be picked (the fixed start piece).
    touchBegan(centreOf(*board, 6));
    touchEnded(centreOf(*board, 1));
    EXPECT_EQ(curve->getBlockType(), CURVE_L_T);
    EXPECT_EQ(board->hud->getMoves(), 1);
}

TEST_F(RotationModeTest, ATurnThatCompletesTheRoadHidesTheSignsAndTheCarCollectsThePickupsForTheMode) {
    // Level 3: cell 2's curve slid left into cell 1, then cell 4's straight turned upright.
    RotationMode* board = openRotation(3, 3);
    ASSERT_NE(board, nullptr);
    slideCell(*board, 2, {-30, 0});
    ASSERT_FALSE(board->pathDone);
    Block* straight = blockAt(*board, 4);
    const engine::Vec2 pickupAt = straight->getChildByTag(PICKUP_TAG)->getPosition();
    tapCell(*board, 4);
    EXPECT_EQ(straight->getBlockType(), VERTICAL_BLOCK);
    ASSERT_TRUE(board->pathDone);
    EXPECT_EQ(board->hud->getMoves(), 2);
    EXPECT_TRUE(board->undoPicked.empty());
    for (const Block* block : blocksOf(*board))
        if (const engine::Node* sign = block->getChildByTag(ROTATION_SIGN_TAG)) {
            EXPECT_FALSE(sign->isVisible());
        }
    EXPECT_EQ(straight->getChildByTag(PICKUP_TAG)->getPosition(), pickupAt);

    // A tap on a piece now serves the car tap only: nothing turns.
    advanceSeconds(1.2);
    tapCell(*board, 4);
    EXPECT_EQ(straight->getBlockType(), VERTICAL_BLOCK);
    EXPECT_EQ(board->hud->getMoves(), 2);

    tap(worldOfBlock(*board, board->car));
    advanceSeconds(8.0);
    EXPECT_EQ(board->hud->diamondCount, 3) << "cells 2 (carried to 1), 4 and 7 lie on the road";
    EXPECT_EQ(getDiamondValue(kMode, 3, 3), 3);
    EXPECT_TRUE(isLevelCompletedOrNot(kMode, 3, 3));
    EXPECT_EQ(getBestValue(kMode, 3, 3), 2);
    // Off the road, cell 5's curve breaks off by its one picture.
    const engine::Node* offRoad = blockAt(*board, 5)->getChildByTag(kPictureTag);
    EXPECT_EQ(offRoad->getLocalZOrder(), 100);
    EXPECT_GT(offRoad->getNumberOfRunningActions(), 0u);
}

TEST_F(RotationModeTest, ATouchPickedWhileTheCompletingSlideMovesTurnsNothingOnceTheRoadIsDone) {
    RotationMode* board = openRotation(3, 1);
    ASSERT_NE(board, nullptr);
    const engine::Vec2 from = centreOf(*board, 5);
    touchBegan(from);
    touchMoved(from + engine::Vec2{-30, 0});
    stepFrames(1);
    touchEnded(from + engine::Vec2{-30, 0});
    // Down on cell 1 while cell 5 still slides into the road's last gap; up the moment it is done.
    Block* curve = blockAt(*board, 1);
    touchBegan(centreOf(*board, 1));
    ASSERT_EQ(board->pickedBlock, curve);
    for (int frame = 0; frame < 30 && !board->pathDone; ++frame) stepFrames(1);
    ASSERT_TRUE(board->pathDone);
    touchEnded(centreOf(*board, 1));
    EXPECT_EQ(curve->getBlockType(), CURVE_L_B);
    EXPECT_EQ(board->hud->getMoves(), 1);
    EXPECT_EQ(board->pathTags.back(), 2373 + 8);
}

TEST_F(RotationModeTest, AnArmedFrameThatDecidesNothingLogsElse) {
    RotationMode* board = openRotation(3, 1);
    ASSERT_NE(board, nullptr);
    const auto elses = [this] {
        int count = 0;
        for (const std::string& line : engineLog()) count += line == "Else";
        return count;
    };
    const engine::Vec2 from = centreOf(*board, 1);
    touchBegan(from);
    stepFrames(2);
    touchMoved(from + engine::Vec2{0, -30});
    stepFrames(2);  // decides on the first, is disarmed on the second
    touchEnded(from + engine::Vec2{0, -30});
    stepFrames(1);
    EXPECT_EQ(elses(), 2);
}

}  // namespace
}  // namespace taptest
