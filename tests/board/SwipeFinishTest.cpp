// The swipe boards' level finish on a board solved by a real drag: the store writes of each case,
// flushed one by one in their order, the drive's sound and exhaust ended, input off, the
// celebration, and the level-complete popup 0.3 s later with the best as it stood before the finish;
// and once end to end, from the car tap through the drive.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/RoadWalk.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/JavaMethods.h"
#include "engine/ParticleSystem.h"
#include "engine/SettingsStore.h"
#include "engine/TouchListener.h"
#include "host/GameJavaHost.h"
#include "levels/LevelCatalogue.h"
#include "menus/LevelCompletePopup.h"
#include "shell/BlockType.h"
#include "shell/ProgressStore.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

using Values = std::map<std::string, engine::SettingsStore::Value, std::less<>>;

// Solves a board by a real drag, runs the finish and checks its effects in the store, the audio
// log and the node tree. The cases seed the store, solve through openSolvedBoard and then either
// call UnUsedBlockRemove directly or tap the car and wait for the drive to end. Store checks pair
// a snapshot diff (changedSince) with an event log (storeEventsOf), because the diff misses
// rewrites of an equal value and the log carries no values. Popup checks count frames at 60 a
// second, so the clock must not advance between the finish and the first count.
class SwipeFinishTest : public BoardTest {
protected:
    // Counts on the current gameHost, which bootOnEmptyStore replaces, so a count means something
    // only against another one taken after the same boot. gameHost is null before that, so call
    // bootOnEmptyStore first.
    std::size_t scoresSubmitted() const {
        return static_cast<std::size_t>(std::count_if(gameHost->calls().begin(), gameHost->calls().end(),
                                                      [](const host::JavaCall& call) { return call.method.name == "submitScore"; }));
    }

    // Kept here as well as handed to the engine, so that a test can read the recorded calls
    // afterwards.
    std::shared_ptr<host::RecordingJavaHost> gameHost;

    /// A fresh engine on an empty store, so that each case starts from what it writes itself.
    void bootOnEmptyStore() {
        // The folder goes before boot() so that no earlier row's keys remain. Rows of one board
        // share keys: a FirstTimeHint already true from the row before would not show up as a
        // change, and the comparison would fail.
        std::filesystem::remove_all(storeFolder());
        std::filesystem::create_directories(storeFolder());
        boot();
        // The game's own host declarations, so that a leaderboard call would be recorded.
        gameHost = host::makeGameJavaHost();
        // Set after boot(), since the backend belongs to the engine that boot() has just made;
        // calls during the boot itself are therefore not in gameHost.
        engine().javaMethods().setBackend(gameHost);
    }

    /// Opens the row's board on (size, level), waits for its pop-in, arranges it one swap from its
    /// solution and makes that swap by a drag, so that its road is complete as a player leaves it.
    SwipeBoard* openSolvedBoard(const SwipeBoardRow& row, int size, int level) {
        // The choice comes before the opening, because the opener takes no size or level of its
        // own.
        chooseLevel(row.mode, size, level);
        // A failed opening is handed back as null for the caller to ASSERT on: gtest's ASSERT
        // macros return without a value and cannot be used in a function that returns one.
        SwipeBoard* board = row.open(*this);
        if (board == nullptr) return nullptr;
        advanceSeconds(kPopInEnd);
        // Swapping the same two cells twice gives the solution back, so the arrangement is one
        // drag away from being solved, and that drag runs between exactly these cells.
        const auto [from, to] = oneSwapFromSolution(*board);
        arrangeSolutionSwapped(*board, from, to);
        // False here and true after the drag shows that the drag completed the road, not the
        // arrangement.
        EXPECT_FALSE(board->pathDone);
        drag(worldOfCell(*board, from), worldOfCell(*board, to));
        advanceSeconds(0.3);  // the swap's 0.2 s and its walk
        EXPECT_TRUE(board->pathDone);
        expectSettled(*board);
        return board;
    }

    /// Two cells of movable pieces of different types whose swap breaks the solved road.
    static std::pair<int, int> oneSwapFromSolution(const SwipeBoard& board) {
        // Searches the pairs in cell order and returns the first that fits, so repeated calls on
        // one board give the same pair as long as its solution stays the same.
        const std::vector<int32_t>& solved = board.solutionTypes;
        const int cells = static_cast<int>(solved.size());
        // Applied to the second cell only; the first has to pass isRotatableType instead.
        const auto movable = [](int32_t type) { return !isEndType(type) && !isImmovableType(type) && type != EMPTY_BLOCK; };
        for (int a = 0; a < cells; ++a) {
            if (!isRotatableType(solved[static_cast<std::size_t>(a)])) continue;
            for (int b = 0; b < cells; ++b) {
                const int32_t typeA = solved[static_cast<std::size_t>(a)];
                const int32_t typeB = solved[static_cast<std::size_t>(b)];
                // Exchanging equal types changes nothing, so the road would stay whole. This also
                // rules out a == b.
                if (typeA == typeB || !movable(typeB)) continue;
                // The trial swap is made on a copy, so the board's solution stays intact for the
                // next pair.
                std::vector<int32_t> swapped = solved;
                std::swap(swapped[static_cast<std::size_t>(a)], swapped[static_cast<std::size_t>(b)]);
                const RoadGrid grid = RoadGrid::settled(GridWidth, swapped, board.sourceDestination[0],
                                                        board.sourceDestination[1]);
                // Different types are not enough: two pieces that both lie off the road can trade
                // places and leave it complete. The road is therefore walked for each trial.
                if (!walkRoad(grid).reachesFinish) return {a, b};
            }
        }
        // ADD_FAILURE does not stop the test, so a pair still has to be returned; cell 0 twice
        // stands for no pair found.
        ADD_FAILURE() << "no swap breaks the road";
        return {0, 0};
    }

    /// The board's level-complete popups.
    static std::vector<LevelCompletePopup*> popupsOn(const SwipeBoard& board) {
        // Looks at direct children only and returns an empty list before the popup is added. The
        // board keeps ownership of the popups.
        std::vector<LevelCompletePopup*> popups;
        for (engine::Node* child : board.getChildren())
            if (auto* popup = dynamic_cast<LevelCompletePopup*>(child)) popups.push_back(popup);
        return popups;
    }

    /// What the store holds now that `before` did not, or held otherwise.
    Values changedSince(const Values& before) {
        Values changed;
        // Walks the present values only, so a key removed since the snapshot is not reported, and
        // neither is one written again with an equal value.
        for (const auto& [key, value] : storeValues())
            if (auto it = before.find(key); it == before.end() || it->second != value) changed.emplace(key, value);
        return changed;
    }

    /// The store's writes and flushes while `run` runs, as "set KEY" and "flush" lines.
    std::vector<std::string> storeEventsOf(const std::function<void()>& run) {
        std::vector<std::string> events;
        // The observer writes into a local vector by reference, so it must be taken off before
        // this function returns. A set is logged even when the value stays the same, which the
        // expected event lists rely on.
        store().setObserver([&events](const engine::SettingsStore::Event& event) {
            events.push_back(event.kind == engine::SettingsStore::Event::Kind::Set ? "set " + std::string(event.key)
                                                                                   : std::string("flush"));
        });
        // Only what happens inside run() is logged; writes made in later frames, such as the
        // popup's, stay out.
        run();
        store().setObserver({});
        return events;
    }
};

// Seeds the store, solves the board, calls the finish directly and compares its writes with a list
// built from the row, then steps on to the popup. Each row runs on each swipe board after a fresh
// boot.
TEST_F(SwipeFinishTest, EachCaseWritesItsValuesOneFlushAtATimeAndThePopupGetsTheBestReadBeforeTheSave) {
    struct Row {
        const char* name;
        int size;
        int level;
        int unlocked;  // the highest unlocked level before the finish
        bool completedBefore;
        int bestBefore;
        int moves;
        bool storesBest;  // at the finish; setMoves may store the same value again
        // Set only where a stored best above 0 is beaten, as with 15 before and 12 now. A first
        // finish and a tie earn none.
        bool badge;
        // The smaller of the old best and the moves, with an old best of 0 counting as none: 12
        // and 15 give 12, 0 and 7 give 7.
        int bestAfterPopup;
    };
    const Row rows[] = {
        {"first finish of the highest level, in 9", 4, 7, 7, false, 0, 9, true, false, 9},
        {"stored 15, done in 12", 4, 3, 7, true, 15, 12, true, true, 12},
        {"stored 12, done in 15", 4, 3, 7, true, 12, 15, false, false, 12},
        {"stored 12, done in 12", 4, 3, 7, true, 12, 12, false, false, 12},
        // A completed level whose stored best is 0 keeps it at the finish; the popup takes 0 as none.
        {"completed with best 0, done in 7", 5, 2, 9, true, 0, 7, false, false, 7},
        {"last level of 3 x 3", 3, 75, 75, false, 0, 20, true, false, 20},
        {"last level of 4 x 4", 4, 100, 100, false, 0, 20, true, false, 20},
        {"last level of 5 x 5", 5, 80, 80, false, 0, 20, true, false, 20},
    };
    for (const SwipeBoardRow& board : swipeBoardRows()) {
        for (const Row& row : rows) {
            SCOPED_TRACE(board.name + ": " + row.name);
            bootOnEmptyStore();
            const int mode = board.mode;
            setCurrentLevel(mode, row.size, row.unlocked);
            if (row.completedBefore) setLevelCompleted(mode, row.size, row.level);
            setBestValue(mode, row.size, row.level, row.bestBefore);
            SwipeBoard* solved = openSolvedBoard(board, row.size, row.level);
            ASSERT_NE(solved, nullptr);
            // Overwrites the count after the drag, which has itself counted one move, so that the
            // finish sees the row's figure.
            solved->hud->moveCount = row.moves;

            // Taken after the seeding and the solving drag, so that the difference holds the
            // finish's writes alone.
            const Values before = storeValues();
            const std::size_t scoresBefore = scoresSubmitted();
            const std::vector<std::string> events = storeEventsOf([solved] { solved->UnUsedBlockRemove(); });

            // Builds the keys as the store spells them; mode 5555, size 4 and level 7 give
            // BestValue_Mode_5555_ModeType_4_Level_7.
            const auto key = [&](const char* format, auto... args) { return engine::formatText(format, args...); };
            const std::string hintKey = key("FirstTimeHint_%d_%d", mode, row.size);
            const std::string bestKey = key("BestValue_Mode_%d_ModeType_%d_Level_%d", mode, row.size, row.level);
            const std::string doneKey = key("Completed_Mode_%d_ModeType_%d_Level_%d", mode, row.size, row.level);
            const std::string unlockKey = key("LevelCompleted_Mode_%d_ModeType_%d", mode, row.size);
            // Holds the size but no mode, so the boards of one size share this count.
            const std::string dayKey = key("Challenge_%dx%d", row.size, row.size);
            // Only finishing the highest unlocked level opens another: level 7 of 7 does, level 3
            // of 7 does not.
            const bool unlocks = row.level == row.unlocked;
            Values expected{{hintKey, true}};
            std::vector<std::string> expectedEvents{"set " + hintKey, "flush"};
            if (row.storesBest) {
                expected.emplace(bestKey, row.moves);
                expectedEvents.insert(expectedEvents.end(), {"set " + bestKey, "flush"});
            }
            // The completed flag is set in each case, but on a level completed before it was
            // already true. The event list expects the write while the difference does not.
            if (!row.completedBefore) expected.emplace(doneKey, true);
            expectedEvents.insert(expectedEvents.end(), {"set " + doneKey, "flush"});
            if (unlocks) {
                // Holds for the last level too: finishing 75 on 3 x 3 stores 76, although that
                // size has 75 levels.
                expected.emplace(unlockKey, row.level + 1);
                // at() and get() throw unless the day's count is already stored as an int32_t, so
                // the count has to exist before the finish.
                expected.emplace(dayKey, std::get<int32_t>(before.at(dayKey)) + 1);
                // The day's count and the unlock in one flush.
                expectedEvents.insert(expectedEvents.end(), {"set " + dayKey, "set " + unlockKey, "flush"});
            }
            // The done-in-15 row shows how the two checks differ: only the hint key changes, yet
            // the log holds four lines, a set and a flush for the hint and the same for the
            // completed flag.
            EXPECT_EQ(changedSince(before), expected);
            EXPECT_EQ(events, expectedEvents);

            // 17 frames are 0.283 s and the two below make 0.317 s, so the pair brackets the
            // popup's 0.3 s.
            stepFrames(17);
            EXPECT_TRUE(popupsOn(*solved).empty()) << "before 0.3 s";
            stepFrames(2);
            const std::vector<LevelCompletePopup*> popups = popupsOn(*solved);
            ASSERT_EQ(popups.size(), 1u);
            LevelCompletePopup* popup = popups.front();
            EXPECT_EQ(popup->getLocalZOrder(), 11000);
            EXPECT_EQ(popup->getMovesLabel()->getString(), "Moves: " + std::to_string(row.moves));
            EXPECT_EQ(popup->getBestLabel()->getString(), "Best: " + std::to_string(row.bestAfterPopup));
            // For the row with best 0 this shows the popup's own save: the finish left the key
            // unchanged, and by now it reads 7.
            EXPECT_EQ(getBestValue(mode, row.size, row.level), row.bestAfterPopup);
            const bool lastLevel = row.level == levelCountOfSize(row.size);
            // On a size's last level there is no next one, so the button is parked far off the
            // screen instead of being hidden.
            EXPECT_EQ(popup->getNextButton()->getPosition(),
                      lastLevel ? engine::Vec2(100000, 100000) : engine::Vec2(438, 237));
            // Unlocking the next level must not move the chosen one, which still names the level
            // just played.
            EXPECT_EQ(CurrentLevel, row.level);
            // Gives the badge time to reach its final scale, 1 when earned and 0 otherwise.
            advanceSeconds(2.3);
            EXPECT_EQ(popup->getBadge()->getScale(), row.badge ? 1.0f : 0.0f);
            EXPECT_EQ(scoresSubmitted(), scoresBefore) << "no leaderboard at the finish";
        }
    }
}

// Sets up by hand what a drive leaves running, so that each thing the finish ends is known to be
// on beforehand.
TEST_F(SwipeFinishTest, TheFinishEndsTheDrivesSoundAndExhaustSwitchesInputOffCelebratesAndAddsOnePopup) {
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        // A plain boot is enough because no stored value is compared here. gameHost stays null in
        // this test, so scoresSubmitted must not be called.
        boot();
        SwipeBoard* board = openSolvedBoard(row, 4, 7);
        ASSERT_NE(board, nullptr);
        // As the drive leaves them: the car sound playing and the exhaust puffing every 0.1 s.
        board->carSoundId = static_cast<int32_t>(engine().audio().playEffect("car start and go.mp3"));
        // With an id of 0 the stop checked below could not be told from one that names no sound.
        ASSERT_NE(board->carSoundId, 0);
        board->carParticle->resetSystem();
        // The action repeats without end, so a count of 0 after the finish means that it was
        // stopped and did not simply run out.
        board->carParticle->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::Delay::create(0.1f), engine::Callback::create([] {}))));
        // Marks where the log stands now, so that the slice below holds only the sounds of the
        // finish.
        const std::size_t audioBefore = audioCalls().size();
        const std::size_t childrenBefore = board->getChildrenCount();

        board->UnUsedBlockRemove();

        const std::vector<engine::AudioCall> sounds(audioCalls().begin() + static_cast<std::ptrdiff_t>(audioBefore),
                                                    audioCalls().end());
        // Exactly two calls in this order: the drive's sound stops before the arrival sound
        // starts. ASSERT, because both entries are indexed next.
        ASSERT_EQ(sounds.size(), 2u);
        EXPECT_EQ(sounds[0].kind, engine::AudioCall::Kind::StopEffect);
        EXPECT_EQ(sounds[0].id, static_cast<engine::EffectId>(board->carSoundId));
        EXPECT_EQ(sounds[1].kind, engine::AudioCall::Kind::PlayEffect);
        EXPECT_EQ(sounds[1].file, "car reached to finish line.mp3");
        EXPECT_EQ(board->carParticle->getNumberOfRunningActions(), 0u);
        // On 5554 the particle system itself is off; on the other boards only the puffing action
        // has ended and the system still reports active.
        EXPECT_EQ(board->carParticle->isActive(), row.mode != 5554) << "only Liberty stops the system itself";
        EXPECT_FALSE(board->touchListener->isEnabled());
        EXPECT_FALSE(board->hud->touchListener->isEnabled());
        // One child more is the celebration; the popup must not be there yet.
        ASSERT_EQ(board->getChildrenCount(), childrenBefore + 1);
        engine::ParticleSystem* celebration = nullptr;
        for (engine::Node* child : board->getChildren())
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) celebration = system;
        ASSERT_NE(celebration, nullptr);
        EXPECT_EQ(celebration->getPosition(), engine::Vec2(320, 568));
        EXPECT_EQ(celebration->getLocalZOrder(), 100);
        EXPECT_TRUE(celebration->isActive());

        // Before the popup covers it, a drag and a car tap reach nothing.
        const int moves = board->hud->getMoves();
        const std::vector<int32_t> types = typesByCell(*board);
        // The same pair that solved the board, so if the drag were taken it would break the road
        // and change the types.
        const auto [from, to] = oneSwapFromSolution(*board);
        drag(worldOfCell(*board, from), worldOfCell(*board, to));
        tap(worldCentre(board->car));
        // Longer than a swap's 0.2 s, so a drag that got through would show, yet short of the
        // popup's 0.3 s.
        advanceSeconds(0.25);
        EXPECT_EQ(typesByCell(*board), types);
        expectSettled(*board);
        EXPECT_EQ(board->hud->getMoves(), moves);
        EXPECT_EQ(board->car->getOpacity(), 255);
        EXPECT_TRUE(popupsOn(*board).empty());

        advanceSeconds(3.0);
        EXPECT_EQ(popupsOn(*board).size(), 1u);
    }
}

TEST_F(SwipeFinishTest, ABoardSolvedByADragAndDrivenByACarTapFinishesOnceAndShowsThePopupThreeTenthsLater) {
    // The arrival sound marks the frame in which the finish ran, and its play count shows how
    // often.
    constexpr const char* kArrival = "car reached to finish line.mp3";
    for (const SwipeBoardRow& row : swipeBoardRows()) {
        SCOPED_TRACE(row.name);
        bootOnEmptyStore();
        // Level 7 is also the highest unlocked, so the finish has to raise the stored value to 8.
        setCurrentLevel(row.mode, 4, 7);
        SwipeBoard* board = openSolvedBoard(row, 4, 7);
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->hud->getMoves(), 1);

        tap(worldCentre(board->car));
        // Copied at once, so that the later search for the stop uses the id this drive began with.
        const engine::EffectId carSound = static_cast<engine::EffectId>(board->carSoundId);
        ASSERT_NE(carSound, 0u);
        int frames = 0;
        // Steps single frames so that the loop ends on the finish's own frame, from which the
        // popup's 0.3 s is counted. The cap of 1800 frames, 30 s, turns a stuck car into a failure
        // instead of an endless loop.
        while (played(kArrival) == 0 && frames < 60 * 30) {
            stepFrames(1);
            ++frames;
        }
        ASSERT_EQ(played(kArrival), 1) << "the car never reached the finish";
        EXPECT_GT(frames, 90) << "the drive starts 1.5 s after the tap";
        EXPECT_EQ(board->car->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(board->carParticle->getNumberOfRunningActions(), 0u) << "the puffs end with the drive";
        EXPECT_TRUE(std::any_of(audioCalls().begin(), audioCalls().end(), [carSound](const engine::AudioCall& call) {
            return call.kind == engine::AudioCall::Kind::StopEffect && call.id == carSound;
        }));
        EXPECT_TRUE(store().getBool(engine::formatText("FirstTimeHint_%d_4", row.mode)));
        EXPECT_EQ(getBestValue(row.mode, 4, 7), 1);
        EXPECT_TRUE(isLevelCompletedOrNot(row.mode, 4, 7));
        EXPECT_EQ(getCurrentLevel(row.mode, 4), 8);
        EXPECT_FALSE(board->touchListener->isEnabled());
        EXPECT_FALSE(board->hud->touchListener->isEnabled());

        stepFrames(17);
        EXPECT_TRUE(popupsOn(*board).empty());
        stepFrames(2);
        ASSERT_EQ(popupsOn(*board).size(), 1u);
        EXPECT_EQ(popupsOn(*board).front()->getLocalZOrder(), 11000);
        EXPECT_EQ(popupsOn(*board).front()->getMovesLabel()->getString(), "Moves: 1");
        EXPECT_EQ(popupsOn(*board).front()->getBestLabel()->getString(), "Best: 1");
        // Five more seconds would bring out a second finish or a second popup.
        advanceSeconds(5.0);
        EXPECT_EQ(played(kArrival), 1) << "the finish runs once";
        EXPECT_EQ(popupsOn(*board).size(), 1u);
    }
}

}  // namespace
}  // namespace boardtest
