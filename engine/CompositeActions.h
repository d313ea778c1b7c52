// Timed actions built from other actions: delay, sequence, spawn, repeat, repeat forever and the
// eased wrapper. Containers retain their children and pass time on in double precision.
#pragma once

#include "engine/Easing.h"
#include "engine/TimedAction.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Does nothing for a while.
class Delay : public TimedAction {
public:
    /// A wait of `duration` seconds, owned by the release pool.
    static Delay* create(float duration);
    TimedAction* clone() const override;

protected:
    explicit Delay(double duration) : TimedAction(duration) {}
};

/// Base of the containers: owns a list of retained children.
class CompositeAction : public TimedAction {
public:
    ~CompositeAction() override;
    CompositeAction(const CompositeAction&) = delete;
    CompositeAction& operator=(const CompositeAction&) = delete;

    void update(float t) override;

protected:
    CompositeAction(std::vector<TimedAction*> children, double duration);
    /// Deep copies of the children, for clone().
    std::vector<TimedAction*> cloneChildren() const;

    std::vector<TimedAction*> children_;
};

/// Runs its children one after another. Instant children run within the step that reaches them;
/// a child's stop runs when the sequence moves past it, the last child's when the sequence
/// stops. Eased progress may go below 0, above 1 and backwards: children passed are rewound.
class Sequence : public CompositeAction {
public:
    /// An empty list gives an instant action that does nothing.
    static Sequence* create(std::vector<TimedAction*> actions);
    template <class... Actions>
    /// The same from the actions given one by one.
    static Sequence* create(TimedAction* first, Actions*... rest) {
        return create(std::vector<TimedAction*>{first, rest...});
    }

    void startWithTarget(Node* target) override;
    void updateExact(double t) override;
    void stop() override;
    TimedAction* clone() const override;

protected:
    explicit Sequence(std::vector<TimedAction*> actions);

private:
    enum class State : uint8_t { Idle, Open, Finished, Stopped };
    // What a step needs of one child, side by side: its length is read here, not from the child.
    struct Part {
        TimedAction* action;
        double begin;   // seconds from the sequence's start
        double end;     // seconds from the sequence's start
        double length;  // the child's duration
        State state;
    };

    /// Moves current_ to the child that holds `elapsed`, finishing or rewinding those between.
    void moveTo(double elapsed);
    void open(Part& part, double local);
    void finish(Part& part);
    void rewind(Part& part);
    /// The child's progress at `elapsed`; only the first child sees time before its start.
    static double localTime(const Part& part, bool first, double elapsed);
    /// Copies the current child into openChild_ if it is open and takes time, else clears it.
    void watchCurrent();

    // The current child while it is open and takes time (else its action is null), and what a
    // step needs to tell whether it stays inside that child: such a step reads nothing else, and
    // these come first so that it reads few cache lines.
    Part openChild_{};
    double previousEnd_ = 0.0;
    bool first_ = true;
    bool last_ = true;
    std::vector<Part> parts_;
    size_t current_ = 0;
};

/// Runs its children together, advancing them in the order given; lasts as long as the longest.
class Spawn : public CompositeAction {
public:
    /// Runs `actions` (retained) together; owned by the release pool.
    static Spawn* create(std::vector<TimedAction*> actions);
    template <class... Actions>
    /// The same from the actions given one by one.
    static Spawn* create(TimedAction* first, Actions*... rest) {
        return create(std::vector<TimedAction*>{first, rest...});
    }

    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void updateExact(double t) override;
    void stop() override;
    TimedAction* clone() const override;

protected:
    explicit Spawn(std::vector<TimedAction*> actions);

private:
    // Each child padded with a delay to the full length, so the sequence rules apply.
    std::vector<TimedAction*> lanes_;
};

/// Runs its child a number of times; at each iteration's end the child gets its final update and
/// stop, then starts again. The last iteration's stop runs when the repeat stops.
class Repeat : public CompositeAction {
public:
    /// Runs `action` (retained) `times` times; owned by the release pool.
    static Repeat* create(TimedAction* action, uint32_t times);

    void startWithTarget(Node* target) override;
    void updateExact(double t) override;
    void stop() override;
    TimedAction* clone() const override;

    /// Iterations whose end has been reached so far.
    uint64_t getCompletedIterations() const { return completed_; }

protected:
    Repeat(TimedAction* action, uint64_t times, double duration);
    /// Moves the child to `elapsed` seconds into the repetition.
    void advanceTo(double elapsed, bool atEnd);

    TimedAction* inner_;  // the one child, also held in children_
    double length_;       // the child's duration
    uint64_t times_;
    uint64_t completed_ = 0;
    bool childRunning_ = false;

private:
    /// Updates the times that follow from completed_.
    void countIterations();

    double passed_ = 0.0;        // completed_ iterations, in seconds
    double safelyInside_ = 0.0;  // below this, elapsed time is still in the current iteration
};

/// Runs its child again and again until removed; never done, so its stop never runs.
class RepeatForever : public Repeat {
public:
    /// The child must take time.
    static RepeatForever* create(TimedAction* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    TimedAction* clone() const override;

protected:
    explicit RepeatForever(TimedAction* action);

private:
    double elapsedForever_ = 0.0;
};

/// Runs its child with eased progress.
class Eased : public CompositeAction {
public:
    /// Runs `action` (retained) with the easing; owned by the release pool.
    static Eased* create(Easing easing, TimedAction* action);
    /// Ease-out with a rate: progress t becomes t raised to 1 / rate (rate > 0).
    static Eased* createOut(float rate, TimedAction* action);

    void startWithTarget(Node* target) override;
    void updateExact(double t) override;
    void stop() override;
    TimedAction* clone() const override;

protected:
    Eased(Easing easing, double rate, TimedAction* action);

private:
    TimedAction* inner_;  // the one child, also held in children_
    Easing easing_;
    double rate_;
};

}  // namespace engine
