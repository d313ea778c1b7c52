// The boards' scenes.
#include "menus/BoardScene.h"

#include "board/SwipeClassicMode.h"
#include "board/SwipeRotationMode.h"
#include "board/SwipeStarMode.h"
#include "engine/Scene.h"
#include "tapboards/ClassicMode.h"
#include "tapboards/MoveMode.h"
#include "tapboards/RotationMode.h"
#include "tapboards/StarMode.h"

// Maps a mode code to a board class and a board class to a newly made scene, in two separate
// steps: 5552 gives BoardKind::MoveMode, which gives MoveMode::createScene(). A code outside 5550
// to 5556 becomes None, and None becomes a null scene, so a caller that chains the two must test
// the result before using it.
BoardKind boardKindOfMode(int32_t mode) {
    switch (mode) {
        case 5550: return BoardKind::StarMode;
        case 5551: return BoardKind::ClassicMode;
        case 5552: return BoardKind::MoveMode;
        case 5553: return BoardKind::RotationMode;
        case 5554: return BoardKind::SwipeStarMode;
        case 5555: return BoardKind::SwipeClassicMode;
        case 5556: return BoardKind::SwipeRotationMode;
        default: return BoardKind::None;
    }
}

engine::Scene* createBoardScene(BoardKind kind) {
    switch (kind) {
        case BoardKind::StarMode: return StarMode::createScene();
        case BoardKind::SwipeStarMode: return SwipeStarMode::createScene();
        case BoardKind::ClassicMode: return ClassicMode::createScene();
        case BoardKind::SwipeClassicMode: return SwipeClassicMode::createScene();
        case BoardKind::RotationMode: return RotationMode::createScene();
        case BoardKind::SwipeRotationMode: return SwipeRotationMode::createScene();
        case BoardKind::MoveMode: return MoveMode::createScene();
        case BoardKind::None: break;
    }
    // Reached for None. The switch has no default, so a compiler can warn when a new BoardKind has
    // no case here.
    return nullptr;
}
