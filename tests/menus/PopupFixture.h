// The fixture of the popup tests: the menu tests' fixture with the dictionary loaded and, at the
// bottom of the running scene, a layer that counts the touches that reach it, so that a test sees
// whether a tap fell through the popups above.
#pragma once

#include "MenuFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/PropertyListReader.h"
#include "engine/Scene.h"
#include "engine/TouchListener.h"
#include "shell/GameGlobals.h"
#include "shell/JavaHostMethods.h"

namespace menutest {

class PopupTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        loadDictionary();
        addCountingLayer();
    }

    /// A process killed and started again on the same store, running a new scene whose only child
    /// is a new counting layer.
    void restartProcess() {
        restart();
        loadAtlases();
        loadDictionary();
        scene = engine::Scene::create();
        engine().runScene(scene);
        stepFrames(1);
        addCountingLayer();
    }

    /// A new popup of the class added at z 100 to a plain layer of the test's own over the counting
    /// layer, as the screens that open popups add them; null when its set-up fails.
    template <class Popup>
    Popup* open() {
        engine::Layer* opener = engine::Layer::create();
        scene->addChild(opener);
        Popup* popup = Popup::create();
        if (popup != nullptr) opener->addChild(popup, 100);
        stepFrames(1);
        return popup;
    }

    /// Calls the bridge's native reward callback as the host does when a video has been watched.
    void rewardVideo() { ASSERT_TRUE(gameHost->callNative(JavaClassPath::Bridge, JavaNative::getReward)); }

    /// The layer under every popup, claiming each touch that reaches it.
    engine::Layer* below = nullptr;
    int touchesBelow = 0;

private:
    void loadDictionary() {
        auto dictionary = engine::readPropertyListFile(engine().assetPath("Multilanguage.plist"), engine().log());
        ASSERT_TRUE(dictionary && dictionary->asDict());
        towerPositions = *dictionary->asDict();
    }
    void addCountingLayer() {
        below = engine::Layer::create();
        scene->addChild(below);
        auto* listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](const engine::Touch&) {
            ++touchesBelow;
            return true;
        };
        engine().eventDispatcher().addListenerWithSceneGraphPriority(listener, below);
        touchesBelow = 0;
    }
};

}  // namespace menutest
