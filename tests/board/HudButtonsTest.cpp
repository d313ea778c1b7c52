// The HUD's buttons driven by real taps on real boards: what each starts and when, Restart on each
// of the seven boards, Undo's colour and its tap effect's guard, and the two-level pause walk that
// Pause starts and the pause popup's Resume undoes.
#include <functional>
#include <string>
#include <vector>

#include "board/GameSetting.h"
#include "board/PowerUpJocker.h"
#include "board/SwipeClassicMode.h"
#include "board/SwipeRotationMode.h"
#include "board/SwipeStarMode.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/TouchListener.h"
#include "menus/BoosterPopup.h"
#include "menus/PausePopup.h"
#include "menus/SettingPopup.h"
#include "shell/Block.h"
#include "shell/BlockType.h"
#include "shell/GameGlobals.h"
#include "shell/ProgressStore.h"
#include "tapboards/ClassicMode.h"
#include "tapboards/MoveMode.h"
#include "tapboards/RotationMode.h"
#include "tapboards/StarMode.h"
#include "tests/board/BoardFixture.h"
#include "tests/support/SceneChanges.h"

namespace boardtest {
namespace {

// Opens real boards, taps the HUD's buttons at their world positions and checks what follows:
// sounds, popups, store values, pauses and scene changes. A hook set in SetUp records every scene
// change with its time, and opening a board also changes the scene, so tests that read the list
// clear it once the board is up. The HUD ignores touches for its first three seconds, so each test
// waits that out before it expects an answer. Sound and use counts carry on from one row to the
// next, so they are compared with a value read earlier or with a running total.
constexpr const char* kTapSound = "ui tap (common).mp3";
// About 0.0083 s. A scene changes on a frame, so this margin takes the expected frame and rejects
// the ones on either side of it.
constexpr double kHalfFrame = 0.5 / 60.0;  // of the fixture's frame step

class HudButtonsTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Set after the fixture's own SetUp, which comes first. The hook writes into a member of
        // this test, along with the engine's clock at that moment.
        engine().setSceneChangeHook(
            [this](engine::Scene& now) { changes.push_back({mqtest::describeScene(now), engine().getClock()}); });
        chooseLevel(5555, 3, 3);
    }

    /// A tap board in a new running scene with a HUD added as its set-up will add one.
    template <class Board>
    GameSetting* openTapBoard(int hudZ) {
        // The depth passed in is used just for a HUD made here. A board that already has one keeps
        // that HUD at its own depth.
        Board* board = openBoard<Board>();
        // A tap board that builds its own HUD keeps it; the least ones get one here.
        if (board->hud != nullptr) return board->hud;
        GameSetting* hud = GameSetting::create();
        board->addChild(hud, hudZ);
        // Adding the HUD as a child does not set the board's own pointer to it, so both are done,
        // as on a board that builds its own.
        board->hud = hud;
        return hud;
    }

    /// Drags a movable road piece onto its right-hand neighbour, which it may be dropped on, and lets
    /// go; the swap then takes 0.2 s. Answers the dragged block.
    Block* startSwap(SwipeBoard& board) {
        // Cells are counted row by row. On a 3 x 3 board k runs from 0 to 7 and skips 2 and 5,
        // whose next cell starts another row. The dragged block may not be an empty one, while its
        // target may.
        for (int k = 0; k + 1 < GridWidth * GridWidth; ++k) {
            if ((k + 1) % GridWidth == 0) continue;
            Block* picked = blockAt(board, k);
            Block* target = blockAt(board, k + 1);
            if (picked == nullptr || target == nullptr || !picked->isMoveAble() || !target->isMoveAble() ||
                picked->getBlockType() == EMPTY_BLOCK)
                continue;
            // Returns with the swap still running. Callers that need the result wait longer than
            // its 0.2 s, and others use the moving block on purpose.
            drag(worldOfBlock(board, picked), worldOfBlock(board, target));
            return picked;
        }
        // This marks the test as failed but does not stop it, so the caller gets null and has to
        // check for it.
        ADD_FAILURE() << "no two movable neighbours";
        return nullptr;
    }

    /// The Restart flash on the board; null when there is none.
    static engine::ImageNode* flashOn(engine::Node* board) {
        // The flash is told apart from the board's other images by its picture name alone.
        for (engine::Node* child : board->getChildren())
            if (auto* image = dynamic_cast<engine::ImageNode*>(child);
                image != nullptr && image->getPictureName() == "FadeIn_Theme_2_Bg.png")
                return image;
        return nullptr;
    }

    /// The scene changes since the test last cleared them.
    std::vector<mqtest::SceneChangeRecord> changes;
};

TEST_F(HudButtonsTest, OnASwipeBoardEachButtonAnswersFromThreeSecondsOnAndStartsItsOwnThing) {
    struct Row {
        std::string name;
        // The rows are written before any board exists, so they name the button by member pointer
        // and the loop looks it up on the board it has just opened.
        engine::ImageNode* GameSetting::*button;
        std::function<void(SwipeBoard&)> expect;  ///< run at the tap, then on its own time
    };
    const std::vector<Row> rows = {
        {"pause", &GameSetting::pauseButton,
         [this](SwipeBoard& board) {
             auto* popup = find<PausePopup>();
             ASSERT_NE(popup, nullptr);
             EXPECT_EQ(popup->getParent(), &board);
             EXPECT_EQ(popup->getLocalZOrder(), 1000);
             // The first block stands for the whole board here; the pause test below checks how
             // deep the pause goes.
             EXPECT_TRUE(blockAt(board, 0)->isPaused());
             EXPECT_TRUE(board.hud->touchListener->isEnabled());
             // Pause and Setting stay on the same scene, so two quiet seconds must pass with no
             // scene change.
             advanceSeconds(2);
             EXPECT_TRUE(changes.empty());
         }},
        {"back", &GameSetting::backButton,
         [this](SwipeBoard& board) {
             const double tapped = engine().getClock();
             // The menu music starts with the tap, half a second before the scene changes.
             EXPECT_EQ(engine().audio().getMusic(), "main screen music.mp3") << "at the tap";
             EXPECT_EQ(audioCalls().back().loop, engine::Loop::Yes);
             EXPECT_FALSE(board.hud->touchListener->isEnabled());
             EXPECT_TRUE(board.touchListener->isEnabled()) << "the board's own stays on";
             // Nothing has changed at 0.45 s, and by 0.55 s there is exactly one change, stamped
             // within half a frame of 0.5 s.
             advanceSeconds(0.45);
             EXPECT_TRUE(changes.empty());
             advanceSeconds(0.1);
             ASSERT_EQ(changes.size(), 1u);
             EXPECT_EQ(changes[0].what, "engine::FadingTransition > LevelSelection");
             EXPECT_NEAR(changes[0].at - tapped, 0.5, kHalfFrame);
         }},
        {"setting", &GameSetting::settingButton,
         [this](SwipeBoard& board) {
             auto* popup = find<SettingPopup>();
             ASSERT_NE(popup, nullptr);
             EXPECT_EQ(popup->getParent(), &board);
             EXPECT_EQ(popup->getLocalZOrder(), 10000);
             EXPECT_TRUE(board.hud->touchListener->isEnabled());
             advanceSeconds(2);
             EXPECT_TRUE(changes.empty());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SwipeBoard* board = openBoard<SwipeClassicMode>();
        ASSERT_NE(board, nullptr);
        // Opening the board was itself a scene change, so the list is emptied before the button is
        // tried.
        changes.clear();
        engine::ImageNode* button = board->hud->*row.button;
        const int taps = played(kTapSound);
        // The first tap comes at 2.9 s and must do nothing. One frame and 0.15 s later, at about
        // 3.07 s, the same tap must work.
        advanceSeconds(2.9);
        tap(worldCentre(button));
        stepFrames(1);
        EXPECT_EQ(played(kTapSound), taps) << "deaf for 3 s";
        EXPECT_EQ(find<PausePopup>(), nullptr);
        EXPECT_EQ(find<SettingPopup>(), nullptr);
        advanceSeconds(0.15);
        tap(worldCentre(button));
        EXPECT_EQ(played(kTapSound), taps + 1);
        EXPECT_GT(button->getNumberOfRunningActions(), 0u) << "its tap effect";
        row.expect(*board);
    }
}

TEST_F(HudButtonsTest, RestartRebuildsEachBoardFlashingTheSwipeBoardsAndFadingTheTapBoards) {
    struct Row {
        std::string name;
        std::function<GameSetting*()> open;
        bool swipe;
    };
    // The tap boards get their HUD at depth 100 for the star and move boards and at 0 for the
    // other two. The swipe boards bring their own.
    const std::vector<Row> rows = {
        {"StarMode", [this] { return openTapBoard<StarMode>(100); }, false},
        {"SwipeStarMode", [this] { return openBoard<SwipeStarMode>()->hud; }, true},
        {"ClassicMode", [this] { return openTapBoard<ClassicMode>(0); }, false},
        {"SwipeClassicMode", [this] { return openBoard<SwipeClassicMode>()->hud; }, true},
        {"RotationMode", [this] { return openTapBoard<RotationMode>(0); }, false},
        {"SwipeRotationMode", [this] { return openBoard<SwipeRotationMode>()->hud; }, true},
        {"MoveMode", [this] { return openTapBoard<MoveMode>(100); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameSetting* hud = row.open();
        engine::Node* board = hud->getParent();
        advanceSeconds(3.1);
        changes.clear();
        tap(worldCentre(hud->restartButton));
        const double tapped = engine().getClock();
        // The HUD goes deaf at once, so a second tap cannot start another restart while the first
        // is on its way.
        EXPECT_FALSE(hud->touchListener->isEnabled());
        engine::ImageNode* flash = flashOn(board);
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->getLocalZOrder(), 10000);
        EXPECT_EQ(flash->getPosition(), engine::Vec2(320, 532));
        EXPECT_EQ(flash->getOpacity(), 0);
        advanceSeconds(0.2);
        // Both kinds of board get the flash image, but on a tap board it is still fully
        // transparent after 0.2 s, where a swipe board's has reached 200.
        EXPECT_EQ(flash->getOpacity(), row.swipe ? 200 : 0);
        const double change = row.swipe ? 0.8 : 0.5;
        // Stops two frames short of the change. For a swipe board that is 0.8 - 0.2 - 0.033 =
        // 0.567 s more, for a tap board 0.5 - 0.2 - 0.033 = 0.267 s. The two frames after it must
        // bring the change.
        advanceSeconds(change - 0.2 - 2 * kFrameStep);
        EXPECT_TRUE(changes.empty());
        advanceSeconds(2 * kFrameStep);
        ASSERT_EQ(changes.size(), 1u);
        // A swipe board's new scene replaces the old one directly, while a tap board's is wrapped
        // in a fading transition, which shows in the recorded name.
        EXPECT_EQ(changes[0].what, row.swipe ? row.name : "engine::FadingTransition > " + row.name);
        EXPECT_NEAR(changes[0].at - tapped, change, kHalfFrame);
        // Gives the change time to play out before the next row opens its board.
        advanceSeconds(1.5);
    }
}

TEST_F(HudButtonsTest, UndoAnswersOnlyWhenWhiteAndIdleSoTwoTapsWithinItsEffectUndoOnce) {
    SwipeBoard* board = openSettledBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    GameSetting* hud = board->hud;
    // The layout as dealt, the layout after one swap and the one after two are the steps Undo has
    // to walk back through, one for each tap that counts.
    const std::vector<int32_t> dealt = typesByCell(*board);
    tap(worldCentre(hud->undoButton));
    EXPECT_EQ(played(kTapSound), 0) << "grey";
    EXPECT_EQ(hud->undoButton->getNumberOfRunningActions(), 0u);

    startSwap(*board);
    // Longer than the 0.2 s of a swap, so the move is finished and in the history before the
    // layout is read.
    advanceSeconds(0.3);
    const std::vector<int32_t> afterOne = typesByCell(*board);
    startSwap(*board);
    advanceSeconds(0.3);
    ASSERT_EQ(board->undoPicked.size(), 2u);
    EXPECT_EQ(hud->undoButton->getColour(), (engine::Colour3B{255, 255, 255}));

    tap(worldCentre(hud->undoButton));
    EXPECT_EQ(played(kTapSound), 1);
    EXPECT_EQ(board->undoPicked.size(), 1u);
    EXPECT_EQ(typesByCell(*board), afterOne);
    // This tap comes 0.3 s after the one that worked, while the button's effect still runs, so it
    // is dropped. Another 0.2 s makes 0.5 s, past the 0.45 s, and the next tap counts.
    advanceSeconds(0.3);
    tap(worldCentre(hud->undoButton));
    EXPECT_EQ(played(kTapSound), 1) << "within the tap effect's 0.45 s";
    EXPECT_EQ(board->undoPicked.size(), 1u);
    advanceSeconds(0.2);
    tap(worldCentre(hud->undoButton));
    EXPECT_EQ(played(kTapSound), 2);
    EXPECT_TRUE(board->undoPicked.empty());
    EXPECT_EQ(typesByCell(*board), dealt);
    EXPECT_EQ(hud->undoButton->getColour(), (engine::Colour3B{166, 166, 166}));
    expectSettled(*board);

    // A tap board's Undo answers by the same colour test.
    GameSetting* tapHud = openTapBoard<ClassicMode>(0);
    advanceSeconds(3.1);
    tap(worldCentre(tapHud->undoButton));
    EXPECT_EQ(played(kTapSound), 2) << "grey";
    // The colour is set by hand and the history stays empty, so an answer here proves that the
    // button goes by its colour and not by the history.
    tapHud->undoButton->setColour({255, 255, 255});
    tap(worldCentre(tapHud->undoButton));
    EXPECT_EQ(played(kTapSound), 3);
    EXPECT_GT(tapHud->undoButton->getNumberOfRunningActions(), 0u);
}

TEST_F(HudButtonsTest, PauseStopsTheBoardTwoLevelsDeepAndResumeLetsItGoOnWhereItStoodOnEachSwipeBoard) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        chooseLevel(row.mode, 3, 3);
        SwipeBoard* board = row.open(*this);
        ASSERT_NE(board, nullptr);
        advanceSeconds(kPopInEnd);
        GameSetting* hud = board->hud;
        // Starts the hand's pulse with no delay, so that there is a running action on the HUD for
        // the pause to stop.
        hud->ShowTapHintHand({200, 300}, 0, 0);
        Block* moving = startSwap(*board);
        ASSERT_NE(moving, nullptr);
        // Half of the swap's 0.2 s, so the block is caught between two cells and any movement
        // during the pause would show.
        advanceSeconds(0.1);
        const engine::Vec2 midSwap = moving->getPosition();
        const float handScale = hud->handHint->getScale();
        board->carFire->runAction(engine::MoveBy::create(10, {100, 0}));  // stands for the flame's flicker

        tap(worldCentre(hud->pauseButton));
        // Read after the tap, because the flame is not paused and its distance has to be measured
        // from here.
        const engine::Vec2 fireAt = board->carFire->getPosition();
        advanceSeconds(0.5);
        EXPECT_EQ(moving->getPosition(), midSwap);
        EXPECT_EQ(hud->handHint->getScale(), handScale);
        // The bar is a child of the HUD, which is itself a child of the board, so it is on the
        // second level of the walk.
        EXPECT_TRUE(hud->bottomBar->isPaused());
        EXPECT_TRUE(board->car->isPaused());
        // Below the walk's two levels the flicker runs on: half a second of its 100 over 10 s.
        EXPECT_NEAR(board->carFire->getPosition().x, fireAt.x + 5.0f, 1e-3f);
        EXPECT_EQ(board->carFire->getPosition().y, fireAt.y);
        // The board, its HUD and its block layer are not paused themselves, although nodes inside
        // them are. That is why the HUD can still follow the store in the check that comes next.
        for (const engine::Node* running : {static_cast<engine::Node*>(board), static_cast<engine::Node*>(hud),
                                            static_cast<engine::Node*>(board->blockLayer)})
            EXPECT_FALSE(running->isPaused());
        setPowerValue(89988, 6);
        stepFrames(1);
        EXPECT_EQ(hud->powerCountLabels[1]->getString(), "6") << "the HUD's tick runs on";

        PausePopup* popup = find<PausePopup>();
        ASSERT_NE(popup, nullptr);
        advanceSeconds(1.0);
        tap(worldCentre(popup->resumeButton));
        // The popup needs up to 1.3 s to close and lift the pause. The extra frame covers
        // rounding, and the block must not have jumped or moved by then.
        advanceSeconds(1.3 + kFrameStep);
        EXPECT_EQ(find<PausePopup>(), nullptr);
        EXPECT_FALSE(moving->isPaused());
        EXPECT_FALSE(hud->bottomBar->isPaused());
        EXPECT_EQ(moving->getPosition(), midSwap) << "still where it stood until a frame has run";
        // The swap had 0.1 s left when it was stopped, so 0.15 s is enough to finish it from where
        // it stood.
        advanceSeconds(0.15);
        expectSettled(*board);
        EXPECT_EQ(board->undoPicked.size(), 1u) << "the swap ended";
        EXPECT_NE(hud->handHint->getScale(), handScale) << "the pulse goes on";
    }
}

/// One power button: its index on the HUD and its tag.
struct PowerRow {
    std::string name;
    int index;
    int power;
};
const std::vector<PowerRow> kPowerRows = {
    {"joker", 0, 89987}, {"magnifier", 1, 89988}, {"xray", 2, 89989}, {"destroyer", 3, 89990}};

constexpr const char* kPowerSound = "common tap play area (power).mp3";

TEST_F(HudButtonsTest, EachPowerIsSpentFromStoreAndLabelWithItsUsesCountedAndThenActs) {
    struct Expected {
        int usesAdded;
        bool overlay;  ///< the power overlay opens
        bool pickForm;
    };
    // Matched to kPowerRows by index, so both lists must keep the same order. One tap on the
    // Destroyer adds 2 to its use count, although it costs one from the store like the others.
    const std::vector<Expected> expected = {{1, true, true}, {1, false, false}, {1, true, false}, {2, true, true}};
    for (std::size_t i = 0; i < kPowerRows.size(); ++i) {
        const PowerRow& row = kPowerRows[i];
        SCOPED_TRACE(row.name);
        SwipeBoard* board = openSettledBoard<SwipeClassicMode>();
        ASSERT_NE(board, nullptr);
        // Set to 3 and given a frame, so the label shows 3 before the tap and its later 2 must
        // come from the spending.
        setPowerValue(row.power, 3);
        stepFrames(1);
        const int uses = getUsedPower(row.power);
        tap(worldCentre(board->hud->powerIcons[row.index]));
        // The sound count is not reset between rows, so the first power expects 1 and the fourth
        // 4.
        EXPECT_EQ(played(kPowerSound), static_cast<int>(i) + 1);
        EXPECT_EQ(getPowerValue(row.power), 2);
        EXPECT_EQ(board->hud->powerCountLabels[row.index]->getString(), "2");
        EXPECT_EQ(getUsedPower(row.power), uses + expected[i].usesAdded);
        auto* overlay = find<PowerUpJocker>();
        // This is an ASSERT because the block below reads the overlay whenever the row expects
        // one.
        ASSERT_EQ(overlay != nullptr, expected[i].overlay);
        if (overlay != nullptr) {
            EXPECT_EQ(overlay->getParent(), board);
            EXPECT_EQ(overlay->getLocalZOrder(), 10000);
            // The overlay opens in two forms: with blocks to pick from for the Joker and the
            // Destroyer, and with that list empty for the X-ray.
            EXPECT_EQ(overlay->pickBlocks.empty(), !expected[i].pickForm);
            EXPECT_EQ(SelectedPower, row.power);
        }
        EXPECT_EQ(board->hud->touchListener->isEnabled(), row.power != 89988);
        advanceSeconds(0.45);
        EXPECT_EQ(board->hud->touchListener->isEnabled(), row.power != 89988) << "the Magnifier deafens for 0.5 s";
        // Together with the 0.45 s above this makes 0.55 s, just past the Magnifier's 0.5 s.
        advanceSeconds(0.1);
        EXPECT_TRUE(board->hud->touchListener->isEnabled());
    }
}

TEST_F(HudButtonsTest, APowerThatCannotActSpendsNothingAndNoneOwnedOpensTheShop) {
    struct Row {
        std::string name;
        std::function<GameSetting*()> open;  ///< the board as the tap finds it
        int owned;
        bool sound, shop;
        bool selects;  ///< SelectedPower becomes the tapped power
    };
    auto swipeBoard = [this](const std::function<void(SwipeBoard&)>& prepare) {
        // The inner function is kept in the row and run later, so it holds its own copy of the
        // preparation. That runs once the board has settled, so nothing on the board undoes it
        // before the tap.
        return [this, prepare] {
            SwipeBoard* board = openSettledBoard<SwipeClassicMode>();
            prepare(*board);
            return board->hud;
        };
    };
    auto withoutBlanks = swipeBoard([](SwipeBoard& board) {
        for (Block* block : blocksOf(board))
            if (block->getBlockType() == BLANK_BLOCK) block->setBlockType(EMPTY_BLOCK);
    });
    // The swap is started and not waited for. The tap must follow within its 0.2 s, so nothing
    // between opening the board and tapping may let time pass.
    auto blockMoving = swipeBoard([this](SwipeBoard& board) { ASSERT_NE(startSwap(board), nullptr); });
    auto roadDone = swipeBoard([](SwipeBoard& board) { board.pathDone = true; });
    auto asDealt = swipeBoard([](SwipeBoard&) {});
    auto tapBoard = [this] {
        GameSetting* hud = openTapBoard<ClassicMode>(0);
        advanceSeconds(3.1);
        return hud;
    };
    // The rows show the order of the checks. Owning none opens the shop even on a tap board and
    // leaves the selection alone. With some owned the power is selected first, and then a finished
    // road or a tap board ends it in silence, while a missing or moving blank still gives the
    // sound and the tap effect.
    const std::vector<Row> rows = {
        {"none owned", asDealt, 0, true, true, false},
        {"none owned on a tap board", tapBoard, 0, true, true, false},
        {"no blanks", withoutBlanks, 3, true, false, true},
        {"a block moving", blockMoving, 3, true, false, true},
        {"road done", roadDone, 3, false, false, true},
        {"tap board", tapBoard, 3, false, false, true},
    };
    for (const Row& row : rows) {
        // For the two rows about blanks, index % 3 is 0 for the Joker at 0 and the Destroyer at 3,
        // which run, and 1 and 2 for the other two, which are skipped.
        for (const PowerRow& power : kPowerRows) {
            // Only the Joker and the Destroyer need a blank that stands still.
            if ((row.name == "no blanks" || row.name == "a block moving") && power.index % 3 != 0) continue;
            SCOPED_TRACE(row.name + ", " + power.name);
            GameSetting* hud = row.open();
            setPowerValue(power.power, row.owned);
            // One below the lowest power id, so it matches no button and any selection made by the
            // tap shows.
            SelectedPower = 89986;
            const int uses = getUsedPower(power.power);
            const int sounds = played(kPowerSound);
            tap(worldCentre(hud->powerIcons[power.index]));
            EXPECT_EQ(played(kPowerSound), sounds + (row.sound ? 1 : 0));
            EXPECT_EQ(hud->powerIcons[power.index]->getNumberOfRunningActions() > 0, row.sound) << "tap effect";
            // Both the stock and the use count must stay as they were, so a power that cannot act
            // costs nothing and is not counted as used.
            EXPECT_EQ(getPowerValue(power.power), row.owned);
            EXPECT_EQ(getUsedPower(power.power), uses);
            EXPECT_EQ(find<PowerUpJocker>(), nullptr);
            EXPECT_EQ(SelectedPower, row.selects ? power.power : 89986);
            auto* shop = find<BoosterPopup>();
            ASSERT_EQ(shop != nullptr, row.shop);
            // Rows without a shop end here, since the checks below need the popup.
            if (shop == nullptr) continue;
            EXPECT_EQ(shop->getParent(), hud->getParent());
            EXPECT_EQ(shop->getLocalZOrder(), 100);
        }
    }
}

TEST_F(HudButtonsTest, TheOverlaysCloseGivesTheJokerBackAndKeepsTheUseWhileAQuitKeepsItSpent) {
    SwipeBoard* board = openSettledBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    setPowerValue(89987, 3);
    tap(worldCentre(board->hud->powerIcons[0]));
    auto* overlay = find<PowerUpJocker>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->selectedCopy, nullptr);
    advanceSeconds(1.0);  // past the copies' pop-in
    // The close button is a child of the selected copy and is found by its tag. It has to be
    // tapped where it stands once the copies have grown to full size.
    tap(worldCentre(overlay->selectedCopy->getChildByTag(PowerUpJocker::kCloseTag)));
    EXPECT_EQ(getPowerValue(89987), 3);
    EXPECT_EQ(board->hud->powerCountLabels[0]->getString(), "3");
    EXPECT_EQ(getUsedPower(89987), 1);
    // The overlay is looked for again one frame after the close, while the Joker is already back
    // in the store and on the label at the tap.
    stepFrames(1);
    EXPECT_EQ(find<PowerUpJocker>(), nullptr);

    tap(worldCentre(board->hud->powerIcons[0]));
    ASSERT_NE(find<PowerUpJocker>(), nullptr);
    // Quits with the overlay still open, so nothing gives the Joker back. The stock goes 3, 2,
    // back to 3 on the close, then 2 for good, while the use count goes up at both taps and ends
    // at 2.
    restart();
    chooseLevel(5555, 3, 3);  // the use count is kept by mode
    EXPECT_EQ(getPowerValue(89987), 2);
    EXPECT_EQ(getUsedPower(89987), 2);
}

}  // namespace
}  // namespace boardtest
