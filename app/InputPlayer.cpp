// The input script's delivery.
#include "app/InputPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/KeyListener.h"
#include "engine/TimeTolerance.h"
#include "engine/Touch.h"

// Advances a drag under way by one move, then hands over the events that are due, in script order.
// Several events can go out in one call, but a drag that starts here ends the loop, so its first
// move waits for the next call.
void InputPlayer::deliverDue() {
    if (drag_ != nullptr) continueDrag();
    // A drag's moves come one a frame; what follows it is due only after them.
    while (drag_ == nullptr && next_ < events_.size() && engine::hasReached(engine_.getClock(), events_[next_].time))
        deliver(events_[next_++]);
}

void InputPlayer::touch(engine::TouchPhase phase, engine::Vec2 designPoint) {
    engine_.injectViewTouch(phase, engine_.convertWindowToSurface(designPoint));
}

void InputPlayer::deliver(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    using engine::TouchPhase;
    // Written before the event takes effect, so whatever the engine logs in response follows its
    // input line.
    transcript_.line("input", describeInputEvent(event));
    switch (event.kind) {
        case Kind::Tap:
            // Both phases go out in the same call, with no frame between them.
            touch(TouchPhase::Began, event.point);
            touch(TouchPhase::Ended, event.point);
            break;
        case Kind::Down: touch(TouchPhase::Began, event.point); break;
        case Kind::Move: touch(TouchPhase::Moved, event.point); break;
        case Kind::Up: touch(TouchPhase::Ended, event.point); break;
        case Kind::Drag:
            touch(TouchPhase::Began, event.point);
            // Points into events_, which must therefore not be changed while a drag is under way.
            drag_ = &event;
            // With an interval of 1/60 s, a drag of 0.25 s gets 15 moves. A drag of 0 s still gets
            // one, which also keeps continueDrag from dividing by zero.
            dragMoves_ = std::max(1LL, std::llround(event.seconds / engine_.getAnimationInterval()));
            dragDone_ = 0;
            break;
        case Kind::Back: engine_.injectKeyReleased(engine::KeyCode::Back); break;
        case Kind::Background: engine_.enterBackground(); break;
        case Kind::Foreground: engine_.enterForeground(); break;
    }
}

void InputPlayer::continueDrag() {
    // Counted before the share is taken, so the first move already leaves the start: 15 moves from
    // x = 0 to 150 land on 10, 20 and so on up to 150.
    ++dragDone_;
    const float share = static_cast<float>(dragDone_) / static_cast<float>(dragMoves_);
    const engine::Vec2 from = drag_->point;
    const engine::Vec2 to = drag_->to;
    // The last move lands exactly on the end.
    const engine::Vec2 at = dragDone_ == dragMoves_ ? to
                                                    : engine::Vec2{from.x + (to.x - from.x) * share,
                                                                   from.y + (to.y - from.y) * share};
    touch(engine::TouchPhase::Moved, at);
    if (dragDone_ < dragMoves_) return;
    touch(engine::TouchPhase::Ended, to);
    // Clearing this lets the loop in deliverDue go on in the same call with events due by now.
    drag_ = nullptr;
}
