// The swipe boards' shared body.
#include "board/SwipeBoard.h"

bool SwipeBoard::init() { return engine::Layer::init(); }

bool SwipeBoard::onTouchesBegan(const engine::Touch&) { return !pathDone; }

void SwipeBoard::onTouchesMoved(const engine::Touch&) {}

void SwipeBoard::onTouchesEnded(const engine::Touch&) {}

void SwipeBoard::UndoCall() {}

void SwipeBoard::isLevelCompleted() {}

void SwipeBoard::FirstTimeHint() {}

void SwipeBoard::HideHint() {}

void SwipeBoard::PowerAction(int32_t, int32_t, int32_t) {}

std::vector<Block*> SwipeBoard::getPlainBlock() { return {}; }

std::vector<Block*> SwipeBoard::getAllBlock() { return {}; }

void SwipeBoard::UnUsedBlockRemove() {}
