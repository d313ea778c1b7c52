// The level generator's scene: its set-up, its board, its end cells and pieces, its input and its
// restarts. The search itself is RoadSearch's.
#include "levels/DesignLevel.h"

#include <array>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/FadingTransition.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"

namespace {

constexpr float kSearchDelay = 1.0f;
constexpr float kKeyBackDelay = 1.0f;
// Counted in seconds by an action on the layer, so a restart asked for through restartLater can
// still be called off until this time has passed.
constexpr float kRestartDelay = 5.0f;
constexpr float kRestartFade = 0.2f;
constexpr int kLabelTag = 100;
constexpr int kLabelZ = 50;
constexpr float kLabelFontSize = 50.0f;
// Nine rounds of the six road types give 54 pool entries. The largest board, 7 x 7, reads entries
// up to index 49, so a bigger board or fewer road types would need this raised.
constexpr int kPoolRounds = 9;

// Column x and row y of each size; the catalogue's centres, but for one column of 4 x 4 below.
struct SizePositions {
    std::vector<float> xs;
    std::vector<float> ys;
};

// Gives the centres for an n x n board, or null when n is outside 3 to 7. The size is the table
// index plus 3, so n = 5 picks entry 2, and entries must stay in order of size without gaps.
const SizePositions* positionsOfSize(int32_t n) {
    static const std::array<SizePositions, 5> sizes = {{
        {{122, 321, 520}, {748, 548, 348}},
        {{95, 245, 396, 547}, {767, 621, 476, 328}},
        {{80, 201, 322, 443, 564}, {777, 657, 537, 417, 297}},
        {{71, 171, 271, 371, 471, 571}, {790, 690, 590, 490, 390, 290}},
        {{63, 149, 235, 321, 407, 493, 579}, {794, 709, 624, 539, 454, 369, 284}},
    }};
    return n >= 3 && n <= 7 ? &sizes[static_cast<size_t>(n - 3)] : nullptr;
}

// The 4 x 4 third column stands one unit off in rows 0 and 1, so the exact neighbour tests of the
// search and the road check do not link it vertically there; kept as the levels were made with it.
float columnX(int32_t n, int32_t row, int32_t column, float x) {
    // Rows 0 to 3 get x = 396, 397, 395 and 395, so only rows 2 and 3 share an exact x. The 396 in
    // the table is never used for this column.
    if (n != 4 || column != 2) return x;
    return row == 0 ? 396.0f : row == 1 ? 397.0f : 395.0f;
}

}  // namespace

engine::Scene* DesignLevel::createScene() { return sceneWith<DesignLevel>(); }

DesignLevel* DesignLevel::create() { return engine::make<DesignLevel>(); }

// Static, so it can serve as a plain callback and needs no live layer. The new scene is fully
// built before the fade begins.
void DesignLevel::restartWithFade() {
    engine::Engine::get().replaceScene(engine::FadingTransition::create(kRestartFade, createScene()));
}

// Lists the centres row by row, so cell k lies in row k / width and column k % width, and y falls
// as the row grows. On a 3 x 3 board cell 5 is row 1, column 2, at (520, 548). A board that is not
// square or has no table entry gives an empty list, which init treats as failure.
std::vector<engine::Vec2> DesignLevel::cellPositionsOfSize(int32_t width, int32_t height) {
    const SizePositions* size = width == height ? positionsOfSize(width) : nullptr;
    if (size == nullptr) return {};
    std::vector<engine::Vec2> positions;
    for (int32_t row = 0; row < width; ++row)
        for (int32_t column = 0; column < width; ++column)
            positions.emplace_back(columnX(width, row, column, size->xs[static_cast<size_t>(column)]),
                                   size->ys[static_cast<size_t>(row)]);
    return positions;
}

void DesignLevel::update(float) {}

bool DesignLevel::init() {
    if (!engine::Layer::init()) return false;
    GoogleAnalytics::sendScreen(AnalyticsScreen::DesignLevel);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();

    blankTypes = {BLANK_BLOCK};
    // The order here matters: GridDesign repeats this list unshuffled, and it thereby decides
    // which type each cell starts with.
    roadTypes = {HORIZONTAL_BLOCK, VERTICAL_BLOCK, CURVE_L_B, CURVE_R_T, CURVE_L_T, CURVE_R_B};
    cellPositions = cellPositionsOfSize(GridWidth, GridHeight);
    // The generator has no board for other sizes; it refuses to start rather than guess one.
    if (cellPositions.empty()) return false;

    engine::EventDispatcher& dispatcher = engine::Engine::get().eventDispatcher();
    keyListener = engine::KeyListener::create();
    keyListener->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
    dispatcher.addListenerWithSceneGraphPriority(keyListener, this);
    // The key listener starts switched off and is switched on a second later. Both calls go
    // through keyListener, so it has to exist by now.
    DisableKeyBack();
    scheduleOnce([this](float) { EnabledKeyBack(); }, kKeyBackDelay, "EnabledKeyBack");

    touchListener = engine::TouchListener::create();
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](const engine::Touch& touch) { return onTouchesBegan(touch); };
    touchListener->onTouchMoved = [this](const engine::Touch& touch) { onTouchesMoved(touch); };
    touchListener->onTouchEnded = [this](const engine::Touch& touch) { onTouchesEnded(touch); };
    dispatcher.addListenerWithSceneGraphPriority(touchListener, this);

    // This switches the engine's one dispatcher, not just the two listeners added above.
    dispatcher.setEnabled(true);

    // GridDesign must come first, because InitAllPossibleBlock reads the end cells, end pieces and
    // type pool it draws.
    GridDesign();
    InitAllPossibleBlock();
    // Only an asset set without the block frame leaves the board without its end pieces.
    return startBlock != nullptr && finishBlock != nullptr;
}

void DesignLevel::onKeyReleased(engine::KeyCode) {}

// A touch beginning in the corner beyond x = 500 and below y = 100, in the layer's own
// coordinates, restarts with a new board and is reported as not taken. The bounds are strict:
// (501, 99) restarts, (500, 99) does not.
bool DesignLevel::onTouchesBegan(const engine::Touch& touch) {
    touchPoint = convertToNodeSpace(touch.getLocation());
    if (touchPoint.x > 500.0f && touchPoint.y < 100.0f) {
        restartWithFade();
        return false;
    }
    return true;
}

void DesignLevel::onTouchesMoved(const engine::Touch& touch) { touchPoint = convertToNodeSpace(touch.getLocation()); }

void DesignLevel::onTouchesEnded(const engine::Touch& touch) { touchPoint = convertToNodeSpace(touch.getLocation()); }

// Draws the two end cells, then a piece for each, and fills the type pool. The start and finish
// sets share no number, so the two ends can never fall on the same cell. On a 3 x 3 board they are
// the left and right columns.
void DesignLevel::GridDesign() {
    static constexpr int32_t kStartCells[] = {0, 3, 6};
    static constexpr int32_t kFinishCells[] = {2, 5, 8};
    engine::Platform& platform = engine::Engine::get().platform();
    const int32_t start = kStartCells[platform.nextRandom() % 3];
    const int32_t finish = kFinishCells[platform.nextRandom() % 3];
    // Taking front() is valid because each cell drawn above is below 9 and has at least two
    // candidates.
    endPieceTypes = {getPossibleBlockAtIndex(start).front(), getPossibleBlockAtIndex(finish).front()};
    endCells = {start, finish};
    // Emptied first so that a repeated call does not make the pool longer.
    typePool.clear();
    for (int round = 0; round < kPoolRounds; ++round) typePool.insert(typePool.end(), roadTypes.begin(), roadTypes.end());
}

// Returns the end pieces allowed at a cell of a 3 x 3 board, in random order; the caller takes the
// first as its pick. Corners have two candidates, edges three and the middle four. A cell outside
// 0 to 8 gives an empty list, so check before calling front(). The table itself stays unshuffled.
std::vector<int32_t> DesignLevel::getPossibleBlockAtIndex(int32_t cell) {
    static const std::array<std::vector<int32_t>, 9> kEndPieces = {{
        {SCREWED_B, SCREWED_R},
        {SCREWED_B, SCREWED_R, SCREWED_L},
        {SCREWED_L, SCREWED_B},
        {SCREWED_R, SCREWED_T, SCREWED_B},
        {SCREWED_R, SCREWED_T, SCREWED_B, SCREWED_L},
        {SCREWED_L, SCREWED_T, SCREWED_B},
        {SCREWED_T, SCREWED_R},
        {SCREWED_T, SCREWED_R, SCREWED_L},
        {SCREWED_T, SCREWED_L},
    }};
    if (cell < 0 || cell >= static_cast<int32_t>(kEndPieces.size())) return {};
    return shuffledWithNewRandomDevice(kEndPieces[static_cast<size_t>(cell)]);
}

std::string DesignLevel::getResourceNameUsingType(int32_t type) {
    // With any other theme every type gets this one picture, the same as an unknown type gets
    // below.
    if (SelectedTheme != 1) return "Theme_1_Path_0.png";
    switch (type) {
        case BLANK_BLOCK: return "Theme_1_EmptyBox.png";
        case FIXED_BLOCK: return "Theme_1_FixBlock.png";
        case HORIZONTAL_BLOCK: return "Theme_1_Path_1.png";
        case VERTICAL_BLOCK: return "Theme_1_Path_2.png";
        case CURVE_L_B: return "Theme_1_Path_3.png";
        case CURVE_R_T: return "Theme_1_Path_4.png";
        case CURVE_L_T: return "Theme_1_Path_5.png";
        case CURVE_R_B: return "Theme_1_Path_6.png";
        case ALL_BLOCK_STARAIGHT: return "Theme_1_Path_7.png";
        case ALL_BLOCK_CURVE: return "Theme_1_Path_8.png";
        case SCREWED_B: return "Theme_1_Path_9.png";
        // The other three end pieces are numbered out of step with their codes.
        case SCREWED_R: return "Theme_1_Path_12.png";
        case SCREWED_T: return "Theme_1_Path_10.png";
        case SCREWED_L: return "Theme_1_Path_11.png";
        default: return "Theme_1_Path_0.png";
    }
}

// Builds a block for each cell, numbers them, resets the gates of the ordinary ones and queues the
// search. Here i is the row and j the column, which fits cellPositions because the board is
// square.
void DesignLevel::InitAllPossibleBlock() {
    int32_t k = 0;
    for (int32_t i = 0; i < GridWidth; ++i) {
        for (int32_t j = 0; j < GridHeight; ++j, ++k) {
            Block* block = Block::createBoardSprite("Theme_1_EmptyBox.png");
            cells[i][j] = block;
            // The loop header still advances k, so a block that could not be made leaves a null in
            // cells without shifting the later ones.
            if (block == nullptr) continue;
            block->setPosition(cellPositions[static_cast<size_t>(k)]);
            addChild(block);
            block->setScale(1.0f);

            // The pool is read from entry 1, so cell 0 gets roadTypes[1], cell 4 gets roadTypes[5]
            // and cell 5 wraps round to roadTypes[0]. An end cell discards its pool type.
            int32_t type = typePool[static_cast<size_t>(k + 1)];
            if (k == endCells[0]) {
                type = endPieceTypes[0];
                startBlock = block;
            } else if (k == endCells[1]) {
                type = endPieceTypes[1];
                finishBlock = block;
            }
            block->setBlockType(type);

            const engine::Vec2 centre(block->getContentSize().width / 2, block->getContentSize().height / 2);
            // Without a picture the block stays on the board, only lacking the child that
            // showRoadPicture looks for.
            if (engine::ImageNode* road = engine::ImageNode::fromFrame(getResourceNameUsingType(type))) {
                road->setPosition(centre);
                block->addChild(road, 0, ROAD_SPRITE_TAG);
            }
            // Created blank; RefreshTag writes the cell number once the block has its tag.
            engine::Label* number = engine::Label::withFont("", "Marker Felt.ttf", kLabelFontSize);
            number->setHorizontalAlignment(engine::TextHAlignment::Centre);
            number->setPosition(centre);
            number->setTextColour({0, 0, 0, 255});
            block->addChild(number, kLabelZ, kLabelTag);
        }
    }
    // Must follow the placing of the blocks, since it finds each one by its position.
    RefreshTag();

    for (int32_t i = 0; i < GridWidth; ++i) {
        for (int32_t j = 0; j < GridHeight; ++j) {
            Block* block = cells[i][j];
            if (block == nullptr) continue;
            const int32_t type = block->getBlockType();
            if (type == BLANK_BLOCK || type == EMPTY_BLOCK) continue;
            if (block == finishBlock || block == startBlock) continue;
            block->ResetGate();
        }
    }

    // The callback reads startBlock when it fires, not now. It runs as an action of this layer, so
    // dropPendingRestarts within the first second cancels the search too.
    runAction(engine::Sequence::create(engine::Delay::create(kSearchDelay),
                                       engine::Callback::create([this] { Test(startBlock); })));
}

// Derives tag, drawing order and shown number from where each block stands now, not from its slot
// in cells, so it also holds after blocks have been swapped. The block at cell 4 gets tag
// CELL_TAG_BASE + 4, z order 5 and the text 4.
void DesignLevel::RefreshTag() {
    for (size_t k = 0; k < cellPositions.size(); ++k) {
        Block* block = getSpriteAtPosition(cellPositions[k]);
        if (block == nullptr) continue;
        const int32_t cell = static_cast<int32_t>(k);
        block->setTag(CELL_TAG_BASE + cell);
        block->setLocalZOrder(cell + 1);
        if (auto* number = dynamic_cast<engine::Label*>(block->getChildByTag(kLabelTag)))
            number->setString(std::to_string(block->getTag() - CELL_TAG_BASE));
    }
}

// Compares positions with no tolerance, so pass a point taken from cellPositions or from a block;
// an arbitrary touch point will hardly ever match. Returns null when no block stands there.
Block* DesignLevel::getSpriteAtPosition(engine::Vec2 point) const {
    for (int32_t i = 0; i < GridWidth && i < 10; ++i)
        for (int32_t j = 0; j < GridHeight && j < 10; ++j)
            if (Block* block = cells[i][j]; block != nullptr && block->getPosition() == point) return block;
    return nullptr;
}

// Swaps the places and tags of two blocks, neither of which may be null. Their slots in cells stay
// as they were, so from then on a slot no longer tells the cell; use the tag or
// getSpriteAtPosition. The number labels keep their old text until RefreshTag runs.
void DesignLevel::ExchangeBlock(Block* a, Block* b) {
    const engine::Vec2 position = a->getPosition();
    a->setPosition(b->getPosition());
    b->setPosition(position);
    a->setTexture(getResourceNameUsingType(a->getBlockType()));
    b->setTexture(getResourceNameUsingType(b->getBlockType()));
    const int tag = a->getTag();
    a->setTag(b->getTag());
    b->setTag(tag);
    a->setLocalZOrder(a->getTag() - CELL_TAG_BASE);
    b->setLocalZOrder(b->getTag() - CELL_TAG_BASE);
}

void DesignLevel::EnabledKeyBack() { keyListener->setEnabled(true); }
void DesignLevel::DisableKeyBack() { keyListener->setEnabled(false); }
void DesignLevel::EnableTouch() { touchListener->setEnabled(true); }
void DesignLevel::DisableTouch() { touchListener->setEnabled(false); }

// Takes the full tag, CELL_TAG_BASE included, and gives null if no child has it or that child is
// not a Block.
Block* DesignLevel::cellWithTag(int32_t tag) const { return dynamic_cast<Block*>(getChildByTag(tag)); }

// Changes only the picture; the block's stored type stays as it is. A block without a road child
// is left alone.
void DesignLevel::showRoadPicture(Block* block, int32_t type) {
    if (auto* road = dynamic_cast<engine::ImageNode*>(block->getChildByTag(ROAD_SPRITE_TAG)))
        road->setTexture(getResourceNameUsingType(type));
}

void DesignLevel::restartNow() { engine::Engine::get().replaceScene(createScene()); }

// Leaves the current board in view for five seconds. The wait belongs to this layer, which is what
// lets dropPendingRestarts cancel it.
void DesignLevel::restartLater() {
    runAction(engine::Sequence::create(engine::Delay::create(kRestartDelay), engine::Callback::create(restartWithFade)));
}

// Stops every action on this layer, not only restarts, so anything else run on it through
// runAction ends as well.
void DesignLevel::dropPendingRestarts() { stopAllActions(); }
