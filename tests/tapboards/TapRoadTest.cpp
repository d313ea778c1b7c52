// The road, the car and the finish end to end on 3 x 3 level 1, where the vertical piece of cell 5
// slid left completes the road: completion, the one car tap, the drive with its trails and
// pickups, the store and the blocks that break off.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/ImageNode.h"
#include "engine/MotionStreak.h"
#include "engine/ParticleSystem.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "shell/ProgressStore.h"
#include "tests/tapboards/TapFixture.h"

namespace taptest {
namespace {

// Every test on 3 x 3 level 1 starts from the same layout, with the hole at cell 4 and the road
// open there. Sliding cell 5 left closes it, and the later stages (turn, tap, shake, drive,
// finish) are reached by letting time pass or by calling the finish directly.
class TapRoadTest : public TapBoardTest {
protected:
    /// Level 1 done in three slides: 7 up and back down, then 5 left.
    ClassicMode* completeInThreeSlides() {
        // The first two slides cancel out: the curve of cell 7 goes up into the hole at 4 and
        // comes back. They leave the layout as dealt but count as moves, so the road is completed
        // with a count of 3. Null means the board did not open, and callers assert on it.
        ClassicMode* board = openClassic(3, 1);
        if (board == nullptr) return nullptr;
        slideCell(*board, 7, {0, 30});
        slideCell(*board, 4, {0, -30});
        slideCell(*board, 5, {-30, 0});
        return board;
    }

    /// Seconds the drive of the board's route lasts.
    static double driveSeconds(const TapBoard& board) {
        // Adding up the route's own steps lets a test wait for the drive without a fixed number.
        // The route must be filled already, which completion does.
        double seconds = 0.0;
        for (const engine::TimedAction* step : board.carRoute.list()) seconds += step->getDuration();
        return seconds;
    }
};

// A block's tag is 2373 plus its cell, so cell 6 is 2379. The path lists tags in the order the
// walk meets them.
std::vector<int32_t> tagsOf(std::initializer_list<int32_t> cells) {
    std::vector<int32_t> tags;
    for (const int32_t cell : cells) tags.push_back(2373 + cell);
    return tags;
}

TEST_F(TapRoadTest, CompletionEmptiesTheHistoryEndsThePathWithTheFinishAndTurnsTheCarOnce) {
    ClassicMode* board = openClassic(3, 1);
    ASSERT_NE(board, nullptr);
    // Taken before any slide, while there is nothing to undo, so it is the colour the button must
    // return to once the history is emptied.
    const engine::Colour3B grey = board->hud->undoButton->getColour();
    slideCell(*board, 7, {0, 30});
    slideCell(*board, 4, {0, -30});
    EXPECT_FALSE(board->pathDone);
    EXPECT_EQ(board->undoPicked.size(), 2u);
    EXPECT_EQ(board->pathTags, tagsOf({6, 3, 0, 1})) << "the walk stops where the road does";

    // The slide is played touch by touch so the test can look in just after the block lands: the
    // slide takes 0.1 s, and 0.15 s later the turn has barely begun.
    const engine::Vec2 from = centreOf(*board, 5);
    touchBegan(from);
    touchMoved(from + engine::Vec2{-30, 0});
    stepFrames(1);
    touchEnded(from);
    advanceSeconds(0.15);
    ASSERT_TRUE(board->pathDone);
    EXPECT_TRUE(board->undoPicked.empty());
    EXPECT_TRUE(board->undoHoles.empty());
    EXPECT_EQ(board->hud->undoButton->getColour(), grey);
    // The piece slid into cell 4 joins cell 1 to cell 7, so the walk no longer ends at 1 but goes
    // down through 4 and 7 to the finish at 8.
    EXPECT_EQ(board->pathTags, tagsOf({6, 3, 0, 1, 4, 7, 8}));
    EXPECT_FALSE(board->carRoute.empty());
    // Emptying the undo history must leave the move count alone, since the finish stores that
    // count as the best.
    EXPECT_EQ(board->hud->getMoves(), 3);
    EXPECT_FALSE(board->carFire->isVisible());

    // About 0.6 s after the slide began the turn is halfway: scale 2 and 180 degrees. The
    // tolerances allow for the frame on which the value is read.
    advanceSeconds(0.45);
    EXPECT_NEAR(board->car->getScale(), 2.0f, 0.05f);
    EXPECT_NEAR(board->car->getRotation(), 180.0f, 4.0f);
    advanceSeconds(0.55);
    // The rotation stays at 360 and is not wrapped to 0. That matters to the trails, which treat
    // the two values differently.
    EXPECT_EQ(board->car->getRotation(), 360.0f) << "the car ends facing as before";
    EXPECT_TRUE(board->carFire->isVisible());
    EXPECT_GE(board->car->getScale(), 1.0f);
    EXPECT_LE(board->car->getScale(), 1.05f);

    // A walk after the road is done only refills the list; the completion does not run again.
    board->isLevelCompleted();
    EXPECT_EQ(board->pathTags, tagsOf({6, 3, 0, 1, 4, 7, 8}));
    // The one action is the pulse; a completion that ran again would start another turn beside it.
    EXPECT_EQ(board->car->getNumberOfRunningActions(), 1u);
}

// Covers a touch that begins before the road is done and moves after it. The touch is armed in
// time, so the rule that a done road takes no slides has to hold when the move is decided, not
// only when the touch begins.
TEST_F(TapRoadTest, ASlideArmedDuringTheCompletingSlideIsUsedUpWithoutSliding) {
    ClassicMode* board = openClassic(3, 1);
    ASSERT_NE(board, nullptr);
    const engine::Vec2 five = centreOf(*board, 5);
    const engine::Vec2 two = centreOf(*board, 2);  // the blank above the hole that cell 5 leaves
    touchBegan(five);
    touchMoved(five + engine::Vec2{-30, 0});
    stepFrames(1);
    touchEnded(five);
    touchBegan(two);  // during the completing slide's 0.1 s
    advanceSeconds(0.2);
    ASSERT_TRUE(board->pathDone);
    // Taken after the completing slide has landed, so any difference later can come only from the
    // second touch.
    const std::vector<int32_t> types = typesByCell(*board);
    const engine::Colour3B grey = board->hud->undoButton->getColour();
    // Cell 5 is the hole now, so the blank at cell 2 has room to go down and 30 is far enough for
    // a slide. That nothing moves is therefore due to the completed road.
    touchMoved(two + engine::Vec2{0, -30});
    stepFrames(1);
    touchEnded(two);
    advanceSeconds(0.3);
    // The pick must be cleared even though no slide followed, and the move count stays at the 1 of
    // the completing slide.
    EXPECT_FALSE(board->isPicking);
    EXPECT_EQ(typesByCell(*board), types);
    expectSettled(*board);
    EXPECT_EQ(board->hud->getMoves(), 1);
    EXPECT_TRUE(board->undoPicked.empty());
    EXPECT_EQ(board->hud->undoButton->getColour(), grey);
    EXPECT_EQ(board->pathTags, tagsOf({6, 3, 0, 1, 4, 7, 8}));
}

TEST_F(TapRoadTest, TheCarAnswersOneTapItsShakeEndsInPlaceAndTheDriveEndsInTheFinish) {
    ClassicMode* board = completeInThreeSlides();
    ASSERT_NE(board, nullptr);
    advanceSeconds(1.2);
    // Kept to show at the end that the finish leaves the player on this board's scene.
    engine::Scene* boardScene = runningScene();

    // Beside the car nothing happens, and no touch on a done road is claimed.
    const engine::Vec2 car = worldOfBlock(*board, board->car);
    EXPECT_FALSE(board->onTouchesBegan(engine::Touch(1, car + engine::Vec2{0, 200})));
    EXPECT_EQ(board->car->getOpacity(), 255);
    EXPECT_FALSE(board->onTouchesBegan(engine::Touch(1, car)));
    // The tap takes the car's opacity from 255 to 254, a change too small to see that tells a
    // tapped car from one still waiting. The touch 200 above the car leaves it at 255.
    EXPECT_EQ(board->car->getOpacity(), 254);
    EXPECT_EQ(board->blockLayer->getNumberOfRunningActions(), 1u);
    advanceSeconds(0.15);
    EXPECT_NE(board->blockLayer->getPosition(), engine::Vec2(0, 0)) << "the board shakes";
    tap(worldOfBlock(*board, board->car));
    EXPECT_EQ(board->blockLayer->getNumberOfRunningActions(), 1u) << "a second tap starts nothing";
    // Together with the 0.15 s above this makes 0.9 s, the length of the shake, and one more frame
    // lets its last step land before the position is compared exactly.
    advanceSeconds(0.75 + 1.0 / 60);
    EXPECT_EQ(board->blockLayer->getPosition(), engine::Vec2(0, 0)) << "the shake ends exactly in place";
    EXPECT_EQ(board->blockLayer->getNumberOfRunningActions(), 0u);
    // The smoke is started but still hidden at this point, so active and visible are checked
    // separately.
    EXPECT_TRUE(board->smokeLeft->isActive());
    EXPECT_TRUE(board->smokeRight->isActive());
    EXPECT_FALSE(board->smokeLeft->isVisible());

    advanceSeconds(driveSeconds(*board) + 0.1);
    EXPECT_NEAR(board->car->getPosition().x, board->gridPositions[8].x, 1.0f);
    EXPECT_FALSE(board->smokeLeft->isActive()) << "the finish ran";
    EXPECT_TRUE(isLevelCompletedOrNot(5551, 3, 1));
    advanceSeconds(3.0);
    EXPECT_EQ(runningScene(), boardScene);
    EXPECT_TRUE(board->touchListener->isEnabled());
}

TEST_F(TapRoadTest, TheFinishStoresTheBestOnlyWhenNeverCompletedOrBeatenAndAlwaysTheCompletedFlag) {
    // The finish is made with 3 moves each time. Without the completed flag the stored value is
    // ignored, so 3 replaces even a smaller 2; with it, 3 replaces 5 but leaves 2 alone.
    const struct {
        const char* name;
        bool completed;
        int storedBest, bestAfter;
    } rows[] = {
        {"never completed", false, 2, 3},
        {"a greater best", true, 5, 3},
        {"an equal best", true, 3, 3},
        {"a smaller best", true, 2, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boot();
        setBestValue(5551, 3, 1, row.storedBest);
        if (row.completed) setLevelCompleted(5551, 3, 1);
        ClassicMode* board = completeInThreeSlides();
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->hud->getMoves(), 3);
        // Read before the finish so the test can show that this board, unlike the star board,
        // leaves the highest level as it was.
        const int unlocked = getCurrentLevel(5551, 3);
        board->UnUsedBlockRemove();
        EXPECT_EQ(getBestValue(5551, 3, 1), row.bestAfter);
        EXPECT_TRUE(isLevelCompletedOrNot(5551, 3, 1));
        EXPECT_EQ(getCurrentLevel(5551, 3), unlocked) << "no unlock on this board";
    }
}

TEST_F(TapRoadTest, EveryBlockOffTheRoadBreaksOffWithItsPicturesTextureAndTheRoadStays) {
    ClassicMode* board = completeInThreeSlides();
    ASSERT_NE(board, nullptr);
    // After the three slides the hole is at cell 5, so cells 2 and 5 are the only two of the nine
    // off the road.
    Block* blank = blockAt(*board, 2);
    Block* hole = blockAt(*board, 5);
    ASSERT_EQ(blank->getBlockType(), BLANK_BLOCK);
    ASSERT_EQ(hole->getBlockType(), EMPTY_BLOCK);
    auto* object = dynamic_cast<engine::ImageNode*>(blank->getChildByTag(789789));
    ASSERT_NE(object, nullptr);
    // Read before the finish, to compare with the texture the pieces are given.
    const std::string objectFile = object->getPictureName();
    board->UnUsedBlockRemove();
    // Long enough for the block and its picture to have faded to 0, yet short enough that the fall
    // and the spin are still running when they are counted.
    advanceSeconds(0.15);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        Block* block = blockAt(*board, k);
        const bool off = block == blank || block == hole;
        EXPECT_EQ(block->getOpacity(), off ? 0 : 255);
        auto* pieces = mqtest::findNode<engine::ParticleSystem>(block);
        EXPECT_EQ(pieces != nullptr, off);
        if (pieces == nullptr) continue;
        EXPECT_EQ(pieces->getLocalZOrder(), 1000);
        EXPECT_EQ(pieces->getPosition(), engine::Vec2(block->getContentSize().width / 2,
                                                      block->getContentSize().height / 2));
        auto* picture = dynamic_cast<engine::ImageNode*>(block->getChildByTag(789789));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getLocalZOrder(), 100);
        EXPECT_EQ(picture->getOpacity(), 0);
        EXPECT_EQ(picture->getNumberOfRunningActions(), 2u) << "the fall and the spin";
        if (block == blank) {
            EXPECT_EQ(pieces->getTextureFile(), objectFile);
        }
    }
    advanceSeconds(2.0);
    EXPECT_EQ(object->getPositionY(), -300.0f - static_cast<float>(I5_Width)) << "fallen below the screen";
}

TEST_F(TapRoadTest, TheTrailsFollowTheCarAcrossOrFore_And_AftByItsExactRotation) {
    ClassicMode* board = openClassic(4, 1);
    ASSERT_NE(board, nullptr);
    // 0.76 is the block scale of 4 x 4, so the trails sit 15.2 to either side of the car's centre.
    const float spread = 20 * 0.76f;
    const struct {
        float rotation;
        engine::Vec2 a, b;
    } rows[] = {
        {0, {spread, 0}, {-spread, 0}},
        {90, {0, spread}, {0, -spread}},
        {180, {spread, 0}, {-spread, 0}},
        {360, {0, spread}, {0, -spread}},  // kept: only 0 and 180 read as up and down
    };
    // The trails follow only a car that has a running action. A delay supplies one without moving
    // or turning the car, so the rotations set by hand hold. Once it is stopped, moving the car by
    // 50 must leave the trail where it was.
    board->car->runAction(engine::Delay::create(10.0f));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rotation);
        board->car->setRotation(row.rotation);
        stepFrames(1);
        const engine::Vec2 at = board->car->getPosition();
        EXPECT_EQ(board->streakA->getPosition(), at + row.a);
        EXPECT_EQ(board->streakB->getPosition(), at + row.b);
    }
    board->car->stopAllActions();
    const engine::Vec2 before = board->streakA->getPosition();
    board->car->setPosition(board->car->getPosition() + engine::Vec2{50, 0});
    stepFrames(1);
    EXPECT_EQ(board->streakA->getPosition(), before) << "an idle car is not followed";
}

TEST_F(TapRoadTest, APickupOnTheRoadIsCollectedOnceAsTheCarDrivesOverIt) {
    ClassicMode* board = completeInThreeSlides();
    ASSERT_NE(board, nullptr);
    // Cell 3 comes second on the road, right after the start, so the car reaches this pickup early
    // in the drive.
    Block* piece = blockAt(*board, 3);
    engine::ImageNode* pickup = engine::ImageNode::create("Theme1_Diamond.png");
    ASSERT_NE(pickup, nullptr);
    pickup->setPosition(piece->getContentSize().width / 2, piece->getContentSize().height / 2);
    piece->addChild(pickup, 15, 555);
    advanceSeconds(1.2);
    tap(worldOfBlock(*board, board->car));
    // 0.9 s for the shake and 0.5 s of driving, which catches the moment between collection and
    // counting: the pickup on the block is hidden and a second node with tag 555 flies as a child
    // of the board.
    advanceSeconds(0.9 + 0.5);
    EXPECT_FALSE(pickup->isVisible());
    std::vector<engine::Node*> flying;
    for (engine::Node* child : board->getChildren())
        if (child->getTag() == 555) flying.push_back(child);
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->getLocalZOrder(), 15);
    EXPECT_EQ(flying[0]->getScale(), 1.0f);
    // The flight is over by now: the count has gone up by exactly one and the flying node is gone
    // from the board.
    advanceSeconds(0.6);
    EXPECT_EQ(board->hud->diamondCount, 1);
    EXPECT_EQ(std::count_if(board->getChildren().begin(), board->getChildren().end(),
                            [](const engine::Node* child) { return child->getTag() == 555; }),
              0);
}

// The completion's turn scales the car to 2 and its pulse goes on around the set-up scale, on screen
// only: a pickup beyond the resting car's reach, whatever its heading, stays where it is.
TEST_F(TapRoadTest, TheCompletionsTurnAndPulseReachNoPickupBeyondTheRestingCar) {
    ClassicMode* board = openClassic(3, 1);
    ASSERT_NE(board, nullptr);
    slideCell(*board, 7, {0, 30});
    slideCell(*board, 4, {0, -30});
    ASSERT_EQ(board->car->getScale(), board->boxScale);
    const engine::Size size = board->car->getContentSize();
    // Half the car's diagonal at the set-up scale is the farthest any corner gets from its centre,
    // so the distance holds for every heading during the turn.
    const float farthestCorner = 0.5f * std::hypot(size.width, size.height) * board->boxScale;
    const engine::Vec2 at = board->car->getPosition();
    engine::ImageNode* pickup = engine::ImageNode::create("Theme1_Diamond.png");
    ASSERT_NE(pickup, nullptr);
    // 2 beyond the tap boards' reach of 30 around the pickup.
    const engine::Vec2 beyond = at + engine::Vec2{farthestCorner + 32.0f, 0};
    // Cell 2 is neither slid nor part of the road, so the pickup stays still. Its place is worked
    // out in the block layer's space and has to go through world space into the block's own.
    Block* holder = blockAt(*board, 2);
    pickup->setPosition(holder->convertToNodeSpace(board->blockLayer->convertToWorldSpace(beyond)));
    holder->addChild(pickup, 15, 555);

    slideCell(*board, 5, {-30, 0});
    ASSERT_TRUE(board->pathDone);
    float largest = 0.0f;
    // Samples every frame for 1.5 s, which covers the whole turn and the start of the pulse. The
    // largest scale proves that the car really grew to about 2 while the pickup was left alone.
    for (int frame = 0; frame < 90; ++frame) {
        stepFrames(1);
        largest = std::max(largest, board->car->getScale());
    }
    EXPECT_GT(largest, 1.9f) << "the turn shows as before";
    EXPECT_TRUE(pickup->isVisible());
    EXPECT_EQ(board->hud->diamondCount, 0);
}

// The bottom-right cell is the last one the finish's loop over the cells reaches.
TEST_F(TapRoadTest, TheFinishBreaksOffTheLastCellBottomRightWhenItIsOffTheRoadOnEverySize) {
    for (int size = 3; size <= 7; ++size) {
        SCOPED_TRACE(size);
        boot();
        ClassicMode* board = openClassic(size, 1);
        ASSERT_NE(board, nullptr);
        const int last = size * size - 1;
        Block* lastBlock = blockAt(*board, last);
        ASSERT_NE(lastBlock, nullptr);
        // The road is not completed here, so the walk stops early. On 3 x 3 it covers only 6, 3, 0
        // and 1, and cell 8 counts as off the road although it is the finish. The assertion makes
        // sure of this for each size.
        ASSERT_EQ(std::count(board->pathTags.begin(), board->pathTags.end(), 2373 + last), 0) << "on the road";
        board->UnUsedBlockRemove();
        advanceSeconds(0.15);
        EXPECT_EQ(lastBlock->getOpacity(), 0);
        EXPECT_NE(mqtest::findNode<engine::ParticleSystem>(lastBlock), nullptr) << "its pieces";
        // The road's own blocks must keep full opacity, so a finish that simply broke off every
        // cell would not pass.
        for (const int32_t tag : board->pathTags)
            EXPECT_EQ(board->blockLayer->getChildByTag(tag)->getOpacity(), 255) << "road cell " << tag - 2373;
    }
}

}  // namespace
}  // namespace taptest
