// Timed actions that change one property of a node over their duration: position (move, jump),
// scale, rotation, opacity and colour. Each lands exactly on its end value at its last step.
#pragma once

#include "engine/Colour.h"
#include "engine/Geometry.h"
#include "engine/TimedAction.h"

#include <cstdint>

namespace engine {

/// Base of the moves and jumps relative to the node's own position. Each frame it first takes in
/// whatever other actions moved the node since its previous frame, so two of them compose; alone
/// it ends exactly on start + its change.
class RelativeMove : public TimedAction {
public:
    void startWithTarget(Node* target) override;

protected:
    explicit RelativeMove(double duration) : TimedAction(duration) {}
    /// Moves the node to its start plus offset, after taking in the others' change.
    void applyOffset(Vec2 offset);
    /// The others' change taken in so far.
    Vec2 drift() const { return start_ - origin_; }
    /// Takes in the others' change since the previous frame.
    void takeInDrift();
    void place(Vec2 position);

    Vec2 start_;

private:
    Vec2 origin_;
    Vec2 previous_;
};

/// Moves the node by a fixed change (design units).
class MoveBy : public RelativeMove {
public:
    /// Moves by `delta` in `duration` seconds; owned by the release pool.
    static MoveBy* create(float duration, Vec2 delta);
    void update(float t) override;
    TimedAction* clone() const override;

protected:
    MoveBy(double duration, Vec2 delta) : RelativeMove(duration), delta_(delta) {}

private:
    Vec2 delta_;
};

/// Moves the node in a straight line to a position, from wherever it is when started.
class MoveTo : public TimedAction {
public:
    /// Moves to `position` in `duration` seconds; owned by the release pool.
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TimedAction* clone() const override;

protected:
    MoveTo(double duration, Vec2 position) : TimedAction(duration), end_(position) {}

private:
    Vec2 start_;
    Vec2 end_;
};

/// Hops `jumps` times of `height` units above the straight line to start + delta.
class JumpBy : public RelativeMove {
public:
    /// Jumps by `delta` in `duration` seconds; owned by the release pool.
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void update(float t) override;
    TimedAction* clone() const override;

protected:
    JumpBy(double duration, Vec2 delta, float height, int jumps);
    /// Offset from the start at progress t.
    Vec2 offsetAt(float t) const;

    Vec2 delta_;
    float height_;
    int jumps_;
};

/// Hops to a position; the change is measured when started.
class JumpTo : public JumpBy {
public:
    /// Jumps to `position` in `duration` seconds; owned by the release pool.
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TimedAction* clone() const override;

protected:
    JumpTo(double duration, Vec2 position, float height, int jumps)
        : JumpBy(duration, Vec2(), height, jumps), end_(position) {}

private:
    Vec2 end_;
};

/// Scales the node to the given factors, from its scale when started.
class ScaleTo : public TimedAction {
public:
    /// Scales both axes, or each, in `duration` seconds; owned by the release pool.
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TimedAction* clone() const override;

protected:
    ScaleTo(double duration, float scaleX, float scaleY)
        : TimedAction(duration), endX_(scaleX), endY_(scaleY) {}

    float startX_ = 1.0f;
    float startY_ = 1.0f;
    float endX_;
    float endY_;
};

/// Multiplies the node's scale, as measured when started, by the given factors.
class ScaleBy : public ScaleTo {
public:
    /// Multiplies both scales, or each, in `duration` seconds; owned by the release pool.
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    TimedAction* clone() const override;

protected:
    ScaleBy(double duration, float factorX, float factorY)
        : ScaleTo(duration, factorX, factorY), factorX_(factorX), factorY_(factorY) {}

private:
    float factorX_;
    float factorY_;
};

/// Turns the node to an angle (degrees, clockwise) the shorter way round, ending exactly on it.
class RotateTo : public TimedAction {
public:
    /// Turns to `degrees` in `duration` seconds; owned by the release pool.
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TimedAction* clone() const override;

protected:
    RotateTo(double duration, float degrees) : TimedAction(duration), end_(degrees) {}

private:
    float start_ = 0.0f;
    float turn_ = 0.0f;
    float end_;
};

/// Turns the node by an angle (degrees, clockwise); composes with other turns like RelativeMove.
class RotateBy : public TimedAction {
public:
    /// Turns by `degrees` in `duration` seconds; owned by the release pool.
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TimedAction* clone() const override;

protected:
    RotateBy(double duration, float degrees) : TimedAction(duration), turn_(degrees) {}

private:
    float turn_;
    float start_ = 0.0f;
    float previous_ = 0.0f;
};

/// Fades the node's opacity (0-255) to a value.
class FadeTo : public TimedAction {
public:
    /// Fades to `opacity` in `duration` seconds; owned by the release pool.
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TimedAction* clone() const override;

protected:
    FadeTo(double duration, uint8_t opacity) : TimedAction(duration), end_(opacity) {}

private:
    uint8_t start_ = 255;
    uint8_t end_;
};

/// Fades to full opacity (255).
class FadeIn : public FadeTo {
public:
    /// Owned by the release pool.
    static FadeIn* create(float duration);
    TimedAction* clone() const override;

protected:
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
};

/// Fades to transparent (0).
class FadeOut : public FadeTo {
public:
    /// Owned by the release pool.
    static FadeOut* create(float duration);
    TimedAction* clone() const override;

protected:
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
};

/// Tints the node's colour to a value.
class TintTo : public TimedAction {
public:
    /// Tints to `colour` in `duration` seconds; owned by the release pool.
    static TintTo* create(float duration, Colour3B colour);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TimedAction* clone() const override;

protected:
    TintTo(double duration, Colour3B colour) : TimedAction(duration), end_(colour) {}

private:
    Colour3B start_{};
    Colour3B end_;
};

}  // namespace engine
