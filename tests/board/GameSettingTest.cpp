// The HUD: its layout, the move count and the failure at the limit, the diamond slots and the
// level's stored count, Undo's colour under each parent, its input switches, the power counts that
// follow the store, the tap-hint hand and the praise word.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/GameSetting.h"
#include "board/SwipeClassicMode.h"
#include "board/SwipeRotationMode.h"
#include "board/SwipeStarMode.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/EngineLog.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/SettingsStore.h"
#include "engine/TouchListener.h"
#include "menus/LevelFailedPopup.h"
#include "shell/ProgressStore.h"
#include "tapboards/ClassicMode.h"
#include "tapboards/MoveMode.h"
#include "tapboards/RotationMode.h"
#include "tapboards/StarMode.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

// Checks the GameSetting HUD by calling its methods and reading its nodes, the stored values and
// the flushed file, mostly with the HUD on a plain layer and in two tests on real boards. The HUD
// takes its behaviour from globals such as LevelMode, from the store and from the class of its
// parent, so tests set these before they create it or call into it. Looped rows that need fresh
// state call boot() first. Time passes through stepFrames and advanceSeconds, so delays are
// checked just before and just after they end.
class GameSettingTest : public BoardTest {
protected:
    /// A HUD on a plain layer of the running scene.
    GameSetting* hudOnLayer() {
        // A second call in one test finds the scene already running and adds another layer beside
        // the first, so both HUDs live on in it.
        if (runningScene() == nullptr) {
            engine().runScene(engine::Scene::create());
            stepFrames(1);
        }
        // The HUD puts its failure popup and its praise word on its parent, so it gets a layer of
        // its own instead of sitting straight on the scene.
        engine::Layer* parent = engine::Layer::create();
        runningScene()->addChild(parent);
        GameSetting* hud = GameSetting::create();
        parent->addChild(hud, 1);
        return hud;
    }

    /// After each flush, the level's count under `countKey` and the diamond total as the store's file
    /// holds them, as a restart would load them.
    void recordFlushes(const std::string& countKey, std::vector<std::pair<int, int>>& files) {
        // The observer keeps a reference to the caller's vector but a copy of the key. The vector
        // must therefore outlive the observer, or the observer must be removed first.
        store().setObserver([this, countKey, &files](const engine::SettingsStore::Event& event) {
            if (event.kind != engine::SettingsStore::Event::Kind::Flush) return;
            engine::EngineLog log;
            // A second store opened on the same folder reads what was written, not what the live
            // store holds in memory. A count flushed before its total would show up as a pair with
            // the old total.
            engine::SettingsStore copy(log);
            copy.open(storeFolder());
            files.emplace_back(copy.getInt(countKey), copy.getInt("TotalDiamond"));
        });
    }
};

// A node's position is in its parent's space, so the parent does the conversion. The node must
// have a parent.
engine::Vec2 worldOf(const engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

TEST_F(GameSettingTest, ItsBarsButtonsLabelsAndHandStandWhereTheLayoutPutsThem) {
    // Both counts are stored before the HUD exists and no frame runs after it is built on a
    // running scene, so the labels must read the store on creation.
    setPowerValue(89987, 4);
    setPowerValue(89990, 12);
    GameSetting* hud = hudOnLayer();
    struct Row {
        std::string name;
        const engine::Node* node;
        std::string shows;
        engine::Vec2 world;
    };
    // These casts are unchecked. Each must be used on a node of its own type, which the loop below
    // decides first.
    auto picture = [](const engine::Node* node) { return static_cast<const engine::ImageNode*>(node)->getPictureName(); };
    auto text = [](const engine::Node* node) { return static_cast<const engine::Label*>(node)->getString(); };
    // Most rows give fixed world positions. The two power icons are checked by their place within
    // their parent, (82, 41) and (410, 41), and the two count labels are compared with their own
    // position, so for those labels the text is the real check.
    const std::vector<Row> rows = {
        {"back", hud->backButton, "SettingButton_1.png", {130, 145}},
        {"restart", hud->restartButton, "SettingButton_2.png", {260, 145}},
        {"setting", hud->settingButton, "SettingButton_3.png", {390, 145}},
        {"undo", hud->undoButton, "SettingButton_4.png", {520, 145}},
        {"back caption", hud->buttonLabels[0], "Back", {130, 203}},
        {"undo caption", hud->buttonLabels[3], "Undo", {520, 203}},
        {"pause", hud->pauseButton, "Theme1_Pause.png", {584, 1080}},
        {"moves", hud->movesLabel, "0", {71, 1031}},
        {"target", hud->targetLabel, "--", {234, 1058}},
        {"level", hud->levelLabel, "--", {352, 1050}},
        {"best", hud->bestLabel, "--", {479, 1058}},
        {"slot 0", hud->diamondSlots[0], "Theme1_DiamondBack.png", {146, 1032}},
        {"slot 2", hud->diamondSlots[2], "Theme1_DiamondBack.png", {56, 986}},
        {"joker", hud->powerIcons[0], "Power_1.png", hud->powerIcons[0]->getParent()->convertToWorldSpace({82, 41})},
        {"destroyer", hud->powerIcons[3], "Power_4.png",
         hud->powerIcons[3]->getParent()->convertToWorldSpace({410, 41})},
        {"joker count", hud->powerCountLabels[0], "4", worldOf(hud->powerCountLabels[0])},
        {"destroyer count", hud->powerCountLabels[3], "12", worldOf(hud->powerCountLabels[3])},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A row does not say what kind of node it holds, so the type found here picks the cast
        // that is valid for it.
        const bool isLabel = dynamic_cast<const engine::Label*>(row.node) != nullptr;
        EXPECT_EQ(isLabel ? text(row.node) : picture(row.node), row.shows);
        EXPECT_EQ(worldOf(row.node), row.world);
    }
    // The tags run in icon order from 89987 to 89990 and equal the ids that setPowerValue takes,
    // so an icon's tag names the power it spends.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hud->powerIcons[i]->getTag(), 89987 + i);
    EXPECT_EQ(hud->diamondSlots[1]->getRotation(), 326.0f);
    EXPECT_EQ(hud->diamondSlots[1]->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    for (const engine::ImageNode* icon : hud->diamondIcons) {
        EXPECT_FALSE(icon->isVisible());
        EXPECT_EQ(icon->getPosition(), engine::Vec2(31, 33));
        EXPECT_EQ(icon->getPictureName(), "SettingDiamond.png");
    }
    // The grey is set when the HUD is built. On a plain layer RefreshUndoButton leaves the colour
    // alone, so it cannot come from there.
    EXPECT_EQ(hud->undoButton->getColour(), (engine::Colour3B{166, 166, 166}));
    EXPECT_EQ(hud->buttonLabels[3]->getColour(), (engine::Colour3B{166, 166, 166}));
    EXPECT_EQ(hud->buttonLabels[0]->getTextColour(), (engine::Colour4B{123, 49, 33, 255}));
    EXPECT_EQ(hud->movesLabel->getOutlineColour(), (engine::Colour4B{156, 77, 58, 255}));
    EXPECT_EQ(hud->powerCountLabels[0]->getTextColour(), (engine::Colour4B{0, 0, 0, 255}));
    EXPECT_EQ(hud->handHint->getPictureName(), "HandIndicaiton.png");
    EXPECT_EQ(hud->handHint->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(hud->handHint->getGlobalZOrder(), 1.0f);
    EXPECT_FALSE(hud->handHint->isVisible());

    // The top bar moves left and the power bar right by the sideways offset; the pause button twice.
    boot();
    // The offset has to be set after boot() and before the HUD is created, because the layout is
    // checked with no later call that could apply it. The pause button ends at 584 - 10 + 20 =
    // 594: the bar's shift to the left and twice the offset to the right.
    IPAD_CHANGE = 10;
    GameSetting* shifted = hudOnLayer();
    EXPECT_EQ(shifted->topBar->getPositionX(), -10.0f);
    EXPECT_EQ(shifted->powerBar->getPositionX(), 10.0f);
    EXPECT_EQ(worldOf(shifted->pauseButton), engine::Vec2(594, 1080));
}

TEST_F(GameSettingTest, TheMoveThatReachesTheLimitFailsTargetAndRotationLevelsOnceUnlessTheRoadIsDone) {
    struct Row {
        std::string name;
        int mode;
        std::optional<int> par;  ///< none: setTarget never called
        int roadDoneAtMove;      ///< 0: never
        int failsAtMove;         ///< 0: never
    };
    // The limit is the par plus 3: par 2 fails at move 5 and par 4 at move 7. A road finished on
    // the limit move itself prevents the failure for good, even though moves 6 to 9 go past the
    // limit. A road reported done at move 3 does not help at move 5, because the flag counts for
    // the move it is passed with.
    const std::vector<Row> rows = {
        {"target", 5555, 2, 0, 5},          {"rotation", 5556, 4, 0, 7},
        {"target, road done at the limit", 5555, 2, 5, 0},
        {"rotation, road done before it", 5556, 2, 3, 5},
        {"liberty", 5554, 2, 0, 0},         {"tap board 5550", 5550, 2, 0, 0},
        {"tap board 5553", 5553, 2, 0, 0},  {"no target", 5555, std::nullopt, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh start for each row keeps a popup of the row before out of the count below.
        boot();
        LevelMode = row.mode;
        GameSetting* hud = hudOnLayer();
        if (row.par) hud->setTarget(*row.par);
        // Nine moves run past the highest limit in the rows, 7, so a popup that opened again on a
        // later move would be counted.
        for (int move = 1; move <= 9; ++move) {
            hud->addMoves(move == row.roadDoneAtMove);
            EXPECT_EQ(hud->getMoves(), move);
            EXPECT_EQ(hud->movesLabel->getString(), std::to_string(move));
            const std::vector<LevelFailedPopup*> popups = findAll<LevelFailedPopup>();
            // Once the limit is reached the count must stay at one for the rest of the loop. This
            // is an ASSERT because the lines below read the first popup.
            ASSERT_EQ(popups.size(), row.failsAtMove != 0 && move >= row.failsAtMove ? 1u : 0u) << "move " << move;
            if (popups.empty()) continue;
            EXPECT_EQ(popups[0]->getParent(), hud->getParent());
            EXPECT_EQ(popups[0]->getLocalZOrder(), 10000);
            EXPECT_EQ(popups[0]->getTag(), 2373);
            // Handed the count and the limit, which are equal here.
            LevelFailedPopup* reference = LevelFailedPopup::create();
            // The expected texts come from the popup class itself, so this test does not depend on
            // how it words them. The reference is never added to the scene, so the search for
            // popups does not find it.
            reference->setMoves(row.failsAtMove, row.failsAtMove);
            EXPECT_EQ(popups[0]->getMovesLabel()->getString(), reference->getMovesLabel()->getString());
            EXPECT_EQ(popups[0]->getTargetLabel()->getString(), reference->getTargetLabel()->getString());
        }
    }
}

TEST_F(GameSettingTest, FailingOnASwipeBoardParksItsHintHand) {
    chooseLevel(5555, 3, 6);
    SwipeBoard* board = openBoard<SwipeClassicMode>();
    ASSERT_NE(board, nullptr);
    // The hand is given a long action so that a count of zero running actions at the end proves it
    // was stopped.
    board->hintHand->runAction(engine::MoveBy::create(5, {100, 0}));
    // The limit of a real level comes from its own data, so it is read from the HUD instead of
    // being written here as a number.
    const int limit = board->hud->moveLimit;
    for (int move = 1; move < limit; ++move) board->hud->addMoves(false);
    // One move short of the limit the hand must not be parked yet, which ties the parking to the
    // failure and not to counting moves.
    EXPECT_NE(board->hintHand->getPosition(), engine::Vec2(10000, 10000));
    board->hud->addMoves(false);
    ASSERT_NE(find<LevelFailedPopup>(), nullptr);
    EXPECT_EQ(board->hintHand->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(board->hintHand->getNumberOfRunningActions(), 0u);
}

TEST_F(GameSettingTest, TheTargetShowsOutsideModes5550And5554AndSetsTheLimitInEveryMode) {
    // The target 6 gives the limit 6 + 3 = 9 in all seven modes, and the label shows that limit,
    // not the 6. In 5550 and 5554 the label keeps its dashes although the limit is stored.
    for (int mode = 5550; mode <= 5556; ++mode) {
        SCOPED_TRACE(mode);
        boot();
        LevelMode = mode;
        GameSetting* hud = hudOnLayer();
        hud->setTarget(6);
        EXPECT_EQ(hud->moveLimit, 9);
        EXPECT_EQ(hud->targetLabel->getString(), mode == 5550 || mode == 5554 ? "--" : "9");
    }
    // LevelMode is still 5556 from the last round. Level and best are shown as given, with nothing
    // added.
    GameSetting* hud = hudOnLayer();
    hud->setLevel(17);
    hud->setBest(23);
    EXPECT_EQ(hud->levelLabel->getString(), "17");
    EXPECT_EQ(hud->bestLabel->getString(), "23");
}

TEST_F(GameSettingTest, PickupsFillTheSlotsInTurnAndStoreEachCountAboveTheStoredOneWithItsTotal) {
    chooseLevel(5555, 4, 9);
    // The key spells out the mode, size and level chosen above, so the two lines must change
    // together.
    const std::string countKey = "DaimondValue_Mode_5555_ModeType_4_Level_9";
    GameSetting* hud = hudOnLayer();
    // Each new count n adds n to the total: 0 + 1 = 1, 1 + 2 = 3, 3 + 3 = 6, 6 + 4 = 10. Four
    // entries also mean one flush for each pickup, with count and total written together.
    std::vector<std::pair<int, int>> files;  // count, total in the file after each flush
    recordFlushes(countKey, files);
    // There are three slots, so the fourth pickup uses the last one again.
    const std::vector<int> slots = {0, 1, 2, 2};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n + 1);
        engine::ImageNode* icon = hud->diamondIcons[slots[n]];
        // Asked before the pickup, because the position is that of the slot the next diamond will
        // fill.
        EXPECT_EQ(hud->getDiamondPosition(), worldOf(icon));
        // Counted anew in each round, since the last slot is used twice and may still hold what
        // the pickup before added.
        const std::size_t particles = icon->getChildrenCount();
        hud->addDiamondEffect();
        EXPECT_EQ(hud->diamondCount, n + 1);
        stepFrames(1);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_GT(icon->getScale(), 2.0f);  // from 3 at once, easing back to 1
        advanceSeconds(0.25);
        EXPECT_EQ(icon->getScale(), 1.0f);
        EXPECT_EQ(icon->getChildrenCount(), particles + 1);
        ASSERT_FALSE(audioCalls().empty());
        EXPECT_EQ(audioCalls().back().file, "diamond add in uper side.mp3");
    }
    // First play: 1, 2, 3 (and the fourth counts 4), each with the total it adds to.
    EXPECT_EQ(files, (std::vector<std::pair<int, int>>{{1, 1}, {2, 3}, {3, 6}, {4, 10}}));

    // A replay with 2 stored stores only the third.
    boot();
    chooseLevel(5555, 4, 9);
    // With 2 stored, the first and second pickups are not above the stored count and write
    // nothing. The third is, and adds its full 3 to the total.
    setDiamondValue(5555, 4, 9, 2);
    // Read after the stored count is set, so the expectation holds whatever that call does to the
    // total.
    const int total = getTotalDiamond();
    // Drops the four pairs of the first play. The observer is set again only after the set-up, so
    // its writes are not recorded.
    files.clear();
    GameSetting* replay = hudOnLayer();
    recordFlushes(countKey, files);
    for (int n = 0; n < 3; ++n) replay->addDiamondEffect();
    EXPECT_EQ(files, (std::vector<std::pair<int, int>>{{3, total + 3}}));
    // The observer refers to the local vector, so it is removed before that goes out of scope.
    store().setObserver({});
}

TEST_F(GameSettingTest, UndoIsGreyForAnEmptyHistoryAndWhiteOtherwiseUnderEachBoardAndUntouchedElsewhere) {
    const engine::Colour3B grey{166, 166, 166}, white{255, 255, 255};
    chooseLevel(5555, 3, 3);
    // A board of each class in the running scene, its HUD, and a switch of its undo history.
    struct Placed {
        GameSetting* hud;
        std::function<void(bool)> fillHistory;
    };
    // A swipe board comes with its own HUD, so it is used as it is. The history is filled with a
    // real block of the board.
    auto onSwipeBoard = [this](SwipeBoard* board) {
        runningScene()->addChild(board);
        return Placed{board->hud, [board](bool filled) {
                          board->undoPicked.clear();
                          if (filled) board->undoPicked.push_back(board->startBlock);
                      }};
    };
    // A tap board gets a HUD added here, as a direct child, because the HUD finds the history
    // through its parent. A null entry will do, since the colour depends on whether the list is
    // empty and not on what it holds.
    auto onTapBoard = [this](TapBoard* board) {
        runningScene()->addChild(board);
        GameSetting* hud = GameSetting::create();
        board->addChild(hud);
        return Placed{hud, [board](bool filled) {
                          board->undoPicked.clear();
                          if (filled) board->undoPicked.push_back(nullptr);
                      }};
    };
    // The rows hold functions and not boards, so a board is created when its turn comes. Earlier
    // boards stay in the scene, and a HUD must still answer for its own parent.
    const std::vector<std::pair<std::string, std::function<Placed()>>> rows = {
        {"SwipeClassicMode", [&] { return onSwipeBoard(SwipeClassicMode::create()); }},
        {"SwipeRotationMode", [&] { return onSwipeBoard(SwipeRotationMode::create()); }},
        {"SwipeStarMode", [&] { return onSwipeBoard(SwipeStarMode::create()); }},
        {"ClassicMode", [&] { return onTapBoard(ClassicMode::create()); }},
        {"RotationMode", [&] { return onTapBoard(RotationMode::create()); }},
        {"StarMode", [&] { return onTapBoard(StarMode::create()); }},
        {"MoveMode", [&] { return onTapBoard(MoveMode::create()); }},
    };
    for (const auto& [name, place] : rows) {
        SCOPED_TRACE(name);
        const Placed placed = place();
        // Empty, filled and empty again shows the colour changing in both directions.
        for (const bool filled : {false, true, false}) {
            placed.fillHistory(filled);
            placed.hud->RefreshUndoButton();
            EXPECT_EQ(placed.hud->undoButton->getColour(), filled ? white : grey);
            EXPECT_EQ(placed.hud->buttonLabels[3]->getColour(), filled ? white : grey);
        }
    }
    GameSetting* elsewhere = hudOnLayer();
    // Set to white first, because the button starts grey and a wrong grey from the refresh would
    // otherwise go unnoticed.
    elsewhere->undoButton->setColour(white);
    elsewhere->RefreshUndoButton();
    EXPECT_EQ(elsewhere->undoButton->getColour(), white);
}

TEST_F(GameSettingTest, TouchIsOffForThreeSecondsAndTheBackKeyForOne) {
    GameSetting* hud = hudOnLayer();
    EXPECT_FALSE(hud->touchListener->isEnabled());
    EXPECT_FALSE(hud->touchListener->isSwallowTouches());
    EXPECT_FALSE(hud->keyListener->isEnabled());
    // The checks fall at 1.05 s, 2.95 s and 3.05 s: the key is on after the first second, while
    // touch is still off just before three and on just after.
    advanceSeconds(1.05);
    EXPECT_TRUE(hud->keyListener->isEnabled());
    EXPECT_FALSE(hud->touchListener->isEnabled());
    advanceSeconds(1.9);
    EXPECT_FALSE(hud->touchListener->isEnabled());
    advanceSeconds(0.1);
    EXPECT_TRUE(hud->touchListener->isEnabled());
    hud->DisableTouch();
    EXPECT_FALSE(hud->touchListener->isEnabled());
    hud->DisableKeyBack();
    EXPECT_FALSE(hud->keyListener->isEnabled());
}

TEST_F(GameSettingTest, PowerCountsFollowTheStoreWithinAFrame) {
    GameSetting* hud = hudOnLayer();
    stepFrames(1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hud->powerCountLabels[i]->getString(), "0");
    setPowerValue(89988, 7);
    // A negative count is shown as it is stored and not raised to zero.
    setPowerValue(89990, -2);
    stepFrames(1);
    EXPECT_EQ(hud->powerCountLabels[1]->getString(), "7");
    EXPECT_EQ(hud->powerCountLabels[3]->getString(), "-2");
    setPowerValue(89987, 3);
    // No frame runs between the store's change and the check, so this proves the direct refresh
    // works without the HUD's tick.
    hud->RefreshPowerLabel();
    EXPECT_EQ(hud->powerCountLabels[0]->getString(), "3");
}

TEST_F(GameSettingTest, TheTapHintHandPulsesAfterItsDelayAndHidingParksItShown) {
    GameSetting* hud = hudOnLayer();
    // The place and angle are set at once, while the hand stays hidden for the 0.2 s delay. It is
    // still hidden at 0.15 s and shown at 0.25 s.
    hud->ShowTapHintHand({200, 300}, 30, 0.2f);
    EXPECT_FALSE(hud->handHint->isVisible());
    EXPECT_EQ(hud->handHint->getPosition(), engine::Vec2(200, 300));
    EXPECT_EQ(hud->handHint->getRotation(), 30.0f);
    advanceSeconds(0.15);
    EXPECT_FALSE(hud->handHint->isVisible());
    advanceSeconds(0.1);
    EXPECT_TRUE(hud->handHint->isVisible());
    advanceSeconds(0.25);  // 0.3 s into the first pulse
    EXPECT_FLOAT_EQ(hud->handHint->getScale(), 0.8f);
    advanceSeconds(0.4);
    EXPECT_FLOAT_EQ(hud->handHint->getScale(), 1.0f);
    advanceSeconds(60);
    // After a minute there is still exactly one action, so the pulse goes on without end and does
    // not pile up.
    EXPECT_EQ(hud->handHint->getNumberOfRunningActions(), 1u);
    hud->HideHint();
    EXPECT_EQ(hud->handHint->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hud->handHint->getPosition(), engine::Vec2(10000, 10000));
    // Hiding stops the pulse and moves the hand far off the screen but leaves it visible, so its
    // visible flag does not tell whether a hint is showing.
    EXPECT_TRUE(hud->handHint->isVisible());
}

TEST_F(GameSettingTest, APraiseWordSlidesInFromTheRightAndOutAgain) {
    GameSetting* hud = hudOnLayer();
    // The queued number fixes the random choice, so the word can be compared with a known text.
    platform().queueRandom({15 * 4 + 3});
    hud->addAppreciation();
    engine::Label* word = nullptr;
    // The word is added to the HUD's parent and not to the HUD. The loop keeps the last label it
    // finds there.
    for (engine::Node* child : hud->getParent()->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) word = label;
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->getString(), "Very Good");
    EXPECT_EQ(word->getLocalZOrder(), 100);
    EXPECT_EQ(word->getPosition(), engine::Vec2(640, 568));
    EXPECT_EQ(word->getOutlineColour(), (engine::Colour4B{155, 76, 60, 255}));
    EXPECT_EQ(word->getOutlineWidth(), 4);
    EXPECT_EQ(word->getDimensions(), (engine::Size{640, 200}));
    // The word reaches x 320 by 0.5 s, still stands there at 0.8 s and is gone by 1.35 s.
    advanceSeconds(0.5);
    EXPECT_EQ(word->getPosition(), engine::Vec2(320, 568));
    advanceSeconds(0.3);
    EXPECT_EQ(word->getPosition(), engine::Vec2(320, 568));
    // Counted while the word still stands, so one child fewer afterwards means the word was
    // removed and not just moved out of view.
    const std::size_t children = hud->getParent()->getChildrenCount();
    advanceSeconds(0.55);
    EXPECT_EQ(hud->getParent()->getChildrenCount(), children - 1);
}

}  // namespace
}  // namespace boardtest
