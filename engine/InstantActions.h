// Timed actions that take no time: they act once, on their first update.
#pragma once

#include "engine/Geometry.h"
#include "engine/TimedAction.h"

#include <functional>

namespace engine {

/// Calls a function once. The function may stop or add actions, or remove the node.
class Callback : public TimedAction {
public:
    /// Calls `function` once; owned by the release pool.
    static Callback* create(std::function<void()> function);
    void update(float t) override;
    TimedAction* clone() const override;

protected:
    explicit Callback(std::function<void()> function) : function_(std::move(function)) {}

private:
    std::function<void()> function_;
};

/// Makes the node visible.
class Show : public TimedAction {
public:
    /// Owned by the release pool.
    static Show* create();
    void update(float t) override;
    TimedAction* clone() const override;
};

/// Makes the node invisible.
class Hide : public TimedAction {
public:
    /// Owned by the release pool.
    static Hide* create();
    void update(float t) override;
    TimedAction* clone() const override;
};

/// Puts the node at a position.
class Place : public TimedAction {
public:
    /// Puts the node at `position` (parent space); owned by the release pool.
    static Place* create(Vec2 position);
    void update(float t) override;
    TimedAction* clone() const override;

protected:
    explicit Place(Vec2 position) : position_(position) {}

private:
    Vec2 position_;
};

/// Removes the node from its parent, with clean-up (its actions and timers end).
class RemoveSelf : public TimedAction {
public:
    /// Owned by the release pool.
    static RemoveSelf* create();
    void update(float t) override;
    TimedAction* clone() const override;
};

}  // namespace engine
