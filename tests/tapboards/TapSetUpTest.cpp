// A tap board's set-up as a player opens it: its order and layers, the HUD's values, the grid and
// its pop-in, and the levels and sizes the table lacks.
#include <string>
#include <vector>

#include "board/BoardKind.h"
#include "engine/Audio.h"
#include "engine/EngineLog.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/Label.h"
#include "engine/MotionStreak.h"
#include "engine/ParticleSystem.h"
#include "engine/SystemServices.h"
#include "engine/TouchListener.h"
#include "shell/ProgressStore.h"
#include "tests/tapboards/TapFixture.h"

namespace taptest {
namespace {

class TapSetUpTest : public TapBoardTest {};

// Opening advances no time here, so the first checks see the board as it stands at once after
// set-up; the later 1.05 s step is for the key listener.
TEST_F(TapSetUpTest, TheSetUpReportsItselfLaysOutBackgroundHudAndBlocksAndStartsNoMusic) {
    chooseLevel(5551, 3, 1);
    std::vector<std::string> calls;
    // Registered after the level is chosen and before the board opens, so the list holds what the
    // opening itself sends.
    gameHost->setCallListener([&](const host::JavaCall& call) {
        std::string entry = call.method.name;
        // The first argument is read as a string, and std::get throws if it holds another type. A
        // call without arguments is recorded by its bare name, as with mainScreenFalse.
        if (!call.args.empty()) entry += " " + std::get<std::string>(call.args[0]);
        calls.push_back(entry);
    });
    // Switched off on purpose: the later isEnabled check then proves that opening the board turns
    // the dispatcher on again, not that it was on already.
    engine().eventDispatcher().setEnabled(false);
    ClassicMode* board = openBoard<ClassicMode>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(boardKindOf(board), BoardKind::ClassicMode);
    // Guards the begin() + 3 range below. Further calls may follow; the first three and their
    // order are what is fixed.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
              (std::vector<std::string>{"sendScreen Marbelquist : ClassicMode", "mainScreenFalse", "hideMore"}));
    EXPECT_EQ(engine().audio().getMusic(), "");

    const std::vector<engine::Node*>& children = board->getChildren();
    // An exact count, so a node attached directly to the board by a later change fails here,
    // before the indexed checks.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], board->background);
    EXPECT_EQ(board->background->getPictureName(), "Theme_2_Bg.png");
    EXPECT_EQ(board->background->getPosition(), engine::Vec2(320, 568));
    EXPECT_EQ(children[1], board->hud);
    EXPECT_EQ(board->hud->getLocalZOrder(), 0);
    EXPECT_EQ(children[2], board->blockLayer);
    EXPECT_EQ(board->blockLayer->getLocalZOrder(), 1);
    // The HUD's target is no plain copy of moveTarget: on this level the field holds 10 while the
    // label reads 13, so each is checked by itself.
    EXPECT_EQ(board->moveTarget, 10);
    EXPECT_EQ(board->hud->targetLabel->getString(), "13");
    EXPECT_EQ(board->hud->levelLabel->getString(), "1");

    EXPECT_TRUE(engine().eventDispatcher().isEnabled());
    EXPECT_FALSE(board->touchListener->isSwallowTouches());
    // Keys are still off when the set-up returns and on by 1.05 s; the two checks bracket the
    // moment they come alive.
    EXPECT_FALSE(board->keyListener->isEnabled());
    advanceSeconds(1.05);
    EXPECT_TRUE(board->keyListener->isEnabled());
    EXPECT_EQ(board->getScaleX(), 1.0f);
}

// Both passes store the same best of 7 and differ only in the completed flag, so "--" means the
// value is held back, not that it is absent.
TEST_F(TapSetUpTest, TheBestShowsOnlyForALevelCompletedBefore) {
    for (const bool completed : {false, true}) {
        SCOPED_TRACE(completed ? "completed" : "never completed");
        boot();
        // Progress has to be stored before the board opens, because the label is read straight
        // after opening with no refresh between.
        setBestValue(5551, 3, 2, 7);
        if (completed) setLevelCompleted(5551, 3, 2);
        chooseLevel(5551, 3, 2);
        ClassicMode* board = openBoard<ClassicMode>();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->hud->bestLabel->getString(), completed ? "7" : "--");
    }
}

TEST_F(TapSetUpTest, TheGridHoldsTheLevelUnshuffledWithItsPicturesSignsCarAndTrails) {
    ClassicMode* board = openClassic(3, 1);
    ASSERT_NE(board, nullptr);
    // Cells run row by row from 0 to 8. Here 10000 in cell 4 is the hole, 10013 in cell 6 the
    // start and 10014 in cell 8 the finish.
    EXPECT_EQ(typesByCell(*board), (std::vector<int32_t>{10008, 10005, 10001, 10004, 10000, 10004, 10013, 10006, 10014}));
    expectSettled(*board);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        Block* block = blockAt(*board, k);
        // Z order follows the cell: cell 0 has 1 and cell 8 has 9, numbers well below the signs'
        // 50 and 101 and the trails' 99 checked further down.
        EXPECT_EQ(block->getLocalZOrder(), k + 1);
        EXPECT_EQ(block->getScale(), 1.0f);
        // The hole is a real Block that is merely hidden, so cell 4 still yields a block that a
        // slide can change places with.
        EXPECT_EQ(block->isVisible(), block->getBlockType() != EMPTY_BLOCK);
        // The cast gives null both for a missing child and for one of another type, so the
        // assertion covers the two before the label is used. The label carries the cell number and
        // stays hidden.
        auto* label = dynamic_cast<engine::Label*>(block->getChildByTag(100));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), std::to_string(k));
        EXPECT_FALSE(label->isVisible());
        // Tag 789789 is how the picture is found whatever the block's type; the slide tests use
        // the same tag to follow a blank's object.
        auto* picture = dynamic_cast<engine::ImageNode*>(block->getChildByTag(789789));
        ASSERT_NE(picture, nullptr);
        // A blank shows one of the theme's objects in place of its road picture.
        if (block->getBlockType() == BLANK_BLOCK)
            EXPECT_EQ(picture->getPictureName().substr(0, 12), "Theme_2_Obj_") << picture->getPictureName();
        else
            EXPECT_EQ(picture->getPictureName(), TapBoard::getResourceNameUsingType(block->getBlockType()));
    }
    EXPECT_EQ(board->startBlock, blockAt(*board, 6));
    EXPECT_EQ(board->finishBlock, blockAt(*board, 8));
    EXPECT_EQ(board->startMarker->getPictureName(), "Start_Top.png");
    EXPECT_EQ(board->startMarker->getLocalZOrder(), 101);
    EXPECT_EQ(board->finishMarker->getPictureName(), "Finish_Left.png");
    EXPECT_EQ(board->finishMarker->getLocalZOrder(), 50);
    EXPECT_EQ(board->car->getPictureName(), "PathCar_2.png");
    // The car stands exactly on the start cell because this level's start is not sideways; a
    // sideways start adds a raise, as the next test shows.
    EXPECT_EQ(board->car->getPosition(), board->gridPositions[6]);
    EXPECT_EQ(board->car->getRotation(), 0.0f);
    EXPECT_EQ(board->car->getOpacity(), 255);
    EXPECT_FALSE(board->carFire->isVisible());
    // Both smoke systems exist from the set-up on but neither runs nor shows while the car waits.
    for (engine::ParticleSystem* smoke : {board->smokeLeft, board->smokeRight}) {
        ASSERT_NE(smoke, nullptr);
        EXPECT_FALSE(smoke->isActive());
        EXPECT_FALSE(smoke->isVisible());
    }
    for (engine::MotionStreak* streak : {board->streakA, board->streakB}) {
        EXPECT_EQ(streak->getParent(), board->blockLayer);
        EXPECT_EQ(streak->getLocalZOrder(), 99);
        EXPECT_TRUE(streak->isFastMode());
        EXPECT_EQ(streak->getTextureFile(), "CarSmokeTexture1.png");
    }
}

// The raise is added to y whichever way the car is turned: 3 x 3 level 2 at -90 and 4 x 4 level 10
// at 90 both get 20, while 5 x 5 gets 10. The last row is the control, with no turn and no raise.
TEST_F(TapSetUpTest, ASidewaysStartRaisesTheCarBySize) {
    const struct {
        int size, level;
        float raise, rotation;
    } rows[] = {{3, 2, 20, -90}, {4, 10, 20, 90}, {5, 1, 10, 90}, {3, 1, 0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.size) + " level " + std::to_string(row.level));
        boot();
        ClassicMode* board = openClassic(row.size, row.level);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->car->getPosition(), board->startBlock->getPosition() + engine::Vec2(0, row.raise));
        EXPECT_EQ(board->car->getRotation(), row.rotation);
    }
}

// Uses openBoard rather than openClassic, since the latter hands back a board whose blocks have
// already reached full scale.
TEST_F(TapSetUpTest, EachBlockPopsInAfterTheShownCellsBeforeItAndNothingPicksEarly) {
    chooseLevel(5551, 3, 1);
    ClassicMode* board = openBoard<ClassicMode>();
    ASSERT_NE(board, nullptr);
    // Cell 5 is the sixth block made, after four shown cells and the empty one: 1.0 + 4 x 0.05.
    const engine::Vec2 cell5 = centreOf(*board, 5);
    // Stops right at cell 5's own start, 1.2 s, so its scale must still be 0; the frames spent by
    // the touch then make it start growing.
    advanceSeconds(1.2);
    EXPECT_EQ(blockAt(*board, 5)->getScale(), 0.0f);
    // A drag of 40 to the left toward the hole in cell 4 slides this block once it has settled, so
    // only the pop-in can be what stops it here.
    slideTouch(cell5, cell5 + engine::Vec2{-40, 0}, 0.0);
    EXPECT_GT(blockAt(*board, 5)->getScale(), 0.0f);
    // The car and the signs pop in after the eight shown blocks: from 1.0 + 8 x 0.05 to 0.2 later.
    EXPECT_EQ(board->car->getScale(), 0.0f);
    EXPECT_EQ(board->startMarker->getScale(), 0.0f);
    // Brings the clock to a little past 1.5 s, inside the car's span of 1.4 to 1.6 s, where its
    // scale is above 0 but not yet checked for 1.
    advanceSeconds(0.3);
    EXPECT_EQ(board->hud->getMoves(), 0) << "picked during its pop-in";
    EXPECT_EQ(blockAt(*board, 5)->getBlockType(), VERTICAL_BLOCK);
    EXPECT_GT(board->car->getScale(), 0.0f);
    // Passes 1.6 s, the end of the span for the car and signs.
    advanceSeconds(0.1);
    EXPECT_EQ(board->car->getScale(), 1.0f);
    // Nine cells give nine sounds. The car and signs have popped in by now as well, so the count
    // leaves no room for a sound of theirs.
    EXPECT_EQ(played("ItemZoom.mp3"), 9) << "the empty block pops in with its sound too";
    EXPECT_EQ(board->startMarker->getScale(), 1.0f);
    EXPECT_EQ(board->finishMarker->getScale(), 1.0f);
}

// The 3 x 3 level 14 row expects the very types of level 1 in the grid test above, yet the HUD
// keeps saying 14. The 6 x 6 row goes the other way: level 40 is replaced by 1 and no message
// appears.
TEST_F(TapSetUpTest, LevelsTheTableLacksBuildTheSizesFirstLevelWithTheMessageAndBigBoardsStoreLevelOne) {
    const struct {
        const char* name;
        int size, level;
        std::vector<int32_t> types;
        int hudLevel;
        bool message;
    } rows[] = {
        {"3 x 3 level 14", 3, 14, {10008, 10005, 10001, 10004, 10000, 10004, 10013, 10006, 10014}, 14, true},
        {"4 x 4 level 11", 4, 11,
         {10011, 10001, 10001, 10001, 10004, 10001, 10001, 10001, 10004, 10003, 10001, 10001, 10006, 10000, 10003, 10014},
         11, true},
        {"5 x 5 level 0", 5, 0, {}, 0, true},
        {"6 x 6 level 40", 6, 40, {}, 1, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boot();
        ClassicMode* board = openClassic(row.size, row.level);
        ASSERT_NE(board, nullptr);
        // An empty type list means the exact layout is not compared for that row; the cell count
        // below still is, for example 25 for 5 x 5.
        if (!row.types.empty()) {
            EXPECT_EQ(typesByCell(*board), row.types);
        }
        EXPECT_EQ(typesByCell(*board).size(), static_cast<std::size_t>(row.size * row.size));
        expectSettled(*board);
        // Binds the rows with a message only: the level built in place of a lacking one must bring
        // no diamonds. The 6 x 6 row passes whatever its list holds.
        EXPECT_TRUE(board->diamondCells.empty() || !row.message);
        EXPECT_EQ(CurrentLevel, row.hudLevel);
        EXPECT_EQ(board->hud->levelLabel->getString(), std::to_string(row.hudLevel));
        // The whole list is compared, so a message shown twice fails just as a missing one does.
        const std::vector<engine::MessageBoxRecord> expected =
            row.message ? std::vector<engine::MessageBoxRecord>{{"Level Design Remain", "Information"}}
                        : std::vector<engine::MessageBoxRecord>{};
        EXPECT_EQ(engine().system().getMessageBoxes(), expected);
    }
}

TEST_F(TapSetUpTest, TheLoaderOnlyAppends) {
    ClassicMode* board = openClassic(4, 2);
    ASSERT_NE(board, nullptr);
    // The board was loaded once on opening, and this second call clears nothing: 16 cells become
    // 32, and the start and finish pair 0, 15 appears twice. Code that reloads a board must empty
    // these lists first, or indexes and counts taken from them go wrong.
    board->LevelDesign();
    EXPECT_EQ(board->gridPositions.size(), 32u);
    EXPECT_EQ(board->gridTypes.size(), 32u);
    EXPECT_EQ(board->sourceDestination, (std::vector<int32_t>{0, 15, 0, 15}));
    EXPECT_EQ(board->diamondCells, (std::vector<int32_t>{5, 10, 14, 5, 10, 14}));
}

TEST_F(TapSetUpTest, ASizeOutsideThreeToSevenFailsTheSetUpWithOneLogLine) {
    // The nearest sizes on either side of the accepted range 3 to 7.
    for (const int size : {2, 8}) {
        SCOPED_TRACE(size);
        boot();
        chooseLevel(5551, size, 1);
        const std::size_t before = engineLog().size();
        EXPECT_EQ(ClassicMode::create(), nullptr);
        // Compared before createScene runs, so the single line is owed to create alone.
        EXPECT_EQ(engineLog().size(), before + 1);
        // A failed board does not make the scene null: the caller receives a scene with nothing in
        // it.
        EXPECT_EQ(ClassicMode::createScene()->getChildrenCount(), 0u);
    }
}

}  // namespace
}  // namespace taptest
