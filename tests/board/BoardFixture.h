// A headless game as start-up leaves it for the boards: the shell's fixture with the six atlases, a
// tall screen and theme 2; and a board opened as the level chooser opens one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/GameSetting.h"
#include "board/SwipeBoard.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "shell/Block.h"
#include "shell/GameGlobals.h"
#include "tests/shell/ShellFixture.h"

namespace boardtest {

class BoardTest : public shelltest::ShellTest {
public:
    void boot() override {
        shelltest::ShellTest::boot();
        for (int i = 1; i <= 6; ++i)
            engine().spriteFrameCache().addSpriteFramesWithFile("Marbelquist-" + std::to_string(i) + ".plist");
        isIphone5 = true;
        SelectedTheme = 2;
    }

    /// Sets the board globals as the choosers do.
    static void chooseLevel(int mode, int size, int level) {
        LevelMode = mode;
        GridWidth = size;
        GridHeight = size;
        CurrentLevel = level;
    }

    /// Runs (or replaces the running scene by) a new scene of the board and steps the frame that makes
    /// it the running scene; answers the board, null when the scene holds none.
    template <class Board>
    Board* openBoard() {
        engine::Scene* boardScene = Board::createScene();
        if (runningScene() == nullptr)
            engine().runScene(boardScene);
        else
            engine().replaceScene(boardScene);
        stepFrames(1);
        if (boardScene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<Board*>(boardScene->getChildren().front());
    }

    /// The blocks of the board in table order.
    static std::vector<Block*> blocksOf(const SwipeBoard& board) {
        std::vector<Block*> all;
        for (int i = 0; i < GridWidth; ++i)
            for (int j = 0; j < GridWidth; ++j)
                if (board.blocks[i][j] != nullptr) all.push_back(board.blocks[i][j]);
        return all;
    }
};

}  // namespace boardtest
