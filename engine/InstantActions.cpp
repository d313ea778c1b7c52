// The instant actions.
#include "engine/InstantActions.h"

#include "engine/Node.h"

namespace engine {

// Implements timed actions that do their work in update() and ignore the progress passed in,
// acting on the target node or calling a stored function. They keep no record of having acted, so
// a second update() would act again.
Callback* Callback::create(std::function<void()> function) {
    return autoreleased(new Callback(std::move(function)));
}

void Callback::update(float) {
    // Calling an empty std::function throws std::bad_function_call, so an action without a
    // function does nothing.
    if (function_) {
        function_();
    }
}

TimedAction* Callback::clone() const { return create(function_); }

Show* Show::create() { return autoreleased(new Show()); }

void Show::update(float) { getTarget()->setVisible(true); }

TimedAction* Show::clone() const { return create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::update(float) { getTarget()->setVisible(false); }

TimedAction* Hide::clone() const { return create(); }

Place* Place::create(Vec2 position) { return autoreleased(new Place(position)); }

void Place::update(float) { getTarget()->setPosition(position_); }

TimedAction* Place::clone() const { return create(position_); }

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }

void RemoveSelf::update(float) { getTarget()->removeFromParent(Cleanup::Yes); }

TimedAction* RemoveSelf::clone() const { return create(); }

}  // namespace engine
