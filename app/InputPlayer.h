// Plays an input script into the engine the way a host delivers a person's input: between frames,
// touches as view coordinates of the surface.
#pragma once

#include <cstddef>
#include <vector>

#include "app/InputScript.h"
#include "app/Transcript.h"
#include "engine/Touch.h"

namespace engine {
class Engine;
}

/// Delivers each event at the first frame boundary at or after its time, with an `input` line.
/// A drag is a touch down at its start, then one move a frame, evenly spaced, the last at its end,
/// and the touch up there.
class InputPlayer {
public:
    InputPlayer(std::vector<InputEvent> events, engine::Engine& engine, Transcript& transcript)
        : events_(std::move(events)), engine_(engine), transcript_(transcript) {}

    /// Delivers what is due by the engine's clock; called between frames.
    void deliverDue();
    /// How many events have not been delivered yet (once the run has ended: those due after it).
    std::size_t countUndelivered() const { return events_.size() - next_; }

private:
    void deliver(const InputEvent& event);
    void touch(engine::TouchPhase phase, engine::Vec2 designPoint);
    void continueDrag();

    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
    engine::Engine& engine_;
    Transcript& transcript_;
    // The drag under way: its event, its number of moves and how many were made.
    const InputEvent* drag_ = nullptr;
    long long dragMoves_ = 0;
    long long dragDone_ = 0;
};
