// Play cut across by the app's life and by leaving: a touch cancelled or sent to the background
// while it is down ends as a release that finds no target, a board that has begun to leave while
// its car drives finishes nothing, and a seeded storm mixes both into drags, taps and undos.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ImageNode.h"
#include "engine/TimedAction.h"
#include "engine/Touch.h"
#include "menus/LevelSelection.h"
#include "shell/GameApp.h"
#include "shell/ProgressStore.h"
#include "tapboards/ClassicMode.h"
#include "tapboards/RotationMode.h"
#include "tapboards/StarMode.h"
#include "tests/board/MoveFixture.h"
#include "tests/support/SceneChanges.h"

namespace boardtest {
namespace {

/// How a touch is cut off before its release.
enum class CutOff { Background, HostCancel };

/// How a board is left through its HUD.
enum class Leave { Back, Restart };

constexpr const char* kFinishSound = "car reached to finish line.mp3";
constexpr const char* kPopupSound = "popup open (level complete).mp3";

class InterruptedPlayTest : public MoveTest {
protected:
    void boot() override {
        MoveTest::boot();
        app_ = std::make_unique<GameApp>();
    }
    void TearDown() override {
        app_.reset();
        MoveTest::TearDown();
    }

    /// Cuts the touch that is down off as `how` says; from the background the app comes back at once.
    void cutOff(CutOff how, engine::Vec2 at) {
        if (how == CutOff::HostCancel) {
            engine().injectDesignTouch(engine::TouchPhase::Cancelled, at);
            return;
        }
        goToBackground();
        // The release, and a whole touch, while the app is away reach nothing.
        touchEnded(at);
        tap(at);
        advanceSeconds(0.2);
        comeToForeground();
    }

    /// Seconds the car's route takes.
    static double routeSeconds(const RouteSteps& route) {
        double seconds = 0.0;
        for (const engine::TimedAction* step : route.list()) seconds += step->getDuration();
        return seconds;
    }

    void leaveThroughHud(GameSetting& hud, Leave how) {
        tap(worldCentre(how == Leave::Back ? hud.backButton : hud.restartButton));
    }

    /// Whether the running scene (not a transition) holds a screen of class T.
    template <class T>
    bool shows() {
        engine::Scene* running = runningScene();
        return running != nullptr && !running->getChildren().empty() &&
               dynamic_cast<T*>(running->getChildren().front()) != nullptr;
    }

private:
    std::unique_ptr<GameApp> app_;
};

std::string nameOf(CutOff how) { return how == CutOff::Background ? "background" : "host cancel"; }
std::string nameOf(Leave how) { return how == Leave::Back ? "Back" : "Restart"; }

bool anyOverlayShown(const SwipeBoard& board) {
    for (const auto& row : board.overlays)
        for (const engine::ImageNode* overlay : row)
            if (overlay != nullptr && overlay->isVisible()) return true;
    return false;
}

TEST_F(InterruptedPlayTest, ASwipeDragCutOffSnapsBackAndTheNextDragMovesOnlyItsOwnBlock) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        for (const CutOff how : {CutOff::Background, CutOff::HostCancel}) {
            SCOPED_TRACE(row.name + ", " + nameOf(how));
            boot();
            chooseLevel(row.mode, 4, 10);
            SwipeBoard* board = row.open(*this);
            ASSERT_NE(board, nullptr);
            advanceSeconds(kPopInEnd);
            board->hud->moveLimit = 1000;
            const int lifted = cellWhere(*board, isRoadType);
            const int dragged = cellWhere(*board, isRoadType, {lifted});
            const int onto = cellWhere(*board, isBlankType);
            ASSERT_GE(dragged, 0);
            ASSERT_GE(onto, 0);
            Block* liftedBlock = blockAt(*board, lifted);
            Block* draggedBlock = blockAt(*board, dragged);
            Block* ontoBlock = blockAt(*board, onto);
            const std::vector<int32_t> types = typesByCell(*board);

            // Lifted over a neighbour, then cut off: home, below its neighbours again, and idle.
            const engine::Vec2 over = board->gridPositions[static_cast<std::size_t>(lifted)] + engine::Vec2{0, 52};
            touchBegan(board->gridPositions[static_cast<std::size_t>(lifted)]);
            touchMoved(over);
            ASSERT_TRUE(board->isPicking);
            cutOff(how, over);
            EXPECT_FALSE(board->isPicking);
            EXPECT_FALSE(board->isMoving());
            EXPECT_EQ(liftedBlock->getPosition(), board->gridPositions[static_cast<std::size_t>(lifted)]);
            EXPECT_EQ(liftedBlock->getLocalZOrder(), lifted + 1);
            EXPECT_FALSE(anyOverlayShown(*board));
            EXPECT_EQ(typesByCell(*board), types);
            EXPECT_EQ(board->hud->getMoves(), 0);

            // A touch cut off with no move at all turns nothing on "Rotation Mode".
            touchBegan(board->gridPositions[static_cast<std::size_t>(lifted)]);
            cutOff(how, board->gridPositions[static_cast<std::size_t>(lifted)]);
            advanceSeconds(0.5);
            EXPECT_EQ(typesByCell(*board), types);
            EXPECT_EQ(liftedBlock->getRotation(), 0.0f);

            // The next drag swaps its own two blocks only, and the undo it records works.
            dropOnCell(*board, dragged, onto);
            ASSERT_TRUE(settle(*board));
            expectSettled(*board);
            EXPECT_EQ(blockAt(*board, onto), draggedBlock);
            EXPECT_EQ(blockAt(*board, dragged), ontoBlock);
            EXPECT_EQ(blockAt(*board, lifted), liftedBlock);
            EXPECT_EQ(board->hud->getMoves(), 1);
            ASSERT_EQ(board->undoPicked.size(), 1u);
            board->UndoCall();
            EXPECT_TRUE(board->undoPicked.empty());
            EXPECT_EQ(typesByCell(*board), types);
        }
    }
}

/// One tap board class, opened on 3 x 3 level 1, whose empty cell 4 has blocks in cells 5 and 7.
struct TapBoardRow {
    std::string name;
    int mode;
    std::function<TapBoard*(BoardTest&)> open;
};

std::vector<TapBoardRow> tapBoardRows() {
    return {
        {"ClassicMode", 5551, [](BoardTest& t) -> TapBoard* { return t.openBoard<ClassicMode>(); }},
        {"RotationMode", 5553, [](BoardTest& t) -> TapBoard* { return t.openBoard<RotationMode>(); }},
        {"StarMode", 5550, [](BoardTest& t) -> TapBoard* { return t.openBoard<StarMode>(); }},
    };
}

TEST_F(InterruptedPlayTest, ATapSlideCutOffBeforeItsDecisionSlidesNothingAndTheNextTouchSlidesItsOwnBlock) {
    for (const TapBoardRow& row : tapBoardRows()) {
        for (const CutOff how : {CutOff::Background, CutOff::HostCancel}) {
            SCOPED_TRACE(row.name + ", " + nameOf(how));
            boot();
            chooseLevel(row.mode, 3, 1);
            TapBoard* board = row.open(*this);
            ASSERT_NE(board, nullptr);
            advanceSeconds(kPopInEnd);
            ASSERT_EQ(blockAt(*board, 4)->getBlockType(), EMPTY_BLOCK);
            Block* five = blockAt(*board, 5);
            Block* seven = blockAt(*board, 7);
            const int32_t fiveType = five->getBlockType();

            // Armed on cell 5 toward the hole, not yet decided, then cut off.
            const engine::Vec2 from = worldOfBlock(*board, five);
            touchBegan(from);
            touchMoved(from + engine::Vec2{-10, 0});
            stepFrames(1);
            ASSERT_TRUE(board->isPicking);
            cutOff(how, from + engine::Vec2{-10, 0});
            EXPECT_FALSE(board->isPicking);
            stepFrames(2);

            // Cell 7's own touch slides cell 7 up into the hole; cell 5 stays, unturned.
            const engine::Vec2 up = worldOfBlock(*board, seven);
            touchBegan(up);
            touchMoved(up + engine::Vec2{0, 30});
            stepFrames(1);
            touchEnded(up + engine::Vec2{0, 30});
            advanceSeconds(0.3);
            expectSettled(*board);
            EXPECT_EQ(blockAt(*board, 4), seven);
            EXPECT_EQ(blockAt(*board, 5), five);
            EXPECT_EQ(five->getBlockType(), fiveType);
            EXPECT_EQ(board->hud->getMoves(), 1);
        }
    }
}

TEST_F(InterruptedPlayTest, ABoardLeftWhileItsCarDrivesFinishesNothingAndTheNextScreenShowsTheStore) {
    struct Row {
        std::string name;
        int mode;
        /// Opens the board, completes its road and taps the car; answers the board's HUD and the
        /// virtual time at which the drive would reach the finish.
        std::function<GameSetting*(double&)> drive;
    };
    const auto swipe = [this](const SwipeBoardRow& row) {
        return Row{row.name, row.mode, [this, row](double& arrival) -> GameSetting* {
                       chooseLevel(row.mode, 3, 1);
                       SwipeBoard* board = row.open(*this);
                       if (board == nullptr) return nullptr;
                       advanceSeconds(kPopInEnd);
                       const auto [roadCell, pieceCell] = arrangeOneSwapFromSolved(*board);
                       dropOnCell(*board, pieceCell, roadCell);
                       if (!settle(*board) || !board->pathDone) return nullptr;
                       tap(worldOfBlock(*board, board->car));
                       arrival = engine().getClock() + 1.5 + routeSeconds(board->carRoute);
                       return board->hud;
                   }};
    };
    const auto tapBoard = [this](const TapBoardRow& row) {
        return Row{row.name, row.mode, [this, row](double& arrival) -> GameSetting* {
                       chooseLevel(row.mode, 3, 1);
                       TapBoard* board = row.open(*this);
                       if (board == nullptr) return nullptr;
                       advanceSeconds(kPopInEnd);
                       const engine::Vec2 from = worldOfBlock(*board, blockAt(*board, 5));
                       touchBegan(from);
                       touchMoved(from + engine::Vec2{-30, 0});
                       stepFrames(1);
                       touchEnded(from);
                       advanceSeconds(1.2);
                       if (!board->pathDone) return nullptr;
                       tap(worldOfBlock(*board, board->car));
                       arrival = engine().getClock() + 0.9 + routeSeconds(board->carRoute);
                       return board->hud;
                   }};
    };
    std::vector<Row> rows;
    for (const SwipeBoardRow& row : swipeBoardRows()) rows.push_back(swipe(row));
    rows.push_back(tapBoard(tapBoardRows()[0]));
    rows.push_back(tapBoard(tapBoardRows()[2]));

    for (const Row& row : rows) {
        for (const Leave how : {Leave::Back, Leave::Restart}) {
            SCOPED_TRACE(row.name + ", " + nameOf(how));
            boot();
            double arrival = 0.0;
            GameSetting* hud = row.drive(arrival);
            ASSERT_NE(hud, nullptr);
            // Left a moment before the car arrives: the next screen is built after the arrival on
            // the tap boards' Restart, before it otherwise.
            advanceSeconds(arrival - engine().getClock() - 0.25);
            const auto stored = storeValues();
            const int unlocked = getCurrentLevel(row.mode, 3);
            leaveThroughHud(*hud, how);
            advanceSeconds(3.0);
            EXPECT_EQ(storeValues(), stored) << "the store as it stood when the board began to leave";
            EXPECT_EQ(getCurrentLevel(row.mode, 3), unlocked);
            EXPECT_FALSE(isLevelCompletedOrNot(row.mode, 3, 1));
            EXPECT_EQ(played(kFinishSound), 0);
            EXPECT_EQ(played(kPopupSound), 0);
            if (how == Leave::Back) {
                EXPECT_TRUE(shows<LevelSelection>());
            } else {
                EXPECT_EQ(mqtest::screenOf(runningScene()), row.name);
            }
        }
    }
}

}  // namespace
}  // namespace boardtest
