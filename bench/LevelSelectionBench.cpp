// The level chooser of a 100-level size: building it (100 buttons, each with its label and three
// diamonds, and the loading overlay), and one frame of its list dragged by a finger.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "menus/LevelSelection.h"
#include "shell/GameGlobals.h"
#include "shell/ProgressStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A fresh engine with the atlases, on a 4 x 4 "Target Mode" list with 40 levels open.
engine::Engine& bootChooserEngine() {
    engine::Engine& eng = benchsetup::bootWithAtlases();
    LevelMode = 5555;
    GridWidth = GridHeight = 4;
    setCurrentLevel(LevelMode, GridWidth, 40);
    return eng;
}

void BM_BuildLevelChooser(benchmark::State& state) {
    engine::Engine& eng = bootChooserEngine();
    for (auto _ : state) {
        LevelSelection* chooser = LevelSelection::create();
        benchmark::DoNotOptimize(chooser);
        eng.releasePool().drain();
    }
    state.counters["levels"] = LevelSelection::levelCount(GridWidth);
    engine::Engine::reset();
    resetGameGlobals();
}
BENCHMARK(BM_BuildLevelChooser)->Unit(benchmark::kMicrosecond);

void BM_FrameOfScrollingLevelChooser(benchmark::State& state) {
    engine::Engine& eng = bootChooserEngine();
    eng.runScene(LevelSelection::createScene());
    eng.step(kFrame);
    // A finger held on the list, moving 4 units a frame, down the list and back up; each frame also
    // walks the draw list as a renderer would.
    engine::Vec2 finger{320, 600};
    float step = 4.0f;
    eng.injectDesignTouch(engine::TouchPhase::Began, finger);
    for (auto _ : state) {
        if (finger.y > 1000 || finger.y < 100) step = -step;
        finger.y += step;
        eng.injectDesignTouch(engine::TouchPhase::Moved, finger);
        eng.step(kFrame);
        benchmark::DoNotOptimize(eng.drawList());
    }
    eng.injectDesignTouch(engine::TouchPhase::Ended, finger);
    engine::Engine::reset();
    resetGameGlobals();
}
BENCHMARK(BM_FrameOfScrollingLevelChooser)->Unit(benchmark::kMicrosecond);

}  // namespace
