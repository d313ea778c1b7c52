// Settings-store reads as the HUD makes them every frame: four power counts from a store as full as
// a player's who finished every level of the three swipe modes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/EngineLog.h"
#include "engine/SettingsStore.h"

namespace {

using namespace engine;

void BM_FourSettingsReads(benchmark::State& state) {
    EngineLog log;
    SettingsStore store(log);
    const int sizes[] = {75, 100, 80, 100, 75};
    for (int mode = 5554; mode <= 5556; ++mode) {
        for (int size = 3; size <= 7; ++size) {
            for (int level = 1; level <= sizes[size - 3]; ++level) {
                const std::string suffix = std::to_string(mode) + "_ModeType_" + std::to_string(size) + "_Level_" +
                                           std::to_string(level);
                store.setBool("Completed_Mode_" + suffix, true);
                store.setInt("BestValue_Mode_" + suffix, level);
                store.setInt("DaimondValue_Mode_" + suffix, 3);
            }
        }
    }
    for (int power = 89987; power <= 89990; ++power) store.setInt("PowerValue_" + std::to_string(power), 10);
    // The keys as the game formats them, once per read.
    for (auto _ : state) {
        int total = 0;
        for (int power = 89987; power <= 89990; ++power) total += store.getInt("PowerValue_" + std::to_string(power));
        benchmark::DoNotOptimize(total);
    }
    state.counters["keys"] = static_cast<double>(store.getValues().size());
}
BENCHMARK(BM_FourSettingsReads)->Unit(benchmark::kNanosecond);

}  // namespace
