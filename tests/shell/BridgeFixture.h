// A fresh engine on a temporary settings store with the game's recording Java host installed.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/JavaMethods.h"
#include "engine/Scene.h"
#include "engine/EngineLog.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLog.h"
#include "host/GameJavaHost.h"
#include "shell/GameGlobals.h"
#include "shell/JavaHostMethods.h"

class BridgeFixture : public ::testing::Test {
protected:
    BridgeFixture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("mq-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        start();
    }
    ~BridgeFixture() override {
        engine::Engine::reset();
        resetGameGlobals();
        std::filesystem::remove_all(folder_);
    }

    /// A new process on the same store: globals back to their load-time values, the store reloaded.
    void restartOnSameStore() { start(); }

    engine::SettingsStore& store() { return engine::Engine::get().settings(); }
    const std::vector<std::string>& engineLog() { return engine::Engine::get().log().getEntries(); }
    const std::vector<engine::SystemLogEntry>& systemLog() {
        return engine::Engine::get().systemLog().getEntries();
    }

    /// Calls one of the bridge class's native methods as the host would.
    void native(const char* name, std::initializer_list<engine::JavaArg> args = {}) {
        ASSERT_TRUE(host->callNative(JavaClassPath::Bridge, name, args)) << name;
    }

    /// Runs a new empty scene and steps one frame so that it is the running scene.
    engine::Scene* runNewScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Engine& engine = engine::Engine::get();
        if (engine.getRunningScene()) {
            engine.replaceScene(scene);
        } else {
            engine.runScene(scene);
        }
        engine.step(static_cast<float>(engine.getAnimationInterval()));
        return scene;
    }

    std::shared_ptr<host::RecordingJavaHost> host;

private:
    void start() {
        engine::Engine::reset();
        resetGameGlobals();
        store().open(folder_);
        host = host::makeGameJavaHost();
        engine::Engine::get().javaMethods().setBackend(host);
    }

    std::filesystem::path folder_;
};
