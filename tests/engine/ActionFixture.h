// A running scene to put nodes in, and a probe action that logs what its container does to it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TimedAction.h"

namespace engine::testing {

class ActionTest : public RunningSceneTest {
protected:
    /// A new running node at `at`, a child of the scene.
    Node* addNode(Vec2 at = {}) {
        Node* node = Node::create();
        node->setPosition(at);
        scene->addChild(node);
        return node;
    }

    /// Steps frames of `dt` seconds.
    void steps(int n, float dt) {
        for (int i = 0; i < n; ++i) engine().step(dt);
    }
};

/// Logs "start NAME", "NAME@T" (progress, two decimals) and "stop NAME".
class Probe : public TimedAction {
public:
    static Probe* create(std::vector<std::string>& log, std::string name, float duration) {
        return autoreleased(new Probe(log, std::move(name), duration));
    }

    void startWithTarget(Node* target) override {
        TimedAction::startWithTarget(target);
        log_.push_back("start " + name_);
    }
    void update(float t) override {
        char text[32];
        std::snprintf(text, sizeof text, "@%.2f", static_cast<double>(t));
        log_.push_back(name_ + text);
    }
    void stop() override { log_.push_back("stop " + name_); }

private:
    Probe(std::vector<std::string>& log, std::string name, float duration)
        : TimedAction(duration), log_(log), name_(std::move(name)) {}

    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace engine::testing
