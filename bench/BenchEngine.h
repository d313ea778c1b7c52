// A fresh engine as start-up leaves it, shared by the benchmarks that build screens.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/SpriteFrameCache.h"
#include "shell/GameGlobals.h"

namespace benchsetup {

/// A fresh engine and globals at the design size with the six atlases loaded; `platform`, when
/// given, is in place before the design size is set.
inline engine::Engine& bootWithAtlases(std::unique_ptr<engine::Platform> platform = nullptr) {
    engine::Engine::reset();
    resetGameGlobals();
    engine::Engine& eng = engine::Engine::get();
    if (platform) eng.setPlatform(std::move(platform));
    eng.setDesignSize({640, 1136});
    for (int i = 1; i <= 6; ++i)
        eng.spriteFrameCache().addSpriteFramesWithFile("Marbelquist-" + std::to_string(i) + ".plist");
    return eng;
}

}  // namespace benchsetup
