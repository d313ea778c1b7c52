// The road block: its factory, and how its type, gate, turn and save operations combine.
#include <gtest/gtest.h>

#include <functional>

#include "ShellFixture.h"
#include "engine/EngineLog.h"
#include "shell/Block.h"

namespace {

class BlockTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The factory looks its picture up by frame name, so the atlases have to be loaded before
        // a test creates a block.
        loadAtlases();
    }
};

// Writes the open gates as letters in the fixed order L, R, T, B. Expected strings must keep that
// order: "RT" matches, "TR" would not.
std::string openGates(const Block& b) {
    std::string text;
    if (b.isOpenLeftGate()) text += 'L';
    if (b.isOpenRightGate()) text += 'R';
    if (b.isOpenTopGate()) text += 'T';
    if (b.isOpenBottomGate()) text += 'B';
    return text;
}

TEST_F(BlockTest, TheFactoryShowsTheFrameOrGivesNothing) {
    Block* block = Block::createBoardSprite("Theme_2_Path_1.png");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getPictureName(), "Theme_2_Path_1.png");
    EXPECT_EQ(block->getContentSize(), engine::Size(190, 190));
    EXPECT_EQ(block->getFrameName(), "Theme_2_Path_1.png");
    EXPECT_EQ(Block::createBoardSprite("No_Such_Frame.png"), nullptr);
}

TEST_F(BlockTest, OperationsCombineAsTheTablesSay) {
    // One row: steps act on a newly created block, and the other fields give its state afterwards.
    // The log field holds the exact engine log, so an empty list also demands that nothing was
    // written.
    struct Case {
        const char* name;
        std::function<void(Block&)> steps;
        const char* open;  // gates open afterwards
        bool movable;
        int32_t type;
        int32_t currentGate;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"a new block", [](Block&) {}, "LRTB", true, 0, 0, {}},
        {"a new block's gates set from type 0", [](Block& b) { b.ResetGate(); }, "", true, 0, 0, {"Default"}},
        {"an end piece closes three gates; its current gate reopens one",
         [](Block& b) {
             // SCREWED_R closes left, top and bottom and leaves the top as the current gate.
             // Reopening that one turns "R" into "RT".
             b.setBlockType(SCREWED_R);
             EXPECT_EQ(openGates(b), "R");
             b.ResetCurrentGate();
         },
         "RT", false, SCREWED_R, GATE_TOP, {}},
        {"a road type after the fixed block stays immovable and opens only from its type",
         [](Block& b) {
             // The fixed block closes all four gates, and the road type set after it reopens none.
             // Only ResetGate opens left and right, and the block stays immovable even then.
             b.setBlockType(FIXED_BLOCK);
             b.setBlockType(HORIZONTAL_BLOCK);
             EXPECT_EQ(openGates(b), "");
             b.ResetGate();
         },
         "LR", false, HORIZONTAL_BLOCK, GATE_NONE, {}},
        {"a curve turns without touching its gates",
         [](Block& b) {
             // ResetGate opens left and bottom, and closing the left leaves "B". The turn changes
             // the type to CURVE_L_T without opening the top, but it does put the current gate
             // back from GATE_LEFT to GATE_NONE.
             b.setBlockType(CURVE_L_B);
             b.ResetGate();
             b.CloseLetfGate();
             b.RotateBlock();
         },
         "B", true, CURVE_L_T, GATE_NONE, {}},
        {"four turns bring a straight back",
         [](Block& b) {
             b.setBlockType(VERTICAL_BLOCK);
             // A straight alternates between vertical and horizontal, so it is itself again after
             // every second turn. The gates stay "LRTB" because ResetGate is not called.
             for (int i = 0; i < 4; ++i) b.RotateBlock();
         },
         "LRTB", true, VERTICAL_BLOCK, GATE_NONE, {}},
        {"a combined piece is rotatable but does not turn, and has no gate row",
         [](Block& b) {
             b.setBlockType(ALL_BLOCK_CURVE);
             b.CloseTopGate();
             EXPECT_TRUE(b.isRotateBlock());
             b.RotateBlock();
             // Left, right and bottom are still open here. With no gate row for the type,
             // ResetGate closes them too and logs "Default", while the current gate stays at the
             // top.
             b.ResetGate();
         },
         "", true, ALL_BLOCK_CURVE, GATE_TOP, {"Default"}},
        {"saved gates come back; the current gate stays",
         [](Block& b) {
             b.SaveGateStatus();
             b.CloseTopGate();
             b.ResetGateStatus();
         },
         "LRTB", true, 0, GATE_TOP, {}},
        {"all gates reopen; the current gate stays",
         [](Block& b) {
             b.setBlockType(SCREWED_B);
             b.ResetAllGate();
         },
         "LRTB", false, SCREWED_B, GATE_RIGHT, {}},
        {"a fixed piece is immovable and closes nothing",
         [](Block& b) { b.setBlockType(FIX_CURVE_L_B); }, "LRTB", false, FIX_CURVE_L_B, GATE_NONE, {}},
        {"the current gate of no side reopens nothing",
         [](Block& b) {
             // SCREWED_T leaves only the top open, with the right as the current gate. BLANK_BLOCK
             // then clears the current gate but neither opens a gate nor makes the block movable,
             // so ResetCurrentGate has nothing to reopen.
             b.setBlockType(SCREWED_T);
             b.setBlockType(BLANK_BLOCK);
             b.ResetCurrentGate();
         },
         "T", false, BLANK_BLOCK, GATE_NONE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, because the whole log is compared at the end.
        engine().log().clear();
        Block* block = Block::createBoardSprite("Theme_2_Path_1.png");
        ASSERT_NE(block, nullptr);
        c.steps(*block);
        EXPECT_EQ(openGates(*block), c.open);
        EXPECT_EQ(block->isMoveAble(), c.movable);
        EXPECT_EQ(block->getBlockType(), c.type);
        EXPECT_EQ(block->getCurrentGate(), c.currentGate);
        EXPECT_EQ(engine().log().getEntries(), c.log);
    }
}

TEST_F(BlockTest, EachCloseNamesItsSideAndTheCurrentGateReopensIt) {
    // The walkers step back by reopening the current gate, so each side's code must name that side.
    struct Row {
        void (Block::*close)();
        const char* openAfterClose;
        int32_t currentGate;
    };
    const Row rows[] = {
        {&Block::CloseLetfGate, "RTB", GATE_LEFT},
        {&Block::CloseRightGate, "LTB", GATE_RIGHT},
        {&Block::CloseTopGate, "LRB", GATE_TOP},
        {&Block::CloseBottomGate, "LRT", GATE_BOTTOM},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.currentGate);
        Block* block = Block::createBoardSprite("Theme_2_Path_1.png");
        ASSERT_NE(block, nullptr);
        (block->*row.close)();
        EXPECT_EQ(openGates(*block), row.openAfterClose);
        EXPECT_EQ(block->getCurrentGate(), row.currentGate);
        block->ResetCurrentGate();
        EXPECT_EQ(openGates(*block), "LRTB");
        // Reopening does not clear the current gate: it goes on naming the side that was closed
        // last.
        EXPECT_EQ(block->getCurrentGate(), row.currentGate);
    }
}

TEST_F(BlockTest, ResetGateKeepsTheTagAndPrintAllInfoWritesOneLine) {
    Block* block = Block::createBoardSprite("Theme_2_Path_1.png");
    ASSERT_NE(block, nullptr);
    block->setTag(2373);
    block->setBlockType(CURVE_L_B);
    block->ResetGate();
    // ResetGate stored the tag it found, 2373. Changing the tag afterwards must not alter the
    // stored one.
    block->setTag(2380);
    EXPECT_EQ(block->getSavedTag(), 2373);
    block->setTag(2373);
    engine().log().clear();
    block->PrintAllInfo();
    EXPECT_EQ(engine().log().getEntries(),
              std::vector<std::string>{"Tag= 2373 Name:: Theme_2_Path_1.png Type::CURVE_L_B"});
    EXPECT_EQ(block->getNameFromType(), "CURVE_L_B");
    // A code outside the tables is accepted as a type and simply has an empty name.
    block->setBlockType(9999);
    EXPECT_EQ(block->getNameFromType(), "");
}

}  // namespace
