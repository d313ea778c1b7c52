// A fresh engine for every test of this folder, torn down afterwards.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FakePlatform.h"
#include "engine/Scene.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        Engine::reset();
        // Tests never read the machine's clock or randomness.
        engine().setPlatform(std::make_unique<FakePlatform>());
    }
    void TearDown() override { Engine::reset(); }

    Engine& engine() { return Engine::get(); }
    /// The engine's platform, which SetUp made a fake.
    FakePlatform& platform() { return static_cast<FakePlatform&>(engine().platform()); }
    /// Steps `n` frames of 1/60 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().step(kStep);
    }
};

/// An engine with an empty scene already running, for tests that add nodes to it.
class RunningSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        engine().runScene(scene);
        frames(1);
    }

    Scene* scene = nullptr;
};

}  // namespace engine::testing
