// Every screen's scene holds its own class only, and the run-time board classifier tells the seven
// boards apart in both of its orders without taking any other node for a board.
#include <functional>
#include <string>
#include <vector>

#include "board/BoardKind.h"
#include "board/GameSetting.h"
#include "board/PowerUpJocker.h"
#include "board/SwipeClassicMode.h"
#include "board/SwipeRotationMode.h"
#include "board/SwipeStarMode.h"
#include "engine/Layer.h"
#include "menus/ButtonPanel.h"
#include "menus/GridSelection.h"
#include "menus/LevelSelection.h"
#include "menus/ModeSelection.h"
#include "menus/MultiLanguagePopup.h"
#include "menus/SettingPopup.h"
#include "shell/GameGlobals.h"
#include "tapboards/ClassicMode.h"
#include "tapboards/MoveMode.h"
#include "tapboards/RotationMode.h"
#include "tapboards/StarMode.h"
#include "tests/support/HeadlessTest.h"

namespace {

class BoardKindTest : public mqtest::HeadlessTest {
protected:
    void boot() override {
        mqtest::HeadlessTest::boot();
        // Comes after the base boot, so the reset has the last word on the globals.
        resetGameGlobals();
    }
};

// One screen of the table: how to build its scene, how to recognise its class, and the answers
// expected from the two classifiers.
struct SceneRow {
    std::string name;
    std::function<engine::Scene*()> createScene;
    // Built on dynamic_cast, so it also accepts a subclass; a screen class deriving from another
    // in the table would therefore show up as a second match.
    std::function<bool(const engine::Node*)> isItsClass;
    BoardKind kind;       ///< what boardKindOf answers
    BoardKind swipeKind;  ///< what swipeBoardKindOf answers
};

// T needs a static createScene. The defaults suit a screen that is no board; a tap board passes
// `kind` alone, because swipeBoardKindOf must answer None for it.
template <class T>
SceneRow row(std::string name, BoardKind kind = BoardKind::None, BoardKind swipeKind = BoardKind::None) {
    return {std::move(name), &T::createScene,
            [](const engine::Node* node) { return dynamic_cast<const T*>(node) != nullptr; }, kind, swipeKind};
}

TEST_F(BoardKindTest, EachSceneHoldsItsClassOnlyAndTheClassifierKnowsTheBoardsByTheirOwnClass) {
    using K = BoardKind;
    const std::vector<SceneRow> rows = {
        row<SwipeClassicMode>("SwipeClassicMode", K::SwipeClassicMode, K::SwipeClassicMode),
        row<SwipeRotationMode>("SwipeRotationMode", K::SwipeRotationMode, K::SwipeRotationMode),
        row<SwipeStarMode>("SwipeStarMode", K::SwipeStarMode, K::SwipeStarMode),
        row<ClassicMode>("ClassicMode", K::ClassicMode),
        row<RotationMode>("RotationMode", K::RotationMode),
        row<StarMode>("StarMode", K::StarMode),
        row<MoveMode>("MoveMode", K::MoveMode),
        row<GameSetting>("GameSetting"),
        row<PowerUpJocker>("PowerUpJocker"),
        row<ModeSelection>("ModeSelection"),
        row<GridSelection>("GridSelection"),
        row<LevelSelection>("LevelSelection"),
        row<ButtonPanel>("ButtonPanel"),
        row<MultiLanguagePopup>("MultiLanguagePopup"),
        row<SettingPopup>("SettingPopup"),
    };
    // Rows are taken by reference because the inner loop tells a row from the others by address; a
    // copy would never equal its own entry.
    for (const SceneRow& r : rows) {
        SCOPED_TRACE(r.name);
        engine::Scene* scene = r.createScene();
        ASSERT_NE(scene, nullptr);
        // An assertion rather than an expectation, as front() on an empty child list is undefined.
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        engine::Node* screen = scene->getChildren().front();
        // Every other class of the table refuses the screen: no class is taken for another.
        for (const SceneRow& other : rows) EXPECT_EQ(other.isItsClass(screen), &other == &r) << other.name;
        EXPECT_EQ(boardKindOf(screen), r.kind);
        EXPECT_EQ(swipeBoardKindOf(screen), r.swipeKind);
        EXPECT_EQ(asSwipeBoard(screen) != nullptr, r.swipeKind != K::None);
        // Taken with the check above, a board converts to exactly one family: StarMode has a kind
        // but no swipe kind, so only asTapBoard answers; SwipeStarMode has both, so only
        // asSwipeBoard does; GameSetting has neither, so both give null.
        EXPECT_EQ(asTapBoard(screen) != nullptr, r.kind != K::None && r.swipeKind == K::None);
    }
}

TEST_F(BoardKindTest, APlainLayerOrNoNodeIsNoBoard) {
    engine::Layer* layer = engine::Layer::create();
    // The casts give both list elements one type, which the braced list needs for deduction.
    for (engine::Node* node : {static_cast<engine::Node*>(layer), static_cast<engine::Node*>(nullptr)}) {
        EXPECT_EQ(boardKindOf(node), BoardKind::None);
        EXPECT_EQ(swipeBoardKindOf(node), BoardKind::None);
        EXPECT_EQ(asSwipeBoard(node), nullptr);
        EXPECT_EQ(asTapBoard(node), nullptr);
    }
}

}  // namespace
