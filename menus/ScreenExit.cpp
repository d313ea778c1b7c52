// A screen's one exit.
#include "menus/ScreenExit.h"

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
