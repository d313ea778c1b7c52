// A block's shake that ends exactly on the block's cell, however it overlaps other shakes.
#pragma once

#include "engine/CompositeActions.h"
#include "engine/Geometry.h"

/// Runs a shake made of relative moves, then places its node on `home`. Relative moves compose, so
/// two overlapping shakes (or an eased one that overshoots) could leave the node a rounding away
/// from where it began; the last step puts it back bit-exactly. Tagged kTag, so that the node's
/// resting place can be read while it shakes (BlockMotion.h).
class CellShake final : public engine::CompositeAction {
public:
    /// The action tag every cell shake carries.
    static constexpr int kTag = 0x5AE4;

    /// Runs `shake` (retained) and then places the node on `home`; owned by the release pool.
    static CellShake* create(engine::Vec2 home, engine::TimedAction* shake);

    /// Where the node stands once the shake is over.
    engine::Vec2 getHome() const { return home_; }

    void startWithTarget(engine::Node* target) override;
    void updateExact(double t) override;
    void stop() override;
    engine::TimedAction* clone() const override;

private:
    CellShake(engine::Vec2 home, engine::TimedAction* shakeThenPlace);

    engine::Vec2 home_;
};
