// The fixture of the menu and popup tests: the shell tests' fixture with the atlases and the
// dictionary loaded as start-up loads them, and a record of every scene change with its time.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/EngineLog.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/PropertyListReader.h"
#include "engine/SceneTransition.h"
#include "engine/TouchListener.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/SceneChanges.h"

namespace menutest {

using mqtest::SceneChangeRecord;

class MenuTest : public shelltest::ShellTest {
protected:
    void boot() override {
        shelltest::ShellTest::boot();
        std::optional<engine::PlistValue> dictionary =
            engine::readPropertyListFile(engine().assetPath("Multilanguage.plist"), engine().log());
        ASSERT_TRUE(dictionary && dictionary->asDict());
        towerPositions = std::move(*dictionary->asDict());
        engine().setSceneChangeHook([this](engine::Scene& now) {
            sceneChanges.push_back(now.getClassName());
            changes.push_back({describe(now), engine().getClock()});
        });
    }
    void SetUp() override {
        shelltest::ShellTest::SetUp();
        loadAtlases();
        sceneChanges.clear();
        changes.clear();
    }
    /// A new process on the same store (only what was flushed survives), with the atlases loaded.
    void restart() {
        mqtest::HeadlessTest::restart();
        loadAtlases();
    }

    /// How many scene changes so far went to a scene of the class (its readable name).
    int changesTo(const std::string& className) const {
        return static_cast<int>(std::count(sceneChanges.begin(), sceneChanges.end(), className));
    }
    /// How many calls of the named Java method were made.
    int javaCallsOf(const std::string& method) const {
        return static_cast<int>(std::count_if(gameHost->calls().begin(), gameHost->calls().end(),
                                              [&](const host::JavaCall& call) { return call.method.name == method; }));
    }

    /// Runs the scene in place of the running one (or as the first), one frame, and forgets the
    /// changes so far.
    void open(engine::Scene* next) {
        if (runningScene() == nullptr) {
            engine().runScene(next);
        } else {
            engine().replaceScene(next);
        }
        stepFrames(1);
        sceneChanges.clear();
        changes.clear();
    }
    /// Opens a new scene of the screen and answers the screen.
    template <class Screen>
    Screen* openScreen() {
        open(Screen::createScene());
        return find<Screen>();
    }

    /// A fresh running scene holding a layer whose listener counts the touches that reach it (in
    /// touchesBelow), with a new Popup added over it at `z`; one frame stepped.
    template <class Popup>
    Popup* openOverCountingLayer(int z) {
        open(engine::Scene::create());
        Popup* popup = Popup::create();
        engine::Layer* below = engine::Layer::create();
        runningScene()->addChild(below);
        engine::TouchListener* listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](const engine::Touch&) { return ++touchesBelow, true; };
        engine().eventDispatcher().addListenerWithSceneGraphPriority(listener, below);
        runningScene()->addChild(popup, z);
        stepFrames(1);
        return popup;
    }

    /// Expects that exactly one scene change was started, `delay` seconds after `from`: `what`,
    /// then, for a transition that has run its course, the screen it leads to.
    void expectOneSceneChange(const std::string& what, double from, double delay) {
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes[0].what, what);
        EXPECT_NEAR(changes[0].at - from, delay, 1e-6);
        std::vector<std::string> expected{what};
        if (const std::size_t arrow = what.find(" > "); arrow != std::string::npos)
            expected.push_back(what.substr(arrow + 3));
        std::vector<std::string> seen;
        for (const SceneChangeRecord& change : changes) seen.push_back(change.what);
        EXPECT_EQ(seen, expected);
    }
    /// Expects the back key to start nothing in the first second of a screen just opened, then
    /// `what` at once; runs the change to its end.
    void expectBackKeyFromOneSecond(const std::string& what) {
        advanceSeconds(1.0 - kFrameStep);
        pressBack();
        stepFrames(1);
        EXPECT_TRUE(changes.empty());
        const double pressed = engine().getClock();
        pressBack();
        advanceSeconds(1.5);
        expectOneSceneChange(what, pressed, kFrameStep);
    }

    /// The names of the Java methods called so far, in order.
    std::vector<std::string> javaMethodNames() const {
        std::vector<std::string> names;
        for (const host::JavaCall& call : gameHost->calls()) names.push_back(call.method.name);
        return names;
    }
    /// The files of the effects played so far, in order.
    std::vector<std::string> playedEffects() {
        std::vector<std::string> files;
        for (const engine::AudioCall& call : audioCalls())
            if (call.kind == engine::AudioCall::Kind::PlayEffect) files.push_back(call.file);
        return files;
    }

    static std::string describe(const engine::Scene& scene) { return mqtest::describeScene(scene); }

    /// The readable class names of the scenes that became the running scene, in order.
    std::vector<std::string> sceneChanges;
    /// The same changes, described with the screen each leads to, and their times.
    std::vector<SceneChangeRecord> changes;
    /// Touches that reached the layer below a popup of openOverCountingLayer.
    int touchesBelow = 0;
};

}  // namespace menutest
