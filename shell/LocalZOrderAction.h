// A timed action that sets its node's local z-order at its point of a sequence.
#pragma once

#include <cstdint>

#include "engine/TimedAction.h"

/// Takes no time: when started it gives the node the stored local z-order (as a signed value).
class LocalZOrderAction : public engine::TimedAction {
public:
    /// A new action setting `z`; owned by the release pool.
    static LocalZOrderAction* create(std::uint32_t z);

    ~LocalZOrderAction() override = default;

    void startWithTarget(engine::Node* target) override;

    /// The stored local z-order.
    virtual std::uint32_t getFileName() const { return z_; }
    /// Stores the z-order; always succeeds.
    virtual bool init(std::uint32_t z);

private:
    LocalZOrderAction() = default;

    std::uint32_t z_ = 0;
};
