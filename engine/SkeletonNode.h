// The skeleton animation node: a posed skeleton (bones and slots) playing named animations on
// numbered tracks in virtual time. Nothing is drawn and animations move no bone.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Loop.h"
#include "engine/Node.h"
#include "engine/SkeletonData.h"

namespace engine {

class SkeletonNode;

/// A bone as posed now. Positions are in the parent bone's space; the root's parent space is the
/// skeleton node's own space.
class SkeletonBone {
public:
    /// The name the data file gives.
    const std::string& getName() const { return data_->name; }
    /// Null for the root.
    const SkeletonBone* getParent() const { return parent_; }

    /// The pose: position in the parent bone's space, rotation and scales.
    float getX() const { return x_; }
    float getY() const { return y_; }
    /// Degrees, counter-clockwise.
    float getRotation() const { return rotation_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setPosition(Vec2 position);
    void setRotation(float degrees) { rotation_ = degrees; }
    void setScale(float scaleX, float scaleY);

    /// From the bone's own space to the skeleton node's space, through every parent bone.
    Transform getWorldTransform() const;
    /// The bone's origin in the skeleton node's space.
    Vec2 getWorldPosition() const;
    float getWorldX() const { return getWorldPosition().x; }
    float getWorldY() const { return getWorldPosition().y; }

private:
    friend class SkeletonNode;
    void setToSetupPose(float loadScale);

    const BoneData* data_ = nullptr;
    const SkeletonBone* parent_ = nullptr;
    float x_ = 0.0f;
    float y_ = 0.0f;
    float rotation_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
};

/// A slot as posed now: its bone and its colour.
class SkeletonSlot {
public:
    /// The name the data file gives.
    const std::string& getName() const { return data_->name; }
    /// The bone that carries the slot.
    const SkeletonBone& getBone() const { return *bone_; }
    /// Red, green, blue, alpha; 0-1 each.
    const std::array<float, 4>& getColour() const { return colour_; }
    void setColour(const std::array<float, 4>& colour) { colour_ = colour; }
    float getAlpha() const { return colour_[3]; }
    void setAlpha(float alpha) { colour_[3] = alpha; }

private:
    friend class SkeletonNode;
    const SlotData* data_ = nullptr;
    const SkeletonBone* bone_ = nullptr;
    std::array<float, 4> colour_{};
};

/// One animation on a track: the one playing (the track's current entry) or one queued after it.
/// An entry lives until it leaves its track (passed, replaced or cleared); pointers to it are valid
/// until then.
class TrackEntry {
public:
    /// The track it plays on.
    int getTrackIndex() const { return track_; }
    /// The animation it plays.
    const std::string& getAnimationName() const { return animation_->name; }
    /// Seconds one pass takes.
    float getDuration() const { return animation_->duration; }
    Loop getLoop() const { return loop_; }
    /// Seconds still to wait before it starts playing.
    double getDelay() const { return delay_; }
    /// Seconds played (a finished entry without loop stays at its duration).
    double getTrackTime() const { return time_; }
    /// Whether one whole pass has played.
    bool isComplete() const;
    /// The entry queued after this one; null when none.
    TrackEntry* getNext() const { return next_.get(); }

private:
    friend class SkeletonNode;
    int track_ = 0;
    const AnimationData* animation_ = nullptr;
    Loop loop_ = Loop::No;
    double delay_ = 0.0;
    double time_ = 0.0;
    // When the entry hands over to the next one: the end of the pass that plays when the next is
    // queued (its duration for a queued entry).
    double end_ = 0.0;
    std::unique_ptr<TrackEntry> next_;
};

/// A skeleton from a skeleton data file, with numbered animation tracks. A track's current entry
/// plays; an entry queued after it starts once the current one has played its pass (a looping one:
/// the pass under way when the entry was queued), then waits its own delay. Unknown animation
/// names change nothing and are logged.
class SkeletonNode : public Node {
public:
    /// A skeleton from the data file in the asset folder (through the engine's skeleton data
    /// cache), its bone positions multiplied by `loadScale`. `atlasFile` names the pictures of its
    /// attachments; nothing is drawn, so it is only kept. Null, with one log line, when the data
    /// cannot be read. Owned by the release pool.
    static SkeletonNode* create(const std::string& dataFile, const std::string& atlasFile, float loadScale = 1.0f);
    /// A skeleton from data already read.
    static SkeletonNode* create(std::shared_ptr<const SkeletonData> data, float loadScale = 1.0f);

    /// The set-ups; false, logged, for data that cannot be read.
    bool init(const std::string& dataFile, const std::string& atlasFile, float loadScale);
    bool init(std::shared_ptr<const SkeletonData> data, float loadScale);

    // Tracks -----------------------------------------------------------------------------------------
    /// Plays the animation on the track at once, dropping what the track played or had queued.
    /// Null when there is no animation of that name.
    TrackEntry* setAnimation(int track, const std::string& name, Loop loop);
    /// Queues the animation at the end of the track (plays it at once, after `delay`, on an empty
    /// track). Null when there is no animation of that name.
    TrackEntry* addAnimation(int track, const std::string& name, Loop loop, float delay);
    /// The entry playing on the track; null when the track is empty.
    TrackEntry* getCurrent(int track) const;
    /// Empties one track, or all of them.
    void clearTrack(int track);
    void clearTracks();

    // Pose -------------------------------------------------------------------------------------------
    /// Puts every bone and slot back as the data file gives them.
    void setToSetupPose();
    /// The bone or slot of exactly that name; null when none.
    SkeletonBone* findBone(const std::string& name);
    SkeletonSlot* findSlot(const std::string& name);
    const std::vector<SkeletonBone>& getBones() const { return bones_; }
    const std::vector<SkeletonSlot>& getSlots() const { return slots_; }
    std::vector<SkeletonSlot>& getSlots() { return slots_; }

    /// The data it was made from.
    const SkeletonData& getData() const { return *data_; }
    /// The atlas file named at creation.
    const std::string& getAtlasFile() const { return atlasFile_; }

    void onEnter() override;
    /// Advances the tracks.
    void update(float dt) override;

private:
    TrackEntry* makeEntry(int track, const std::string& name, Loop loop, double delay,
                          std::unique_ptr<TrackEntry>& into);
    static void advance(std::unique_ptr<TrackEntry>& current, double dt);

    std::shared_ptr<const SkeletonData> data_;
    std::string atlasFile_;
    float loadScale_ = 1.0f;
    // Neither vector is resized after set-up: bones and slots point into them.
    std::vector<SkeletonBone> bones_;
    std::vector<SkeletonSlot> slots_;
    std::map<int, std::unique_ptr<TrackEntry>> tracks_;
};

}  // namespace engine
