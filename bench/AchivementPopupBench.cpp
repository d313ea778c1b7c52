// The achievement popup: building it (36 rows of some 16 nodes each, two store reads per row), and
// one frame with it open over a screen while its list glides.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "engine/Engine.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "menus/AchivementPopup.h"
#include "shell/GameGlobals.h"
#include "shell/ProgressStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A fresh engine with the atlases, in "Target Mode" with some levels open on each size.
engine::Engine& bootPopupEngine() {
    engine::Engine& eng = benchsetup::bootWithAtlases();
    LevelMode = 5555;
    for (int size = 3; size <= 7; ++size) setCurrentLevel(LevelMode, size, 5 * size);
    return eng;
}

int countNodes(const engine::Node* node) {
    int count = 1;
    for (const engine::Node* child : node->getChildren()) count += countNodes(child);
    return count;
}

void BM_BuildAchivementPopup(benchmark::State& state) {
    engine::Engine& eng = bootPopupEngine();
    int nodes = 0;
    for (auto _ : state) {
        AchivementPopup* popup = AchivementPopup::create();
        benchmark::DoNotOptimize(popup);
        state.PauseTiming();
        nodes = countNodes(popup);
        state.ResumeTiming();
        eng.releasePool().drain();
    }
    state.counters["nodes"] = nodes;
    engine::Engine::reset();
    resetGameGlobals();
}
BENCHMARK(BM_BuildAchivementPopup)->Unit(benchmark::kMicrosecond);

void BM_FrameWithAchivementPopupOpen(benchmark::State& state) {
    engine::Engine& eng = bootPopupEngine();
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* screen = engine::Layer::create();
    scene->addChild(screen);
    screen->addChild(AchivementPopup::create(), 10000);
    eng.runScene(scene);
    eng.step(kFrame);
    // Each frame also walks the draw list as a renderer would.
    for (auto _ : state) {
        eng.step(kFrame);
        benchmark::DoNotOptimize(eng.drawList());
    }
    engine::Engine::reset();
    resetGameGlobals();
}
BENCHMARK(BM_FrameWithAchivementPopupOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
