// The swipe boards' shared body: set-up, level load and shuffle, and the grid.
#include "board/SwipeBoard.h"

#include "board/GameSetting.h"
#include "board/GridRules.h"
#include "board/SwipeLevel.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/FrameAnimation.h"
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

constexpr const char* kMusic = "play area music.mp3";
constexpr const char* kPopSound = "block popup.mp3";
constexpr const char* kHandFrame = "HandIndicaiton.png";
constexpr const char* kOverlayFrame = "Border_White.png";
constexpr const char* kFootprintPrefix = "FootPrint_";
constexpr const char* kCarFrame = "PathCar_0.png";
constexpr const char* kExhaust = "CarStart.plist";
constexpr const char* kSparkle = "DiamondSparkle.plist";
constexpr const char* kTagFont = "Marker Felt.ttf";

constexpr int kHudZ = 1;
constexpr int kBlockLayerZ = 2;
constexpr int kHandZ = 100;
constexpr float kHandGlobalZ = 1.0f;
constexpr engine::Vec2 kHandAnchor{0.5f, 0.8f};
constexpr int kOverlayZ = 100;
constexpr int kFootprintZ = 100;
constexpr int kTagLabelZ = 50;
constexpr float kTagFontSize = 50.0f;
constexpr int kRotationSignZ = 100;
constexpr engine::Vec2 kRotationSignOffset{0, 20};
constexpr int kPickupZ = 15;
constexpr int kPickups = 3;
constexpr int kStartSignZ = 101;
constexpr int kFinishSignZ = 50;
constexpr int kCarZ = 100;
constexpr int kObjectPictures = 4;
constexpr engine::Colour3B kGreyRoad{180, 180, 180};

constexpr float kFirstPop = 1.0f;
constexpr float kPopStep = 0.05f;
constexpr float kPopDuration = 0.2f;
// Without the tall screen the board squeezes itself sideways; start-up marks every device tall.
constexpr float kNarrowScaleX = 0.75f;

constexpr int kFireFrames = 5;
constexpr float kFireFrameDelay = 0.1f;
constexpr int kFireZ = -1;
constexpr engine::Vec2 kFireAnchor{0.5f, 1.0f};
constexpr float kFireScaleX = 0.5f;
constexpr float kFireY = 40.0f;
constexpr int kExhaustZ = -1;
constexpr engine::Vec2 kExhaustDrop{0, 20};
constexpr float kRaisedBoxCentre = 20.0f;

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width * 0.5f, size.height * 0.5f};
}

bool hasFrame(const std::string& name) {
    return engine::Engine::get().spriteFrameCache().getSpriteFrameByName(name) != nullptr;
}

/// The pop-in every block, sign and the car run: after `delay`, grow to the block scale.
engine::TimedAction* popIn(float delay, float scale) {
    return engine::Sequence::create(engine::Delay::create(delay),
                                    engine::Eased::create(engine::Easing::BounceOut,
                                                          engine::ScaleTo::create(kPopDuration, scale)));
}

}  // namespace

SwipeBoard::~SwipeBoard() = default;

void SwipeBoard::update(float) {}

bool SwipeBoard::init() {
    if (!engine::Layer::init()) return false;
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
    createGridBox();
    addListeners();  // and switches the event dispatcher on
    scheduleUpdate();
    if (!isIphone5) setScaleX(kNarrowScaleX);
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
    if (isLevelCompletedOrNot(LevelMode, GridWidth, CurrentLevel))
        hud->setBest(getBestValue(LevelMode, GridWidth, CurrentLevel));
}

void SwipeBoard::addHintHand() {
    hintHand = createFrameImage(kHandFrame);
    hintHand->setAnchorPoint(kHandAnchor);
    const engine::Vec2 factors = screenFactors();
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
}

void SwipeBoard::onKeyReleased(engine::KeyCode) {}

bool SwipeBoard::onTouchesBegan(const engine::Touch&) { return !pathDone; }

void SwipeBoard::onTouchesMoved(const engine::Touch&) {}

void SwipeBoard::onTouchesEnded(const engine::Touch&) {}

// Level ---------------------------------------------------------------------------------------------

void SwipeBoard::LevelDesign() {
    std::optional<SwipeLevel> level = loadSwipeLevel(GridWidth);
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
    blockLayer = engine::Layer::create();
    addChild(blockLayer, kBlockLayerZ);
    if (!levelLoaded) return;

    const int32_t n = GridWidth;
    int popped = 0;
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            const int32_t k = i * n + j;
            // Computed, not summed, so that the k-th pop-in lands on its frame exactly.
            Block* block = addBlock(i, j, kFirstPop + kPopStep * static_cast<float>(popped));
            if (block == nullptr) continue;
            if (block->getBlockType() != EMPTY_BLOCK) ++popped;
            if (k == sourceDestination[0]) addStartSign(block);
            if (k == sourceDestination[1]) addFinishSign(block);
        }
    }
    addDiamondToGrid();

    engine::Vec2 carStart{0, 0};
    if (startBlock != nullptr) {
        const int32_t type = startBlock->getBlockType();
        if (profile.carStart == CarStartRule::ByOpening) {
            carStart = startBlock->getPosition() + engine::Vec2{0, carStartRaiseOf(type, n)};
        } else {
            const engine::Rect box = startBlock->getBoundingBox();
            carStart = {box.midX(), box.midY() + kRaisedBoxCentre * boxScale};
        }
    }
    addCar(carStart, kFirstPop + kPopStep * static_cast<float>(popped));
    RefreshTag();
}

Block* SwipeBoard::addBlock(int32_t row, int32_t column, float popDelay) {
    const int32_t k = row * GridWidth + column;
    Block* block = Block::createBoardSprite(engine::formatText("Theme_%d_EmptyBox.png", SelectedTheme));
    if (block == nullptr) {
        engine::Engine::get().log().writef("%s: no block picture for theme %d", getClassName().c_str(), SelectedTheme);
        return nullptr;
    }
    blocks[row][column] = block;
    block->setPosition(gridPositions[k]);
    blockLayer->addChild(block);
    block->setScale(0.0f);
    block->runAction(engine::Sequence::create(
        engine::Delay::create(popDelay), engine::Callback::create([] { playSFX(kPopSound); }),
        engine::Eased::create(engine::Easing::BounceOut, engine::ScaleTo::create(kPopDuration, boxScale))));
    const engine::Vec2 centre = centreOf(block);

    engine::ImageNode* overlay = addFrameImage(block, kOverlayFrame, centre.x, centre.y, kOverlayZ);
    overlay->setTag(OVERLAY_TAG);
    overlay->setVisible(false);
    overlays[row][column] = overlay;

    const int32_t type = gridTypes[k];
    block->setBlockType(type);
    const std::string picture = getResourceNameUsingType(type);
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
        const int object = 1 + static_cast<int>(engine::Engine::get().platform().nextRandom() % kObjectPictures);
        addFrameImage(block, engine::formatText("Theme_%d_Obj_%d.png", SelectedTheme, object), centre.x, centre.y)
            ->setTag(ROAD_SPRITE_TAG);
    } else {
        road->setTag(ROAD_SPRITE_TAG);
    }
    if (type == EMPTY_BLOCK) block->setVisible(false);

    engine::Label* label = engine::Label::withFont(std::to_string(block->getTag()), kTagFont, kTagFontSize);
    label->setHorizontalAlignment(engine::TextHAlignment::Centre);
    label->setVerticalAlignment(engine::TextVAlignment::Centre);
    label->setTextColour({0, 0, 0, 255});
    label->setPosition(centre);
    block->addChild(label, kTagLabelZ, TAG_LABEL_TAG);
    label->setVisible(false);
    tagLabels[row][column] = label;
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
    if (finishMarker != nullptr)
        finishMarker->runAction(engine::Sequence::create(popIn(popDelay, boxScale), engine::Callback::create([this] {
                                                             if (CurrentLevel == 1) FirstTimeHint();
                                                         })));

    carFire = createFrameImage("Fire_1.png");
    carFire->setAnchorPoint(kFireAnchor);
    carFire->setScaleX(kFireScaleX);
    carFire->setPosition(car->getContentSize().width * 0.5f, kFireY);
    car->addChild(carFire, kFireZ);
    carFire->setVisible(false);
    std::vector<std::string> fireFrames;
    for (int f = 1; f <= kFireFrames; ++f) fireFrames.push_back(engine::formatText("Fire_%d.png", f));
    // Without its frames (a missing atlas) the flame stays still.
    if (engine::FrameAnimation* flicker = engine::FrameAnimation::fromFrames(fireFrames, kFireFrameDelay);
        flicker->getPictureCount() > 0)
        carFire->runAction(engine::RepeatForever::create(flicker));

    carParticle = AddParticle(car, kExhaust, centreOf(car) - kExhaustDrop, true, false, kExhaustZ);
    if (startBlock != nullptr) car->setRotation(startHeadingOf(startBlock->getBlockType()));
}

void SwipeBoard::addDiamondToGrid() {
    std::vector<Block*> roadPieces;
    for (int32_t i = 0; i < GridWidth; ++i)
        for (int32_t j = 0; j < GridWidth; ++j)
            if (Block* block = blocks[i][j]; block != nullptr && carriesPickup(block->getBlockType()))
                roadPieces.push_back(block);
    shuffleWithRandomDevice(roadPieces, engine::Engine::get().platform());
    if (roadPieces.size() > kPickups) roadPieces.resize(kPickups);
    for (Block* block : roadPieces) {
        engine::ImageNode* pickup = createFrameImage(
            profile.pickupFrame != nullptr ? std::string(profile.pickupFrame)
                                           : engine::formatText("Theme%d_Diamond.png", SelectedTheme));
        pickup->setPosition(centreOf(block) + pickupOffsetOf(block->getBlockType()));
        pickup->setScale(profile.pickupScale);
        block->addChild(pickup, kPickupZ, PICKUP_TAG);
        AddParticle(pickup, kSparkle, centreOf(pickup), false, false, 0);
    }
}

void SwipeBoard::RefreshTag() {
    for (std::size_t k = 0; k < gridPositions.size(); ++k) {
        Block* block = getSpriteAtPosition(gridPositions[k]);
        if (block == nullptr) continue;
        const int32_t cell = static_cast<int32_t>(k);
        block->setTag(CELL_TAG_BASE + cell);
        block->setLocalZOrder(cell + 1);
        if (auto* label = dynamic_cast<engine::Label*>(block->getChildByTag(TAG_LABEL_TAG)))
            label->setString(engine::formatText("%d", block->getTag()));
    }
}

Block* SwipeBoard::getSpriteAtPosition(engine::Vec2 point) const {
    const int32_t n = std::min<int32_t>(GridWidth, kMaxSide);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j)
            if (Block* block = blocks[i][j]; block != nullptr && block->getPosition() == point) return block;
    return nullptr;
}

// Input switches ------------------------------------------------------------------------------------

void SwipeBoard::EnableTouch() { touchListener->setEnabled(true); }
void SwipeBoard::DisableTouch() { touchListener->setEnabled(false); }
void SwipeBoard::EnabledKeyBack() { keyListener->setEnabled(true); }
void SwipeBoard::DisableKeyBack() { keyListener->setEnabled(false); }

// Other boards' operations --------------------------------------------------------------------------

void SwipeBoard::UndoCall() {}

void SwipeBoard::isLevelCompleted() {}

void SwipeBoard::FirstTimeHint() {}

void SwipeBoard::HideHint() {
    hintHand->stopAllActions();
    hintHand->setPosition(10000, 10000);
}

void SwipeBoard::PowerAction(int32_t, int32_t, int32_t) {}

std::vector<Block*> SwipeBoard::getPlainBlock() { return {}; }

std::vector<Block*> SwipeBoard::getAllBlock() { return {}; }

void SwipeBoard::UnUsedBlockRemove() {}
