// A fresh engine and game state on a settings store in a temporary folder, for the tests of the
// progress store and start-up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/EngineThread.h"
#include "engine/FakePlatform.h"
#include "engine/SettingsStore.h"
#include "shell/GameGlobals.h"
#include "tests/engine/TemporaryFolder.h"

namespace shelltest {

using StoreValues = std::map<std::string, engine::SettingsStore::Value, std::less<>>;

/// The values the daily roll and the first run leave, besides the date key and the three slots.
inline StoreValues firstRunValues() {
    using V = engine::SettingsStore::Value;
    StoreValues values;
    for (const int power : {89987, 89988, 89989, 89990}) values["PowerValue_" + std::to_string(power)] = V(10);
    for (int mode = 5550; mode <= 5556; ++mode)
        for (int size = 3; size <= 7; ++size)
            values["LevelCompleted_Mode_" + std::to_string(mode) + "_ModeType_" + std::to_string(size)] = V(1);
    for (const char* counter : {"Challenge_3x3", "Challenge_4x4", "Challenge_5x5", "Challenge_6x6", "Challenge_7x7"})
        values[counter] = V(0);
    for (const char* claim : {"ClaimChallenge1", "ClaimChallenge2", "ClaimChallenge3"}) values[claim] = V(false);
    values["InitDefaultValue"] = V(true);
    return values;
}

class StoreTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override { startProcess(); }
    void TearDown() override {
        engine::Engine::reset();
        resetGameGlobals();
    }

    /// What a new process sees: a new engine, the globals at their load-time values, the store
    /// loaded from the folder.
    virtual void startProcess() {
        engine::Engine::reset();
        resetGameGlobals();
        // The test's thread runs the frames, so what it calls back takes effect at once.
        engine().engineThread().claim();
        // Tests never read the machine's clock or randomness.
        engine().setPlatform(std::make_unique<engine::FakePlatform>());
        store().open(folder_.path);
    }

    /// A new process on a new, empty store.
    void startOnEmptyStore() {
        std::filesystem::remove_all(folder_.path);
        std::filesystem::create_directories(folder_.path);
        startProcess();
    }

    engine::Engine& engine() { return engine::Engine::get(); }
    /// The engine's platform, which every new process gets as a fake.
    engine::FakePlatform& platform() { return static_cast<engine::FakePlatform&>(engine().platform()); }
    engine::SettingsStore& store() { return engine().settings(); }
    /// The values in the store's file, as a restart would load them.
    StoreValues onDisk() {
        engine::EngineLog log;
        engine::SettingsStore copy(log);
        copy.open(folder_.path);
        return copy.getValues();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().step(kStep);
    }

    engine::testing::TemporaryFolder folder_;
};

}  // namespace shelltest
