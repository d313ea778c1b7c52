// The shared headless fixture with the game's side added: the game globals at their load-time values,
// the design size set as start-up sets it, the game's recording Java host, and a running scene.
#pragma once

#include <memory>
#include <string>

#include "engine/JavaMethods.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "host/GameJavaHost.h"
#include "shell/GameGlobals.h"
#include "tests/support/HeadlessTest.h"

namespace shelltest {

class ShellTest : public mqtest::HeadlessTest {
protected:
    void boot() override {
        mqtest::HeadlessTest::boot();
        resetGameGlobals();
        engine().setDesignSize({640, 1136});
        gameHost = host::makeGameJavaHost();
        engine().javaMethods().setBackend(gameHost);
    }
    void SetUp() override {
        mqtest::HeadlessTest::SetUp();
        scene = engine::Scene::create();
        engine().runScene(scene);
        stepFrames(1);
    }
    void TearDown() override {
        mqtest::HeadlessTest::TearDown();
        resetGameGlobals();
    }

    /// Steps `n` frames of 1/60 s (the harness's stepFrames, under the name these tests use).
    void frames(int n) { stepFrames(n); }

    /// The six atlases, as start-up loads them.
    void loadAtlases() {
        for (int i = 1; i <= 6; ++i)
            ASSERT_TRUE(engine().spriteFrameCache().addSpriteFramesWithFile("Marbelquist-" + std::to_string(i) + ".plist"));
    }

    /// The game's Java side: every class and method declared, every call recorded.
    std::shared_ptr<host::RecordingJavaHost> gameHost;
    engine::Scene* scene = nullptr;
};

}  // namespace shelltest
