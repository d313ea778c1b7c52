// The cell shake: its inner moves, then a place on its home.
#include "board/CellShake.h"

#include "engine/InstantActions.h"
#include "engine/Node.h"

// Wraps a shake and the closing placement in one sequence and forwards start, update and stop to
// it, so the composite itself adds only the tag and the remembered home.
CellShake* CellShake::create(engine::Vec2 home, engine::TimedAction* shake) {
    return autoreleased(new CellShake(home, engine::Sequence::create(shake, engine::Place::create(home))));
}

CellShake::CellShake(engine::Vec2 home, engine::TimedAction* shakeThenPlace)
    : engine::CompositeAction({shakeThenPlace}, shakeThenPlace->getDuration()), home_(home) {
    setTag(kTag);
}

void CellShake::startWithTarget(engine::Node* target) {
    engine::TimedAction::startWithTarget(target);
    children_[0]->startWithTarget(target);
}

void CellShake::updateExact(double t) { children_[0]->updateExact(t); }

void CellShake::stop() { children_[0]->stop(); }

// Clones the whole sequence, which already ends in the placement; going through create would
// append a second one.
engine::TimedAction* CellShake::clone() const { return autoreleased(new CellShake(home_, children_[0]->clone())); }
