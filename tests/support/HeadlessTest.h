// The fixture every test of the engine and the game can build on: a fresh headless engine with a
// surface size, a settings store in a temporary folder, the recording Java host and a fake platform,
// plus helpers to move time, inject input, leave and resume the app, find nodes and read records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/FakePlatform.h"
#include "engine/Geometry.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLog.h"
#include "host/RecordingJavaHost.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryFolder.h"

namespace mqtest {

/// Boots the engine before each test and tears it down after. Game-level helpers (start-up, the
/// host's declared classes) build on this by overriding boot() or adding their own accessors.
class HeadlessTest : public ::testing::Test {
protected:
    /// The frame step every helper advances by, in seconds.
    static constexpr float kFrameStep = 1.0f / 60.0f;

    /// `surface`: the device's screen in pixels for every boot of this test.
    explicit HeadlessTest(engine::Size surface = {640, 1136});
    ~HeadlessTest() override;

    void SetUp() override;
    void TearDown() override;

    // Boot ----------------------------------------------------------------------------------------
    /// A fresh engine: the test's thread as its thread, the surface size, a fake platform (its clock
    /// carried over from the previous boot of this test), the settings store opened on the test's
    /// folder and a new recording Java host. SetUp calls it; subclasses may extend it.
    virtual void boot();
    /// Ends the engine as a killed process would (nothing is flushed for it) and boots a new one
    /// on the same store folder: only what was flushed survives.
    void restart();

    engine::Engine& engine() { return engine::Engine::get(); }
    host::RecordingJavaHost& javaHost() { return *javaHost_; }
    engine::FakePlatform& platform() { return static_cast<engine::FakePlatform&>(engine().platform()); }
    engine::SettingsStore& store();
    const std::filesystem::path& storeFolder() const { return storeFolder_.path; }

    // Time ----------------------------------------------------------------------------------------
    /// Steps `count` frames of kFrameStep.
    void stepFrames(int count);
    /// Steps whole frames of kFrameStep until `seconds` (rounded to a whole frame) have passed.
    void advanceSeconds(double seconds);

    // Input, in design coordinates ------------------------------------------------------------------
    void touchBegan(engine::Vec2 at);
    void touchMoved(engine::Vec2 to);
    void touchEnded(engine::Vec2 at);
    /// Began and ended on one point.
    void tap(engine::Vec2 at);
    /// Began at `from`, `moves` evenly spaced moves ending on `to`, ended at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 4);
    /// The back key, released.
    void pressBack();
    /// The centre of a node in world space, where a tap hits it.
    static engine::Vec2 worldCentre(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // The app's life --------------------------------------------------------------------------------
    /// The host's activity pauses / resumes: the registered application is told (there must be one).
    void goToBackground();
    void comeToForeground();

    // The scene -------------------------------------------------------------------------------------
    engine::Scene* runningScene() { return engine().getRunningScene(); }
    /// The first node of class T (with the tag, when given) in the running scene; null when none.
    template <class T = engine::Node>
    T* find(int tag = kAnyTag) {
        return findNode<T>(runningScene(), tag);
    }
    /// Every node of class T (with the tag, when given) in the running scene.
    template <class T = engine::Node>
    std::vector<T*> findAll(int tag = kAnyTag) {
        return findNodes<T>(runningScene(), tag);
    }

    // Records ---------------------------------------------------------------------------------------
    const std::vector<std::string>& engineLog();
    const std::vector<engine::SystemLogEntry>& systemLog();
    const std::vector<engine::AudioCall>& audioCalls();
    /// How many times the effect has been started.
    int played(const std::string& file) {
        return static_cast<int>(std::count_if(audioCalls().begin(), audioCalls().end(), [&](const engine::AudioCall& c) {
            return c.kind == engine::AudioCall::Kind::PlayEffect && c.file == file;
        }));
    }
    const std::vector<host::JavaCall>& javaCalls() { return javaHost_->calls(); }
    /// Every value the store holds now (in memory; flushed or not), as a sorted copy.
    std::map<std::string, engine::SettingsStore::Value, std::less<>> storeValues();

private:
    engine::Size surface_;
    TemporaryFolder storeFolder_;
    std::shared_ptr<host::RecordingJavaHost> javaHost_;
    engine::LocalTime clock_ = engine::FakePlatform::defaultTime();
};

}  // namespace mqtest
