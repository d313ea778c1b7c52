// A timed action that sets its node's tag at its point of a sequence.
#pragma once

#include <cstdint>

#include "engine/TimedAction.h"

/// Takes no time: when started it gives the node the stored tag (as a signed 32-bit value).
class TagChangeAction : public engine::TimedAction {
public:
    /// A new action setting `tag`; owned by the release pool.
    static TagChangeAction* create(std::uint32_t tag);

    ~TagChangeAction() override = default;

    void startWithTarget(engine::Node* target) override;

    /// The stored tag.
    virtual std::uint32_t getFileName() const { return tag_; }
    /// Stores the tag; always succeeds.
    virtual bool init(std::uint32_t tag);

private:
    TagChangeAction() = default;

    std::uint32_t tag_ = 0;
};
