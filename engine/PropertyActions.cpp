// The property actions. Absolute ones blend as (1 - t) * start + t * end, which gives the start at
// t = 0 and the end at t = 1 bit for bit.
#include "engine/PropertyActions.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The weights are applied to both ends separately because from + t * (to - from) can miss `to` by
// a rounding step at t = 1. A t outside 0 to 1 extrapolates past the ends.
float blend(float from, float to, float t) { return (1.0f - t) * from + t * to; }

uint8_t blendByte(uint8_t from, uint8_t to, float t) {
    // Overshooting easings may leave the byte range.
    const float v = std::clamp(blend(from, to, t), 0.0f, 255.0f);
    // The cast truncates, so adding 0.5 rounds to the nearest value: halfway from 0 to 255 is
    // 127.5, which gives 128. The clamped maximum becomes 255.5 and still truncates to 255.
    return static_cast<uint8_t>(v + 0.5f);
}

}  // namespace

// --- RelativeMove

void RelativeMove::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    // All three start equal, so drift() is zero until something else moves the node.
    origin_ = start_ = previous_ = target->getPosition();
}

// Must run before place(), which overwrites previous_. If the start is x = 10, the last step
// placed the node at 14 and it now stands at 17, the start becomes 13 and the other mover's 3
// units are kept.
void RelativeMove::takeInDrift() {
    // Exactly zero when nothing else moved the node, so a lone move keeps its start bit for bit.
    start_ += getTarget()->getPosition() - previous_;
}

void RelativeMove::place(Vec2 position) {
    getTarget()->setPosition(position);
    // Without this record the action's own step would count as drift on the next update.
    previous_ = position;
}

void RelativeMove::applyOffset(Vec2 offset) {
    takeInDrift();
    place(start_ + offset);
}

// --- MoveBy

MoveBy* MoveBy::create(float duration, Vec2 delta) { return autoreleased(new MoveBy(duration, delta)); }

// The offset is measured from the start, not from the last step, so uneven or backward steps of t
// do not add up to an error.
void MoveBy::update(float t) { applyOffset(delta_ * t); }

TimedAction* MoveBy::clone() const { return autoreleased(new MoveBy(getDuration(), delta_)); }

// --- MoveTo

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target->getPosition();
}

// Writes an absolute position, so whatever another action added since the last update is
// overwritten, unlike in RelativeMove.
void MoveTo::update(float t) {
    getTarget()->setPosition({blend(start_.x, end_.x, t), blend(start_.y, end_.y, t)});
}

TimedAction* MoveTo::clone() const { return autoreleased(new MoveTo(getDuration(), end_)); }

// --- JumpBy

JumpBy::JumpBy(double duration, Vec2 delta, float height, int jumps)
    : RelativeMove(duration), delta_(delta), height_(height), jumps_(jumps) {}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return autoreleased(new JumpBy(duration, delta, height, jumps));
}

Vec2 JumpBy::offsetAt(float t) const {
    // Each hop is a parabola over its share of the time; at t = 1 the hop term is exactly 0.
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // phase * (1 - phase) peaks at 1/4, hence the factor 4. With 2 jumps, t = 0.25 gives phase 0.5
    // and a hop of exactly height_. With 0 jumps the phase stays 0 and the path is a straight
    // line.
    const float hop = height_ * 4.0f * phase * (1.0f - phase);
    return {delta_.x * t, hop + delta_.y * t};
}

void JumpBy::update(float t) { applyOffset(offsetAt(t)); }

TimedAction* JumpBy::clone() const {
    return autoreleased(new JumpBy(getDuration(), delta_, height_, jumps_));
}

// --- JumpTo

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return autoreleased(new JumpTo(duration, position, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs start_, which the base call above has just measured; until then delta_ holds only the
    // constructor's placeholder.
    delta_ = end_ - start_;
}

void JumpTo::update(float t) {
    if (t != 1.0f) {
        JumpBy::update(t);
        return;
    }
    // start + (end - start) may miss the end by a rounding step; land on it instead.
    takeInDrift();
    // The others' change is kept on landing too: with an end of x = 100 and 5 units of drift the
    // node lands at 105. drift() is current only after takeInDrift().
    place(end_ + drift());
}

// Passes on the end position rather than delta_, so the copy measures its own way when it is
// started.
TimedAction* JumpTo::clone() const {
    return autoreleased(new JumpTo(getDuration(), end_, height_, jumps_));
}

// --- ScaleTo and ScaleBy

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    getTarget()->setScale(blend(startX_, endX_, t), blend(startY_, endY_, t));
}

TimedAction* ScaleTo::clone() const { return autoreleased(new ScaleTo(getDuration(), endX_, endY_)); }

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return autoreleased(new ScaleBy(duration, factorX, factorY));
}

// Replaces the end scales, which the constructor filled with the bare factors, by products with
// the measured start. Scale 2 with factor 1.5 ends at 3; started again from there, it ends at 4.5.
// The inherited update() then blends as usual.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// Built from the factors because endX_ and endY_ hold finished products once the action has
// started.
TimedAction* ScaleBy::clone() const {
    return autoreleased(new ScaleBy(getDuration(), factorX_, factorY_));
}

// --- RotateTo

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target->getRotation();
    // fmod keeps the sign of the difference and leaves it between -360 and 360, so one correction
    // below is enough. From 350 to 10 the difference is -340, which becomes a turn of 20. A
    // difference of exactly 180 either way keeps its direction.
    float turn = std::fmod(end_ - start_, 360.0f);
    if (turn > 180.0f) {
        turn -= 360.0f;
    } else if (turn < -180.0f) {
        turn += 360.0f;
    }
    turn_ = turn;
}

void RotateTo::update(float t) {
    // The way there runs from the start angle; the end is the angle asked for, not start + turn.
    getTarget()->setRotation(t == 1.0f ? end_ : start_ + turn_ * t);
}

TimedAction* RotateTo::clone() const { return autoreleased(new RotateTo(getDuration(), end_)); }

// --- RotateBy

RotateBy* RotateBy::create(float duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = previous_ = target->getRotation();
}

void RotateBy::update(float t) {
    Node* node = getTarget();
    // The same drift rule as RelativeMove::takeInDrift, for the angle: a turn made by others since
    // the last update shifts the start, and previous_ must be read before it is overwritten.
    start_ += node->getRotation() - previous_;
    previous_ = start_ + turn_ * t;
    node->setRotation(previous_);
}

TimedAction* RotateBy::clone() const { return autoreleased(new RotateBy(getDuration(), turn_)); }

// --- Fades

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

// The fade begins at the node's current opacity, so a FadeIn on a node already at 100 runs from
// 100 to 255, not from 0.
void FadeTo::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) { getTarget()->setOpacity(blendByte(start_, end_, t)); }

TimedAction* FadeTo::clone() const { return autoreleased(new FadeTo(getDuration(), end_)); }

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration)); }

// Overridden so that the copy is a FadeIn too; the inherited clone() would return a plain FadeTo.
TimedAction* FadeIn::clone() const { return autoreleased(new FadeIn(getDuration())); }

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }

TimedAction* FadeOut::clone() const { return autoreleased(new FadeOut(getDuration())); }

// --- TintTo

TintTo* TintTo::create(float duration, Colour3B colour) {
    return autoreleased(new TintTo(duration, colour));
}

void TintTo::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target->getColour();
}

// Each channel is blended and rounded on its own, from the colour measured at the start.
void TintTo::update(float t) {
    getTarget()->setColour({blendByte(start_.r, end_.r, t), blendByte(start_.g, end_.g, t),
                            blendByte(start_.b, end_.b, t)});
}

TimedAction* TintTo::clone() const { return autoreleased(new TintTo(getDuration(), end_)); }

}  // namespace engine
