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

void ScreenExit::runIfStillStanding(engine::Node* runner, float delay, std::function<void()> step) {
    // Asked when the step falls due, not when it is scheduled: the exit is taken in between.
    runner->runAction(engine::Sequence::create(
        engine::Delay::create(delay), engine::Callback::create([runner, step = std::move(step)] {
            if (const ScreenExit* exit = of(runner); exit != nullptr && exit->isLeaving()) return;
            step();
        })));
}
