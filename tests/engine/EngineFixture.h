// The engine tests' fixtures: the shared headless fixture under the names these tests use.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FakePlatform.h"
#include "engine/Scene.h"
#include "tests/support/HeadlessTest.h"

namespace engine::testing {

/// A fresh engine for every test (see mqtest::HeadlessTest), torn down afterwards.
class EngineTest : public mqtest::HeadlessTest {
protected:
    static constexpr float kStep = kFrameStep;

    /// Steps `n` frames of 1/60 s.
    void frames(int n) { stepFrames(n); }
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
