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
#include "engine/FakePlatform.h"
#include "engine/SettingsStore.h"
#include "shell/GameGlobals.h"
#include "tests/engine/TemporaryFolder.h"

namespace shelltest {

using StoreValues = std::map<std::string, engine::SettingsStore::Value, std::less<>>;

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
