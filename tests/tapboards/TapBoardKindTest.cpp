// Each tap board in its scene answers only its own run-time type, and the HUD it builds finds it:
// its Undo takes a slide back and its Restart opens a new board of the same class.
#include <functional>
#include <string>
#include <vector>

#include "board/BoardKind.h"
#include "board/GameSetting.h"
#include "engine/Scene.h"
#include "tapboards/MoveMode.h"
#include "tapboards/RotationMode.h"
#include "tapboards/StarMode.h"
#include "tests/tapboards/TapFixture.h"

namespace taptest {
namespace {

struct BoardRow {
    std::string name;
    int mode;
    BoardKind kind;
    std::function<TapBoard*(TapBoardTest&)> open;
    std::function<bool(const engine::Node*)> isItsClass;
};

template <class Board>
BoardRow row(std::string name, int mode, BoardKind kind) {
    return {std::move(name), mode, kind, [](TapBoardTest& t) -> TapBoard* { return t.openBoard<Board>(); },
            [](const engine::Node* node) { return dynamic_cast<const Board*>(node) != nullptr; }};
}

using TapBoardKindTest = TapBoardTest;

TEST_F(TapBoardKindTest, EachBoardIsOnlyItselfAndItsHudsUndoAndRestartReachAndReopenIt) {
    const std::vector<BoardRow> rows = {
        row<ClassicMode>("ClassicMode", 5551, BoardKind::ClassicMode),
        row<RotationMode>("RotationMode", 5553, BoardKind::RotationMode),
        row<StarMode>("StarMode", 5550, BoardKind::StarMode),
        row<MoveMode>("MoveMode", 5552, BoardKind::MoveMode),
    };
    for (const BoardRow& r : rows) {
        SCOPED_TRACE(r.name);
        boot();
        chooseLevel(r.mode, 3, 1);
        TapBoard* board = r.open(*this);
        ASSERT_NE(board, nullptr);
        for (const BoardRow& other : rows) EXPECT_EQ(other.isItsClass(board), &other == &r) << other.name;
        EXPECT_EQ(boardKindOf(board), r.kind);
        EXPECT_EQ(swipeBoardKindOf(board), BoardKind::None);
        EXPECT_EQ(asTapBoard(board), board);
        EXPECT_EQ(asSwipeBoard(board), nullptr);

        // Slid once as soon as the pop-in ends (on the move board, before its car first moves), undone
        // once the HUD answers.
        advanceSeconds(1.6);
        const std::vector<int32_t> dealt = typesByCell(*board);
        slideCell(*board, 3, {30, 0});
        ASSERT_EQ(board->undoPicked.size(), 1u);
        ASSERT_NE(typesByCell(*board), dealt);
        advanceSeconds(1.5);
        tap(worldCentre(board->hud->undoButton));
        advanceSeconds(0.2);
        EXPECT_EQ(typesByCell(*board), dealt);
        EXPECT_TRUE(board->undoPicked.empty());

        tap(worldCentre(board->hud->restartButton));
        advanceSeconds(0.5 + 1.0);  // the leave, then the fade into the new scene
        ASSERT_EQ(runningScene()->getChildrenCount(), 1u);
        engine::Node* reopened = runningScene()->getChildren().front();
        EXPECT_NE(reopened, board);
        EXPECT_TRUE(r.isItsClass(reopened));
        EXPECT_EQ(boardKindOf(reopened), r.kind);
    }
}

}  // namespace
}  // namespace taptest
