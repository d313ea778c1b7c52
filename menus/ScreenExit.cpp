// A screen's one exit.
#include "menus/ScreenExit.h"

#include <utility>

#include "engine/Actions.h"
#include "engine/Node.h"

bool ScreenExit::takeExit() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

ScreenExit* ScreenExit::of(engine::Node* node) {
    for (; node != nullptr; node = node->getParent())
        if (auto* exit = dynamic_cast<ScreenExit*>(node)) return exit;
    return nullptr;
}

bool ScreenExit::isScreenLeaving(engine::Node* node) {
    const ScreenExit* exit = of(node);
    return exit != nullptr && exit->isLeaving();
}

void ScreenExit::runIfStillStanding(engine::Node* runner, float delay, std::function<void()> step) {
    // Asked when the step falls due, not when it is scheduled: the exit is taken in between.
    runner->runAction(engine::Sequence::create(
        engine::Delay::create(delay), engine::Callback::create([runner, step = std::move(step)] {
            if (!isScreenLeaving(runner)) step();
        })));
}
