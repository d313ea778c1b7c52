// The swipe boards' shared body: set-up, level load and shuffle, and the grid.
#include "board/SwipeBoard.h"

#include "board/BlockMotion.h"
#include "board/BoardNodes.h"
#include "board/GameSetting.h"
#include "board/GridRules.h"
#include "board/SwipeLevel.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchListener.h"
#include "levels/DesignLevel.h"
#include "levels/RoadSearch.h"
#include "menus/ScreenInput.h"
#include "shell/Block.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"

namespace {

// Runs a swipe puzzle from set-up to the tap that sends the car off. init loads and shuffles the
// level, then builds the blocks and listeners. A touch picks up one block, and its release leads
// either to swapWith or to snapBack. Both end in RefreshTag, which numbers the blocks by the cell
// they stand on; after a swap isLevelCompleted then walks the road by those tags. A block's tag
// therefore names its present cell, not the block itself. Once isPathDone has set pathDone, a new
// touch serves only the car.
constexpr const char* kMusic = "play area music.mp3";
constexpr const char* kPopSound = "block popup.mp3";
constexpr const char* kHandFrame = "HandIndicaiton.png";
constexpr const char* kOverlayFrame = "Border_White.png";
constexpr const char* kFootprintPrefix = "FootPrint_";
constexpr const char* kCarFrame = "PathCar_0.png";
constexpr const char* kExhaust = "CarStart.plist";
constexpr const char* kSparkle = "DiamondSparkle.plist";

constexpr int kHudZ = 1;
constexpr int kBlockLayerZ = 2;
constexpr int kHandZ = 100;
constexpr float kHandGlobalZ = 1.0f;
constexpr engine::Vec2 kHandAnchor{0.5f, 0.8f};
constexpr int kOverlayZ = 100;
constexpr int kFootprintZ = 100;
constexpr int kRotationSignZ = 100;
constexpr engine::Vec2 kRotationSignOffset{0, 20};
constexpr int kPickupZ = 15;
constexpr int kPickups = 3;
constexpr engine::Colour3B kGreyRoad{180, 180, 180};

constexpr float kFireScaleX = 0.5f;
constexpr int kExhaustZ = -1;
constexpr engine::Vec2 kExhaustDrop{0, 20};
constexpr float kRaisedBoxCentre = 20.0f;

constexpr const char* kPickSound = "block change tap.mp3";
constexpr const char* kCarStartSound = "car start and go.mp3";
constexpr const char* kWhiteBorderFrame = kOverlayFrame;
constexpr const char* kRedBorderFrame = "Border_Red.png";
constexpr const char* kGlowFrame = "WhiteGlow.png";
constexpr int kPickedZ = 103;  // above every block, the start sign (101) and the car (100)
// Multiplied by boxScale in dropTarget, so the reach shrinks with the blocks: 30 becomes 15 at a
// scale of 0.5.
constexpr float kDropReach = 30.0f;
constexpr float kSwapDuration = 0.2f;
constexpr float kShakeStep = 5.0f;
constexpr float kEndShakeDelay = 0.2f;
constexpr int kEndShakes = 6;
constexpr float kPieceShakeDelay = 0.6f;
constexpr int kPieceShakes = 6;
constexpr int kCarRefusalShakes = 3;
constexpr int kCarTapShakes = 5;
constexpr float kExhaustRestartDelay = 0.7f;
constexpr float kDriveDelay = 1.5f;
constexpr float kCarHandDelay = 0.2f;

// These pieces refuse a swap: hovering over one turns the picked block's border red, and
// dropTarget passes them by.
bool isFixedOrEndPiece(int32_t type) { return type == FIXED_BLOCK || (type >= SCREWED_B && type <= SCREWED_L); }

// Null when the block has no image under that tag, so callers test the result before use.
engine::ImageNode* overlayOf(const Block* block) {
    return dynamic_cast<engine::ImageNode*>(block->getChildByTag(OVERLAY_TAG));
}

void showOverlay(const Block* block, const char* frame) {
    if (engine::ImageNode* overlay = overlayOf(block)) {
        overlay->setSpriteFrame(frame);
        overlay->setVisible(true);
    }
}

/// The sideways shake of a piece: `times` pairs of a 0.1 s move by (+5, 0) and a 0.05 s move back,
/// each pair eased back-out.
engine::TimedAction* sideShake(uint32_t times) {
    // The two moves of a pair cancel out, so the piece ends where it began. Six pairs take 6 x
    // 0.15 = 0.9 s.
    return engine::Repeat::create(
        engine::Eased::create(engine::Easing::BackOut,
                              engine::Sequence::create(engine::MoveBy::create(0.1f, {kShakeStep, 0}),
                                                       engine::MoveBy::create(0.05f, {-kShakeStep, 0}))),
        times);
}

bool hasFrame(const std::string& name) {
    return engine::Engine::get().spriteFrameCache().getSpriteFrameByName(name) != nullptr;
}

}  // namespace

SwipeBoard::~SwipeBoard() = default;

bool SwipeBoard::init() {
    if (!engine::Layer::init()) return false;
    // The order decides what LevelDesign can reach. With LevelFirst it runs before addHud, so it
    // has to cope without a HUD; in the other order the HUD is there to receive the move target.
    if (profile.setUpOrder == SetUpOrder::LevelFirst) {
        reportScreen();
        startMusic();
        addBackground();
        LevelDesign();
        addHud();
    } else {
        startMusic();
        reportScreen();
        addBackground();
        addHud();
        LevelDesign();
    }
    addHintHand();
    // Must follow LevelDesign in either order, because it reads the types, positions and scale
    // stored there.
    createGridBox();
    addListeners();  // and switches the event dispatcher on
    scheduleUpdate();
    squeezeWhenNotTall(this);
    return true;
}

void SwipeBoard::startMusic() { engine::Engine::get().audio().playMusic(kMusic, engine::Loop::Yes); }

void SwipeBoard::reportScreen() {
    GoogleAnalytics::sendScreen(profile.screenName);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
}

void SwipeBoard::addBackground() {
    const engine::Vec2 centre = engine::Engine::get().getWindowCentre();
    background = addFrameImage(this, engine::formatText("Theme_%d_Bg.png", SelectedTheme), centre.x, centre.y);
}

void SwipeBoard::addHud() {
    hud = GameSetting::create();
    addChild(hud, kHudZ);
    hud->setLevel(CurrentLevel);
    // The best value is passed on only for a level already completed; otherwise the HUD keeps what
    // it shows by itself.
    if (isLevelCompletedOrNot(LevelMode, GridWidth, CurrentLevel))
        hud->setBest(getBestValue(LevelMode, GridWidth, CurrentLevel));
}

void SwipeBoard::addHintHand() {
    hintHand = createFrameImage(kHandFrame);
    hintHand->setAnchorPoint(kHandAnchor);
    const engine::Vec2 factors = screenFactors();
    // One averaged factor for both axes keeps the hand's proportions: factors of 1.0 and 1.2 give
    // a scale of 1.1.
    hintHand->setScale((factors.x + factors.y) * 0.5f);
    addChild(hintHand, kHandZ);
    hintHand->setVisible(false);
    hintHand->setGlobalZOrder(kHandGlobalZ);
}

void SwipeBoard::addListeners() {
    ScreenInput input;
    input.attach(this, TouchSwallowing::Pass);
    keyListener = input.keyListener();
    touchListener = input.touchListener();
    // Wired separately so that an interrupted drag also ends: onTouchesCancelled sends the block
    // home.
    touchListener->onTouchCancelled = [this](const engine::Touch& touch) { onTouchesCancelled(touch); };
}

void SwipeBoard::onKeyReleased(engine::KeyCode) {}

// Moves ---------------------------------------------------------------------------------------------

bool SwipeBoard::onTouchesBegan(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    if (pathDone) {
        if (isCarHit()) tapCar();
        return false;
    }
    // Before the road is complete a tap on the car only makes it shake in refusal. A car still
    // moving is left alone, so refusals do not pile up. The same touch goes on to the pick below.
    if (isCarHit() && !isStillMoving(car)) CarEffectVibrateEffect();
    // While a move settles nothing is picked up: its callback walks the board as it stands.
    if (moveState == MoveState::Idle)
        if (Block* block = blockToPick()) pickUp(block);
    return true;
}

void SwipeBoard::onTouchesMoved(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    if (!isPicking) return;
    // The block is looked up by the tag of the cell it left, and its position is set straight to
    // the finger, with no action involved.
    if (engine::Node* dragged = blockLayer->getChildByTag(pickedTag)) dragged->setPosition(touchPoint);
    blockDragged();
    for (Block* block : blocksInTableOrder()) {
        if (block->getTag() == pickedTag || !block->getBoundingBox().containsPoint(touchPoint)) continue;
        engine::ImageNode* overlay = overlayOf(block);
        // Hiding an overlay does not reset the border state, so a block hovered earlier still says
        // BORDER_GLOW. The visibility test lets it glow again when the finger comes back.
        if (block->getBorderState() != BORDER_GLOW || (overlay != nullptr && !overlay->isVisible())) {
            if (engine::Node* hovered = blockLayer->getChildByTag(hoveredTag))
                if (engine::Node* hoveredOverlay = hovered->getChildByTag(OVERLAY_TAG)) hoveredOverlay->setVisible(false);
            showOverlay(block, kGlowFrame);
            block->setBorderState(BORDER_GLOW);
            hoveredTag = block->getTag();
        }
        // The picked block's border shows whether a drop here would be taken: red over a fixed or
        // end piece, white over others. The state is compared first, so the frame changes only
        // when the answer does, not on every move.
        if (isFixedOrEndPiece(block->getBlockType())) {
            if (pickedBlock->getBorderState() != BORDER_RED) {
                showOverlay(pickedBlock, kRedBorderFrame);
                pickedBlock->setBorderState(BORDER_RED);
            }
        } else if (pickedBlock->getBorderState() != BORDER_WHITE) {
            showOverlay(pickedBlock, kWhiteBorderFrame);
            pickedBlock->setBorderState(BORDER_WHITE);
        }
    }
}

void SwipeBoard::onTouchesEnded(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    if (!isPicking) return;
    engine::Node* dragged = blockLayer->getChildByTag(pickedTag);
    auto* draggedBlock = dynamic_cast<Block*>(dragged);
    // Once the road is complete a swap changes nothing: the block only goes home.
    Block* target = draggedBlock != nullptr && !pathDone ? dropTarget(draggedBlock) : nullptr;
    // From here the swap's own callback finishes the move, so the snap back and the release hook
    // below must not run.
    if (target != nullptr) {
        swapWith(draggedBlock, target);
        return;
    }
    // If the last block hovered is a fixed or end piece, it shakes 0.2 s after the release to show
    // the refusal.
    if (auto* hovered = dynamic_cast<Block*>(blockLayer->getChildByTag(hoveredTag));
        hovered != nullptr && isFixedOrEndPiece(hovered->getBlockType()))
        shakeOnCell(hovered, engine::Sequence::create(engine::Delay::create(kEndShakeDelay), sideShake(kEndShakes)));
    snapBack(dragged);
    // Called last, when the block is home, the tags are fresh and moveState is Idle again.
    releasedWithoutSwap();
}

void SwipeBoard::onTouchesCancelled(const engine::Touch&) {
    // A cancelled touch never swaps, even over a valid target, and it skips the refusal shake and
    // releasedWithoutSwap.
    if (isPicking) snapBack(blockLayer->getChildByTag(pickedTag));
}

Block* SwipeBoard::blockToPick() const {
    // Where boxes overlap, the first match in table order wins. A block still moving is passed
    // over, since its position is not yet that of a cell.
    for (Block* block : blocksInTableOrder())
        if (block->getBoundingBox().containsPoint(touchPoint) && block->isMoveAble() &&
            block->getBlockType() != EMPTY_BLOCK && !isStillMoving(block))
            return block;
    return nullptr;
}

void SwipeBoard::pickUp(Block* block) {
    HideHint();
    playSFX(kPickSound);
    // Remembers the home cell: snapBack returns the block there, and swapWith sends the target
    // there.
    pickedTag = block->getTag();
    // Lifts the block over its neighbours for the drag; RefreshTag later puts it back to its
    // cell's own order.
    block->setLocalZOrder(kPickedZ);
    isPicking = true;
    moveState = MoveState::Dragging;
    pickedBlock = block;
    showOverlay(block, kWhiteBorderFrame);
    block->setBorderState(BORDER_WHITE);
    // This hook comes after all the picking state is set, so it can rely on pickedBlock and
    // pickedTag.
    blockPicked();
}

Block* SwipeBoard::dropTarget(const engine::Node* dragged) const {
    const float reach = kDropReach * boxScale;
    const int32_t cells = GridWidth * GridWidth;
    // Cells are tried from 0 up, so when the circle touches several blocks the lowest cell wins:
    // between cells 4 and 5, both free to swap, the target is 4.
    for (int32_t k = 0; k < cells; ++k) {
        const int32_t tag = CELL_TAG_BASE + k;
        if (tag == pickedTag) continue;
        auto* candidate = dynamic_cast<Block*>(blockLayer->getChildByTag(tag));
        if (candidate == nullptr || !candidate->getBoundingBox().intersectsCircle(dragged->getPosition(), reach))
            continue;
        // A block still moving (a shake, a swap, a pop-in) is no target: two moves on one block
        // would leave it between cells.
        if (!isFixedOrEndPiece(candidate->getBlockType()) && !isStillMoving(candidate)) return candidate;
    }
    return nullptr;
}

void SwipeBoard::swapWith(Block* dragged, Block* target) {
    AllDisabledGlowAndBorder();
    // The target's move is run first, so it has ended when the dragged block's callback runs.
    target->runAction(engine::MoveTo::create(kSwapDuration, homeOf(pickedTag)));
    // The target's position is read while this action is being built, before its own move has
    // advanced, so it is still the cell the target is leaving.
    dragged->runAction(engine::Sequence::create(engine::MoveTo::create(kSwapDuration, target->getPosition()),
                                                engine::Callback::create([this] {
                                                    // The order matters. RefreshTag must come first, as
                                                    // the walk finds blocks by their tags; the walk may
                                                    // set pathDone, which the hint and the move count
                                                    // then read.
                                                    moveState = MoveState::Idle;
                                                    RefreshTag();
                                                    isLevelCompleted();
                                                    if (!pathDone && CurrentLevel == 1) FirstTimeHint();
                                                    if (!profile.countsAtDrop) hud->addMoves(pathDone);
                                                })));
    // The two lists grow and shrink together: the entries at one index are the two blocks of one
    // swap, and UndoCall takes both from the back.
    undoTargets.push_back(target);
    undoPicked.push_back(dragged);
    // Clearing isPicking at once makes later move and end events do nothing, while Swapping keeps
    // onTouchesBegan from picking a block until the callback sets Idle.
    isPicking = false;
    moveState = MoveState::Swapping;
    hud->RefreshUndoButton();
    // A profile that counts at the drop passes false here, before the walk has run; the others
    // count in the callback, where the outcome is known. Each swap is counted once either way.
    if (profile.countsAtDrop) hud->addMoves(false);
    SwipeBlockSound();
}

void SwipeBoard::snapBack(engine::Node* dragged) {
    AllDisabledGlowAndBorder();
    // The block must be back on its cell before RefreshTag, which matches blocks to cells by
    // position.
    if (dragged != nullptr) dragged->setPosition(homeOf(pickedTag));
    RefreshTag();
    isPicking = false;
    moveState = MoveState::Idle;
    if (!pathDone && CurrentLevel == 1) FirstTimeHint();
}

engine::Vec2 SwipeBoard::homeOf(int32_t tag) const {
    const int32_t cell = tag - CELL_TAG_BASE;
    // A tag outside the grid gives the zero point instead of reading past the list. The tag
    // CELL_TAG_BASE + 4 gives the fifth position.
    if (cell < 0 || static_cast<std::size_t>(cell) >= gridPositions.size()) return {};
    return gridPositions[static_cast<std::size_t>(cell)];
}

bool SwipeBoard::isBlockEmpty(const engine::Node* node) { return BlockGrid::isBlockEmpty(node); }

// Goes through the whole table, whatever the board's size; entries never filled are null and
// skipped. Only visibility changes, and the blocks keep their border states.
void SwipeBoard::AllDisabledGlowAndBorder() {
    for (int i = 0; i < kMaxSide; ++i)
        for (int j = 0; j < kMaxSide; ++j)
            if (overlays[i][j] != nullptr) overlays[i][j]->setVisible(false);
}

void SwipeBoard::UndoCall() {
    if (!undoTargets.empty() && !undoPicked.empty()) {
        Block* target = undoTargets.back();
        Block* picked = undoPicked.back();
        // An undo during the swap's moves would be overwritten by them: it waits, entry and all.
        if (!isBusy(target) && !isBusy(picked)) {
            // Both positions are read before either is set, otherwise the second block would land
            // on its own place. The blocks jump without an animation, so RefreshTag can follow
            // directly.
            const engine::Vec2 targetAt = target->getPosition();
            const engine::Vec2 pickedAt = picked->getPosition();
            picked->setPosition(targetAt);
            target->setPosition(pickedAt);
            undoTargets.pop_back();
            undoPicked.pop_back();
            RefreshTag();
        }
    }
    hud->RefreshUndoButton();
}

bool SwipeBoard::isBusy(const Block* block) const {
    // A dragged block is moved by setPosition and not by an action, so it needs a test of its own
    // besides isStillMoving.
    return isStillMoving(block) || (isPicking && block == pickedBlock);
}

engine::Vec2 SwipeBoard::touchPointInWorld() const { return convertToWorldSpace(touchPoint); }

// The table keeps each block at the row and column it was made for; swaps do not rewrite it. After
// a move this order no longer follows the cells, so use the tag to learn where a block stands.
std::vector<Block*> SwipeBoard::blocksInTableOrder() const { return ::blocksInTableOrder(blocks, GridWidth); }

// Road walk -----------------------------------------------------------------------------------------

void SwipeBoard::isLevelCompleted() {
    pathTags.clear();
    walkTags.clear();
    if (startBlock == nullptr) return;
    const RoadWalk walk =
        BlockGrid(*blockLayer, GridWidth).walk(blocksInTableOrder(), profile.walkGates, startBlock, finishBlock);
    // The start alone is the fallback for walkTags. If its first neighbour is accepted, both lists
    // hold the whole road: cells 3 and 4 give CELL_TAG_BASE + 3 and + 4. If not, pathTags stays
    // empty.
    walkTags.push_back(startBlock->getTag());
    if (!walk.roadCells.empty()) {
        walkTags.clear();
        for (const int32_t cell : walk.roadCells) pathTags.push_back(CELL_TAG_BASE + cell);
        walkTags = pathTags;
    }
    if (profile.logsWalkSteps)
        for (std::size_t i = 1; i < pathTags.size(); ++i)
            engine::Engine::get().log().writef("Passing Sp:: %d", pathTags[i]);
    // walkRoad sets reachesFinish only after filling roadCells, so pathTags has a last entry here.
    // It is the piece before the finish; isPathDone adds the finish's own tag.
    if (walk.reachesFinish) isPathDone(finishBlock, dynamic_cast<Block*>(blockLayer->getChildByTag(pathTags.back())));
}

Block* SwipeBoard::getSprite(Block* block, int32_t direction) const {
    return BlockGrid(*blockLayer, GridWidth).getSprite(block, direction);
}

void SwipeBoard::isPathDone(Block* reached, Block*) {
    if (reached == nullptr || finishBlock == nullptr || reached->getBlockType() != finishBlock->getBlockType()) return;
    const int32_t finishTag = finishBlock->getTag();
    // Completion runs once per board; a later walk that reaches the finish only refills the lists.
    if (pathDone) {
        pathTags.push_back(finishTag);
        walkTags.push_back(finishTag);
        return;
    }
    HideHint();
    roadCompleted();
    // With both lists emptied, a completed road can no longer be taken apart by undo.
    undoTargets.clear();
    undoPicked.clear();
    hud->RefreshUndoButton();
    pathTags.push_back(finishTag);
    walkTags.push_back(finishTag);
    hud->ShowTapHintHand(car->getPosition(), 0.0f, kCarHandDelay);
    // Called once the finish's tag ends both lists, so the lists are complete at this point.
    carRoute = getAction();
    // Set within the walk itself, so the swap callback that started the walk already sees it when
    // it counts the move.
    pathDone = true;
    hud->addAppreciation();
    carFire->setVisible(true);
    // The pulse invites the tap; tapCar stops it.
    car->runAction(carPulse(boxScale));
}

std::vector<Block*> SwipeBoard::getBlock(int32_t type) const {
    std::vector<Block*> found;
    for (Block* block : blocksInTableOrder())
        if (block->getBlockType() == type) found.push_back(block);
    return found;
}

engine::Vec2 SwipeBoard::FindNeighbourUsingTag(Block* block, int32_t direction) {
    return BlockGrid(*blockLayer, GridWidth).FindNeighbourUsingTag(block, direction, undoTargets, undoPicked, hud);
}

// Car -----------------------------------------------------------------------------------------------

bool SwipeBoard::isCarHit() const {
    const engine::Vec2 world = touchPointInWorld();
    // createGridBox makes no car when the level failed to load, so null is tested before the hit.
    return car != nullptr && isTapped(car, world.x, world.y, false);
}

void SwipeBoard::tapCar() {
    // The opacity carries the drive's state: 255 until this tap, so a second tap does nothing.
    if (car->getOpacity() != kCarWaiting) return;
    // The exhaust restarts either before or after the sound begins, depending on the profile; this
    // line and its twin below exclude each other.
    if (!profile.exhaustAfterCarSound && carParticle != nullptr) carParticle->resetSystem();
    hud->HideHint();
    carSoundId = static_cast<int32_t>(
        engine::Engine::get().audio().playEffect(kCarStartSound, engine::Loop::No, 1.0f, 0.0f, 1.0f));
    if (profile.exhaustAfterCarSound && carParticle != nullptr) carParticle->resetSystem();
    if (carParticle != nullptr)
        carParticle->runAction(engine::Sequence::create(engine::Delay::create(kExhaustRestartDelay),
                                                        engine::Callback::create([this] { restartExhaust(); })));
    // The pulse can be stopped at any size, so the scale is set back by hand.
    car->stopAllActions();
    car->setScale(boxScale);
    car->setOpacity(kCarTapped);
    const engine::Vec2 nudge = carShakeStep();
    // Five shakes take 5 x 0.15 = 0.75 s, which leaves the car at rest before the drive starts at
    // 1.5 s. The drive's delay runs beside the shake as a separate action.
    car->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::Eased::create(engine::Easing::BackIn, engine::MoveBy::create(0.05f, nudge)),
                                 engine::Eased::create(engine::Easing::BackOut, engine::MoveBy::create(0.1f, nudge * -1.0f))),
        kCarTapShakes));
    car->runAction(engine::Sequence::create(engine::Delay::create(kDriveDelay),
                                            engine::Callback::create([this] { startDrive(); })));
}

engine::Vec2 SwipeBoard::carShakeStep() const {
    const float rotation = car->getRotation();
    // A rotation of exactly 0 or 180 gives a step of (0, 5), and any other gives (5, 0). The
    // callers add the step and then its negative, so the car returns to its place.
    return rotation == 0.0f || rotation == 180.0f ? engine::Vec2{0, kShakeStep} : engine::Vec2{kShakeStep, 0};
}

void SwipeBoard::CarEffectVibrateEffect() {
    const engine::Vec2 nudge = carShakeStep();
    car->runAction(engine::Repeat::create(
        engine::Eased::create(engine::Easing::BackInOut,
                              engine::Sequence::create(engine::MoveBy::create(0.2f, nudge),
                                                       engine::MoveBy::create(0.1f, nudge * -1.0f))),
        kCarRefusalShakes));
    // The rotatable pieces answer the refused tap, starting 0.6 s in, while the car's own 3 x 0.3
    // = 0.9 s shake is still running.
    for (Block* block : blocksInTableOrder())
        if (isRotatableType(block->getBlockType()))
            shakeOnCell(block, engine::Sequence::create(engine::Delay::create(kPieceShakeDelay), sideShake(kPieceShakes)));
}

// Level ---------------------------------------------------------------------------------------------

void SwipeBoard::LevelDesign() {
    std::optional<SwipeLevel> level = loadSwipeLevel(GridWidth);
    // A missing level leaves levelLoaded unset, and createGridBox then stops after making an empty
    // layer.
    if (!level) {
        engine::Engine::get().log().writef("%s: level %d of the %d x %d boards is not in the catalogue; no grid",
                                           getClassName().c_str(), CurrentLevel, GridWidth, GridWidth);
        return;
    }
    levelLoaded = true;
    gridPositions = std::move(level->positions);
    boxScale = level->boxScale;
    solutionTypes = std::move(level->solution);
    sourceDestination = std::move(level->ends);

    // The level's types serve as the solved board: shuffleLevel works on its own copy and compares
    // each pass with them. Both picks draw afresh for every swap.
    const ShuffleOutcome shuffled = shuffleLevel(
        level->gridTypes, CurrentLevel, profile.swapRule,
        [this](const std::vector<int32_t>& types) { return getPathIndex(types); },
        [this](const std::vector<int32_t>& types) { return getBlankIndex(types); });
    gridTypes = shuffled.types;
    if (!profile.handsTargetToHud || hud == nullptr) return;
    // Each pass hands its count on; the last pass's is the one that stays.
    if (shuffled.passSwaps.empty()) hud->setTarget(shuffled.target());
    for (const int32_t swaps : shuffled.passSwaps) hud->setTarget(swaps);
}

std::optional<std::size_t> SwipeBoard::getPathIndex(std::vector<int32_t> types) {
    return pickRandomCell(types, isPathPickType, engine::Engine::get().platform());
}

std::optional<std::size_t> SwipeBoard::getBlankIndex(std::vector<int32_t> types) {
    return pickRandomCell(types, isBlankPickType, engine::Engine::get().platform());
}

// Grid ----------------------------------------------------------------------------------------------

void SwipeBoard::createGridBox() {
    // Made before the level test, so blockLayer exists even on a board without a grid.
    blockLayer = engine::Layer::create();
    addChild(blockLayer, kBlockLayerZ);
    if (!levelLoaded) return;

    const int32_t n = GridWidth;
    // Counts the visible blocks only, so hidden ones leave no gap in the run of pop-ins.
    int popped = 0;
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            const int32_t k = i * n + j;
            Block* block = addBlock(i, j, popInDelay(popped));
            if (block == nullptr) continue;
            if (block->getBlockType() != EMPTY_BLOCK) ++popped;
            // The first entry of sourceDestination is the start's cell and the second the
            // finish's. A block that could not be made was skipped above and gets no sign.
            if (k == sourceDestination[0]) addStartSign(block);
            if (k == sourceDestination[1]) addFinishSign(block);
        }
    }
    // Needs the full table, since the pickups are drawn from all the road pieces on the board.
    addDiamondToGrid();

    engine::Vec2 carStart{0, 0};
    if (startBlock != nullptr) {
        const int32_t type = startBlock->getBlockType();
        if (profile.carStart == CarStartRule::ByOpening) {
            carStart = startBlock->getPosition() + engine::Vec2{0, carStartRaiseOf(type, n)};
        } else {
            const engine::Rect box = startBlock->getBoundingBox();
            // Raises the car by 20 units at full size, scaled with the blocks: 10 at a boxScale of
            // 0.5.
            carStart = {box.midX(), box.midY() + kRaisedBoxCentre * boxScale};
        }
    }
    addCar(carStart, popInDelay(popped));
    // Gives the blocks their first cell tags and drawing order; touch and walk lookups depend on
    // them.
    RefreshTag();
}

Block* SwipeBoard::addBlock(int32_t row, int32_t column, float popDelay) {
    const int32_t k = row * GridWidth + column;
    Block* block = Block::createBoardSprite(engine::formatText("Theme_%d_EmptyBox.png", SelectedTheme));
    // Null when the theme's box picture gives no sprite. The table entry then stays unset, and the
    // loops over the table test for that.
    if (block == nullptr) {
        engine::Engine::get().log().writef("%s: no block picture for theme %d", getClassName().c_str(), SelectedTheme);
        return nullptr;
    }
    blocks[row][column] = block;
    addPoppingBlock(blockLayer, block, gridPositions[k], popDelay, boxScale, [] { playSFX(kPopSound); });
    const engine::Vec2 centre = contentCentreOf(block);

    engine::ImageNode* overlay = addFrameImage(block, kOverlayFrame, centre.x, centre.y, kOverlayZ);
    overlay->setTag(OVERLAY_TAG);
    overlay->setVisible(false);
    overlays[row][column] = overlay;

    const int32_t type = gridTypes[k];
    block->setBlockType(type);
    const std::string picture = getResourceNameUsingType(type);
    // Footprints are optional: a piece without such a frame gets none, and its table entry is left
    // alone. Those made start fully transparent.
    if (const std::string footprintFrame = kFootprintPrefix + picture; hasFrame(footprintFrame)) {
        engine::ImageNode* footprint = engine::ImageNode::fromFrame(footprintFrame);
        footprint->setPosition(centre);
        block->addChild(footprint, kFootprintZ, profile.footprintTag);
        footprint->setOpacity(0);
        footprints[row][column] = footprint;
    }

    engine::ImageNode* road = addFrameImage(block, picture, centre.x, centre.y);
    if (type == BLANK_BLOCK) {
        // The object, not the box under it, is what the boards and the powers know as the picture.
        addFrameImage(block, randomObjectPicture(), centre.x, centre.y)->setTag(ROAD_SPRITE_TAG);
    } else {
        road->setTag(ROAD_SPRITE_TAG);
    }
    // An empty cell still has its block, hidden, so it takes part in the tagging like the others.
    if (type == EMPTY_BLOCK) block->setVisible(false);

    engine::Label* label = addCellLabel(block, std::to_string(block->getTag()));
    label->setVisible(false);
    tagLabels[row][column] = label;
    // Must come after the branch above, which decides which child carries ROAD_SPRITE_TAG.
    if (startsGrey(type)) block->getChildByTag(ROAD_SPRITE_TAG)->setColour(kGreyRoad);

    if (profile.rotationSigns && isRotatableType(type)) {
        const engine::Vec2 at = centre + kRotationSignOffset;
        addFrameImage(block, "RotationSymbol.png", at.x, at.y, kRotationSignZ)->setTag(ROTATION_SIGN_TAG);
    }
    return block;
}

void SwipeBoard::addStartSign(Block* block) {
    startBlock = block;
    const engine::Vec2 at = block->getPosition();
    // The sign is a child of the layer and not of the block, so it does not follow the block's
    // shakes. Its zero scale hides it until addCar pops it in; the finish sign works the same way.
    startMarker = addFrameImage(blockLayer, startMarkerFrameOf(block->getBlockType()), at.x, at.y, kStartSignZ);
    startMarker->setScale(0.0f);
}

void SwipeBoard::addFinishSign(Block* block) {
    finishBlock = block;
    const engine::Vec2 at = block->getPosition();
    finishMarker = addFrameImage(blockLayer, finishMarkerFrameOf(block->getBlockType()), at.x, at.y, kFinishSignZ);
    finishMarker->setScale(0.0f);
}

void SwipeBoard::addCar(engine::Vec2 carStart, float popDelay) {
    car = addFrameImage(blockLayer, kCarFrame, carStart.x, carStart.y, kCarZ);
    car->setScale(0.0f);
    car->runAction(popIn(popDelay, boxScale));
    if (startMarker != nullptr) startMarker->runAction(popIn(popDelay, boxScale));
    // In level 1 the first hint waits for the end of this pop-in, so it does not point at a board
    // still appearing.
    if (finishMarker != nullptr)
        finishMarker->runAction(engine::Sequence::create(popIn(popDelay, boxScale), engine::Callback::create([this] {
                                                             if (CurrentLevel == 1) FirstTimeHint();
                                                         })));

    carFire = createFrameImage(kCarFirePicture);
    carFire->setScaleX(kFireScaleX);
    car->addChild(carFire, kCarFireZ);
    readyCarFire(carFire, car, PictureSource::Frames);

    carParticle = AddParticle(car, kExhaust, contentCentreOf(car) - kExhaustDrop, true, false, kExhaustZ);
    // carShakeStep reads this heading later to choose the direction of the shake.
    if (startBlock != nullptr) car->setRotation(startHeadingOf(startBlock->getBlockType()));
}

void SwipeBoard::addDiamondToGrid() {
    std::vector<Block*> roadPieces;
    for (int32_t i = 0; i < GridWidth; ++i)
        for (int32_t j = 0; j < GridWidth; ++j)
            if (Block* block = blocks[i][j]; block != nullptr && carriesPickup(block->getBlockType()))
                roadPieces.push_back(block);
    shuffleWithRandomDevice(roadPieces, engine::Engine::get().platform());
    // Cutting a shuffled list gives a random choice without repeats: of 8 pieces 3 get a pickup,
    // while a board with 2 gives one to each.
    if (roadPieces.size() > kPickups) roadPieces.resize(kPickups);
    for (Block* block : roadPieces) {
        engine::ImageNode* pickup = createFrameImage(
            profile.pickupFrame != nullptr ? std::string(profile.pickupFrame)
                                           : engine::formatText("Theme%d_Diamond.png", SelectedTheme));
        pickup->setPosition(contentCentreOf(block) + pickupOffsetOf(block->getBlockType()));
        pickup->setScale(profile.pickupScale);
        // As a child of the block, the pickup travels with it through drags and swaps.
        block->addChild(pickup, kPickupZ, PICKUP_TAG);
        AddParticle(pickup, kSparkle, contentCentreOf(pickup), false, false, 0);
    }
}

void SwipeBoard::RefreshTag() {
    for (std::size_t k = 0; k < gridPositions.size(); ++k) {
        // Matches by position, so it gives right results only when the blocks rest on their cells.
        // Tags may repeat for a moment while the loop runs, which does no harm because no lookup
        // here uses a cell tag.
        Block* block = getSpriteAtPosition(gridPositions[k]);
        if (block == nullptr) continue;
        const int32_t cell = static_cast<int32_t>(k);
        block->setTag(CELL_TAG_BASE + cell);
        // Later cells draw over earlier ones, and a block lifted for a drag drops back to its
        // normal order.
        block->setLocalZOrder(cell + 1);
        if (auto* label = dynamic_cast<engine::Label*>(block->getChildByTag(TAG_LABEL_TAG)))
            label->setString(engine::formatText("%d", block->getTag()));
    }
}

Block* SwipeBoard::getSpriteAtPosition(engine::Vec2 point) const {
    return blockAtPosition(blocksInTableOrder(), point);
}

// Input switches ------------------------------------------------------------------------------------

void SwipeBoard::EnableTouch() { touchListener->setEnabled(true); }
void SwipeBoard::DisableTouch() { touchListener->setEnabled(false); }
void SwipeBoard::EnabledKeyBack() { keyListener->setEnabled(true); }
void SwipeBoard::DisableKeyBack() { keyListener->setEnabled(false); }

// Other boards' operations --------------------------------------------------------------------------

void SwipeBoard::HideHint() {
    // Stopped before it is moved, as a running action could bring the hand back. It is parked far
    // off the board and its visible flag stays as it was.
    hintHand->stopAllActions();
    hintHand->setPosition(10000, 10000);
}

