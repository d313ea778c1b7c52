// The powers on a 7 x 7 "Target Mode" board: one frame of the board while the X-Ray view stands over
// it, and one Magnifier (its walk, the next-piece search and the start of its swap).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/SevenBySevenBoard.h"
#include "board/PowerUpJocker.h"
#include "board/SwipeClassicMode.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Scene.h"
#include "shell/Block.h"
#include "shell/GameGlobals.h"
#include "shell/PowerType.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
// The X-Ray of a full 7 x 7 board: every cell has popped in by 1 + 49 x 0.05 + 0.2 s, and the view
// stands until 1 + 49 x 0.05 + 3 s.
constexpr int kXrayShownFrames = 4 * 60;
constexpr int kXrayStandingFrames = 2 * 60;

/// A fresh engine running a settled 7 x 7 board; answers the board.
SwipeBoard* openSevenBySeven() {
    benchsetup::prepareSevenBySeven();
    Engine& eng = Engine::get();
    Scene* scene = SwipeClassicMode::createScene();
    eng.runScene(scene);
    for (int frame = 0; frame < 5 * 60; ++frame) eng.step(kFrame);
    eng.log().clear();
    return dynamic_cast<SwipeBoard*>(scene->getChildren().front());
}

PowerUpJocker* openXray(SwipeBoard& board) {
    SelectedPower = POWER_XRAY;
    PowerUpJocker* overlay = PowerUpJocker::create();
    board.addChild(overlay, 10000);
    overlay->setGrid(board.getAllBlock(), board.solutionTypes);
    for (int frame = 0; frame < kXrayShownFrames; ++frame) Engine::get().step(kFrame);
    return overlay;
}

void BM_FrameOfSevenBySevenUnderXray(benchmark::State& state) {
    SwipeBoard* board = openSevenBySeven();
    Engine& eng = Engine::get();
    PowerUpJocker* overlay = openXray(*board);
    int standing = 0;
    for (auto _ : state) {
        if (standing == kXrayStandingFrames) {
            // Before the view closes: a new one, popped in.
            state.PauseTiming();
            overlay->removeFromParent();
            overlay = openXray(*board);
            standing = 0;
            state.ResumeTiming();
        }
        eng.step(kFrame);
        ++standing;
    }
    Engine::reset();
}
BENCHMARK(BM_FrameOfSevenBySevenUnderXray)->Unit(benchmark::kMicrosecond);

void BM_MagnifierOnSevenBySeven(benchmark::State& state) {
    SwipeBoard* board = openSevenBySeven();
    Engine& eng = Engine::get();
    std::vector<Block*> blocks = board->getAllBlock();
    std::vector<Vec2> homes;
    for (const Block* block : blocks) homes.push_back(block->getPosition());
    int64_t swaps = 0;
    for (auto _ : state) {
        board->PowerAction(POWER_MAGNIFIER, 0, 0);
        state.PauseTiming();
        if (board->isMoving()) ++swaps;
        for (int frame = 0; frame < 20; ++frame) eng.step(kFrame);
        // Back to the shuffled board, so that every Magnifier has the same work.
        for (std::size_t k = 0; k < blocks.size(); ++k) blocks[k]->setPosition(homes[k]);
        board->RefreshTag();
        if (board->pathDone) state.SkipWithError("the Magnifier completed the road");
        state.ResumeTiming();
    }
    state.counters["swaps"] = static_cast<double>(swaps);
    Engine::reset();
}
BENCHMARK(BM_MagnifierOnSevenBySeven)->Unit(benchmark::kMicrosecond);

}  // namespace
