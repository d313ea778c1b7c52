// A timed action that sets its node's scene-wide draw order at its point of a sequence.
#pragma once

#include <cstdint>

#include "engine/TimedAction.h"

/// Takes no time: when started it gives the node the stored global z-order.
class GlobalZOrderAction : public engine::TimedAction {
public:
    /// A new action setting `z`; owned by the release pool.
    static GlobalZOrderAction* create(const std::uint32_t& z);

    ~GlobalZOrderAction() override = default;

    void startWithTarget(engine::Node* target) override;

    /// The stored global z-order.
    virtual const std::uint32_t& getFileName() const { return z_; }
    /// Stores the z-order; always succeeds.
    virtual bool init(std::uint32_t z);

private:
    GlobalZOrderAction() = default;

    std::uint32_t z_ = 0;
};
