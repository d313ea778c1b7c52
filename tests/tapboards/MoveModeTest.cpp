// The move board end to end: its set-up and countdown, the car stepping from block to block and
// riding a slid block, the completed road's route and finish, the loss, and what the faults broke:
// a road completed by an end piece of the finish's type, a pick armed at the car's loss, and the
// car, its countdown and its scan going on under the HUD's popups.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/BlockMotion.h"
#include "board/GridRules.h"
#include "engine/Actions.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/MotionStreak.h"
#include "engine/ParticleSystem.h"
#include "engine/Touch.h"
#include "board/CarRoute.h"
#include "menus/BoosterPopup.h"
#include "menus/PausePopup.h"
#include "menus/SettingPopup.h"
#include "shell/ProgressStore.h"
#include "tapboards/MoveMode.h"
#include "tests/tapboards/TapFixture.h"

namespace taptest {
namespace {

constexpr float kNear = 0.5f;

class MoveModeTest : public TapBoardTest {
protected:
    /// Opens the board without waiting out its pop-in.
    MoveMode* openMove(int size, int level) {
        chooseLevel(5552, size, level);
        return openBoard<MoveMode>();
    }

    /// Seconds from the board's first frame to its countdown's start: the car's pop-in delay.
    static double popDelay(const MoveMode& board) {
        int shown = 0;
        for (const int32_t type : board.gridTypes) shown += type != EMPTY_BLOCK ? 1 : 0;
        return 1.0 + 0.05 * shown;
    }

    static engine::Vec2 carInWorld(const MoveMode& board) {
        return board.car->getParent()->convertToWorldSpace(board.car->getPosition());
    }

    bool logged(const std::string& line) {
        return std::find(engineLog().begin(), engineLog().end(), line) != engineLog().end();
    }

    /// Steps frames until the line is logged, at most `seconds`; answers the clock then, or -1.
    double whenLogged(const std::string& line, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !logged(line); ++frame) stepFrames(1);
        return logged(line) ? engine().getClock() : -1.0;
    }

    std::vector<Block*> blocksAt(const MoveMode& board, std::initializer_list<int> cells) {
        std::vector<Block*> found;
        for (const int k : cells) found.push_back(blockAt(board, k));
        return found;
    }
};

std::vector<int32_t> tagsOf(std::initializer_list<int32_t> cells) {
    std::vector<int32_t> tags;
    for (const int32_t cell : cells) tags.push_back(2373 + cell);
    return tags;
}

TEST_F(MoveModeTest, SetsUpTheCarOnItsStartBlockWithItsFlameShownAndEveryCellNumberVisible) {
    SelectedTheme = 1;
    MoveMode* board = openMove(4, 1);
    ASSERT_NE(board, nullptr);
    Block* start = blockAt(*board, 0);
    ASSERT_EQ(start->getBlockType(), SCREWED_R);
    EXPECT_EQ(board->car->getParent(), start);
    EXPECT_EQ(board->carBlock, start);
    EXPECT_EQ(board->previousBlock, start);
    EXPECT_EQ(board->car->getTag(), 2373);
    EXPECT_EQ(board->car->getGlobalZOrder(), 1.0f);
    EXPECT_EQ(board->car->getRotation(), 90.0f);
    const engine::Size size = start->getContentSize();
    // Raised by 20 for a sideways start on 4 x 4, in the block layer, then by 20 on the block.
    EXPECT_EQ(board->car->getPosition(), engine::Vec2(size.width / 2, size.height / 2 + 20 / board->boxScale + 20));
    EXPECT_TRUE(board->carFire->isVisible());
    EXPECT_EQ(board->carFire->getPosition().y, 10.0f);
    EXPECT_EQ(board->smokeLeft, nullptr);
    EXPECT_EQ(board->hud->getLocalZOrder(), 100);
    EXPECT_EQ(board->blockLayer->getLocalZOrder(), 0);

    auto pictureOf = [&](int k) {
        return dynamic_cast<engine::ImageNode*>(blockAt(*board, k)->getChildByTag(789789))->getPictureName();
    };
    EXPECT_EQ(pictureOf(1), "Fix_Theme_1_Path_3.png");
    EXPECT_EQ(pictureOf(13), "Fix_Theme_1_Path_4.png");
    EXPECT_EQ(pictureOf(14), "Fix_Theme_1_Path_1.png");
    EXPECT_EQ(MoveMode::getResourceNameUsingType(FIX_ALL_BLOCK_CURVE), "Fix_Theme_1_Path_8.png");
    // Every theme shows the fixed pieces' roads: theme 2 in its own pictures, others in theme 1's.
    SelectedTheme = 2;
    EXPECT_EQ(MoveMode::getResourceNameUsingType(FIX_CURVE_L_B), "Fix_Theme_2_Path_3.png");
    SelectedTheme = 3;
    EXPECT_EQ(MoveMode::getResourceNameUsingType(FIX_CURVE_R_B), "Fix_Theme_1_Path_6.png");

    advanceSeconds(popDelay(*board) + 0.3);
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        auto* label = dynamic_cast<engine::Label*>(blockAt(*board, k)->getChildByTag(TAG_LABEL_TAG));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->getString(), std::to_string(k));
    }
    EXPECT_FALSE(blockAt(*board, 1)->isMoveAble()) << "a fixed piece is never picked";
}

TEST_F(MoveModeTest, CountsDownFromSixEveryTenthOfASecondThenTheFirstScanSendsTheCarOff) {
    MoveMode* board = openMove(3, 1);
    ASSERT_NE(board, nullptr);
    const double start = popDelay(*board);
    advanceSeconds(start + 0.05);
    EXPECT_EQ(board->countdownLabel->getString(), "6");
    EXPECT_TRUE(board->driveQueue.empty());
    for (int shown = 5; shown >= 0; --shown) {
        advanceSeconds(0.1);
        EXPECT_EQ(board->countdownLabel->getString(), std::to_string(shown));
        EXPECT_TRUE(board->countdownLabel->isVisible());
        EXPECT_EQ(board->carBlock, blockAt(*board, 0)) << "the car waits for the countdown";
    }
    advanceSeconds(0.1);
    EXPECT_FALSE(board->countdownLabel->isVisible());
    // The scan queued the road up to the CURVE_L_T, whose left faces the hole; the car took its first step.
    EXPECT_EQ(board->carBlock, blockAt(*board, 1));
    EXPECT_EQ(board->car->getParent(), blockAt(*board, 1));
    EXPECT_EQ(board->pathTags, tagsOf({0, 1, 2, 5}));
    EXPECT_EQ(board->driveQueue, blocksAt(*board, {2, 5}));
    EXPECT_EQ(board->carFire->getPosition().y, 40.0f) << "a new flame per step";
    advanceSeconds(2.0);
    EXPECT_EQ(board->carBlock, blockAt(*board, 2));
}

TEST_F(MoveModeTest, AStepReparentsTheCarKeepingItsPlaceAndHeadingOnScreen) {
    MoveMode* board = openMove(3, 1);
    ASSERT_NE(board, nullptr);
    advanceSeconds(popDelay(*board) + 0.3);  // popped in, still counting down
    board->isLevelCompleted();
    const engine::Vec2 world = carInWorld(*board);
    const float heading = board->car->getRotation();
    const float scale = board->car->getScale();
    board->CarMovement();
    EXPECT_EQ(board->car->getParent(), blockAt(*board, 1));
    EXPECT_NEAR(carInWorld(*board).x, world.x, 1e-3f);
    EXPECT_NEAR(carInWorld(*board).y, world.y, 1e-3f);
    EXPECT_EQ(board->car->getRotation(), heading);
    EXPECT_EQ(board->car->getScale(), scale);
    EXPECT_EQ(board->car->getTag(), blockAt(*board, 1)->getTag());
    EXPECT_EQ(board->previousBlock, blockAt(*board, 1));
    EXPECT_EQ(board->carFire->getPosition().y, 40.0f) << "a new flame";
    EXPECT_EQ(std::count_if(board->car->getChildren().begin(), board->car->getChildren().end(),
                            [](const engine::Node* child) { return dynamic_cast<const engine::ImageNode*>(child) != nullptr; }),
              1);
    EXPECT_EQ(board->car->getNumberOfRunningActions(), 1u);

    // A queued block out of both the car's row and column is dropped; one in line is taken.
    board->driveQueue = blocksAt(*board, {6, 2});
    board->CarMovement();
    EXPECT_EQ(board->carBlock, blockAt(*board, 1));
    EXPECT_EQ(board->driveQueue, blocksAt(*board, {2}));
    EXPECT_FALSE(board->pathDone) << "no scan while the queue holds a block";
    board->CarMovement();
    EXPECT_EQ(board->carBlock, blockAt(*board, 2));
}

TEST_F(MoveModeTest, MotionsAcrossOneBlockEndOnTheirTableAndTheLeftEnteredCurveMirrorsItsTwin) {
    MoveMode* board = openMove(3, 1);
    ASSERT_NE(board, nullptr);
    advanceSeconds(popDelay(*board) + 0.3);
    // The centre cell takes each type; its neighbours stand left (3), right (5), above (1), below (7).
    const struct {
        const char* name;
        int32_t type;
        int from;
        engine::Vec2 half;  // after the first second; (-1, -1) where not checked
        float halfHeading;
        engine::Vec2 end;
        float endHeading;
    } rows[] = {
        {"horizontal from the left", FIX_HORIZONTAL_BLOCK, 3, {-1, -1}, 90, {160, 135}, 90},
        {"horizontal from the right", HORIZONTAL_BLOCK, 5, {-1, -1}, 270, {0, 135}, 270},
        {"vertical from above", VERTICAL_BLOCK, 1, {-1, -1}, 180, {101, 0}, 180},
        {"vertical from below", FIX_VERTICAL_BLOCK, 7, {-1, -1}, 0, {101, 183}, 0},
        {"CURVE_L_B from the left", CURVE_L_B, 3, {55, 121}, 135, {101, 63}, 180},
        {"CURVE_L_B from below", CURVE_L_B, 7, {71, 108}, 315, {20, 128}, 270},
        {"CURVE_R_B from the right", CURVE_R_B, 5, {139, 118}, 225, {115, 76}, 200},
        {"CURVE_R_B from below", FIX_CURVE_R_B, 7, {125, 101}, 45, {198, 137}, 90},
        {"CURVE_L_T from above", CURVE_L_T, 1, {71, 163}, 220, {3, 134}, 260},
        {"CURVE_L_T from the left", FIX_CURVE_L_T, 3, {65, 163}, 45, {105, 233}, 0},
        {"CURVE_R_T from above", CURVE_R_T, 1, {123, 181}, 135, {192, 137}, 100},
        {"CURVE_R_T from the right", CURVE_R_T, 5, {137, 163}, 315, {97, 233}, 0},
    };
    Block* centre = blockAt(*board, 4);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        centre->setBlockType(row.type);
        board->previousBlock = blockAt(*board, row.from);
        engine::Node* probe = engine::Node::create();
        centre->addChild(probe);
        probe->runAction(board->getAction(centre));
        advanceSeconds(1.0);
        if (row.half.x >= 0) {
            EXPECT_NEAR(probe->getPosition().x, row.half.x, kNear);
            EXPECT_NEAR(probe->getPosition().y, row.half.y, kNear);
        }
        EXPECT_NEAR(probe->getRotation(), row.halfHeading, kNear);
        advanceSeconds(1.05);
        EXPECT_EQ(probe->getPosition(), row.end);
        EXPECT_EQ(probe->getRotation(), row.endHeading);
        probe->removeFromParent();
    }
}

TEST_F(MoveModeTest, ThreeByThreeLevelOneIsWonByTwoSlidesWhileTheCarDrives) {
    const int unlockedBefore = getCurrentLevel(5552, 3);
    MoveMode* board = openMove(3, 1);
    ASSERT_NE(board, nullptr);
    advanceSeconds(popDelay(*board) + 0.8);
    ASSERT_EQ(board->carBlock, blockAt(*board, 1));
    Block* curve = blockAt(*board, 3);
    slideCell(*board, 3, {30, 0});  // the CURVE_R_B into the hole of cell 4
    EXPECT_EQ(curve->getPosition(), board->gridPositions[4]);
    EXPECT_FALSE(board->pathDone);
    EXPECT_EQ(board->driveQueue, blocksAt(*board, {2, 5, 4}));
    slideCell(*board, 6, {30, 0});  // the CURVE_R_T into cell 7
    ASSERT_TRUE(board->pathDone);
    EXPECT_TRUE(logged("Level Completed"));
    EXPECT_EQ(board->pathTags, tagsOf({1, 2, 5, 4, 7, 8}));
    EXPECT_TRUE(board->driveQueue.empty());
    EXPECT_TRUE(board->undoPicked.empty());
    EXPECT_EQ(board->hud->getMoves(), 2);
    ASSERT_FALSE(board->carRoute.empty());
    // Cell 1 under the car adds no waypoint; the CURVE_L_B's corner only times the first leg, to its
    // bottom edge.
    const engine::Rect curveBox = blockAt(*board, 2)->getBoundingBox();
    const engine::Vec2 corner = getPositionUsingBoundingBox(CURVE_L_B, curveBox) + engine::Vec2{-20, 0};
    EXPECT_FLOAT_EQ(board->carRoute[0]->getDuration(), getDurationUsingPoints(corner, getBottomPosition(curveBox)));
    double route = 0.0;
    for (const engine::TimedAction* step : board->carRoute.list()) route += step->getDuration();
    EXPECT_FALSE(board->onTouchesBegan(engine::Touch(1, centreOf(*board, 3)))) << "no pick, no claim";

    // The motion over cell 1 ends, then the car leaves its block for the route.
    advanceSeconds(1.9);
    EXPECT_EQ(board->car->getParent(), board->blockLayer);
    EXPECT_EQ(board->car->getOpacity(), 254);
    advanceSeconds(route + 0.2);
    EXPECT_NEAR(board->car->getPosition().x, board->gridPositions[8].x, 1.0f);
    EXPECT_NEAR(board->car->getPosition().y, board->gridPositions[8].y + 16, 1.0f) << "the finish's road centre";
    EXPECT_TRUE(isLevelCompletedOrNot(5552, 3, 1));
    EXPECT_EQ(getCurrentLevel(5552, 3), std::max(unlockedBefore, 2));
    EXPECT_EQ(blockAt(*board, 0)->getOpacity(), 0) << "the start, driven over before, breaks off";
    EXPECT_EQ(blockAt(*board, 5)->getOpacity(), 255);
    EXPECT_FALSE(logged("Level Failed"));
}

TEST_F(MoveModeTest, ARoadLaidDuringTheCountdownIsDrivenAsARouteWithoutStepsOnceTheCountdownEnds) {
    MoveMode* board = openMove(3, 1);
    ASSERT_NE(board, nullptr);
    advanceSeconds(popDelay(*board) + 0.2);
    slideCell(*board, 3, {30, 0});
    slideCell(*board, 6, {30, 0});
    ASSERT_TRUE(board->countdownLabel->isVisible()) << "both slides inside the countdown";
    EXPECT_EQ(board->hud->getMoves(), 2);
    ASSERT_TRUE(board->pathDone);
    EXPECT_EQ(board->pathTags, tagsOf({0, 1, 2, 5, 4, 7, 8}));
    EXPECT_EQ(board->car->getParent(), blockAt(*board, 0)) << "the car waits for the countdown";
    advanceSeconds(0.12);  // past the countdown's end, 0.7 s after its start
    EXPECT_FALSE(board->countdownLabel->isVisible());
    EXPECT_EQ(board->car->getParent(), board->blockLayer);
    EXPECT_EQ(board->car->getOpacity(), 254);
    EXPECT_EQ(board->carBlock, blockAt(*board, 0)) << "no step block by block";
}

TEST_F(MoveModeTest, FourByFourLevelOneCarriesTheCarDownOnItsSlidBlockToTheFixedRoad) {
    MoveMode* board = openMove(4, 1);
    ASSERT_NE(board, nullptr);
    Block* vertical = blockAt(*board, 5);
    ASSERT_EQ(vertical->getBlockType(), VERTICAL_BLOCK);
    advanceSeconds(popDelay(*board) + 0.7 + 2.0 + 0.5);  // onto the fixed curve, then onto the vertical
    ASSERT_EQ(board->carBlock, vertical);
    const engine::Vec2 before = carInWorld(*board);
    slideCell(*board, 5, {0, -30});
    EXPECT_EQ(vertical->getPosition(), board->gridPositions[9]);
    EXPECT_EQ(board->car->getParent(), vertical);
    const engine::Vec2 step = board->gridPositions[9] - board->gridPositions[5];
    EXPECT_NEAR(carInWorld(*board).y, before.y + step.y, 12.0f) << "the car rides along mid-motion";
    ASSERT_TRUE(board->pathDone);
    EXPECT_EQ(board->pathTags, tagsOf({9, 13, 14, 15}));
    advanceSeconds(8.0);
    EXPECT_TRUE(isLevelCompletedOrNot(5552, 4, 1));
    EXPECT_EQ(getCurrentLevel(5552, 4), 2);
    EXPECT_FALSE(logged("Level Failed"));
}

TEST_F(MoveModeTest, OutOfRoadTheCarIsLostOnceItHasArrivedAndNothingIsStored) {
    MoveMode* board = openMove(3, 1);
    ASSERT_NE(board, nullptr);
    const double countdownEnd = popDelay(*board) + 0.7;
    advanceSeconds(countdownEnd + 4.0 + 1.0);  // over cells 1 and 2, half-way across the CURVE_L_T
    ASSERT_EQ(board->carBlock, blockAt(*board, 5));
    EXPECT_FALSE(board->pathDone) << "the last queued block is crossed first";
    advanceSeconds(1.1);
    EXPECT_TRUE(board->pathDone);
    EXPECT_TRUE(logged("Level Failed"));
    EXPECT_FALSE(board->carFire->isVisible());
    auto* burst = mqtest::findNode<engine::ParticleSystem>(board->car);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getGlobalZOrder(), 5.0f);
    EXPECT_EQ(board->streakA->getPosition(), (board->gridPositions[0] + engine::Vec2{0, 40})) << "the trails never move";
    advanceSeconds(0.4);
    EXPECT_EQ(board->car->getOpacity(), 0);
    EXPECT_EQ(board->car->getParent(), blockAt(*board, 5)) << "no route for a lost car";
    EXPECT_FALSE(isLevelCompletedOrNot(5552, 3, 1));
    EXPECT_FALSE(logged("Level Completed"));
}

// Fault: completion by type alone. On 3 x 3 level 12 the start is a SCREWED_L like the finish; the
// car on cell 6 scanned right into the start and the level completed and unlocked by itself.
TEST_F(MoveModeTest, AnEndPieceOfTheFinishsTypeCompletesNothingAndTheCarIsLost) {
    const int unlockedBefore = getCurrentLevel(5552, 3);
    MoveMode* board = openMove(3, 12);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(blockAt(*board, 7)->getBlockType(), blockAt(*board, 2)->getBlockType());
    advanceSeconds(popDelay(*board) + 0.7 + 2.5);
    EXPECT_EQ(board->carBlock, blockAt(*board, 6));
    EXPECT_TRUE(board->pathDone);
    EXPECT_TRUE(logged("Level Failed"));
    EXPECT_FALSE(logged("Level Completed"));
    advanceSeconds(6.0);
    EXPECT_EQ(getCurrentLevel(5552, 3), unlockedBefore);
    EXPECT_FALSE(isLevelCompletedOrNot(5552, 3, 12));
}

TEST_F(MoveModeTest, TheFinishCompletesOnlyFromTheNeighbourItsOpeningFaces) {
    MoveMode* board = openMove(3, 1);
    ASSERT_NE(board, nullptr);
    advanceSeconds(popDelay(*board) + 0.3);
    Block* finish = blockAt(*board, 8);  // a SCREWED_L: open to the left, toward cell 7
    ASSERT_EQ(board->finishBlock, finish);
    board->isPathDone(finish, blockAt(*board, 5));  // above it: its closed side
    EXPECT_FALSE(board->pathDone);
    board->isPathDone(blockAt(*board, 0), blockAt(*board, 1));  // the start, no finish
    EXPECT_FALSE(board->pathDone);
    board->isPathDone(finish, blockAt(*board, 7));
    EXPECT_TRUE(board->pathDone);
    EXPECT_TRUE(logged("Level Completed"));
}

// Fault: a pick armed at the car's loss slid and rescanned, so the lost car drove on unseen.
TEST_F(MoveModeTest, APickArmedAtTheLossNeitherSlidesNorRescans) {
    MoveMode* board = openMove(3, 1);
    ASSERT_NE(board, nullptr);
    advanceSeconds(popDelay(*board) + 0.7 + 5.9);
    ASSERT_FALSE(board->pathDone);
    const engine::Vec2 from = centreOf(*board, 3);
    touchBegan(from);  // the CURVE_R_B beside the hole, armed
    ASSERT_TRUE(board->isPicking);
    advanceSeconds(0.3);
    ASSERT_TRUE(board->pathDone) << "lost meanwhile";
    const std::vector<int32_t> types = typesByCell(*board);
    const std::vector<int32_t> tags = board->pathTags;
    touchMoved(from + engine::Vec2{30, 0});
    stepFrames(1);
    touchEnded(from + engine::Vec2{30, 0});
    advanceSeconds(3.0);
    EXPECT_FALSE(board->isPicking);
    EXPECT_EQ(typesByCell(*board), types);
    EXPECT_EQ(board->hud->getMoves(), 0);
    EXPECT_EQ(board->pathTags, tags);
    EXPECT_TRUE(board->driveQueue.empty());
    EXPECT_EQ(board->car->getParent(), blockAt(*board, 5));
    EXPECT_FALSE(logged("Level Completed"));
}

// A loss clears no history: the HUD's Undo still takes the last slide back, with the lost car on
// its block, and neither rescans nor counts.
TEST_F(MoveModeTest, UndoAfterALossTakesTheSlideBackWithoutARescan) {
    MoveMode* board = openMove(3, 1);
    ASSERT_NE(board, nullptr);
    advanceSeconds(popDelay(*board) + 0.3);
    const std::vector<int32_t> dealt = typesByCell(*board);
    Block* curve = blockAt(*board, 3);
    slideCell(*board, 3, {30, 0});  // the CURVE_R_B into cell 4: the road now runs down into a hole
    ASSERT_EQ(board->undoPicked.size(), 1u);
    for (int frame = 0; frame < 1200 && !board->pathDone; ++frame) stepFrames(1);
    ASSERT_TRUE(logged("Level Failed"));
    ASSERT_EQ(board->carBlock, curve);
    const std::vector<int32_t> tags = board->pathTags;
    advanceSeconds(0.4);

    const engine::Node* undo = board->hud->undoButton;
    tap(undo->convertToWorldSpace({undo->getContentSize().width / 2, undo->getContentSize().height / 2}));
    advanceSeconds(0.3);
    EXPECT_EQ(typesByCell(*board), dealt);
    EXPECT_EQ(curve->getPosition(), board->gridPositions[3]);
    EXPECT_EQ(curve->getTag(), 2373 + 3);
    EXPECT_EQ(board->car->getParent(), curve);
    EXPECT_TRUE(board->undoPicked.empty());
    EXPECT_EQ(board->hud->undoButton->getColour(), engine::Colour3B(166, 166, 166));
    EXPECT_EQ(board->hud->getMoves(), 1);
    EXPECT_TRUE(board->pathDone);
    EXPECT_EQ(board->pathTags, tags) << "undo scans nothing";
    EXPECT_TRUE(board->driveQueue.empty());
    EXPECT_FALSE(logged("Level Completed"));
}

// The loss of 3 x 3 level 1 comes as late as the popup stood: under it the car stands where it was.
TEST_F(MoveModeTest, UnderThePauseTheSettingsOrThePowerShopPopupTheCarStandsStillAndGoesOnAfter) {
    const struct {
        const char* name;
        std::function<void(MoveMode&)> open;
        std::function<engine::Node*()> closer;
    } rows[] = {
        {"pause", [this](MoveMode& board) { tap(worldCentre(board.hud->pauseButton)); },
         [this]() -> engine::Node* { return find<PausePopup>()->resumeButton; }},
        {"settings", [this](MoveMode& board) { tap(worldCentre(board.hud->settingButton)); },
         [this]() -> engine::Node* { return find<SettingPopup>()->closeButton; }},
        {"power shop",
         [this](MoveMode& board) {
             setPowerValue(89987, 0);
             tap(worldCentre(board.hud->powerIcons[0]));
         },
         [this]() -> engine::Node* { return find<BoosterPopup>()->getCloseButton(); }},
    };
    const auto anyPopup = [this] {
        return find<PausePopup>() != nullptr || find<SettingPopup>() != nullptr || find<BoosterPopup>() != nullptr;
    };
    ASSERT_NE(openMove(3, 1), nullptr);
    const double lostUncovered = whenLogged("Level Failed", 10.0);
    ASSERT_GT(lostUncovered, 3.1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boot();
        MoveMode* board = openMove(3, 1);
        ASSERT_NE(board, nullptr);
        advanceSeconds(3.1);  // the HUD answers from 3 s; the car is half-way across cell 1
        ASSERT_TRUE(isStillMoving(board->car));
        const double openedAt = engine().getClock();
        row.open(*board);
        ASSERT_TRUE(anyPopup());
        const engine::Vec2 stoodAt = carInWorld(*board);
        const float headed = board->car->getRotation();
        advanceSeconds(2.0);
        EXPECT_EQ(carInWorld(*board), stoodAt);
        EXPECT_EQ(board->car->getRotation(), headed);
        tap(worldCentre(row.closer()));
        for (int frame = 0; frame < 120 && anyPopup(); ++frame) stepFrames(1);
        ASSERT_FALSE(anyPopup());
        const double covered = engine().getClock() - openedAt;
        EXPECT_FALSE(logged("Level Failed"));
        EXPECT_NEAR(whenLogged("Level Failed", 10.0), lostUncovered + covered, 1.5 * kFrameStep);
    }
}

TEST_F(MoveModeTest, TheCountdownAndItsFirstScanWaitUnderThePausePopup) {
    MoveMode* board = openMove(7, 1);
    ASSERT_NE(board, nullptr);
    advanceSeconds(3.1);
    ASSERT_TRUE(board->countdownLabel->isVisible()) << "the countdown runs from " << popDelay(*board) << " s";
    tap(worldCentre(board->hud->pauseButton));
    const std::string shown = board->countdownLabel->getString();
    const std::size_t logLines = engineLog().size();
    advanceSeconds(3.0);
    EXPECT_EQ(board->countdownLabel->getString(), shown);
    EXPECT_TRUE(board->countdownLabel->isVisible());
    EXPECT_EQ(board->carBlock, board->startBlock);
    tap(worldCentre(find<PausePopup>()->resumeButton));
    advanceSeconds(1.3 + kFrameStep);
    ASSERT_EQ(find<PausePopup>(), nullptr);
    EXPECT_EQ(engineLog().size(), logLines) << "no scan yet";
    advanceSeconds(0.1 * (std::stoi(shown) + 1));
    EXPECT_FALSE(board->countdownLabel->isVisible());
    EXPECT_GT(engineLog().size(), logLines) << "the first scan";
}

}  // namespace
}  // namespace taptest
