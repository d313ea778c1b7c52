// The still-moving rule and the shakes that end on their cells.
#include "board/BlockMotion.h"

#include "board/CellShake.h"
#include "engine/Node.h"

namespace {

const CellShake* runningShakeOf(const engine::Node* block) {
    // The cast also guards the tag: an action of another class under kTag counts as no shake.
    return dynamic_cast<const CellShake*>(block->getActionByTag(CellShake::kTag));
}

bool onlyPopsIn(const engine::Node* block) {
    // A pop-in beside a shake makes two running actions, so that block counts as moving.
    return block->getNumberOfRunningActions() == 1 && block->getActionByTag(kPopInActionTag) != nullptr;
}

}  // namespace

bool isStillMoving(const engine::Node* block) { return block->getNumberOfRunningActions() > 0; }

bool isMovingBesidesPopIn(const engine::Node* block) { return isStillMoving(block) && !onlyPopsIn(block); }

engine::Vec2 restingPositionOf(const engine::Node* block) {
    if (const CellShake* shake = runningShakeOf(block)) return shake->getHome();
    return block->getPosition();
}

bool shakeOnCell(engine::Node* block, engine::TimedAction* shake) {
    const CellShake* running = runningShakeOf(block);
    // A running shake is tested first because it would itself count as movement. The new shake
    // then takes over the old one's home, so repeated shakes do not drift off the cell.
    if (running == nullptr && isMovingBesidesPopIn(block)) return false;
    block->runAction(CellShake::create(restingPositionOf(block), shake));
    return true;
}
