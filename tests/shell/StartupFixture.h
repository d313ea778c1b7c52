// Boots the game as the host does: the app-init entry, then launch finished, on a store in a
// temporary folder, with the game's recording Java host and a fake clock.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "shell/AppInit.h"
#include "shell/TextureKeySetting.h"
#include "tests/shell/BridgeFixture.h"

namespace shelltest {

class StartupTest : public BridgeFixture {
protected:
    void startProcess() override {
        BridgeFixture::startProcess();
        // The machine's own setting must not reach the tests.
        ::unsetenv(kTextureKeyVariable);
        writes.clear();
        flushes = 0;
        store().setObserver([this](const engine::SettingsStore::Event& event) {
            if (event.kind == engine::SettingsStore::Event::Kind::Set) writes.emplace_back(event.key);
            else ++flushes;
        });
    }

    /// The library loaded and launched on a surface of that size, then one frame.
    void boot(engine::Size surface = {1080, 1920}) {
        engine().setSurfaceSize(surface);
        appInit(nullptr);
        ASSERT_TRUE(engine().launchApplication());
        frames(1);
    }

    /// A new process on the same store, started.
    void restart(engine::Size surface = {1080, 1920}) {
        startProcess();
        boot(surface);
    }

    /// Every key written to the store since the process started, in order.
    std::vector<std::string> writes;
    /// The flushes since the process started.
    int flushes = 0;
};

}  // namespace shelltest
