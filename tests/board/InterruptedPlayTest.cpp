// Play cut across by the app's life and by leaving: a touch cancelled or sent to the background
// while it is down ends as a release that finds no target, a board that has begun to leave while
// its car drives finishes nothing, and a seeded storm mixes both into drags, taps and undos.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "board/BoardNodes.h"
#include "engine/Button.h"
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

    /// The slide that completes the tap boards' 3 x 3 level 1: cell 5 left into the hole.
    static constexpr engine::Vec2 kCompletingSlide{-30, 0};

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

    /// What a storm did, to tell that it reached the interleavings it is for.
    struct StormCounts {
        int cutDrags = 0;      ///< drags sent to the background while a block was lifted or a slide armed
        int leaves = 0;        ///< Back or Restart taken
        int leftInTime = 0;    ///< taken while the car drove, with its arrival inside the leave's window
        int finishes = 0;      ///< drives that reached the finish on a board that stayed
    };

    /// A seeded storm on one board class: drags (some cut off by the background), taps, car taps,
    /// undos, backgrounds, Back and Restart, and now and then a road one move from done. After every
    /// leave the store holds exactly what it held at the tap; every 50 events, and after each new
    /// board, every block rests on one cell and the board holds the same pieces.
    template <class Board>
    void storm(int mode, int level, uint32_t seed, int events, StormCounts& counts) {
        constexpr bool kSwipe = std::is_base_of_v<SwipeBoard, Board>;
        constexpr int kSize = 3;
        // Seconds from the car tap to the drive's start, and from a leave's tap to the old board's end.
        constexpr double kDriveDelay = kSwipe ? 1.5 : 0.9;
        constexpr double kBackWindow = 1.5;
        constexpr double kRestartWindow = kSwipe ? 0.8 : 1.5;
        chooseLevel(mode, kSize, level);
        Board* board = nullptr;
        std::vector<int32_t> pieces;
        double tappedAt = -1.0;
        const auto sorted = [](std::vector<int32_t> types) {
            std::sort(types.begin(), types.end());
            return types;
        };
        const auto check = [&](int event) {
            ASSERT_TRUE(settle(*board)) << "event " << event;
            expectSettled(*board);
            ASSERT_EQ(sorted(typesByCell(*board)), pieces) << "event " << event;
        };
        const auto adopt = [&](Board* fresh) {
            board = fresh;
            ASSERT_NE(board, nullptr);
            advanceSeconds(kPopInEnd);
            board->hud->moveLimit = 1 << 30;
            pieces = sorted(typesByCell(*board));
            tappedAt = -1.0;
        };
        const auto arrival = [&] { return tappedAt + kDriveDelay + routeSeconds(board->carRoute); };
        adopt(openBoard<Board>());
        platform().seedRandom(seed);
        const auto chance = [this](uint32_t n) { return static_cast<int>(platform().nextRandom() % n); };
        for (int event = 0; event < events; ++event) {
            const int cells = kSize * kSize;
            const float box = blockAt(*board, 0)->getBoundingBox().size.width;
            const auto nearCell = [&](float spread) {
                const engine::Vec2 centre = worldOfCell(*board, chance(static_cast<uint32_t>(cells)));
                const auto jitter = [&] { return (static_cast<float>(chance(1001)) / 1000.0f - 0.5f) * spread * box; };
                return centre + engine::Vec2{jitter(), jitter()};
            };
            const int kind = chance(100);
            if (kind < 45) {
                const engine::Vec2 from = nearCell(0.9f);
                const engine::Vec2 to = nearCell(chance(4) == 0 ? 3.0f : 0.5f);
                const int moves = 1 + chance(4);
                const int cutAfter = chance(5) == 0 ? chance(static_cast<uint32_t>(moves)) + 1 : 0;
                touchBegan(from);
                for (int m = 1; m <= moves; ++m) {
                    touchMoved(from + (to - from) * (static_cast<float>(m) / static_cast<float>(moves)));
                    stepFrames(chance(3));
                    if (m != cutAfter) continue;
                    const bool held = board->isPicking;
                    goToBackground();
                    EXPECT_FALSE(board->isPicking) << "event " << event;
                    if constexpr (kSwipe) {
                        EXPECT_NE(board->moveState, SwipeBoard::MoveState::Dragging) << "event " << event;
                        if (held) {
                            const Block* picked = board->pickedBlock;
                            const int cell = picked->getTag() - 2373;
                            EXPECT_EQ(picked->getPosition(), board->gridPositions[static_cast<std::size_t>(cell)]);
                            EXPECT_EQ(picked->getLocalZOrder(), cell + 1);
                        }
                    }
                    counts.cutDrags += held ? 1 : 0;
                    stepFrames(chance(30));
                    comeToForeground();
                }
                touchEnded(to);
            } else if (kind < 58) {
                tap(nearCell(0.1f));
            } else if (kind < 64) {
                tap(worldOfBlock(*board, board->car));
            } else if (kind < 74) {
                board->UndoCall();
            } else if (kind < 78) {
                goToBackground();
                stepFrames(chance(30));
                comeToForeground();
            } else if (kind < 84) {
                const Leave how = kind < 81 ? Leave::Back : Leave::Restart;
                const double now = engine().getClock();
                const bool driving = tappedAt >= 0.0 && board->car->getOpacity() != kCarWaiting && arrival() > now;
                // Replays of a finished level write what the store holds already: the writes are
                // watched, not only the values.
                std::vector<std::string> written;
                store().setObserver([&written](const engine::SettingsStore::Event& change) {
                    if (change.kind == engine::SettingsStore::Event::Kind::Set) written.emplace_back(change.key);
                });
                leaveThroughHud(*board->hud, how);
                if (board->hud->isLeaving()) {
                    ++counts.leaves;
                    const double window = how == Leave::Back ? kBackWindow : kRestartWindow;
                    counts.leftInTime += driving && arrival() - now < window ? 1 : 0;
                    advanceSeconds(3.0);
                    store().setObserver({});
                    ASSERT_EQ(written, std::vector<std::string>{}) << "event " << event << ": written after the leave";
                    if (how == Leave::Back) {
                        ASSERT_TRUE(shows<LevelSelection>()) << "event " << event;
                        adopt(openBoard<Board>());
                    } else {
                        ASSERT_TRUE(shows<Board>()) << "event " << event;
                        adopt(dynamic_cast<Board*>(runningScene()->getChildren().front()));
                    }
                    check(event);
                    if (HasFailure()) return;
                    continue;
                }
                store().setObserver({});
            } else if (kind < 87) {
                // A road one move from done, the move and the car tap, so that drives meet the leaves.
                if (!board->pathDone && settle(*board)) {
                    if constexpr (kSwipe) {
                        const auto [roadCell, pieceCell] = arrangeOneSwapFromSolved(*board);
                        pieces = sorted(typesByCell(*board));
                        drag(worldOfCell(*board, pieceCell), worldOfCell(*board, roadCell));
                        settle(*board);
                    } else {
                        adopt(openBoard<Board>());
                        slideCell(*board, 5, kCompletingSlide);
                    }
                    EXPECT_TRUE(board->pathDone) << "event " << event;
                    tap(worldOfBlock(*board, board->car));
                }
            } else {
                stepFrames(chance(40));
            }
            stepFrames(chance(8));
            if (tappedAt < 0.0 && board->pathDone && board->car->getOpacity() != kCarWaiting)
                tappedAt = engine().getClock();
            // A drive that reached the finish on a board that stayed: the next board.
            if (tappedAt >= 0.0 && engine().getClock() > arrival() + 1.0) {
                ++counts.finishes;
                EXPECT_TRUE(isLevelCompletedOrNot(mode, kSize, CurrentLevel)) << "event " << event;
                adopt(openBoard<Board>());
                check(event);
            } else if (event % 50 == 49) {
                check(event);
            }
            if (HasFailure()) return;
        }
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
            slideCell(*board, 7, {0, 30}, 0.3);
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
                       slideCell(*board, 5, kCompletingSlide, 1.2);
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
            // Left 0.7 s before the car arrives: after the next screen is built on Back, before the
            // old board's end on both.
            advanceSeconds(arrival - engine().getClock() - 0.7);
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
                ASSERT_TRUE(shows<LevelSelection>());
                const auto* chooser = dynamic_cast<LevelSelection*>(runningScene()->getChildren().front());
                EXPECT_EQ(chooser->getLevelButton(1)->isEnabled(), getCurrentLevel(row.mode, 3) >= 2);
            } else {
                EXPECT_EQ(mqtest::screenOf(runningScene()), row.name);
            }
        }
    }
}

TEST_F(InterruptedPlayTest, ASeededStormWithBackgroundsBackAndRestartLeavesBoardsIdleAndTheStoreAsTheNextScreenFoundIt) {
    constexpr int kEvents = 3000;
    const struct {
        const char* name;
        std::function<void(StormCounts&)> run;
    } rows[] = {
        {"SwipeClassicMode", [this](StormCounts& c) { storm<SwipeClassicMode>(5555, 1, 55551, kEvents, c); }},
        {"StarMode", [this](StormCounts& c) { storm<StarMode>(5550, 1, 55501, kEvents, c); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boot();
        StormCounts counts;
        row.run(counts);
        if (HasFailure()) return;
        EXPECT_GT(counts.cutDrags, 20);
        EXPECT_GT(counts.leaves, 50);
        EXPECT_GT(counts.leftInTime, 3);
        EXPECT_GT(counts.finishes, 3);
        RecordProperty(std::string(row.name) + "_leftInTime", counts.leftInTime);
        RecordProperty(std::string(row.name) + "_finishes", counts.finishes);
    }
}

}  // namespace
}  // namespace boardtest
