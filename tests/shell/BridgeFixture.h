// The store fixture with the game's recording Java host installed in every new process.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/JavaMethods.h"
#include "engine/Scene.h"
#include "engine/SystemLog.h"
#include "host/GameJavaHost.h"
#include "shell/JavaHostMethods.h"
#include "tests/shell/StoreFixture.h"

class BridgeFixture : public shelltest::StoreTest {
protected:
    void startProcess() override {
        StoreTest::startProcess();
        host = host::makeGameJavaHost();
        engine().javaMethods().setBackend(host);
    }

    /// A new process on the same store: globals back to their load-time values, the store reloaded.
    void restartOnSameStore() { startProcess(); }

    const std::vector<std::string>& engineLog() { return engine().log().getEntries(); }
    const std::vector<engine::SystemLogEntry>& systemLog() { return engine().systemLog().getEntries(); }

    /// Calls one of the bridge class's native methods as the host would.
    void native(const char* name, std::initializer_list<engine::JavaArg> args = {}) {
        ASSERT_TRUE(host->callNative(JavaClassPath::Bridge, name, args)) << name;
    }

    /// Runs a new empty scene and steps one frame so that it is the running scene.
    engine::Scene* runNewScene() {
        engine::Scene* scene = engine::Scene::create();
        if (engine().getRunningScene()) {
            engine().replaceScene(scene);
        } else {
            engine().runScene(scene);
        }
        frames(1);
        return scene;
    }

    std::shared_ptr<host::RecordingJavaHost> host;
};
