// A timed action that plays a sound effect for its duration and cuts it at its end.
#pragma once

#include <cstdint>
#include <string>

#include "engine/TimedAction.h"

/// Starts its effect when it starts on a node and stops that effect by its id when it completes.
/// Removed before its end (the node's actions stopped or cleaned up), it stops nothing: the sound
/// plays on to its own end.
class SoundAction : public engine::TimedAction {
public:
    /// A new action playing `file` for `duration` seconds, looping when `loop` is non-zero; owned by
    /// the release pool.
    static SoundAction* create(const std::string& file, float duration, int loop);

    ~SoundAction() override = default;

    void startWithTarget(engine::Node* target) override;
    void stop() override;

    /// The sound effect file.
    virtual const std::string& getFileName() const { return fileName_; }
    /// The id the audio gave the effect when this action started it; 0 before.
    virtual std::uint32_t getID() const { return effectId_; }
    /// The loop flag.
    virtual int getIDD() const { return loop_; }
    /// Stores the file, the duration and the loop flag; always succeeds.
    virtual bool init(const std::string& file, float duration, int loop);
    /// A new, not started action with the same file, duration and loop flag.
    SoundAction* clone() const override;
    /// The same as clone(): a sound has no reverse of its own.
    SoundAction* reverse() const override;

private:
    SoundAction() = default;

    std::string fileName_;
    std::uint32_t effectId_ = 0;
    int loop_ = 0;
};
