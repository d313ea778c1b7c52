// A 7 x 7 "Target Mode" board: its whole set-up (level load, shuffle, grid, HUD), and one idle frame
// of it with its HUD once the grid has popped in, stepped at 60 frames a second.
#include <benchmark/benchmark.h>

#include "bench/SevenBySevenBoard.h"
#include "board/SwipeClassicMode.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace {

using namespace engine;

using benchsetup::prepareSevenBySeven;

void BM_SetUpOfSevenBySevenBoard(benchmark::State& state) {
    prepareSevenBySeven();
    Engine& eng = Engine::get();
    for (auto _ : state) {
        Scene* scene = SwipeClassicMode::createScene();
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        // The scene never runs: drop its listeners and timers, then the scene itself.
        scene->cleanup();
        eng.releasePool().drain();
        eng.log().clear();
        state.ResumeTiming();
    }
    Engine::reset();
}
BENCHMARK(BM_SetUpOfSevenBySevenBoard)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameOfSevenBySevenBoard(benchmark::State& state) {
    prepareSevenBySeven();
    Engine& eng = Engine::get();
    eng.runScene(SwipeClassicMode::createScene());
    // Past the pop-in (3.65 s) and the HUD's 3 s without touch.
    for (int frame = 0; frame < 5 * 60; ++frame) eng.step(1.0f / 60.0f);
    eng.log().clear();
    for (auto _ : state) {
        eng.step(1.0f / 60.0f);
    }
    Engine::reset();
}
BENCHMARK(BM_IdleFrameOfSevenBySevenBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
