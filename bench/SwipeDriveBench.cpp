// One frame of a solved 7 x 7 "Target Mode" board while its car drives, stepped at 60 frames a
// second: the car's move, the tick's footprints and pickups, the pickup flights, the exhaust puffs
// and the HUD's own tick. Each drive is set up again, untimed, once its car has stopped.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <vector>

#include "bench/SevenBySevenBoard.h"
#include "board/SwipeClassicMode.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/ImageNode.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "shell/Block.h"

namespace {

using namespace engine;

constexpr float kFrameStep = 1.0f / 60.0f;

void stepSeconds(Engine& eng, float seconds) {
    for (float passed = 0; passed < seconds; passed += kFrameStep) eng.step(kFrameStep);
}

/// The blocks moved at once onto the solved board's cells, then walked: the road is done.
void solve(SwipeBoard& board) {
    std::map<int32_t, std::vector<Block*>> byType;
    for (int i = 0; i < GridWidth; ++i)
        for (int j = 0; j < GridWidth; ++j)
            if (Block* block = board.blocks[i][j]) byType[block->getBlockType()].push_back(block);
    for (std::size_t k = 0; k < board.solutionTypes.size(); ++k) {
        std::vector<Block*>& free = byType[board.solutionTypes[k]];
        free.back()->setPosition(board.gridPositions[k]);
        free.pop_back();
    }
    board.RefreshTag();
    board.isLevelCompleted();
}

/// A fresh solved board whose car was tapped and has just set off.
SwipeBoard* boardSettingOff() {
    benchsetup::prepareSevenBySeven();
    Engine& eng = Engine::get();
    Scene* scene = SwipeClassicMode::createScene();
    eng.runScene(scene);
    auto* board = dynamic_cast<SwipeBoard*>(scene->getChildren().front());
    stepSeconds(eng, 4.0f);  // past the pop-in
    solve(*board);
    const Vec2 car = board->blockLayer->convertToWorldSpace(board->car->getPosition());
    eng.injectDesignTouch(TouchPhase::Began, car);
    eng.injectDesignTouch(TouchPhase::Ended, car);
    stepSeconds(eng, 1.6f);  // the shake, then the start
    eng.log().clear();
    return board;
}

void BM_DrivingFrameOfSevenBySevenBoard(benchmark::State& state) {
    SwipeBoard* board = boardSettingOff();
    // Each drive's set-up makes a new engine.
    Engine* eng = &Engine::get();
    if (!board->pathDone) {
        state.SkipWithError("the board's road was not done");
        return;
    }
    int64_t drives = 1;
    for (auto _ : state) {
        if (board->car->getNumberOfRunningActions() == 0) {
            state.PauseTiming();
            board = boardSettingOff();
            eng = &Engine::get();
            ++drives;
            state.ResumeTiming();
        }
        eng->step(kFrameStep);
    }
    state.counters["drives"] = static_cast<double>(drives);
    Engine::reset();
}
BENCHMARK(BM_DrivingFrameOfSevenBySevenBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
