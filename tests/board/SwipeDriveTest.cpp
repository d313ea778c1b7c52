// The swipe boards' drive through real touches: the road lighting up at completion, the car tap,
// the drive to the finish with its footprints, pickups and exhaust, and what tells the boards apart.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/CarRoute.h"
#include "board/GridRules.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ImageNode.h"
#include "engine/ParticleSystem.h"
#include "levels/DesignLevel.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

constexpr const char* kCarSound = "car start and go.mp3";
constexpr const char* kCollectSound = "diamond collect (track).mp3";
constexpr uint8_t kTapped = 254;
constexpr uint8_t kDriving = 253;
constexpr engine::Colour3B kGrey{180, 180, 180};
constexpr double kFrame = 1.0 / 60.0;
constexpr int kStarMode = 5554;
constexpr int kRotationMode = 5556;

bool isCurve(int32_t type) { return type >= CURVE_L_B && type <= CURVE_R_B; }

/// The heading the car arrives at the finish with, by the finish's type.
float finishHeadingOf(int32_t type) {
    switch (type) {
        case SCREWED_B: return 0;
        case SCREWED_R: return 270;
        case SCREWED_T: return 180;
        default: return 90;
    }
}

std::vector<engine::ParticleSystem*> particlesIn(const engine::Node& parent) {
    std::vector<engine::ParticleSystem*> found;
    for (engine::Node* child : parent.getChildren())
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) found.push_back(particles);
    return found;
}

std::vector<engine::ParticleSystem*> newParticles(const engine::Node& parent,
                                                  const std::vector<engine::ParticleSystem*>& before) {
    std::vector<engine::ParticleSystem*> added;
    for (engine::ParticleSystem* particles : particlesIn(parent))
        if (std::find(before.begin(), before.end(), particles) == before.end()) added.push_back(particles);
    return added;
}

/// The pickup flights on the board: its own image children of the pickup tag.
std::vector<engine::ImageNode*> flightsOn(const SwipeBoard& board) {
    std::vector<engine::ImageNode*> flights;
    for (engine::Node* child : board.getChildren())
        if (auto* image = dynamic_cast<engine::ImageNode*>(child); image != nullptr && child->getTag() == PICKUP_TAG)
            flights.push_back(image);
    return flights;
}

class SwipeDriveTest : public BoardTest {
protected:
    /// A settled board one swap from solved: `blankCell` holds the road piece that belongs on
    /// `pieceCell`, which holds a blank.
    struct OneSwapAway {
        SwipeBoard* board = nullptr;
        int pieceCell = -1;
        int blankCell = -1;

        bool ready() const { return board != nullptr && pieceCell >= 0 && blankCell >= 0; }
    };

    /// On a fresh engine, level 3 of the 5 x 5 boards of the row's mode.
    OneSwapAway openOneSwapAway(const SwipeBoardRow& row) {
        boot();
        const int size = 5;
        chooseLevel(row.mode, size, 3);
        OneSwapAway out;
        out.board = row.open(*this);
        if (out.board == nullptr) return out;
        advanceSeconds(kPopInEnd);
        std::tie(out.pieceCell, out.blankCell) = arrangeOneSwapFromSolved(*out.board);
        return out;
    }

    /// The board of openOneSwapAway after its joining swap; null unless that completed the road.
    SwipeBoard* openWithRoadDone(const SwipeBoardRow& row) {
        const OneSwapAway at = openOneSwapAway(row);
        if (!at.ready()) return nullptr;
        join(at);
        return at.board->pathDone ? at.board : nullptr;
    }

    /// The joining swap by touch; steps frame by frame until the road is done (at most 1 s).
    void join(const OneSwapAway& at) {
        drag(worldOfCell(*at.board, at.blankCell), worldOfCell(*at.board, at.pieceCell));
        for (int frame = 0; frame < 60 && !at.board->pathDone; ++frame) stepFrames(1);
    }

    /// The road's blocks in route order.
    static std::vector<Block*> roadOf(const SwipeBoard& board) { return roadBlocksOf(*board.blockLayer, board.pathTags); }

    /// The footprint of a block, with the block's table cell; null when it has none.
    static engine::ImageNode* footprintOf(const SwipeBoard& board, const Block* block) {
        for (int i = 0; i < GridWidth; ++i)
            for (int j = 0; j < GridWidth; ++j)
                if (board.blocks[i][j] == block) return board.footprints[i][j];
        return nullptr;
    }
};

// One drive end to end on each board: the light-up, the tap, the drive to the finish, every pickup
// flown once, footprints where the car went (on the Rotation board only where the road had lit).
TEST_F(SwipeDriveTest, ADriveFromTheCarTapToTheFinish) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        const OneSwapAway at = openOneSwapAway(row);
        ASSERT_TRUE(at.ready());
        SwipeBoard* board = at.board;
        engine::ImageNode* car = board->car;

        join(at);
        ASSERT_TRUE(board->pathDone);
        const std::vector<Block*> road = roadOf(*board);
        ASSERT_EQ(road.front(), board->startBlock);
        ASSERT_EQ(road.back(), board->finishBlock);
        int straights = 0;
        int curves = 0;
        for (const Block* block : road) {
            straights += block->getBlockType() == HORIZONTAL_BLOCK || block->getBlockType() == VERTICAL_BLOCK ? 1 : 0;
            curves += isCurve(block->getBlockType()) ? 1 : 0;
        }
        EXPECT_EQ(board->carRoute.size(), static_cast<std::size_t>(straights + 2 * curves + 2));

        // The grey pieces light up in road order, from 0.2 s every 0.3 s, each with its sparkles.
        std::vector<Block*> grey;
        for (Block* block : road)
            if (block->getChildByTag(ROAD_SPRITE_TAG)->getColour() == kGrey) grey.push_back(block);
        ASSERT_GE(grey.size(), 3u);
        std::map<const Block*, double> litAt;
        const double lightingEnds = 0.2 + 0.3 * static_cast<double>(grey.size()) + 0.5;
        for (int frame = 1; frame * kFrame < lightingEnds; ++frame) {
            stepFrames(1);
            for (Block* block : grey) {
                if (litAt.count(block) || block->getChildByTag(ROAD_SPRITE_TAG)->getColour() == kGrey) continue;
                litAt[block] = frame * kFrame;
                const std::vector<engine::ParticleSystem*> sparkles = particlesIn(*block);
                ASSERT_EQ(sparkles.size(), 1u);
                EXPECT_EQ(sparkles[0]->getPosition(),
                          engine::Vec2(block->getContentSize().width / 2, block->getContentSize().height / 2));
            }
        }
        for (std::size_t k = 0; k < grey.size(); ++k) {
            ASSERT_TRUE(litAt.count(grey[k])) << k;
            // The tint takes its first step the frame after its delay.
            EXPECT_NEAR(litAt[grey[k]], 0.2 + 0.3 * static_cast<double>(k) + kFrame, 1.5 * kFrame) << k;
            EXPECT_EQ(grey[k]->getChildByTag(ROAD_SPRITE_TAG)->getColour(), (engine::Colour3B{255, 255, 255}));
        }

        // A piece still grey when the car passes: the Rotation board lays it no footprint.
        Block* stillGrey = nullptr;
        for (std::size_t k = road.size() / 2; k + 1 < road.size() && stillGrey == nullptr; ++k)
            if (footprintOf(*board, road[k]) != nullptr) stillGrey = road[k];
        ASSERT_NE(stillGrey, nullptr);
        stillGrey->getChildByTag(ROAD_SPRITE_TAG)->setColour(kGrey);

        int pickups = 0;
        for (const Block* block : blocksOf(*board)) pickups += block->getChildByTag(PICKUP_TAG) != nullptr ? 1 : 0;
        ASSERT_GT(pickups, 0);
        const engine::Vec2 finishPoint = getPositionUsingBoundingBox(board->finishBlock);
        const float burstAngle = engine::ParticleSystem::create("CarStart4.plist")->getAngle();

        EXPECT_EQ(car->getOpacity(), 255);
        tap(worldOfBlock(*board, car));
        EXPECT_EQ(car->getOpacity(), kTapped);
        EXPECT_EQ(played(kCarSound), 1);

        std::set<const Block*> underCar;
        std::map<const engine::Node*, double> fadeStart;
        std::map<const engine::Node*, double> fadeEnd;
        double driveStart = -1;
        double driveEnd = -1;
        // Until a second after the car stops: the last footprints and flights.
        for (int frame = 1; frame < 60 * 60 && (driveEnd < 0 || frame * kFrame < driveEnd + 1.0); ++frame) {
            const std::vector<engine::ParticleSystem*> before = particlesIn(*board->blockLayer);
            stepFrames(1);
            const double t = frame * kFrame;
            const bool carActs = car->getNumberOfRunningActions() > 0;
            if (driveStart < 0 && car->getOpacity() == kDriving) {
                driveStart = t;
                // The start's burst behind the car, its angle turned by the car's heading.
                const std::vector<engine::ParticleSystem*> burst = newParticles(*board->blockLayer, before);
                ASSERT_EQ(burst.size(), 1u);
                EXPECT_EQ(burst[0]->getPosition(), car->getPosition());
                EXPECT_EQ(burst[0]->getLocalZOrder(), car->getLocalZOrder() - 1);
                EXPECT_EQ(burst[0]->getAngle(), burstAngle + car->getRotation());
                EXPECT_TRUE(burst[0]->isActive());
                EXPECT_TRUE(burst[0]->isAutoRemoveOnFinish());
            } else if (driveStart < 0) {
                ASSERT_EQ(car->getOpacity(), kTapped) << t;
                // The exhaust's restart waits 0.7 s on the exhaust itself.
                if (std::abs(t - 0.7) > 1.5 * kFrame) {
                    EXPECT_EQ(board->carParticle->getNumberOfRunningActions(), t < 0.7 ? 1u : 0u) << t;
                }
            }
            if (driveStart > 0 && t - driveStart > 0.5 && t - driveStart < 0.5 + kFrame) {
                tap(worldOfBlock(*board, car));  // a second tap changes nothing
                EXPECT_EQ(car->getOpacity(), kDriving);
            }
            if (car->getOpacity() == kDriving && (carActs || row.mode == kStarMode))
                for (const Block* block : blocksOf(*board))
                    if (block->getBoundingBox().intersectsRect(car->getBoundingBox())) underCar.insert(block);
            for (const Block* block : blocksOf(*board)) {
                const engine::ImageNode* footprint = footprintOf(*board, block);
                if (footprint == nullptr) continue;
                if (!fadeStart.count(footprint) && footprint->getNumberOfRunningActions() > 0) fadeStart[footprint] = t;
                if (!fadeEnd.count(footprint) && footprint->getOpacity() == 255) fadeEnd[footprint] = t;
            }
            if (driveStart > 0 && driveEnd < 0 && !carActs) driveEnd = t;
        }
        ASSERT_GT(driveStart, 0);
        ASSERT_GT(driveEnd, 0);
        EXPECT_NEAR(driveStart, 1.5, 1.5 * kFrame);

        // The route's last step ran: the car stands on the finish, facing into it, and runs nothing.
        EXPECT_EQ(car->getPosition(), finishPoint);
        EXPECT_EQ(car->getRotation(), finishHeadingOf(board->finishBlock->getBlockType()));
        EXPECT_EQ(car->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(car->getOpacity(), kDriving);
        ASSERT_FALSE(board->carRoute.empty());
        EXPECT_NE(dynamic_cast<engine::Callback*>(board->carRoute[board->carRoute.size() - 1]), nullptr);
        EXPECT_EQ(played(kCarSound), 1);

        // Footprints only where the car went; each fades in after 0.1 s over the board's time.
        const double fade = row.mode == kStarMode ? 0.3 : 0.2;
        int laid = 0;
        for (const Block* block : blocksOf(*board)) {
            const engine::ImageNode* footprint = footprintOf(*board, block);
            if (footprint == nullptr) continue;
            SCOPED_TRACE(block->getTag());
            const bool passed = underCar.count(block) > 0;
            if (passed) {
                EXPECT_NE(std::find(road.begin(), road.end(), block), road.end());
            }
            const bool expected = passed && !(row.mode == kRotationMode && block == stillGrey);
            EXPECT_EQ(footprint->getOpacity(), expected ? 255 : 0);
            if (!expected) continue;
            ++laid;
            ASSERT_TRUE(fadeStart.count(footprint) && fadeEnd.count(footprint));
            EXPECT_NEAR(fadeEnd[footprint] - fadeStart[footprint], 0.1 + fade, 1.5 * kFrame);
        }
        EXPECT_GE(laid, 3);
        EXPECT_TRUE(underCar.count(stillGrey));

        // Every pickup collected once and flown to the HUD.
        for (const Block* block : blocksOf(*board))
            if (const engine::Node* pickup = block->getChildByTag(PICKUP_TAG)) {
                EXPECT_FALSE(pickup->isVisible());
            }
        EXPECT_EQ(played(kCollectSound), pickups);
        EXPECT_EQ(board->hud->diamondCount, pickups);
        EXPECT_TRUE(flightsOn(*board).empty());
    }
}

// A pickup within reach of the resting car is collected before the drive, in a frame in which the
// car runs an action (the Liberty board: in any frame, once the road is done); two collected in one
// frame fly to one slot.
TEST_F(SwipeDriveTest, PickupsUnderTheWaitingCarAreCollectedBeforeTheDrive) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        const OneSwapAway at = openOneSwapAway(row);
        ASSERT_TRUE(at.ready());
        SwipeBoard* board = at.board;
        const engine::Vec2 carAt = worldOfBlock(*board, board->car);
        std::vector<engine::Node*> pickups;
        for (Block* block : blocksOf(*board))
            if (engine::Node* pickup = block->getChildByTag(PICKUP_TAG)) {
                // Under the car, wherever its block stands.
                pickup->setPosition(block->convertToNodeSpace(carAt));
                pickups.push_back(pickup);
            }
        ASSERT_GE(pickups.size(), 2u);
        for (std::size_t i = 2; i < pickups.size(); ++i) pickups[i]->removeFromParent();
        pickups.resize(2);
        ASSERT_EQ(board->car->getNumberOfRunningActions(), 0u);

        stepFrames(3);  // the car rests: nothing is collected
        EXPECT_TRUE(pickups[0]->isVisible() && pickups[1]->isVisible());

        tap(worldOfBlock(*board, board->car));  // the refusal shake: the car acts
        stepFrames(1);
        if (row.mode == kStarMode) {
            EXPECT_EQ(played(kCollectSound), 0);
            advanceSeconds(1.6);  // the road pieces' share of the refusal shake
            EXPECT_TRUE(pickups[0]->isVisible() && pickups[1]->isVisible());
            join(at);  // collected in the frame that completes the road
            ASSERT_TRUE(board->pathDone);
        }
        EXPECT_EQ(played(kCollectSound), 2);
        EXPECT_FALSE(pickups[0]->isVisible() || pickups[1]->isVisible());

        // Both leave from the pickups' place and aim at the HUD's next slot as it was then.
        const engine::Vec2 slot = board->hud->getDiamondPosition();
        std::vector<engine::ImageNode*> flights = flightsOn(*board);
        ASSERT_EQ(flights.size(), 2u);
        for (const engine::ImageNode* flight : flights) {
            EXPECT_NEAR(flight->getPosition().x, carAt.x, 1e-3f);
            EXPECT_NEAR(flight->getPosition().y, carAt.y, 1e-3f);
            EXPECT_EQ(flight->getScale(), board->boxScale);
            EXPECT_EQ(flight->getLocalZOrder(), 15);
        }
        stepFrames(6);
        for (const engine::ImageNode* flight : flights) {
            // A move of 0.5 s whose first 0.1 s have passed points at its end.
            const engine::Vec2 aim = carAt + (flight->getPosition() - carAt) * 5.0f;
            EXPECT_NEAR(aim.x, slot.x, 0.5f);
            EXPECT_NEAR(aim.y, slot.y, 0.5f);
        }
        advanceSeconds(0.5);
        EXPECT_TRUE(flightsOn(*board).empty());
        EXPECT_EQ(board->hud->diamondCount, 2);
    }
}

// Once the road is done the Liberty board's tick runs whether or not the car acts; the others' only
// while it does.
TEST_F(SwipeDriveTest, OnlyTheLibertyBoardCollectsUnderACarThatDoesNothing) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        SwipeBoard* board = openWithRoadDone(row);
        ASSERT_NE(board, nullptr);
        board->car->stopAllActions();  // its pulse
        stepFrames(1);
        engine::Node* pickup = nullptr;
        for (Block* block : blocksOf(*board))
            if (engine::Node* candidate = block->getChildByTag(PICKUP_TAG); candidate != nullptr && candidate->isVisible()) {
                candidate->setPosition(block->convertToNodeSpace(worldOfBlock(*board, board->car)));
                pickup = candidate;
                break;
            }
        ASSERT_NE(pickup, nullptr);
        stepFrames(2);
        EXPECT_EQ(pickup->isVisible(), row.mode != kStarMode);
    }
}

// Each puff sits behind the car by its heading (at the car at any other heading), one per 0.1 s;
// the Liberty board ends them once the driving car rests.
TEST_F(SwipeDriveTest, ExhaustPuffsSitBehindTheCarAndTheLibertyBoardEndsThemWhenItRests) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        SwipeBoard* board = openWithRoadDone(row);
        ASSERT_NE(board, nullptr);
        engine::ImageNode* car = board->car;
        tap(worldOfBlock(*board, car));
        advanceSeconds(1.6);
        ASSERT_EQ(car->getOpacity(), kDriving);
        ASSERT_GT(board->carParticle->getNumberOfRunningActions(), 0u);

        // The car held in place, still acting, so that every board's tick goes on.
        car->stopAllActions();
        car->runAction(engine::Delay::create(100.0f));
        struct Row {
            float rotation;
            engine::Vec2 offset;
        };
        const Row rows[] = {{0, {0, -20}}, {90, {-20, 0}}, {180, {0, 20}}, {270, {20, 0}}, {45, {0, 0}}, {-90, {0, 0}}};
        for (const Row& puffRow : rows) {
            SCOPED_TRACE(puffRow.rotation);
            car->setRotation(puffRow.rotation);
            const engine::Vec2 carAt = car->getPosition();
            const std::vector<engine::ParticleSystem*> before = particlesIn(*board->blockLayer);
            stepFrames(6);
            const std::vector<engine::ParticleSystem*> puffs = newParticles(*board->blockLayer, before);
            ASSERT_EQ(puffs.size(), 1u);
            EXPECT_EQ(puffs[0]->getPosition(), carAt + puffRow.offset);
            EXPECT_EQ(puffs[0]->getRotation(), puffRow.rotation);
            EXPECT_EQ(puffs[0]->getLife(), 0.4f);
            EXPECT_EQ(puffs[0]->getLocalZOrder(), car->getLocalZOrder() - 1);
            EXPECT_TRUE(puffs[0]->isActive());
            EXPECT_TRUE(puffs[0]->isAutoRemoveOnFinish());
        }

        car->stopAllActions();
        stepFrames(1);
        EXPECT_EQ(board->carParticle->getNumberOfRunningActions() == 0, row.mode == kStarMode);
    }
}

// The finish still shakes from a drop onto it when the joining swap completes the road: the route
// follows the cell, so the car ends on the finish's centre.
TEST_F(SwipeDriveTest, ARoadCompletedWhileTheFinishShakesEndsOnTheFinishsCell) {
    // The shake passes its cell between rounds: wait until the road is done in a frame off it.
    for (int wait = 0; wait < 10; ++wait) {
        SCOPED_TRACE(wait);
        const OneSwapAway at = openOneSwapAway(swipeBoardRows()[0]);
        ASSERT_TRUE(at.ready());
        SwipeBoard* board = at.board;
        const engine::Vec2 finishAt = board->finishBlock->getPosition();
        const engine::Vec2 finishPoint = getPositionUsingBoundingBox(board->finishBlock);
        drag(worldOfCell(*board, at.blankCell), worldOfBlock(*board, board->finishBlock));
        stepFrames(15 + wait);
        ASSERT_GT(board->finishBlock->getNumberOfRunningActions(), 0u);
        join(at);
        ASSERT_TRUE(board->pathDone);
        if (board->finishBlock->getPosition() == finishAt) continue;
        advanceSeconds(1.0);
        ASSERT_EQ(board->finishBlock->getPosition(), finishAt);

        tap(worldOfBlock(*board, board->car));
        advanceSeconds(1.5);
        for (int frame = 0; frame < 60 * 60 && board->car->getNumberOfRunningActions() > 0; ++frame) stepFrames(1);
        EXPECT_EQ(board->car->getPosition(), finishPoint);
        return;
    }
    FAIL() << "the road was never done while the finish stood off its cell";
}

// The waiting car's pulse enlarges it on screen only: a pickup just beyond the resting car's reach
// stays where it is however long the car pulses.
TEST_F(SwipeDriveTest, ThePulseOfTheWaitingCarReachesNoPickupBeyondTheResting) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        const OneSwapAway at = openOneSwapAway(row);
        ASSERT_TRUE(at.ready());
        SwipeBoard* board = at.board;
        ASSERT_EQ(board->car->getScale(), board->boxScale);
        const engine::Rect resting = board->car->getBoundingBox();
        engine::ImageNode* pickup = engine::ImageNode::create("Theme1_Diamond.png");
        ASSERT_NE(pickup, nullptr);
        // 1 beyond the pickups' reach of 50 to the right; the pulse adds 0.05 to the scale, at least 1.6.
        const engine::Vec2 beyond{resting.maxX() + 51.0f, resting.midY()};
        pickup->setPosition(board->startBlock->convertToNodeSpace(board->blockLayer->convertToWorldSpace(beyond)));
        board->startBlock->addChild(pickup, 15, PICKUP_TAG);

        join(at);
        ASSERT_TRUE(board->pathDone);
        float largest = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            stepFrames(1);
            largest = std::max(largest, board->car->getScale());
        }
        EXPECT_GT(largest, board->boxScale + 0.04f) << "the pulse shows as before";
        EXPECT_TRUE(pickup->isVisible());
        EXPECT_EQ(played(kCollectSound), 0);
    }
}

}  // namespace
}  // namespace boardtest
