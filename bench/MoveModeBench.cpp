// One frame of a 7 x 7 move board with a rescan, as a slide's end brings one: the scan from the block
// under the car (gates, road model, walk), then the frame with the drive step and the HUD, at 60
// frames a second.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/SevenBySevenBoard.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "tapboards/MoveMode.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A fresh engine and the 7 x 7 board, popped in and counted down: its car drives.
MoveMode* startDriving() {
    benchsetup::prepareSevenBySeven(5552);
    CurrentLevel = 1;
    engine::Engine& eng = engine::Engine::get();
    engine::Scene* scene = MoveMode::createScene();
    eng.runScene(scene);
    eng.step(kFrame);
    auto* board = static_cast<MoveMode*>(scene->getChildren().front());
    for (int frame = 0; frame < 4 * 60; ++frame) eng.step(kFrame);  // 1 + 49 x 0.05 + 0.7 s and more
    if (board->countdownLabel->isVisible()) std::abort();
    return board;
}

void BM_FrameOfSevenBySevenMoveBoardWithARescan(benchmark::State& state) {
    MoveMode* board = startDriving();
    engine::Engine* eng = &engine::Engine::get();
    int boards = 1;
    for (auto _ : state) {
        board->isLevelCompleted();
        eng->step(kFrame);
        benchmark::DoNotOptimize(board->driveQueue.data());
        // A lost or finished car scans no more: a new engine and board drive again.
        if (board->pathDone) {
            state.PauseTiming();
            board = startDriving();
            eng = &engine::Engine::get();
            ++boards;
            state.ResumeTiming();
        }
    }
    state.counters["boards"] = boards;
    engine::Engine::reset();
}
BENCHMARK(BM_FrameOfSevenBySevenMoveBoardWithARescan)->Unit(benchmark::kMicrosecond);

}  // namespace
