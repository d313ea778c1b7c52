// The settings store at the sizes a player's store reaches: a flush (as the game makes one after each
// write, syncs included) and a load at 100, 1,000 and 10,000 keys, and reads as the game makes them:
// the HUD's four power counts and a level's best on a full player's store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/SettingsStore.h"
#include "shell/ProgressStore.h"

namespace {

using namespace engine;

// A folder of its own under the temporary folder, removed with the object.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mq-store-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

constexpr int kFirstMode = 5550;
constexpr int kModes = 7;
constexpr int kSizes = 5;

// `count` distinct keys of the shapes a player's store holds: each level's completed flag, best and
// diamonds, over the modes, sizes and levels in turn.
void fillLikeAPlayer(SettingsStore& store, int count) {
    for (int i = 0; i < count; ++i) {
        const int level = i / 3;
        const std::string suffix = std::to_string(kFirstMode + level % kModes) + "_ModeType_" +
                                   std::to_string(3 + level / kModes % kSizes) + "_Level_" +
                                   std::to_string(1 + level / (kModes * kSizes));
        switch (i % 3) {
            case 0: store.setBool("Completed_Mode_" + suffix, true); break;
            case 1: store.setInt("BestValue_Mode_" + suffix, 20 + i % 50); break;
            default: store.setInt("DaimondValue_Mode_" + suffix, i % 4); break;
        }
    }
}

// A full player's store: every level of the three swipe modes completed, with a best and diamonds,
// and the four power counts (3,874 keys); with `padded`, 42 levels of another mode more (4,000).
void fillAFullPlayersStore(SettingsStore& store, bool padded = false) {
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
    for (int level = 1; padded && level <= 42; ++level) {
        const std::string suffix = "5550_ModeType_3_Level_" + std::to_string(level);
        store.setBool("Completed_Mode_" + suffix, true);
        store.setInt("BestValue_Mode_" + suffix, level);
        store.setInt("DaimondValue_Mode_" + suffix, 3);
    }
}

// The store opened on `folder`, filled with state.range(0) keys and flushed.
void openFilledStore(SettingsStore& store, const BenchFolder& folder, benchmark::State& state) {
    store.open(folder.path);
    fillLikeAPlayer(store, static_cast<int>(state.range(0)));
    if (!store.flush()) state.SkipWithError("flush failed");
    state.counters["keys"] = static_cast<double>(state.range(0));
}

void BM_StoreFlush(benchmark::State& state) {
    BenchFolder folder;
    EngineLog log;
    SettingsStore store(log);
    openFilledStore(store, folder, state);
    // One write and its flush, as the game makes them.
    std::int32_t moves = 0;
    for (auto _ : state) {
        store.setInt("BestValue_Mode_5550_ModeType_3_Level_1", ++moves);
        if (!store.flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_StoreFlush)->Arg(100)->Arg(1000)->Arg(3874)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StoreLoad(benchmark::State& state) {
    BenchFolder folder;
    EngineLog log;
    SettingsStore writer(log);
    openFilledStore(writer, folder, state);
    SettingsStore store(log);
    for (auto _ : state) {
        store.open(folder.path);
        benchmark::DoNotOptimize(store.getInt("BestValue_Mode_5550_ModeType_3_Level_1"));
    }
    if (!log.getEntries().empty()) state.SkipWithError("the file did not load cleanly");
}
BENCHMARK(BM_StoreLoad)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FourSettingsReads(benchmark::State& state) {
    EngineLog log;
    SettingsStore store(log);
    fillAFullPlayersStore(store);
    // The keys as the game formats them, once per read.
    for (auto _ : state) {
        int total = 0;
        for (int power = 89987; power <= 89990; ++power) total += store.getInt("PowerValue_" + std::to_string(power));
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_FourSettingsReads)->Unit(benchmark::kNanosecond);

// A game read through the progress store: the key formatted, then looked up, on a store of 4,000
// keys (a full player's and more). The levels vary so that no one key stays in the caches.
void BM_GetBestValue(benchmark::State& state) {
    Engine::reset();
    SettingsStore& store = Engine::get().settings();
    fillAFullPlayersStore(store, true);
    int level = 0;
    for (auto _ : state) {
        level = level % 75 + 1;
        benchmark::DoNotOptimize(getBestValue(5555, 3 + level % 5, level));
    }
    state.counters["keys"] = static_cast<double>(store.getValues().size());
    Engine::reset();
}
BENCHMARK(BM_GetBestValue)->Unit(benchmark::kNanosecond);

}  // namespace
