// The swipe boards' grid: each cell's block with its children in order, the pickups, the signs and
// the car, the pop-in timing, where the car waits and how it faces, retagging by cell and the exact
// look-up, the rotation board's own operations and the block pictures by theme.
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/GridRules.h"
#include "board/SwipeClassicMode.h"
#include "board/SwipeLevel.h"
#include "board/SwipeRotationMode.h"
#include "board/SwipeStarMode.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteFrameCache.h"
#include "levels/DesignLevel.h"
#include "levels/LevelCatalogue.h"
#include "levels/RoadSearch.h"
#include "shell/BlockType.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

// Opens boards from the catalogue and checks the node tree they build, mostly right after opening,
// before the clock has moved and while the scales are still 0. Children are flattened by viewOf
// into ChildView values and compared whole, and kindRows lets one test run over the three board
// types with their differences as data. A level is chosen before each opening, and the pictures
// follow the global SelectedTheme, with theme 2 expected wherever a test sets none. Positions are
// compared exactly, as the board's own look-up does.
class SwipeGridTest : public BoardTest {};

/// A child of a block as the tests compare it.
struct ChildView {
    std::string picture;  ///< the frame shown, or a label's text
    int z = 0;
    // -1 is what a node without a tag is expected to report.
    int tag = -1;
    bool visible = true;
    int opacity = 255;
    engine::Colour3B colour = engine::kWhite;
    engine::Vec2 position;
    float scale = 1.0f;

    // Compares every field exactly, floats included, so an expected position has to be computed
    // the same way as the board computes it.
    bool operator==(const ChildView&) const = default;
};

// gtest prints a failed comparison through this operator, found because it shares ChildView's
// namespace. The word hidden appears only for an invisible child, and the int casts keep the
// colour channels printed as numbers.
std::ostream& operator<<(std::ostream& out, const ChildView& c) {
    return out << "{" << c.picture << " z " << c.z << " tag " << c.tag << (c.visible ? "" : " hidden") << " opacity "
               << c.opacity << " colour " << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b)
               << " at " << c.position.x << "," << c.position.y << " scale " << c.scale << "}";
}

// Reduces a node of any kind to comparable values. The node must not be null, and one that is
// neither image, label nor particle system keeps an empty picture.
ChildView viewOf(const engine::Node* node) {
    ChildView view;
    if (const auto* image = dynamic_cast<const engine::ImageNode*>(node)) view.picture = image->getPictureName();
    // The prefix keeps a label's text from being mistaken for a frame name.
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) view.picture = "label " + label->getString();
    if (dynamic_cast<const engine::ParticleSystem*>(node) != nullptr) view.picture = "particles";
    view.z = node->getLocalZOrder();
    view.tag = node->getTag();
    view.visible = node->isVisible();
    view.opacity = node->getOpacity();
    view.colour = node->getColour();
    view.position = node->getPosition();
    view.scale = node->getScale();
    return view;
}

struct BoardKindRow {
    std::string name;
    int mode;
    // Takes the fixture because openBoard is called on it, and returns the common base so that the
    // tests can treat the three boards alike.
    std::function<SwipeBoard*(SwipeGridTest&)> open;
    // Differs by board, 99999 on the rotation board and 9999 on the other two, so a look-up by tag
    // has to use the row's value.
    int footprintTag;
    bool rotationSigns;
    std::string pickupFrame;  ///< with theme 2
    float pickupScale;
};

// Each lambda fixes one template argument of openBoard, which turns a compile-time choice of class
// into something a loop can run through.
std::vector<BoardKindRow> kindRows() {
    return {
        {"SwipeClassicMode", 5555, [](SwipeGridTest& t) -> SwipeBoard* { return t.openBoard<SwipeClassicMode>(); },
         9999, false, "Theme2_Diamond.png", 1.0f},
        {"SwipeRotationMode", 5556, [](SwipeGridTest& t) -> SwipeBoard* { return t.openBoard<SwipeRotationMode>(); },
         99999, true, "Theme2_Diamond.png", 1.0f},
        {"SwipeStarMode", 5554, [](SwipeGridTest& t) -> SwipeBoard* { return t.openBoard<SwipeStarMode>(); }, 9999,
         false, "T2_LevelCompleted_Diamond_2.png", 0.6f},
    };
}

// A blank cell may show any of the four objects, so the tests accept the set and not one fixed
// name.
bool isObjectPicture(const std::string& name) {
    for (int n = 1; n <= 4; ++n)
        if (name == "Theme_2_Obj_" + std::to_string(n) + ".png") return true;
    return false;
}

// Builds for each cell the list of children that its type calls for and compares it with the
// block's real list, so an extra child fails as surely as an absent one.
TEST_F(SwipeGridTest, EveryCellHoldsItsBlockWithTheChildrenInTheirOrder) {
    for (const BoardKindRow& row : kindRows()) {
        SCOPED_TRACE(row.name);
        boot();
        chooseLevel(row.mode, 4, 20);
        SwipeBoard* board = row.open(*this);
        ASSERT_NE(board, nullptr);
        int carriers = 0;
        int pickups = 0;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                // Cells are numbered row by row: i = 2, j = 1 is cell 9, which gives tag
                // CELL_TAG_BASE + 9 and z order 10.
                const int k = i * 4 + j;
                SCOPED_TRACE(testing::Message() << "cell " << k);
                Block* block = board->blocks[i][j];
                ASSERT_NE(block, nullptr);
                const int32_t type = board->gridTypes[k];
                EXPECT_EQ(block->getParent(), board->blockLayer);
                EXPECT_EQ(block->getTag(), CELL_TAG_BASE + k);
                EXPECT_EQ(block->getLocalZOrder(), k + 1);
                EXPECT_EQ(block->getPosition(), board->gridPositions[k]);
                EXPECT_EQ(block->getBlockType(), type);
                EXPECT_EQ(block->getPictureName(), "Theme_2_EmptyBox.png");
                // No time has passed since the opening, so the pop-in has not begun and the block
                // is still scaled to nothing.
                EXPECT_EQ(block->getScale(), 0.0f);
                const engine::Size size = block->getContentSize();
                const engine::Vec2 centre{size.width / 2, size.height / 2};

                // In the order the set-up adds them; the block lists its children by z, then arrival.
                std::vector<ChildView> expected;
                expected.push_back({"Border_White.png", 100, OVERLAY_TAG, false, 255, engine::kWhite, centre});
                const std::string picture = getResourceNameUsingType(type);
                // A footprint exists only where the sprite cache has a frame of that name, so the
                // expectation asks the cache instead of listing types. It starts visible but with
                // opacity 0.
                if (engine().spriteFrameCache().getSpriteFrameByName("FootPrint_" + picture))
                    expected.push_back({"FootPrint_" + picture, 100, row.footprintTag, true, 0, engine::kWhite, centre});
                const engine::Colour3B roadColour = startsGrey(type) ? engine::Colour3B{180, 180, 180} : engine::kWhite;
                // On a blank cell the road tag belongs to the object added next, so the cell's own
                // picture stays untagged. Elsewhere the picture itself carries the tag.
                expected.push_back({picture, 0, type == BLANK_BLOCK ? -1 : ROAD_SPRITE_TAG, true, 255, roadColour, centre});
                if (type == BLANK_BLOCK) {
                    // The object's name is read from the node and checked against the allowed
                    // four, then put into the expected entry so that its order, tag and place are
                    // still compared.
                    const auto* object = dynamic_cast<engine::ImageNode*>(block->getChildByTag(ROAD_SPRITE_TAG));
                    ASSERT_NE(object, nullptr);
                    EXPECT_TRUE(isObjectPicture(object->getPictureName())) << object->getPictureName();
                    expected.push_back({object->getPictureName(), 0, ROAD_SPRITE_TAG, true, 255, engine::kWhite, centre});
                }
                expected.push_back({"label " + std::to_string(CELL_TAG_BASE + k), 50, TAG_LABEL_TAG, false, 255,
                                    engine::kWhite, centre});
                // A range test, so it depends on the block constants from HORIZONTAL_BLOCK to
                // ALL_BLOCK_CURVE staying in numeric order.
                if (row.rotationSigns && type >= HORIZONTAL_BLOCK && type <= ALL_BLOCK_CURVE)
                    expected.push_back({"RotationSymbol.png", 100, ROTATION_SIGN_TAG, true, 255, engine::kWhite,
                                        centre + engine::Vec2{0, 20}});
                // Counts the cells that could hold a pickup. Not each of them gets one, so which
                // cells do is read from the board and only the total is checked at the end.
                carriers += carriesPickup(type) ? 1 : 0;
                if (block->getChildByTag(PICKUP_TAG) != nullptr) {
                    EXPECT_TRUE(carriesPickup(type));
                    ++pickups;
                    expected.push_back({row.pickupFrame, 15, PICKUP_TAG, true, 255, engine::kWhite,
                                        centre + pickupOffsetOf(type), row.pickupScale});
                }
                // Must be stable: the overlay, the footprint and the rotation sign all have z 100
                // and have to keep the order in which they were added.
                std::stable_sort(expected.begin(), expected.end(),
                                 [](const ChildView& a, const ChildView& b) { return a.z < b.z; });
                std::vector<ChildView> actual;
                for (const engine::Node* child : block->getChildren()) actual.push_back(viewOf(child));
                EXPECT_EQ(actual, expected);

                // The board's arrays must point at the very nodes inside the block, not at copies
                // that look alike.
                EXPECT_EQ(block->getChildByTag(OVERLAY_TAG), board->overlays[i][j]);
                EXPECT_EQ(block->getChildByTag(TAG_LABEL_TAG), board->tagLabels[i][j]);
                const bool hasFootprint =
                    engine().spriteFrameCache().getSpriteFrameByName("FootPrint_" + picture) != nullptr;
                // Compares presence on both sides and stops the test on a mismatch, so the pointer
                // is not null where it is used below.
                ASSERT_EQ(board->footprints[i][j] != nullptr, hasFootprint);
                if (hasFootprint) {
                    EXPECT_EQ(board->footprints[i][j]->getParent(), block);
                    EXPECT_EQ(board->footprints[i][j]->getTag(), row.footprintTag);
                }
                if (const engine::Node* pickup = block->getChildByTag(PICKUP_TAG)) {
                    EXPECT_EQ(viewOf(pickup->getChildren().at(0)).picture, "particles");
                }
            }
        }
        // At most three pickups per board: two carriers give 2, five give 3.
        EXPECT_EQ(pickups, std::min(3, carriers));
    }
}

// Checks the nodes that lie over the blocks. The z orders put the finish sign (50) under the car
// (100) and the start sign (101) over it.
TEST_F(SwipeGridTest, TheSignsAndTheCarWaitUnseenOverTheEndPieces) {
    chooseLevel(5555, 5, 30);
    SwipeBoard* board = openBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    // Index 0 is the start's cell and index 1 the finish's.
    const int32_t startCell = board->sourceDestination[0], finishCell = board->sourceDestination[1];
    EXPECT_EQ(board->startBlock->getTag(), CELL_TAG_BASE + startCell);
    EXPECT_EQ(board->finishBlock->getTag(), CELL_TAG_BASE + finishCell);
    const int32_t startType = board->startBlock->getBlockType();
    EXPECT_EQ(viewOf(board->startMarker),
              (ChildView{startMarkerFrameOf(startType), 101, -1, true, 255, engine::kWhite,
                         board->gridPositions[startCell], 0.0f}));
    EXPECT_EQ(viewOf(board->finishMarker),
              (ChildView{finishMarkerFrameOf(board->finishBlock->getBlockType()), 50, -1, true, 255, engine::kWhite,
                         board->gridPositions[finishCell], 0.0f}));
    EXPECT_EQ(board->car->getParent(), board->blockLayer);
    EXPECT_EQ(board->car->getPictureName(), "PathCar_0.png");
    EXPECT_EQ(board->car->getLocalZOrder(), 100);
    EXPECT_EQ(board->car->getScale(), 0.0f);
    // 25 blocks on a 5 x 5 board, plus the car and the two signs.
    EXPECT_EQ(board->blockLayer->getChildrenCount(), 25u + 3u);

    const engine::Size carSize = board->car->getContentSize();
    // The fire is a child of the car with a negative z order, so it moves with the car and is
    // drawn behind it.
    EXPECT_EQ(board->carFire->getParent(), board->car);
    EXPECT_EQ(viewOf(board->carFire), (ChildView{"Fire_1.png", -1, -1, false, 255, engine::kWhite,
                                                 {carSize.width / 2, 40}, 0.5f}));
    // getScale gives 0.5 while the y scale is 1, so the flame is narrowed without being shortened;
    // the view above does not show that.
    EXPECT_EQ(board->carFire->getScaleY(), 1.0f);
    // Anchored at the middle of its top edge, the flame hangs down from its position.
    EXPECT_EQ(board->carFire->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(board->carFire->getNumberOfRunningActions(), 1u);
    // The change from Fire_1 to Fire_3 shows that the one running action is the frame animation,
    // which plays even while the fire is hidden.
    advanceSeconds(0.25);
    EXPECT_EQ(board->carFire->getPictureName(), "Fire_3.png");
    EXPECT_EQ(board->carParticle->getParent(), board->car);
    EXPECT_EQ(board->carParticle->getLocalZOrder(), -1);
    EXPECT_EQ(board->carParticle->getPosition(), engine::Vec2(carSize.width / 2, carSize.height / 2 - 20));
    EXPECT_FALSE(board->carParticle->isActive());
}

// Logs the clock at each pop sound and compares it with 1 s plus 0.05 s per cell, then checks that
// the car and the signs follow one step after the last block.
TEST_F(SwipeGridTest, BlocksPopInOneAfterAnotherAndTheCarAndSignsAfterTheLast) {
    for (const int size : {3, 7}) {
        SCOPED_TRACE(size);
        boot();
        chooseLevel(5555, size, 2);
        SwipeBoard* board = openBoard<SwipeClassicMode>();
        ASSERT_NE(board, nullptr);
        // Read after the opening, so the times in pops count from there and not from the boot.
        const double start = engine().getClock();
        std::vector<double> pops;
        engine().audio().setCallHook([&](const engine::AudioCall& call) {
            if (call.file == "block popup.mp3") pops.push_back(engine().getClock() - start);
        });
        const int cells = size * size;
        // For 9 cells this is 1.45 s and for 49 cells 3.45 s, 0.05 s after the last block at 1.4 s
        // or 3.4 s.
        const double carDue = 1.0 + 0.05 * cells;
        // Stops 0.02 s, a little over one frame, before the due time, when the car and both signs
        // must still have scale 0.
        advanceSeconds(carDue - 0.02);
        EXPECT_EQ(board->car->getScale(), 0.0f);
        EXPECT_EQ(board->startMarker->getScale(), 0.0f);
        EXPECT_EQ(board->finishMarker->getScale(), 0.0f);
        // Reaches 0.23 s past the due time, by when the car and signs must be at full scale.
        advanceSeconds(0.25);
        ASSERT_EQ(pops.size(), static_cast<std::size_t>(cells));
        // Sounds can start only on a frame, so a pop may differ from its nominal time by one frame
        // of 1/60 s.
        for (int k = 0; k < cells; ++k) EXPECT_NEAR(pops[k], 1.0 + 0.05 * k, 1.0 / 60) << "block " << k;
        EXPECT_NEAR(pops.back(), size == 3 ? 1.4 : 3.4, 1.0 / 60);
        EXPECT_EQ(board->car->getScale(), board->boxScale);
        EXPECT_EQ(board->startMarker->getScale(), board->boxScale);
        EXPECT_EQ(board->finishMarker->getScale(), board->boxScale);
        for (const Block* block : blocksOf(*board)) EXPECT_EQ(block->getScale(), board->boxScale);
    }
}

TEST_F(SwipeGridTest, TheCarWaitsByTheStartsOpeningAndFacesIt) {
    struct Row {
        int size;
        int32_t startType;
        // Only a start that opens sideways is raised, and by less on bigger boards: 20 for sizes 3
        // and 4, 12 for 5, none for 6 and 7.
        float raise;  ///< on the target and rotation boards
        // Follows the piece alone: 0 for SCREWED_T, 90 for SCREWED_R, 180 for SCREWED_B and -90
        // for SCREWED_L.
        float heading;
    };
    const std::vector<Row> rows = {
        {3, SCREWED_T, 0, 0},   {3, SCREWED_B, 0, 180}, {3, SCREWED_L, 20, -90}, {4, SCREWED_L, 20, -90},
        {4, SCREWED_R, 20, 90}, {5, SCREWED_R, 12, 90}, {5, SCREWED_B, 0, 180},  {6, SCREWED_L, 0, -90},
        {7, SCREWED_R, 0, 90},  {7, SCREWED_B, 0, 180},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.size << " x " << row.size << " start " << row.startType);
        // The first catalogue level of the size that starts on that piece.
        std::optional<int> found;
        for (int level = 1; level <= levelCountOfSize(row.size) && !found; ++level) {
            // loadSwipeLevel takes only the size, so the level it loads has to be chosen first on
            // each pass.
            chooseLevel(5555, row.size, level);
            const std::optional<SwipeLevel> loaded = loadSwipeLevel(row.size);
            // The type at the solution's start cell decides; a level that does not load is passed
            // over.
            if (loaded && loaded->solution[loaded->ends[0]] == row.startType) found = level;
        }
        ASSERT_TRUE(found.has_value());
        // The level was found under mode 5555 and is opened under all three modes, so the test
        // counts on it starting with the same piece in each.
        for (const BoardKindRow& kind : kindRows()) {
            SCOPED_TRACE(kind.name);
            chooseLevel(kind.mode, row.size, *found);
            SwipeBoard* board = kind.open(*this);
            ASSERT_NE(board, nullptr);
            const engine::Vec2 centre = board->gridPositions[board->sourceDestination[0]];
            // The 5554 board raises the car for each start piece and size, by an amount that
            // shrinks with the box scale, so the row's figure is not used there.
            const float raise = kind.mode == 5554 ? 20 * board->boxScale : row.raise;
            EXPECT_EQ(board->car->getPosition(), centre + engine::Vec2(0, raise));
            EXPECT_EQ(board->car->getRotation(), row.heading);
        }
    }
}

TEST_F(SwipeGridTest, RetaggingFollowsTheCellsAndSkipsABlockOffItsCentre) {
    chooseLevel(5556, 4, 8);
    SwipeBoard* board = openBoard<SwipeRotationMode>();
    ASSERT_NE(board, nullptr);
    Block* a = board->blocks[0][0];
    Block* b = board->blocks[1][1];
    Block* c = board->blocks[0][2];
    // a and b trade places, cells 0 and 5 of this 4 x 4 board, while c is moved half a unit off
    // the centre of cell 2.
    a->setPosition(board->gridPositions[5]);
    b->setPosition(board->gridPositions[0]);
    c->setPosition(board->gridPositions[2] + engine::Vec2{0.5f, 0});
    board->RefreshTag();
    EXPECT_EQ(a->getTag(), CELL_TAG_BASE + 5);
    EXPECT_EQ(a->getLocalZOrder(), 6);
    // The arrays are not reordered by the retagging: tagLabels[0][0] still belongs to a and now
    // shows the tag of cell 5.
    EXPECT_EQ(board->tagLabels[0][0]->getString(), std::to_string(CELL_TAG_BASE + 5));
    EXPECT_EQ(b->getTag(), CELL_TAG_BASE);
    EXPECT_EQ(b->getLocalZOrder(), 1);
    EXPECT_EQ(board->tagLabels[1][1]->getString(), std::to_string(CELL_TAG_BASE));
    // c matches no centre, so it keeps the tag and z order it had before.
    EXPECT_EQ(c->getTag(), CELL_TAG_BASE + 2);
    EXPECT_EQ(c->getLocalZOrder(), 3);

    EXPECT_EQ(board->getSpriteAtPosition(board->gridPositions[5]), a);
    // c is close to cell 2 but not on it, and the look-up compares positions exactly, so the cell
    // counts as empty. Below, an offset of 0.001 is already enough to miss a block.
    EXPECT_EQ(board->getSpriteAtPosition(board->gridPositions[2]), nullptr);
    EXPECT_EQ(board->getSpriteAtPosition(board->gridPositions[3] + engine::Vec2{0, 0.001f}), nullptr);
    EXPECT_EQ(board->getSpriteAtPosition(board->gridPositions[3]), board->blocks[0][3]);
}

TEST_F(SwipeGridTest, TheRotationBoardReplacesAPickupByTypeAndHidesItsSigns) {
    chooseLevel(5556, 5, 11);
    auto* board = openBoard<SwipeRotationMode>();
    ASSERT_NE(board, nullptr);
    Block* carrier = nullptr;
    Block* plain = nullptr;
    // Ends with the last block that carries a pickup and the first that does not.
    for (Block* block : blocksOf(*board)) {
        if (block->getChildByTag(PICKUP_TAG) != nullptr)
            carrier = block;
        else if (plain == nullptr)
            plain = block;
    }
    ASSERT_NE(carrier, nullptr);
    const engine::Size size = carrier->getContentSize();
    for (const int32_t type : {CURVE_R_T, CURVE_L_B, VERTICAL_BLOCK, HORIZONTAL_BLOCK}) {
        // The type is set first because updateDiamondPosition works out the pickup's place from
        // the block's current type.
        carrier->setBlockType(type);
        board->updateDiamondPosition(carrier);
        // The child is looked up again on each pass, so the check holds whether the pickup was
        // moved or made anew.
        EXPECT_EQ(carrier->getChildByTag(PICKUP_TAG)->getPosition(),
                  engine::Vec2(size.width / 2, size.height / 2) + pickupOffsetOf(type));
    }
    const std::size_t children = plain->getChildrenCount();
    // On a block without a pickup the call must not add one.
    board->updateDiamondPosition(plain);
    EXPECT_EQ(plain->getChildrenCount(), children);

    int signs = 0;
    board->HideRotationSign();
    for (Block* block : blocksOf(*board)) {
        if (const engine::Node* sign = block->getChildByTag(ROTATION_SIGN_TAG)) {
            ++signs;
            EXPECT_FALSE(sign->isVisible());
        }
    }
    // Without this the loop above would also pass on a board that has no signs at all.
    EXPECT_GT(signs, 0);
}

TEST_F(SwipeGridTest, HidingTheHintStopsTheHandAndParksItOffScreenAsItWas) {
    chooseLevel(5554, 3, 4);
    SwipeBoard* board = openBoard<SwipeStarMode>();
    ASSERT_NE(board, nullptr);
    board->hintHand->setVisible(true);
    // A five-second move is under way when the hint is hidden, so a hand that kept its action
    // would drift from the parking place.
    board->hintHand->runAction(engine::MoveBy::create(5, {100, 0}));
    board->HideHint();
    EXPECT_EQ(board->hintHand->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(board->hintHand->getPosition(), engine::Vec2(10000, 10000));
    // The hint is hidden by its position alone; the visible flag is left as it was, so code that
    // asks isVisible cannot tell a parked hand from a shown one.
    EXPECT_TRUE(board->hintHand->isVisible());
}

// The picture depends on both the type and the global theme, so each type is asked under themes 1,
// 2 and 3.
TEST_F(SwipeGridTest, EachTypeHasItsPictureInThemesOneAndTwoAndTheFallbackOtherwise) {
    struct Row {
        int32_t type;
        std::string themeOne;
        std::string themeTwo;
    };
    // The numbers of the end pieces do not follow one obvious order: B is 9, T 10, L 11 and R 12.
    // The last four rows have no picture of their own and give the theme 1 fallback even under
    // theme 2.
    const std::vector<Row> rows = {
        {BLANK_BLOCK, "Theme_1_EmptyBox.png", "Theme_2_EmptyBox.png"},
        {FIXED_BLOCK, "Theme_1_FixBlock.png", "Theme_2_FixBlock.png"},
        {HORIZONTAL_BLOCK, "Theme_1_Path_1.png", "Theme_2_Path_1.png"},
        {VERTICAL_BLOCK, "Theme_1_Path_2.png", "Theme_2_Path_2.png"},
        {CURVE_L_B, "Theme_1_Path_3.png", "Theme_2_Path_3.png"},
        {CURVE_R_T, "Theme_1_Path_4.png", "Theme_2_Path_4.png"},
        {CURVE_L_T, "Theme_1_Path_5.png", "Theme_2_Path_5.png"},
        {CURVE_R_B, "Theme_1_Path_6.png", "Theme_2_Path_6.png"},
        {ALL_BLOCK_STARAIGHT, "Theme_1_Path_7.png", "Theme_2_Path_7.png"},
        {ALL_BLOCK_CURVE, "Theme_1_Path_8.png", "Theme_2_Path_8.png"},
        {SCREWED_B, "Theme_1_Path_9.png", "Theme_2_Path_9.png"},
        {SCREWED_R, "Theme_1_Path_12.png", "Theme_2_Path_12.png"},
        {SCREWED_T, "Theme_1_Path_10.png", "Theme_2_Path_10.png"},
        {SCREWED_L, "Theme_1_Path_11.png", "Theme_2_Path_11.png"},
        {EMPTY_BLOCK, "Theme_1_Path_0.png", "Theme_1_Path_0.png"},
        {FIX_HORIZONTAL_BLOCK, "Theme_1_Path_0.png", "Theme_1_Path_0.png"},
        {FIX_ALL_BLOCK_CURVE, "Theme_1_Path_0.png", "Theme_1_Path_0.png"},
        {9999, "Theme_1_Path_0.png", "Theme_1_Path_0.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // The theme is read anew on each call, so setting the global between calls is enough.
        SelectedTheme = 1;
        EXPECT_EQ(getResourceNameUsingType(row.type), row.themeOne);
        SelectedTheme = 2;
        EXPECT_EQ(getResourceNameUsingType(row.type), row.themeTwo);
        SelectedTheme = 3;
        // A theme other than 1 or 2 gives the fallback even for types that have a picture.
        EXPECT_EQ(getResourceNameUsingType(row.type), "Theme_1_Path_0.png");
    }
    // The generator's picture of a type is its own: theme 1 only.
    SelectedTheme = 2;
    EXPECT_EQ(DesignLevel::getResourceNameUsingType(HORIZONTAL_BLOCK), "Theme_1_Path_0.png");
}

TEST_F(SwipeGridTest, ThemeOneShowsItsOwnPicturesAndNoFootprints) {
    // Set before the board is opened, because the blocks get their pictures while it is being
    // built.
    SelectedTheme = 1;
    chooseLevel(5556, 3, 5);
    SwipeBoard* board = openBoard<SwipeRotationMode>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->background->getPictureName(), "Theme_1_Bg.png");
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(board->blocks[i][j]->getPictureName(), "Theme_1_EmptyBox.png");
            // Boards without footprint frames keep null in this array, so code that uses it has to
            // check each entry.
            EXPECT_EQ(board->footprints[i][j], nullptr);
            // Only some cells carry a pickup, so the picture is checked just where one is found.
            if (const engine::Node* pickup = board->blocks[i][j]->getChildByTag(PICKUP_TAG)) {
                EXPECT_EQ(viewOf(pickup).picture, "Theme1_Diamond.png");
            }
        }
}

}  // namespace
}  // namespace boardtest
