// One frame of a busy scene: 500 to 32,000 nodes, each running an endless sequence of moves, scales
// and fades, stepped at 60 frames a second. The per-node figure shows how the action pass grows.
#include <benchmark/benchmark.h>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

using namespace engine;

void BM_FrameOfAnimatedScene(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::reset();
    Engine& eng = Engine::get();
    Scene* scene = Scene::create();
    eng.runScene(scene);
    eng.step(1.0f / 60.0f);
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 640), static_cast<float>(i % 1136));
        scene->addChild(node);
        // Staggered lengths, so that children end in different frames.
        const float d = 0.2f + 0.01f * static_cast<float>(i % 17);
        node->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(d, {40, 0}), Eased::create(Easing::BackOut, ScaleTo::create(d, 1.2f, 0.9f)),
            FadeTo::create(d, 120), MoveTo::create(d, {static_cast<float>(i % 640), 300}),
            Spawn::create(ScaleTo::create(d, 1.0f), FadeIn::create(d)), MoveBy::create(d, {-40, 0}))));
    }
    eng.step(1.0f / 60.0f);
    for (auto _ : state) {
        eng.step(1.0f / 60.0f);
    }
    state.counters["nodes"] = count;
    state.counters["per_node"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
    Engine::reset();
}
BENCHMARK(BM_FrameOfAnimatedScene)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
