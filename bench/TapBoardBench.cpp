// One frame of a 7 x 7 tap board while its car drives: the car's followers (trails, pickup scan
// over every block), the drive's steps and the HUD, stepped at 60 frames a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/FakePlatform.h"
#include "engine/ImageNode.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "shell/Block.h"
#include "shell/GameGlobals.h"
#include "tapboards/ClassicMode.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

void stepSeconds(Engine& eng, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) eng.step(kFrame);
}

/// A fresh engine and a 7 x 7 board whose car has just started its drive.
ClassicMode* startDriving() {
    Engine::reset();
    resetGameGlobals();
    Engine& eng = Engine::get();
    eng.setPlatform(std::make_unique<FakePlatform>());
    eng.setDesignSize({640, 1136});
    for (int i = 1; i <= 6; ++i) eng.spriteFrameCache().addSpriteFramesWithFile("Marbelquist-" + std::to_string(i) + ".plist");
    isIphone5 = true;
    SelectedTheme = 2;
    LevelMode = 5551;
    GridWidth = 7;
    GridHeight = 7;
    CurrentLevel = 1;
    Scene* scene = ClassicMode::createScene();
    eng.runScene(scene);
    eng.step(kFrame);
    auto* board = static_cast<ClassicMode*>(scene->getChildren().front());
    stepSeconds(eng, 4.0f);  // past the pop-in
    // The layout is no road as built: its own pieces are moved into one from the start (cell 8)
    // across row 2 and up to the finish (cell 13), and the walk completes it.
    const struct {
        int cell;
        int32_t type;
    } road[] = {{15, CURVE_R_T}, {16, HORIZONTAL_BLOCK}, {17, HORIZONTAL_BLOCK},
                {18, HORIZONTAL_BLOCK}, {19, CURVE_L_T}, {12, CURVE_R_B}};
    auto blockOn = [board](int cell) { return static_cast<Block*>(board->blockLayer->getChildByTag(2373 + cell)); };
    for (const auto& piece : road) {
        Block* here = blockOn(piece.cell);
        if (here->getBlockType() == piece.type) continue;
        for (int k = 0; k < 49; ++k) {
            Block* other = blockOn(k);
            const bool onRoad = k == 8 || k == 13 || std::any_of(std::begin(road), std::end(road),
                                                                 [k](const auto& p) { return p.cell == k; });
            if (onRoad || other->getBlockType() != piece.type) continue;
            const Vec2 at = here->getPosition();
            here->setPosition(other->getPosition());
            other->setPosition(at);
            board->RefreshTag();
            break;
        }
    }
    board->isLevelCompleted();
    stepSeconds(eng, 1.1f);  // the car's turn
    board->onTouchesBegan(Touch(1, board->blockLayer->convertToWorldSpace(board->car->getPosition())));
    stepSeconds(eng, 1.0f);  // the board's shake
    if (!board->pathDone) std::abort();
    eng.log().clear();
    return board;
}

void BM_FrameOfSevenBySevenTapBoardWhileTheCarDrives(benchmark::State& state) {
    ClassicMode* board = startDriving();
    Engine* eng = &Engine::get();
    int drives = 1;
    for (auto _ : state) {
        eng->step(kFrame);
        // The finish stops the smoke: a new engine and board drive again.
        if (!board->smokeLeft->isActive()) {
            state.PauseTiming();
            board = startDriving();
            eng = &Engine::get();
            ++drives;
            state.ResumeTiming();
        }
    }
    state.counters["drives"] = drives;
    Engine::reset();
}
BENCHMARK(BM_FrameOfSevenBySevenTapBoardWhileTheCarDrives)->Unit(benchmark::kMicrosecond);

}  // namespace
