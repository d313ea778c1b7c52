// A fresh engine with a running scene and the game globals at their load-time values, for the
// shell's tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/FakePlatform.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "shell/GameGlobals.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        engine::Engine::reset();
        resetGameGlobals();
        engine().setPlatform(std::make_unique<engine::FakePlatform>());
        engine().setDesignSize({640, 1136});
        scene = engine::Scene::create();
        engine().runScene(scene);
        frames(1);
    }
    void TearDown() override {
        engine::Engine::reset();
        resetGameGlobals();
    }

    static engine::Engine& engine() { return engine::Engine::get(); }
    static engine::FakePlatform& platform() { return static_cast<engine::FakePlatform&>(engine().platform()); }
    /// The six atlases, as start-up loads them.
    static void loadAtlases() {
        for (int i = 1; i <= 6; ++i)
            ASSERT_TRUE(engine().spriteFrameCache().addSpriteFramesWithFile("Marbelquist-" + std::to_string(i) + ".plist"));
    }
    /// Steps `n` frames of 1/60 s.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine().step(kStep);
    }

    engine::Scene* scene = nullptr;
};

}  // namespace shelltest
