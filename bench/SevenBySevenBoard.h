// The engine as start-up leaves it for a 7 x 7 board, shared by the board benchmarks.
#pragma once

#include <memory>

#include "bench/BenchEngine.h"
#include "engine/FakePlatform.h"
#include "shell/GameGlobals.h"

namespace benchsetup {

/// A fresh engine with seeded chance and no Java side, the atlases loaded, on level 40 of the
/// 7 x 7 boards of `mode`.
inline void prepareSevenBySeven(int mode = 5555) {
    bootWithAtlases(std::make_unique<engine::FakePlatform>());
    isIphone5 = true;
    SelectedTheme = 2;
    LevelMode = mode;
    GridWidth = 7;
    GridHeight = 7;
    CurrentLevel = 40;
}

}  // namespace benchsetup
