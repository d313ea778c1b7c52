// The move tap board: its rules and levels, the countdown, the scan, the drive step, the car's
// motion across one block and its route to the finish.
#include "tapboards/MoveMode.h"

#include <algorithm>

#include "board/BlockGrid.h"
#include "board/BoardNodes.h"
#include "board/BlockMotion.h"
#include "board/CarRoute.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "levels/DesignLevel.h"
#include "levels/RoadSearch.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/Block.h"
#include "shell/GameGlobals.h"
#include "shell/ScreenHelpers.h"
#include "tapboards/CarScan.h"

namespace {

constexpr TapLevelEntry kLevels[] = {
    {3, 1, 0, 8, "1, 3, 7", "12 03 05 / 08 00 07 / 06 00 14"},
    {4, 1, 0, 15, "4, 12, 9", "12 17 02 02 / 00 04 00 00 / 00 00 00 00 / 02 18 15 14"},
    {4, 2, 0, 15, "4, 12, 9", "12 15 17 02 / 00 00 00 02 / 20 07 00 02 / 18 15 15 14"},
};

const TapBoardRules kRules{
    .screenName = AnalyticsScreen::MoveMode,
    .hudZ = 100,
    .blockLayerZ = 0,
    .moveTarget = 0,
    .showsBest = false,
    .signs = SignPlacement::OnTheirBlocks,
    .labels = CellLabels::Shown,
    .pictureTag = ROAD_SPRITE_TAG,
    .placesPickups = false,
    .sidewaysStartRaise = {40, 20, 10, 0, 0},
    .decisionLog = DecisionLog::None,
    .finish = FinishStore::NextLevel,
    .levelOverrides = kLevels,
    .pictureOf = &MoveMode::getResourceNameUsingType,
    .car = CarPlacement::OnStartBlock,
    .fireY = 10.0f,
    .fireShownFromStart = true,
    .smoke = false,
    .trailsFollowCar = false,
};

constexpr int kCount = 6;
constexpr float kTickDelay = 0.1f;
constexpr const char* kCountdownFont = "AardvarkBold.ttf";
constexpr float kCountdownSize = 30.0f;
constexpr float kCountdownAbove = 20.0f;
constexpr int kCountdownOutline = 3;
constexpr int kZeroPulses = 5;
constexpr float kZeroPulseHalf = 0.2f;
constexpr float kZeroPulseScale = 0.9f;

constexpr float kCarGlobalZ = 1.0f;
constexpr float kDriveFireY = 40.0f;
constexpr float kLossFade = 0.3f;
constexpr const char* kLossParticle = "CarDestroy.plist";
constexpr float kLossParticleGlobalZ = 5.0f;
constexpr float kMotionPart = 1.0f;

/// The car's motion across one block: a straight turns, then moves; a curve turns and moves at once
/// in each part. Points are in the block's own space.
struct BlockMotion {
    float firstHeading;
    engine::Vec2 firstPoint;
    float secondHeading;
    engine::Vec2 secondPoint;
};

engine::TimedAction* turnThenMove(float heading, engine::Vec2 to) {
    return engine::Sequence::create(engine::RotateTo::create(kMotionPart, heading),
                                    engine::MoveTo::create(kMotionPart, to));
}

engine::TimedAction* curveAcross(const BlockMotion& motion) {
    return engine::Sequence::create(engine::Spawn::create(engine::RotateTo::create(kMotionPart, motion.firstHeading),
                                                          engine::MoveTo::create(kMotionPart, motion.firstPoint)),
                                    engine::Spawn::create(engine::RotateTo::create(kMotionPart, motion.secondHeading),
                                                          engine::MoveTo::create(kMotionPart, motion.secondPoint)));
}

}  // namespace

engine::Scene* MoveMode::createScene() { return sceneWith<MoveMode>(); }

MoveMode* MoveMode::create() { return engine::make<MoveMode>(); }

MoveMode::MoveMode() : TapBoard(kRules) {}

MoveMode::~MoveMode() {
    if (car != nullptr) car->release();
    for (engine::Node* popup : covers_) popup->release();
}

void MoveMode::LevelDesign() { appendBuiltInLevel(); }

std::string MoveMode::getResourceNameUsingType(int32_t type) {
    // Fixed pieces show their road on every theme (a plain tile would hide the road the car must
    // follow): theme 2 has pictures of its own, any other theme takes theme 1's.
    if (type >= FIX_HORIZONTAL_BLOCK && type <= FIX_ALL_BLOCK_CURVE)
        return engine::formatText("Fix_Theme_%d_Path_%d.png", SelectedTheme == 2 ? 2 : 1,
                                  type - FIX_HORIZONTAL_BLOCK + 1);
    return TapBoard::getResourceNameUsingType(type);
}

// Set-up and countdown ------------------------------------------------------------------------------

void MoveMode::carAdded(float popDelay) {
    // Moving the car from block to block must never free it.
    car->retain();
    carBlock = startBlock;
    previousBlock = carBlock;
    if (!sourceDestination.empty()) car->setTag(CELL_TAG_BASE + sourceDestination[0]);

    const engine::Size size = car->getContentSize();
    countdownLabel = CreateLabel(car, engine::formatText("%d", kCount), kCountdownFont, kCountdownSize,
                                 {size.width * 0.5f, size.height + kCountdownAbove}, {0, 0}, {255, 255, 255, 255}, 0,
                                 -1, engine::TextHAlignment::Centre, engine::TextVAlignment::Centre,
                                 engine::LabelOverflow::Shrink);
    countdownLabel->setRotation(-car->getRotation());  // reads upright whatever the car's heading
    countdownLabel->setTag(kCount);
    countdownLabel->setTextColour({0, 0, 0, 255});
    countdownLabel->enableOutline({255, 255, 255, 255}, kCountdownOutline);
    countdownLabel->runAction(engine::Sequence::create(
        engine::Delay::create(popDelay),
        engine::Repeat::create(engine::Sequence::create(engine::Delay::create(kTickDelay),
                                                        engine::Callback::create([this] { countdownTick(); })),
                               kCount + 1)));
}

void MoveMode::countdownTick() {
    const int count = countdownLabel->getTag();
    if (count != 0) {
        countdownLabel->setTag(count - 1);
        countdownLabel->setString(engine::formatText("%d", count - 1));
        if (count - 1 == 0)
            countdownLabel->runAction(engine::Repeat::create(
                engine::Sequence::create(engine::ScaleTo::create(kZeroPulseHalf, kZeroPulseScale),
                                         engine::ScaleTo::create(kZeroPulseHalf, 1.0f)),
                kZeroPulses));
        return;
    }
    // Hidden, the label lets the car move.
    countdownLabel->setVisible(false);
    isLevelCompleted();
}

// Input and tick ------------------------------------------------------------------------------------

bool MoveMode::onTouchesBegan(const engine::Touch& touch) {
    if (!pathDone) return TapBoard::onTouchesBegan(touch);
    touchPoint = convertToNodeSpace(touch.getLocation());
    return false;
}

void MoveMode::update(float dt) {
    if (!isCovered() && countdownLabel != nullptr && !countdownLabel->isVisible() && !isStillMoving(car))
        CarMovement();
    TapBoard::update(dt);
}

// Popups over the board ------------------------------------------------------------------------------

void MoveMode::coveredBy(engine::Node* popup) {
    if (popup == nullptr) return;
    // Held, so that a popup gone and freed is still told from one that stands.
    popup->retain();
    covers_.push_back(popup);
    if (!carHeld_) holdCar(true);
}

bool MoveMode::isCovered() {
    // Gone once it has left the board, whichever way it closed.
    std::erase_if(covers_, [this](engine::Node* popup) {
        if (popup->getParent() == this) return false;
        popup->release();
        return true;
    });
    if (covers_.empty() && carHeld_) holdCar(false);
    return !covers_.empty();
}

void MoveMode::holdCar(bool held) {
    carHeld_ = held;
    if (car == nullptr) return;
    const auto hold = [held](engine::Node* node) {
        if (held)
            node->pause();
        else
            node->resume();
    };
    hold(car);
    // Copies: nothing here changes the tree, but the walk must not depend on that.
    const std::vector<engine::Node*> riders = car->getChildren();
    for (engine::Node* rider : riders) hold(rider);
}

// Scan ----------------------------------------------------------------------------------------------

void MoveMode::isLevelCompleted() {
    // Completion runs once: the road the route drives keeps its tags.
    if (pathDone) return;
    pathTags.clear();
    driveQueue.clear();
    for (Block* block : ::blocksInTableOrder(blocks, GridWidth)) block->ResetAllGate();
    if (carBlock == nullptr) return;
    carBlock->PrintAllInfo();

    const BlockGrid grid(*blockLayer, GridWidth);
    const RoadGrid model = grid.readRoad(carBlock, finishBlock);
    // Looked up once: a retag during the scan must not change which block a cell names.
    std::vector<Block*> byCell;
    for (int32_t k = 0; k < GridWidth * GridWidth; ++k) byCell.push_back(grid.blockWithTag(CELL_TAG_BASE + k));
    const auto blockOf = [&byCell](int32_t cell) {
        return cell >= 0 && static_cast<std::size_t>(cell) < byCell.size() ? byCell[cell] : nullptr;
    };
    const auto adopt = [&](const CarScan& found) {
        pathTags.clear();
        driveQueue.clear();
        for (const int32_t cell : found.pathCells) pathTags.push_back(CELL_TAG_BASE + cell);
        for (const int32_t cell : found.queueCells)
            if (Block* block = blockOf(cell)) driveQueue.push_back(block);
    };
    const CarScan found = scanCarRoad(model, model.startCell, [&](const CarScan& soFar, const ScanReach& reach) {
        adopt(soFar);
        Block* reached = blockOf(reach.reached);
        Block* from = blockOf(reach.from);
        if (reach.refusedExit) RefreshTag();
        isPathDone(reached, from);
        return pathDone;
    });
    for (const ScanGate& gate : found.closedGates)
        if (Block* block = blockOf(gate.cell)) BlockGrid::closeGate(*block, gate.side);
    if (!pathDone) adopt(found);
}

void MoveMode::finishCompletion() {
    driveQueue.clear();
    engine::Engine::get().log().write("Level Completed");
    carRoute = getAction();
    pathDone = true;
    carFire->setVisible(true);
}

// Drive ---------------------------------------------------------------------------------------------

void MoveMode::CarMovement() {
    bool stepped = false;
    if (!driveQueue.empty()) {
        Block* next = driveQueue.front();
        driveQueue.erase(driveQueue.begin());
        const engine::Vec2 at = next->getPosition();
        const engine::Vec2 here = carBlock->getPosition();
        // Slid away (or still sliding) out of the car's row and column: the next scan rebuilds.
        if (at.x == here.x || at.y == here.y) {
            car->setTag(next->getTag());
            moveCarTo(next);
            carBlock = next;
            car->runAction(getAction(next));
            previousBlock = next;
            carFire->removeFromParent();
            addFire(kDriveFireY);
            stepped = true;
        }
    }
    // The road ahead is looked for once the car has arrived: a car that just stepped onto its last
    // queued block still has the 2 s of its motion for the player to lay the road on.
    if (!stepped && driveQueue.empty() && !pathDone) {
        isLevelCompleted();
        if (driveQueue.empty() && !pathDone) destroyCar();
    }
    if (pathDone && car->getOpacity() == kCarWaiting && !isStillMoving(car)) startRoute();
}

void MoveMode::moveCarTo(engine::Node* parent) {
    const engine::Vec2 world = car->getParent()->convertToWorldSpace(car->getPosition());
    const float heading = car->getRotation();
    // Without clean-up, and held by the board meanwhile: the car keeps its actions and its life.
    car->removeFromParent(engine::Cleanup::No);
    parent->addChild(car, kCarZ);
    car->setGlobalZOrder(kCarGlobalZ);
    car->setPosition(parent->convertToNodeSpace(world));
    car->setRotation(heading);
}

void MoveMode::destroyCar() {
    car->runAction(engine::FadeOut::create(kLossFade));
    const engine::Size size = car->getContentSize();
    if (engine::ParticleSystem* burst =
            AddParticle(car, kLossParticle, {size.width * 0.5f, size.height * 0.5f}, false, true, 0))
        burst->setGlobalZOrder(kLossParticleGlobalZ);
    engine::Engine::get().log().write("Level Failed");
    pathDone = true;
    carFire->setVisible(false);
}

void MoveMode::startRoute() {
    moveCarTo(blockLayer);
    // Marked as the other boards' tap marks it, so the route starts once.
    car->setOpacity(kCarTapped);
    startDrive();
}

engine::TimedAction* MoveMode::getAction(Block* block) {
    const engine::Vec2 q = block->getPosition();
    const engine::Vec2 p = previousBlock != nullptr ? previousBlock->getPosition() : q;
    switch (roadTwinOf(block->getBlockType())) {
        case HORIZONTAL_BLOCK:
            return p.x > q.x ? turnThenMove(270, {0, 135}) : turnThenMove(90, {160, 135});
        case VERTICAL_BLOCK:
            return p.y > q.y ? turnThenMove(180, {101, 0}) : turnThenMove(0, {101, 183});
        case CURVE_L_B:
            return p.x < q.x ? curveAcross({135, {55, 121}, 180, {101, 63}}) : curveAcross({315, {71, 108}, 270, {20, 128}});
        case CURVE_R_B:
            return p.x > q.x ? curveAcross({225, {139, 118}, 200, {115, 76}}) : curveAcross({45, {125, 101}, 90, {198, 137}});
        case CURVE_L_T:
            // From the left: the mirror, about the piece's vertical lane, of a CURVE_R_T entered from
            // the right.
            return p.y > q.y ? curveAcross({220, {71, 163}, 260, {3, 134}}) : curveAcross({45, {65, 163}, 0, {105, 233}});
        case CURVE_R_T:
            return p.y > q.y ? curveAcross({135, {123, 181}, 100, {192, 137}}) : curveAcross({315, {137, 163}, 0, {97, 233}});
        default:
            // The queue holds road pieces only.
            return engine::Delay::create(0.0f);
    }
}

RouteSteps MoveMode::getAction() {
    std::vector<RoutePiece> road = roadPiecesOf(roadBlocksOf(*blockLayer, pathTags), carBlock);
    for (RoutePiece& piece : road) piece.type = roadTwinOf(piece.type);
    std::vector<Waypoint> waypoints = routeWaypoints(road);
    if (pathTags.size() <= 1 || road.empty()) {
        const engine::Vec2 from = blockLayer->convertToNodeSpace(car->getParent()->convertToWorldSpace(car->getPosition()));
        return routeSteps(routeLegs(from, waypoints));
    }
    // The block under the car adds no waypoint; the first of the rest only times the first leg.
    const std::size_t underCar = std::min(routeWaypoints({road.front()}).size(), waypoints.size());
    waypoints.erase(waypoints.begin(), waypoints.begin() + static_cast<std::ptrdiff_t>(underCar));
    if (waypoints.empty()) return {};
    std::vector<RouteLeg> legs = routeLegs(waypoints.front().point, waypoints);
    legs.erase(legs.begin());
    return routeSteps(legs);
}
