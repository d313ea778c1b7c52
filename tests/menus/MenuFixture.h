// The fixture of the menu and popup tests: the shell tests' fixture with the atlases loaded, and a
// record of every scene change.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "tests/shell/ShellFixture.h"

namespace menutest {

class MenuTest : public shelltest::ShellTest {
protected:
    void boot() override {
        shelltest::ShellTest::boot();
        engine().setSceneChangeHook([this](engine::Scene& now) { sceneChanges.push_back(now.getClassName()); });
    }
    void SetUp() override {
        shelltest::ShellTest::SetUp();
        loadAtlases();
        sceneChanges.clear();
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
    /// How many times the effect was started.
    int played(const std::string& file) {
        return static_cast<int>(std::count_if(audioCalls().begin(), audioCalls().end(), [&](const engine::AudioCall& c) {
            return c.kind == engine::AudioCall::Kind::PlayEffect && c.file == file;
        }));
    }
    /// The centre of a node in world space.
    static engine::Vec2 worldCentre(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    /// The readable class names of the scenes that became the running scene, in order.
    std::vector<std::string> sceneChanges;
};

}  // namespace menutest
