// The tap boards' shared body: set-up and grid, slides and undo, the road, the car and the finish.
#include "tapboards/TapBoard.h"

#include <algorithm>
#include <cmath>

#include "board/BlockGrid.h"
#include "board/BoardNodes.h"
#include "board/BlockMotion.h"
#include "board/CarRoute.h"
#include "board/CellShake.h"
#include "board/GameSetting.h"
#include "board/GridRules.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Format.h"
#include "engine/FrameAnimation.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/MotionStreak.h"
#include "engine/ParticleSystem.h"
#include "engine/SystemServices.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "levels/RoadSearch.h"
#include "menus/ScreenInput.h"
#include "shell/Block.h"
#include "shell/GameGlobals.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"
#include "shell/SwipeDirection.h"

namespace {

// Builds a square board of sliding blocks, turns drags into slides, walks the road after each
// slide and, once it reaches the finish, lets a tap send the car along it. Touch handlers record
// points, the tick decides the slide, and the slide's end callback retags the cells and walks the
// road. Cell tags are the shared index: the walk's result, the route and the final break-up all
// name blocks by them. pathDone divides the sliding phase from the driving one.
constexpr const char* kBlockFrame = "Theme_1_EmptyBox.png";  // the base frame does not follow the theme
constexpr const char* kCarFile = "PathCar_2.png";
constexpr const char* kSmoke = "CarSmoke4.plist";
constexpr const char* kBroken = "BrokenBlock.plist";
constexpr const char* kStreakTexture = "CarSmokeTexture1.png";
constexpr const char* kPickupFile = "Theme1_Diamond.png";
constexpr const char* kRotationSignFile = "RotationSymbol.png";
constexpr const char* kMissingLevelText = "Level Design Remain";
constexpr const char* kMissingLevelTitle = "Information";

constexpr float kCarOnBlockRaise = 20.0f;
constexpr int kStreakZ = 99;
constexpr int kPickupZ = 15;  // on its block, and flying to the HUD
constexpr int kRotationSignZ = 100;


constexpr int kSmokeZ = -1;
constexpr engine::Vec2 kSmokeOffset{20, 0};
constexpr float kStreakFade = 0.2f;
constexpr float kStreakSegment = 30.0f;
constexpr float kStreakWidth = 20.0f;
constexpr engine::Colour3B kStreakColour{255, 255, 0};
constexpr float kStreakSpread = 20.0f;

constexpr float kSlideReach = 20.0f;   // a drag longer than this along one axis decides
constexpr float kSlideSway = 30.0f;    // and shorter than this across it
constexpr float kSlideDuration = 0.1f;
constexpr float kUndoDuration = 0.1f;

constexpr float kPickupReach = 30.0f;

constexpr float kShakeStep = 5.0f;
constexpr int kShakes = 3;
constexpr float kTurnDuration = 0.5f;
constexpr float kTurnScale = 2.0f;

constexpr float kFadeDuration = 0.1f;
constexpr int kBrokenParticleZ = 1000;
constexpr int kBrokenPictureZ = 100;
constexpr float kFallDuration = 2.0f;
constexpr float kFallBelow = 300.0f;
constexpr float kJumpHeight = 400.0f;
constexpr float kJumpHeightSpread = 50.0f;
constexpr float kSpinDuration = 0.3f;
constexpr float kSpinDegrees = 100.0f;

/// An image file (or, failing that, a frame) added to `parent`; an empty picture when there is
/// neither (createSprite logged it), so the board builds whole.
engine::ImageNode* addPicture(engine::Node* parent, const std::string& file, engine::Vec2 at, int z) {
    // Callers chain setTag and setScale straight onto the result, so a missing picture must still
    // give them a node.
    if (engine::ImageNode* picture = createSprite(parent, file, at.x, at.y, z)) return picture;
    engine::ImageNode* empty = engine::ImageNode::create();
    empty->setPosition(at);
    parent->addChild(empty, z);
    return empty;
}

bool opensSideways(int32_t type) { return type == SCREWED_R || type == SCREWED_L; }

/// A point of the block layer in `block`'s own space once the block stands at `scale`: at set-up it
/// pops in from scale 0, where no point converts.
engine::Vec2 inRestingBlockSpace(const engine::Node& block, engine::Vec2 point, float scale) {
    const engine::Size size = block.getContentSize();
    const engine::Vec2 anchor = block.getAnchorPoint();
    const engine::Vec2 offset = point - block.getPosition();
    // Undoes the block's placement by hand: offset from its position, divided by the resting
    // scale, plus the anchor in content units. At scale 0.5, a point 10 above a block 100 high and
    // anchored at its middle gives 10 / 0.5 + 50 = 70. The scale must be above 0, which addCar
    // checks first.
    return {offset.x / scale + size.width * anchor.x, offset.y / scale + size.height * anchor.y};
}

}  // namespace

TapBoard::~TapBoard() = default;

// Set-up --------------------------------------------------------------------------------------------

bool TapBoard::init() {
    if (!engine::Layer::init()) return false;
    // Checked before any node is made. The rest of the board uses GridWidth for both sides, as in
    // row * GridWidth + column, and indexes sidewaysStartRaise by the side minus kTapSideMin, so
    // an oblong or out-of-range board would read the wrong entries.
    if (GridWidth != GridHeight || GridWidth < kTapSideMin || GridWidth > kTapSideMax) {
        engine::Engine::get().log().writef("%s: no %d x %d board; not built", getClassName().c_str(), GridWidth,
                                           GridHeight);
        return false;
    }
    announceScreen(rules.screenName);
    const engine::Vec2 centre = engine::Engine::get().getWindowCentre();
    background = addPicture(this, engine::formatText("Theme_%d_Bg.png", SelectedTheme), centre, 0);
    // The virtual call fills the level lists; ensureWholeLevel then checks them, and createGridBox
    // reads them by index without further checks.
    LevelDesign();
    ensureWholeLevel();
    moveTarget = rules.moveTarget;
    addHud();
    createGridBox();
    // Input and the tick start last because their handlers use hud and blockLayer without a null
    // check.
    addListeners();
    scheduleUpdate();
    squeezeWhenNotTall(this);
    return true;
}

// Appends instead of assigning, so whatever a LevelDesign override put in the lists beforehand
// keeps the lower indexes, which are the ones the grid reads. boxScale, in contrast, is
// overwritten.
void TapBoard::appendBuiltInLevel() {
    const TapLevelLoad load = loadTapLevel(GridWidth, GridHeight, CurrentLevel, rules.levelOverrides);
    boxScale = load.boxScale;
    gridPositions.insert(gridPositions.end(), load.positions.begin(), load.positions.end());
    gridTypes.insert(gridTypes.end(), load.types.begin(), load.types.end());
    sourceDestination.insert(sourceDestination.end(), load.ends.begin(), load.ends.end());
    diamondCells.insert(diamondCells.end(), load.pickups.begin(), load.pickups.end());
    // CurrentLevel is a global: the reset has to come before addHud shows it and before the finish
    // is stored under it.
    if (load.resetsLevelToOne) CurrentLevel = 1;
    if (load.showsMissingLevel) engine::Engine::get().system().showMessageBox(kMissingLevelText, kMissingLevelTitle);
}

void TapBoard::ensureWholeLevel() {
    // A whole level has a type for every cell, 16 on a 4 x 4 board, and two ends, the start first
    // and the finish second.
    const auto cells = static_cast<std::size_t>(GridWidth * GridWidth);
    if (gridTypes.size() >= cells && sourceDestination.size() >= 2) return;
    // A level the table lacks (4 x 4 and 5 x 5 beyond 10, reachable through the unlock) would leave
    // the grid reading past its lists: it gets what the 3 x 3 fallback gives.
    const TapLevelLoad first = loadTapLevel(GridWidth, GridHeight, 1);
    gridTypes = first.types;
    sourceDestination = first.ends;
    // The pickups name cells of the level just dropped, so they go with it. Positions and boxScale
    // stay as the first load left them.
    diamondCells.clear();
    engine::Engine::get().system().showMessageBox(kMissingLevelText, kMissingLevelTitle);
}

void TapBoard::addHud() {
    hud = GameSetting::create();
    addChild(hud, rules.hudZ);
    hud->setLevel(CurrentLevel);
    // A target of 0 in the rules stands for a board without one.
    if (rules.moveTarget != 0) hud->setTarget(moveTarget);
    if (rules.showsBest && isLevelCompletedOrNot(LevelMode, GridWidth, CurrentLevel))
        hud->setBest(getBestValue(LevelMode, GridWidth, CurrentLevel));
}

void TapBoard::addListeners() {
    ScreenInput input;
    input.attach(this, TouchSwallowing::Pass);  // and switches the event dispatcher on
    // The ScreenInput is a local and ends with this method; the two listener pointers are kept for
    // the input switches at the end of the class.
    keyListener = input.keyListener();
    touchListener = input.touchListener();
    // A cancelled touch has to disarm: with isPicking left set, the tick could still decide a
    // slide from the last drag points.
    touchListener->onTouchCancelled = [this](const engine::Touch& touch) { onTouchesCancelled(touch); };
}

void TapBoard::onKeyReleased(engine::KeyCode) {}

// Grid ----------------------------------------------------------------------------------------------

void TapBoard::createGridBox() {
    blockLayer = engine::Layer::create();
    addChild(blockLayer, rules.blockLayerZ);
    const int32_t n = GridWidth;
    int shown = 0;
    engine::Vec2 carStart;
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            // Computed, not summed, so that the k-th pop-in lands on its frame exactly.
            Block* block = addBlock(i, j, popInDelay(shown));
            if (block == nullptr) continue;
            // An empty block takes the current delay without using it up. For shown, empty, shown
            // the delays are those of 0, 1 and 1, so the hole leaves no pause in the sequence.
            if (block->getBlockType() != EMPTY_BLOCK) ++shown;
            // Cells are numbered row by row: on a 4 x 4 board, row 1, column 2 is cell 6. The
            // level's types, ends and pickups use the same numbers.
            const int32_t k = i * n + j;
            if (k == sourceDestination[0]) {
                const int32_t type = block->getBlockType();
                // The raise depends on the side of the board: with {20, 20, 10, 0, 0}, a side of
                // kTapSideMin + 2 lifts the car by 10.
                const float raise = opensSideways(type) ? rules.sidewaysStartRaise[n - kTapSideMin] : 0.0f;
                carStart = block->getPosition() + engine::Vec2{0, raise};
            }
            addSigns(block, k);
        }
    }
    // Waits for the whole grid, because addSigns has by then set startBlock and the markers, and
    // shown now gives the delay after the last block.
    addCar(carStart, popInDelay(shown));
    // The blocks get their first cell tags here; a road walk before this point would find none.
    RefreshTag();
}

// Makes the block of one cell with all it carries. Everything but the block itself is its child,
// placed in its content space, so the pop-in and later slides take it along.
Block* TapBoard::addBlock(int32_t row, int32_t column, float popDelay) {
    const int32_t k = row * GridWidth + column;
    Block* block = Block::createBoardSprite(kBlockFrame);
    if (block == nullptr) {
        engine::Engine::get().log().writef("%s: no block frame %s", getClassName().c_str(), kBlockFrame);
        return nullptr;
    }
    blocks[row][column] = block;
    addPoppingBlock(blockLayer, block, gridPositions[k], popDelay, boxScale, [] { PopupItemSound(); });

    const int32_t type = gridTypes[k];
    block->setBlockType(type);
    const engine::Vec2 centre = contentCentreOf(block);
    // getResourceNameUsingType is static and cannot be overridden, so a board with pictures of its
    // own passes a function in its rules; null means the shared table.
    const std::string picture = rules.pictureOf != nullptr ? rules.pictureOf(type) : getResourceNameUsingType(type);
    engine::ImageNode* road = addPicture(block, picture, centre, 0);
    // A blank cell shows a random object, either in place of its tile or on top of it. Either way
    // the object's node gets pictureTag, and that is the picture breakOff later throws.
    if (type == BLANK_BLOCK) {
        const std::string objectFile = randomObjectPicture();
        if (rules.blank == BlankPicture::ObjectOnly) {
            showPicture(*road, objectFile);
            road->setTag(rules.pictureTag);
        } else {
            addPicture(block, objectFile, centre, 0)->setTag(rules.pictureTag);
        }
    } else {
        road->setTag(rules.pictureTag);
    }
    // PICKUP_TAG is how collectPickups finds the picture again, wherever its block has slid to.
    if (rules.placesPickups)
        for (const int32_t cell : diamondCells)
            if (cell == k) addPicture(block, kPickupFile, centre + pickupOffsetOf(type), kPickupZ)->setTag(PICKUP_TAG);
    // The empty block still pops in, sound and all; only its picture stays unseen.
    if (type == EMPTY_BLOCK) block->setVisible(false);

    engine::Label* label = addCellLabel(block, "");
    // The text stays empty until RefreshTag writes the cell number. Labels under HiddenByRetag are
    // hidden there instead of here.
    if (rules.labels == CellLabels::HiddenFromStart) label->setVisible(false);
    tagLabels[row][column] = label;
    if (rules.rotationSigns && block->isRotateBlock())
        addPicture(block, kRotationSignFile, centre, kRotationSignZ)->setTag(ROTATION_SIGN_TAG);
    return block;
}

void TapBoard::addSigns(Block* block, int32_t cell) {
    // If both ends named one cell, it would count as the start and leave finishBlock unset by this
    // call.
    const bool start = cell == sourceDestination[0];
    const bool finish = cell == sourceDestination[1];
    if (!start && !finish) return;
    const int32_t type = block->getBlockType();
    const std::string file = start ? startMarkerFrameOf(type) : finishMarkerFrameOf(type);
    engine::ImageNode* sign = nullptr;
    // A sign on its block pops in with it. A sign on the block layer is a separate node, so it
    // starts at scale 0 and addCar pops it in; startMarker and finishMarker are set for that case
    // alone.
    if (rules.signs == SignPlacement::OnTheirBlocks) {
        sign = addPicture(block, file, contentCentreOf(block), 0);
        if (start) sign->setGlobalZOrder(1.0f);
    } else {
        sign = addPicture(blockLayer, file, block->getPosition(), start ? kStartSignZ : kFinishSignZ);
        sign->setScale(0.0f);
    }
    if (start) {
        // Set under either placement of the signs: the road walk, the car's heading and the route
        // all start from this block.
        startBlock = block;
        if (rules.signs == SignPlacement::OnBlockLayer) startMarker = sign;
    } else {
        finishBlock = block;
        if (rules.signs == SignPlacement::OnBlockLayer) finishMarker = sign;
    }
}

// Puts the car on the start block or on the block layer, then hangs the flame and smoke on it.
// carStart is a point of the block layer in both cases.
void TapBoard::addCar(engine::Vec2 carStart, float popDelay) {
    // A scale of 0 cannot be divided by in inRestingBlockSpace, so such a board falls back to a
    // car on the block layer, as does one without a start block.
    if (rules.car == CarPlacement::OnStartBlock && startBlock != nullptr && boxScale > 0.0f) {
        car = addPicture(startBlock, kCarFile,
                         inRestingBlockSpace(*startBlock, carStart, boxScale) + engine::Vec2{0, kCarOnBlockRaise},
                         kCarZ);
        car->setGlobalZOrder(1.0f);
    } else {
        car = addPicture(blockLayer, kCarFile, carStart, kCarZ);
    }
    car->setScale(0.0f);
    car->runAction(popIn(popDelay, boxScale));
    // The signs on the block layer appear with the car, after the last block.
    for (engine::ImageNode* sign : {startMarker, finishMarker})
        if (sign != nullptr) sign->runAction(popIn(popDelay, boxScale));

    addFire(rules.fireY);
    // addFire leaves the flame visible, so the rule has to be applied after it.
    carFire->setVisible(rules.fireShownFromStart);

    if (rules.smoke) {
        // The two jets sit 20 to either side of the car's centre. Both pointers can be null, with
        // smoke off in the rules or the particle not made, so their users check first.
        smokeLeft = AddParticle(car, kSmoke, contentCentreOf(car) - kSmokeOffset, true, false, kSmokeZ);
        smokeRight = AddParticle(car, kSmoke, contentCentreOf(car) + kSmokeOffset, true, false, kSmokeZ);
        for (engine::ParticleSystem* smoke : {smokeLeft, smokeRight})
            if (smoke != nullptr) smoke->setVisible(false);
    }

    streakA = engine::MotionStreak::create(kStreakFade, kStreakSegment, kStreakWidth, kStreakColour, kStreakTexture);
    streakB = engine::MotionStreak::create(kStreakFade, kStreakSegment, kStreakWidth, kStreakColour, kStreakTexture);
    for (engine::MotionStreak* streak : {streakA, streakB}) {
        // The streaks belong to the block layer, not the car, so that moveTrails can place them
        // beside it. They wait at the start point, and stay there when trailsFollowCar is off.
        streak->setPosition(carStart);
        streak->setFastMode(true);
        blockLayer->addChild(streak, kStreakZ);
    }
    // Turned before carAdded, so that an override can read the heading the car stands at.
    if (startBlock != nullptr) car->setRotation(startHeadingOf(startBlock->getBlockType()));
    // An override runs before the first RefreshTag and therefore finds no cell tags on the blocks
    // yet.
    carAdded(popDelay);
}

void TapBoard::carAdded(float) {}

// Makes a new flame at each call and points carFire at it; a caller that already has one must
// remove the old node itself.
void TapBoard::addFire(float y) {
    carFire = addPicture(car, kCarFirePicture, {}, kCarFireZ);
    // Height and width scale are set after this call, so nothing it does to the picture can undo
    // them.
    readyCarFire(carFire, car, PictureSource::Files);
    // Shown and at this height until its caller says otherwise.
    carFire->setPositionY(y);
    carFire->setScaleX(rules.fireScaleX);
    carFire->setVisible(true);
}

// Gives each block the number of the cell it stands on now. The blocks table keeps its creation
// order through every slide, so the tag alone tells where a block is. Blocks are found by
// position, which is why this runs when a slide has ended; a cell with no block found is skipped.
void TapBoard::RefreshTag() {
    for (std::size_t k = 0; k < gridPositions.size(); ++k) {
        Block* block = getSpriteAtPosition(gridPositions[k]);
        if (block == nullptr) continue;
        const int32_t cell = static_cast<int32_t>(k);
        block->setTag(CELL_TAG_BASE + cell);
        // The drawing order follows the cell and not the history of slides: cell 0 gets 1, cell 8
        // gets 9.
        block->setLocalZOrder(cell + 1);
        if (auto* label = dynamic_cast<engine::Label*>(block->getChildByTag(TAG_LABEL_TAG))) {
            if (rules.labels == CellLabels::HiddenByRetag) label->setVisible(false);
            label->setString(engine::formatText("%d", cell));
        }
    }
}

Block* TapBoard::getSpriteAtPosition(engine::Vec2 point) const {
    return blockAtPosition(blocksInTableOrder(), point);
}

bool TapBoard::isBlockEmpty(const engine::Node* node) { return BlockGrid::isBlockEmpty(node); }

// The leading colons reach the free function; without them the method would call itself without
// end.
std::string TapBoard::getResourceNameUsingType(int32_t type) { return ::getResourceNameUsingType(type); }

void TapBoard::showPicture(engine::ImageNode& picture, const std::string& file) {
    // The name is tried as a frame when it fails as an image file; the failure is logged when both
    // do.
    if (picture.setTexture(file) || picture.setSpriteFrame(file)) return;
    engine::Engine::get().log().writef("no image file or frame named %s", file.c_str());
}

std::vector<Block*> TapBoard::blocksInTableOrder() const { return ::blocksInTableOrder(blocks, GridWidth); }

// Touches and slides --------------------------------------------------------------------------------

bool TapBoard::onTouchesBegan(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    // pickedBlock survives from touch to touch, while touchPick tells whether the current touch
    // picked anything. RotationMode compares the two before it turns a block.
    touchPick = nullptr;
    if (pathDone) {
        tapCar();
        return false;
    }
    for (Block* block : blocksInTableOrder()) {
        // A block in motion is passed over: its position lies between cells and its tag is renewed
        // when the slide ends.
        if (!block->getBoundingBox().containsPoint(touchPoint) || isStillMoving(block) || isBlockEmpty(block) ||
            !block->isMoveAble())
            continue;
        // With both points equal the drag starts at length 0, so a tick before the first move
        // decides nothing.
        dragStart = touchPoint;
        dragCurrent = touchPoint;
        isPicking = true;
        pickedBlock = block;
        touchPick = block;
        break;
    }
    // Claimed even when no block was picked, so the later events of this touch still arrive.
    return true;
}

void TapBoard::onTouchesMoved(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    // Records the point and leaves the decision to the tick, so of several moves between two ticks
    // the last one counts.
    if (isPicking) dragCurrent = touchPoint;
}

void TapBoard::onTouchesEnded(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    // A drag has to be seen by a tick before the lift to become a slide. The drag points are kept
    // as they are.
    isPicking = false;
}

void TapBoard::onTouchesCancelled(const engine::Touch&) {
    disarm();
    touchPick = nullptr;
}

void TapBoard::update(float) {
    if (car != nullptr && isStillMoving(car)) followCar();
    if (isPicking) decideSlide();
}

// Reads the drag so far, at each tick while a block is picked, and slides as soon as one axis
// clearly wins.
void TapBoard::decideSlide() {
    const float dx = std::fabs(dragStart.x - dragCurrent.x);
    const float dy = std::fabs(dragStart.y - dragCurrent.y);
    if (rules.decisionLog == DecisionLog::Distances)
        engine::Engine::get().log().writef("XX=%f YY=%f", static_cast<double>(dx), static_cast<double>(dy));
    // A slide armed before the road was done (its touch began during the completing slide) would
    // count a move and walk again: it is used up without sliding.
    if (pathDone) {
        disarm();
        return;
    }
    // Zero never reaches slide: a branch below is entered with more than 20 along its axis, so the
    // two coordinates differ and one of its tests sets a direction.
    int32_t direction = 0;
    // A drag of 25 right and 10 up is a slide right: 10 is under the sway, 25 over the reach. A
    // drag of 25 by 25 fails both branches, since neither axis is longer, and 40 by 35 fails
    // because it sways too far.
    if (dy < kSlideSway && dx > kSlideReach && dx > dy) {
        if (dragCurrent.x < dragStart.x) direction = SWIPE_LEFT;
        if (dragCurrent.x > dragStart.x) direction = SWIPE_RIGHT;
    } else if (dx < kSlideSway && dx < dy && dy > kSlideReach) {
        if (dragCurrent.y < dragStart.y) direction = SWIPE_DOWN;
        if (dragCurrent.y > dragStart.y) direction = SWIPE_UP;
    } else {
        if (rules.decisionLog == DecisionLog::Undecided) engine::Engine::get().log().write("Else");
        // Returns without disarming, so the same drag can still decide at a later tick.
        return;
    }
    slide(direction);
    // One touch gives at most one slide, and a refused slide uses the touch up as well.
    disarm();
}

void TapBoard::slide(int32_t direction) {
    Block* block = pickedBlock;
    // The answer is the point to slide to, or the block's own position when it cannot go that way.
    // A refusal plays its sound and counts no move.
    const engine::Vec2 target = FindNeighbourUsingTag(block, direction);
    if (target == block->getPosition()) {
        WrongSwipeBlockSound();
        return;
    }
    hud->addMoves(false);
    // The order in the callback matters: the walk's cells are turned into tags, so the blocks need
    // their new tags before isLevelCompleted runs.
    block->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideDuration, target),
                                              engine::Callback::create([this] {
                                                  RefreshTag();
                                                  // Completion runs once: a slide still in flight
                                                  // when the road was done walks nothing.
                                                  if (!pathDone) isLevelCompleted();
                                              })));
    SwipeBlockSound();
}

void TapBoard::disarm() {
    // kDecided is a mark, not a point. Two equal points would have a distance of 0 and pass for a
    // tap, so RotationMode checks dragStart against this mark.
    dragStart = {kDecided, kDecided};
    dragCurrent = {kDecided, kDecided};
    isPicking = false;
}

// The undo lists go out to BlockGrid here, together with the HUD, while UndoCall and isPathDone
// just take entries away. Treat the call as part of a slide and not as a plain lookup.
engine::Vec2 TapBoard::FindNeighbourUsingTag(Block* block, int32_t direction) {
    return BlockGrid(*blockLayer, GridWidth).FindNeighbourUsingTag(block, direction, undoHoles, undoPicked, hud);
}

// Takes back the latest slide by letting the block and the hole change places. The two lists run
// in parallel: entries at the same index belong to one slide. After the road is done both are
// empty, so nothing moves.
void TapBoard::UndoCall() {
    if (!undoHoles.empty() && !undoPicked.empty()) {
        Block* hole = undoHoles.back();
        Block* block = undoPicked.back();
        // Either still sliding: the undo would send the hole to a half-way point for good.
        if (!isStillMoving(hole) && !isStillMoving(block)) {
            // Both positions are read before either move starts, because each is the other's
            // destination.
            const engine::Vec2 holeAt = hole->getPosition();
            const engine::Vec2 blockAt = block->getPosition();
            block->runAction(engine::MoveTo::create(kUndoDuration, holeAt));
            // RefreshTag looks blocks up by position and so waits for the end of the move. An undo
            // walks no road.
            hole->runAction(engine::Sequence::create(engine::MoveTo::create(kUndoDuration, blockAt),
                                                     engine::Callback::create([this] { RefreshTag(); })));
            // Both lists lose their last entry together; dropping one alone would pair a hole with
            // the wrong block.
            undoHoles.pop_back();
            undoPicked.pop_back();
        }
    }
    // Runs even when nothing was undone.
    hud->RefreshUndoButton();
}

// Road ----------------------------------------------------------------------------------------------

void TapBoard::isLevelCompleted() {
    pathTags.clear();
    if (startBlock == nullptr) return;
    // Every gate is opened again first, so the result does not depend on what an earlier walk
    // closed.
    const RoadWalk walk =
        BlockGrid(*blockLayer, GridWidth).walk(blocksInTableOrder(), GateReset::AllOpen, startBlock, finishBlock);
    for (const int32_t cell : walk.roadCells) pathTags.push_back(CELL_TAG_BASE + cell);
    // The last road cell is the block next to the finish, and isPathDone needs it to test from
    // which side the road comes. The finish's own tag is not in the list yet; isPathDone adds it.
    if (walk.reachesFinish) isPathDone(finishBlock, dynamic_cast<Block*>(blockLayer->getChildByTag(pathTags.back())));
}

Block* TapBoard::getSprite(Block* block, int32_t direction) const {
    return BlockGrid(*blockLayer, GridWidth).getSprite(block, direction);
}

// Looks for the direction in which `reached` is the neighbour of `from`, then asks whether its
// type is the end piece facing that side. Blocks that are not neighbours give false. sideOf is
// dereferenced unchecked, which relies on each of the four swipes having a side.
bool TapBoard::opensBackToward(const Block* reached, const Block* from) const {
    if (reached == nullptr || from == nullptr) return false;
    const BlockGrid grid(*blockLayer, GridWidth);
    for (const int32_t direction : {SWIPE_LEFT, SWIPE_RIGHT, SWIPE_UP, SWIPE_DOWN})
        if (grid.getSprite(from, direction) == reached &&
            reached->getBlockType() == roadsearch::endPieceFacing(*roadsearch::sideOf(direction)))
            return true;
    return false;
}

void TapBoard::isPathDone(Block* reached, Block* other) {
    // By type alone, a road run into the start (or any end piece of the finish's type), or into the
    // finish's closed side, would complete.
    if (reached == nullptr || reached != finishBlock || !opensBackToward(reached, other)) return;
    // A further walk on a finished road has cleared pathTags and refilled them without the finish.
    // Its tag is put back, and nothing else of the completion runs again.
    if (pathDone) {
        pathTags.push_back(finishBlock->getTag());
        return;
    }
    // With the lists empty UndoCall has nothing to take back, so the finished road cannot be
    // undone.
    undoPicked.clear();
    undoHoles.clear();
    hud->RefreshUndoButton();
    roadCompleted();
    // Has to come before finishCompletion: getAction builds the route from pathTags, and
    // UnUsedBlockRemove spares the blocks listed there.
    pathTags.push_back(finishBlock->getTag());
    finishCompletion();
}

void TapBoard::finishCompletion() {
    // The route is worked out while the car still rests at its start, since its first leg begins
    // at the car's position.
    carRoute = getAction();
    // From here on touches go to tapCar, and decideSlide drops a drag that is still armed.
    pathDone = true;
    // Grows and shrinks in two halves of 0.5 s; the two turns of 180 add up to a full circle, so
    // the car ends with the heading it had.
    car->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kTurnDuration, kTurnScale),
                              engine::RotateBy::create(kTurnDuration, 180.0f)),
        engine::Spawn::create(engine::ScaleTo::create(kTurnDuration, boxScale),
                              engine::RotateBy::create(kTurnDuration, 180.0f)),
        engine::Callback::create([this] {
            carFire->setVisible(true);
            car->runAction(carPulse(boxScale));
        })));
}

RouteSteps TapBoard::getAction() {
    const std::vector<RoutePiece> road = roadPiecesOf(roadBlocksOf(*blockLayer, pathTags), startBlock);
    // The car's position counts in its parent's space, so this version needs the car on the block
    // layer. MoveMode, whose car stands on a block, overrides it.
    return routeSteps(routeLegs(car->getPosition(), routeWaypoints(road)));
}

// Car -----------------------------------------------------------------------------------------------

void TapBoard::tapCar() {
    const engine::Vec2 world = convertToWorldSpace(touchPoint);
    // The opacity carries the drive's state: 255 until this tap, so a second tap does nothing.
    if (!isTapped(car, world.x, world.y, false) || car->getOpacity() != kCarWaiting) return;
    car->setOpacity(kCarTapped);
    // Each round goes 5 left and 5 back, so it ends where it began; three rounds of 0.3 s take 0.9
    // s.
    engine::TimedAction* shake = engine::Repeat::create(
        engine::Eased::create(engine::Easing::BackInOut,
                              engine::Sequence::create(engine::MoveBy::create(0.2f, {-kShakeStep, 0}),
                                                       engine::MoveBy::create(0.1f, {kShakeStep, 0}))),
        kShakes);
    // The car sets off from the callback, after the shake is over.
    blockLayer->runAction(engine::Sequence::create(CellShake::create(blockLayer->getPosition(), shake),
                                                   engine::Callback::create([this] { startDrive(); })));
}

void TapBoard::startDrive() {
    for (engine::ParticleSystem* smoke : {smokeLeft, smokeRight})
        if (smoke != nullptr) smoke->resetSystem();
    // Appended last, so the clearing of the board waits for the whole route. The step goes into
    // carRoute itself, hence one call per route: a second would add a second finish.
    carRoute.append(finishStep(hud, [this] { UnUsedBlockRemove(); }));
    car->runAction(engine::Sequence::create(carRoute.list()));
}

void TapBoard::followCar() {
    if (rules.trailsFollowCar) moveTrails();
    collectPickups();
}

void TapBoard::moveTrails() {
    const engine::Vec2 at = car->getPosition();
    // The distance shrinks with the blocks: at a boxScale of 0.5 each streak runs 10 from the
    // car's centre.
    const float spread = kStreakSpread * boxScale;
    const float rotation = car->getRotation();
    // At exactly 0 or 180 the car runs along y, so the streaks lie apart in x; at any other
    // heading, a curve's included, they lie apart in y.
    if (rotation == 0.0f || rotation == 180.0f) {
        streakA->setPosition(at.x + spread, at.y);
        streakB->setPosition(at.x - spread, at.y);
    } else {
        streakA->setPosition(at.x, at.y + spread);
        streakB->setPosition(at.x, at.y - spread);
    }
}

// Tests the visible pickups of all blocks against the car's box, not just those on the road.
void TapBoard::collectPickups() {
    const engine::Rect carBox = pickupReachBoxOf(*car, boxScale);
    for (Block* block : blocksInTableOrder()) {
        engine::Node* pickup = block->getChildByTag(PICKUP_TAG);
        if (pickup == nullptr || !pickup->isVisible()) continue;
        const engine::Vec2 world = block->convertToWorldSpace(pickup->getPosition());
        // The car's box is in the block layer's space; the circle is taken there too.
        if (!carBox.intersectsCircle(blockLayer->convertToNodeSpace(world), kPickupReach)) continue;
        // Hiding the pickup marks it as taken; otherwise the next tick would collect it again.
        pickup->setVisible(false);
        // The flight uses a new picture on the board itself, because its goal is on the HUD and
        // the block's space does not reach there unscaled. The point goes through world space, and
        // boxScale restores the size the block gave it.
        engine::ImageNode* flying = addPicture(this, kPickupFile, convertToNodeSpace(world), kPickupZ);
        flying->setTag(PICKUP_TAG);
        flying->setScale(boxScale);
        flying->runAction(pickupFlight(convertToNodeSpace(hud->getDiamondPosition()), hud));
    }
}

// Finish --------------------------------------------------------------------------------------------

void TapBoard::UnUsedBlockRemove() {
    for (engine::ParticleSystem* smoke : {smokeLeft, smokeRight})
        if (smoke != nullptr) smoke->stopSystem();
    // One kind of board stores the number of moves; the other marks the level completed and
    // unlocks the one after it.
    if (rules.finish == FinishStore::BestMoves) {
        recordFinish(LevelMode, GridWidth, CurrentLevel, hud->getMoves());
    } else {
        setLevelCompleted(LevelMode, GridWidth, CurrentLevel);
        unlockLevelAfter(LevelMode, GridWidth, CurrentLevel);
    }
    const int32_t cells = GridWidth * GridWidth;
    for (int32_t k = 0; k < cells; ++k) {
        const int32_t tag = CELL_TAG_BASE + k;
        engine::Node* block = blockLayer->getChildByTag(tag);
        // pathTags holds the whole road including the finish, so those blocks stay.
        if (block != nullptr && std::find(pathTags.begin(), pathTags.end(), tag) == pathTags.end()) breakOff(block);
    }
}

void TapBoard::breakOff(engine::Node* block) {
    auto* picture = dynamic_cast<engine::ImageNode*>(block->getChildByTag(rules.pictureTag));
    block->runAction(engine::FadeOut::create(kFadeDuration));
    // Each child gets a fade of its own next to the block's. The loop comes before AddParticle, so
    // the burst added below is not faded with them.
    for (engine::Node* child : block->getChildren()) child->runAction(engine::FadeOut::create(kFadeDuration));
    if (engine::ParticleSystem* pieces = AddParticle(block, kBroken, contentCentreOf(block), false, true, 0)) {
        // The burst takes the texture of the block's own picture, so the pieces look like the
        // block they come from.
        if (picture != nullptr) pieces->setTexture(*picture);
        pieces->setLocalZOrder(kBrokenParticleZ);
    }
    // Without a tagged picture the block just fades and bursts; the rest is the fall of that
    // picture.
    if (picture == nullptr) return;
    engine::Engine& engine = engine::Engine::get();
    // Dividing by 2 to the 32nd maps a 32-bit value onto 0 to 1: 2147483648 gives 0.5, and so a
    // jump of 400 + 50 * 0.5 = 425.
    const float u = static_cast<float>(static_cast<double>(engine.platform().nextRandom()) / 4294967296.0);
    const float r = engine.system().randomMinus1To1();
    picture->setLocalZOrder(kBrokenPictureZ);
    // One jump straight up and down: x stays, and the end lies 300 plus I5_Width below the origin
    // of the block's space.
    picture->runAction(engine::JumpTo::create(kFallDuration,
                                              {picture->getPosition().x, -kFallBelow - static_cast<float>(I5_Width)},
                                              kJumpHeight + kJumpHeightSpread * u, 1));
    // The factor from -1 to 1 picks both direction and speed, up to 100 degrees in 0.3 s. The spin
    // has no end of its own.
    picture->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSpinDuration, kSpinDegrees * r)));
}

// Nothing to hold here; MoveMode, whose car drives by itself, overrides this.
void TapBoard::coveredBy(engine::Node*) {}

// Input switches ------------------------------------------------------------------------------------

void TapBoard::EnabledKeyBack() { keyListener->setEnabled(true); }
// The listeners come from addListeners, so these four switches need a board whose init has
// succeeded.
void TapBoard::DisableKeyBack() { keyListener->setEnabled(false); }
void TapBoard::EnableTouch() { touchListener->setEnabled(true); }
void TapBoard::DisableTouch() { touchListener->setEnabled(false); }
