// The swipe boards' drive: the route built when the road is done and its highlight, the drive's
// start and its exhaust, and the per-frame tick that lays the footprints and collects the pickups.
#include "board/SwipeBoard.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "board/BoardNodes.h"
#include "board/GameSetting.h"
#include "board/GridRules.h"
#include "engine/Actions.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/ParticleSystem.h"
#include "levels/DesignLevel.h"
#include "shell/Block.h"
#include "shell/GameGlobals.h"
#include "shell/ScreenHelpers.h"

namespace {

constexpr const char* kLightUpParticle = "PathCompleted3.plist";
constexpr const char* kPuffParticle = "CarStart4.plist";
constexpr const char* kCollectSound = "diamond collect (track).mp3";
constexpr engine::Colour3B kLitRoad{255, 255, 255};
constexpr float kLightUpTint = 0.3f;

// The car's opacity carries the drive's state; from the drive's start to its end it is this.
constexpr uint8_t kCarDriving = 253;
constexpr float kPuffInterval = 0.1f;
constexpr float kPuffLife = 0.4f;
constexpr float kPuffReach = 20.0f;

constexpr float kFootprintDelay = 0.1f;
constexpr float kPickupReach = 50.0f;

/// Behind the car when it faces one of the four ways; at the car itself at any other heading.
engine::Vec2 puffOffsetOf(float rotation) {
    if (rotation == 0.0f) return {0, -kPuffReach};
    if (rotation == 180.0f) return {0, kPuffReach};
    if (rotation == 270.0f) return {kPuffReach, 0};
    if (rotation == 90.0f) return {-kPuffReach, 0};
    return {0, 0};
}

/// Whether the block's road picture has lit up (its red is back to full).
bool hasLitRoad(const Block* block) {
    const engine::Node* picture = block->getChildByTag(ROAD_SPRITE_TAG);
    return picture != nullptr && picture->getColour().r == kLitRoad.r;
}

}  // namespace

// Route ---------------------------------------------------------------------------------------------

RouteSteps SwipeBoard::getAction() {
    if (blockLayer == nullptr || car == nullptr) return {};
    const std::vector<Block*> road = roadBlocksOf(*blockLayer, pathTags);
    const std::vector<RoutePiece> pieces = roadPiecesOf(road, startBlock);
    const std::vector<std::optional<float>> delays = highlightDelays(pieces);
    for (std::size_t i = 0; i < road.size(); ++i) {
        engine::Node* picture = road[i]->getChildByTag(ROAD_SPRITE_TAG);
        if (!delays[i] || picture == nullptr) continue;
        picture->runAction(engine::Sequence::create(engine::Delay::create(*delays[i]),
                                                    engine::Callback::create([this, picture] { lightUp(picture); })));
    }
    return routeSteps(routeLegs(car->getPosition(), routeWaypoints(pieces)));
}

void SwipeBoard::lightUp(engine::Node* picture) {
    // The picture runs this, so it is still in its block.
    engine::Node* block = picture->getParent();
    if (block != nullptr) AddParticle(block, kLightUpParticle, contentCentreOf(block), false, true, 0);
    picture->runAction(engine::TintTo::create(kLightUpTint, kLitRoad));
}

// Drive ---------------------------------------------------------------------------------------------

void SwipeBoard::restartExhaust() {
    if (carParticle != nullptr) carParticle->resetSystem();
}

void SwipeBoard::startDrive() {
    if (engine::ParticleSystem* burst =
            AddParticle(blockLayer, kPuffParticle, car->getPosition(), false, true, car->getLocalZOrder() - 1))
        burst->setAngle(burst->getAngle() + car->getRotation());
    if (carParticle != nullptr)
        carParticle->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::Delay::create(kPuffInterval), engine::Callback::create([this] { puffExhaust(); }))));
    car->setOpacity(kCarDriving);
    carRoute.append(finishStep(hud, [this] { UnUsedBlockRemove(); }));
    car->runAction(engine::Sequence::create(carRoute.list()));
}

void SwipeBoard::puffExhaust() {
    const float rotation = car->getRotation();
    engine::ParticleSystem* puff = AddParticle(blockLayer, kPuffParticle, car->getPosition() + puffOffsetOf(rotation),
                                               true, true, car->getLocalZOrder() - 1);
    if (puff == nullptr) return;
    puff->setLife(kPuffLife);
    puff->setRotation(rotation);
    puff->resetSystem();
}

// Per-frame tick ------------------------------------------------------------------------------------

void SwipeBoard::update(float) {
    if (car == nullptr) return;
    const bool carActs = car->getNumberOfRunningActions() > 0;
    if (profile.driveTick == DriveTick::OnceRoadDone) {
        if (!pathDone) return;
    } else if (!carActs) {
        return;
    }
    if (profile.exhaustEndsWithRoute && !carActs && car->getOpacity() == kCarDriving && carParticle != nullptr)
        carParticle->stopAllActions();
    const engine::Rect carBox = pickupReachBoxOf(*car, boxScale);
    const int32_t n = std::min<int32_t>(GridWidth, kMaxSide);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j)
            if (blocks[i][j] != nullptr) tickBlock(blocks[i][j], footprints[i][j], carBox);
}

void SwipeBoard::tickBlock(Block* block, engine::ImageNode* footprint, const engine::Rect& carBox) {
    if (car->getOpacity() == kCarDriving && footprint != nullptr && block->getBoundingBox().intersectsRect(carBox) &&
        footprint->getNumberOfRunningActions() == 0 && footprint->getOpacity() == 0 &&
        (!profile.footprintAfterLight || hasLitRoad(block)))
        footprint->runAction(engine::Sequence::create(engine::Delay::create(kFootprintDelay),
                                                      engine::FadeIn::create(profile.footprintFadeIn)));

    engine::Node* pickup = block->getChildByTag(PICKUP_TAG);
    if (pickup == nullptr || !pickup->isVisible()) return;
    const engine::Vec2 centre = blockLayer->convertToNodeSpace(block->convertToWorldSpace(pickup->getPosition()));
    if (carBox.intersectsCircle(centre, kPickupReach)) collectPickup(block, pickup);
}

void SwipeBoard::collectPickup(Block* block, engine::Node* pickup) {
    pickup->setVisible(false);
    playSFX(kCollectSound);
    engine::ImageNode* flight = createFrameImage(engine::formatText("Theme%d_Diamond.png", SelectedTheme));
    flight->setPosition(block->convertToWorldSpace(pickup->getPosition()));
    flight->setScale(boxScale);
    addChild(flight, kPickupFlightZ, PICKUP_TAG);
    // Aimed at the slot that is next now: a second pickup collected before this one lands aims at
    // the same slot.
    flight->runAction(pickupFlight(hud->getDiamondPosition(), hud));
}
