// The skeleton node: pose, tracks and their timing.
#include "engine/SkeletonNode.h"

#include <algorithm>
#include <cmath>

#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/SkeletonDataCache.h"
#include "engine/TimeTolerance.h"

namespace engine {

// Bones ----------------------------------------------------------------------------------------------

void SkeletonBone::setPosition(Vec2 position) {
    x_ = position.x;
    y_ = position.y;
}

void SkeletonBone::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

// Only the position is multiplied by `loadScale`: an x of 10 becomes 5 at 0.5. Scaling the bone
// scales as well would shrink child offsets twice.
void SkeletonBone::setToSetupPose(float loadScale) {
    x_ = data_->x * loadScale;
    y_ = data_->y * loadScale;
    rotation_ = data_->rotation;
    scaleX_ = data_->scaleX;
    scaleY_ = data_->scaleY;
}

// Computed afresh up the parent chain on each call, so a change to any ancestor shows at once. The
// bone's own scale applies first, then its rotation, then its offset, then the parent's transform.
Transform SkeletonBone::getWorldTransform() const {
    const Transform parent = parent_ != nullptr ? parent_->getWorldTransform() : Transform::identity();
    // Transform::rotation turns clockwise; bone rotations count counter-clockwise.
    return parent * Transform::translation(x_, y_) * Transform::rotation(-rotation_) *
           Transform::scaling(scaleX_, scaleY_);
}

// A bone's own rotation and scale do not move its origin, so only the parent's transform is
// applied. With a root at (10, 0) of scale 2, a child at (3, 0) lies at (16, 0).
Vec2 SkeletonBone::getWorldPosition() const {
    const Transform parent = parent_ != nullptr ? parent_->getWorldTransform() : Transform::identity();
    return parent.apply(Vec2(x_, y_));
}

// Track entries -------------------------------------------------------------------------------------

bool TrackEntry::isComplete() const { return hasReached(time_, animation_->duration); }

// The node ------------------------------------------------------------------------------------------

SkeletonNode* SkeletonNode::create(const std::string& dataFile, const std::string& atlasFile, float loadScale) {
    return make<SkeletonNode>(dataFile, atlasFile, loadScale);
}

SkeletonNode* SkeletonNode::create(std::shared_ptr<const SkeletonData> data, float loadScale) {
    return make<SkeletonNode>(std::move(data), loadScale);
}

bool SkeletonNode::init(const std::string& dataFile, const std::string& atlasFile, float loadScale) {
    std::shared_ptr<const SkeletonData> data = Engine::get().skeletonDataCache().load(dataFile);
    if (data == nullptr) return false;
    atlasFile_ = atlasFile;
    return init(std::move(data), loadScale);
}

// The node shares ownership of the data because bones, slots and track entries hold raw pointers
// into it.
bool SkeletonNode::init(std::shared_ptr<const SkeletonData> data, float loadScale) {
    MQ_ASSERT(data != nullptr && !data->bones.empty(), "skeleton data without bones");
    data_ = std::move(data);
    loadScale_ = loadScale;
    // The vector gets its full size before any address is taken, since growing it later could move
    // the bones and leave the parent pointers dangling.
    bones_.resize(data_->bones.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data_ = &data_->bones[i];
        const int parent = data_->bones[i].parent;
        bones_[i].parent_ = parent < 0 ? nullptr : &bones_[static_cast<std::size_t>(parent)];
    }
    slots_.resize(data_->slots.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].data_ = &data_->slots[i];
        slots_[i].bone_ = &bones_[static_cast<std::size_t>(data_->slots[i].bone)];
    }
    // Comes last because it reads each bone's and slot's data pointer and `loadScale_`, all set
    // above.
    setToSetupPose();
    return true;
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    // Clean-up drops the per-frame update; a skeleton added again after one must still play.
    scheduleUpdate();
}

// Can be called at any time to undo pose changes. Tracks are left as they are.
void SkeletonNode::setToSetupPose() {
    for (SkeletonBone& bone : bones_) bone.setToSetupPose(loadScale_);
    for (SkeletonSlot& slot : slots_) slot.colour_ = slot.data_->colour;
}

// The pointer goes into the node's own vector, so it must not outlive the node.
SkeletonBone* SkeletonNode::findBone(const std::string& name) {
    auto it = std::find_if(bones_.begin(), bones_.end(), [&](const SkeletonBone& b) { return b.getName() == name; });
    return it == bones_.end() ? nullptr : &*it;
}

SkeletonSlot* SkeletonNode::findSlot(const std::string& name) {
    auto it = std::find_if(slots_.begin(), slots_.end(), [&](const SkeletonSlot& s) { return s.getName() == name; });
    return it == slots_.end() ? nullptr : &*it;
}

// Tracks --------------------------------------------------------------------------------------------

TrackEntry* SkeletonNode::makeEntry(int track, const std::string& name, Loop loop, double delay,
                                    std::unique_ptr<TrackEntry>& into) {
    MQ_ASSERT(track >= 0, "negative track index");
    // The lookup comes before any change, so an unknown name leaves `into`, and whatever plays
    // there, untouched.
    const AnimationData* animation = data_->findAnimation(name);
    if (animation == nullptr) {
        Engine::get().log().write("skeleton: no animation \"" + name + "\"");
        return nullptr;
    }
    auto entry = std::make_unique<TrackEntry>();
    entry->track_ = track;
    entry->animation_ = animation;
    entry->loop_ = loop;
    entry->delay_ = std::max(0.0, delay);
    entry->end_ = animation->duration;
    // The assignment destroys what `into` held. For setAnimation that is the playing entry
    // together with the queue it owns through `next_`; addAnimation passes an empty link.
    into = std::move(entry);
    return into.get();
}

TrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, Loop loop) {
    return makeEntry(track, name, loop, 0.0, tracks_[track]);
}

TrackEntry* SkeletonNode::addAnimation(int track, const std::string& name, Loop loop, float delay) {
    std::unique_ptr<TrackEntry>* slot = &tracks_[track];
    TrackEntry* last = nullptr;
    // Walks to the first empty link, which is the track's own pointer when nothing plays. `last`
    // then stays null and the new entry becomes the current one.
    while (*slot != nullptr) {
        last = slot->get();
        slot = &last->next_;
    }
    TrackEntry* entry = makeEntry(track, name, loop, delay, *slot);
    // Only the current entry needs its end moved. One still queued has not begun, so the single
    // pass set by makeEntry stands.
    if (entry != nullptr && last != nullptr && last == tracks_[track].get() && last->loop_ == Loop::Yes) {
        // A looping entry playing now hands over at the end of the pass under way.
        const double duration = last->getDuration();
        // Rounds the time played up to whole passes: with a duration of 2 and 5 seconds played,
        // the end is 6. The tolerance keeps a time just past 4 from costing another pass, and the
        // minimum of 1 gives an entry at time 0 its full first pass. A zero duration ends at once,
        // which avoids the division.
        last->end_ = duration <= 0 ? last->time_
                                   : std::max(1.0, std::ceil((last->time_ - kTimeTolerance) / duration)) * duration;
    }
    return entry;
}

TrackEntry* SkeletonNode::getCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.get();
}

void SkeletonNode::clearTrack(int track) { tracks_.erase(track); }

void SkeletonNode::clearTracks() { tracks_.clear(); }

// Each turn of the loop spends part of `dt` on the current entry and passes the rest on, so one
// long step can cross several entries without losing time.
void SkeletonNode::advance(std::unique_ptr<TrackEntry>& current, double dt) {
    while (current != nullptr) {
        TrackEntry& e = *current;
        if (e.delay_ > 0) {
            const double waited = std::min(e.delay_, dt);
            e.delay_ -= waited;
            dt -= waited;
            // A remainder within the tolerance counts as waited out, so rounding does not hold the
            // start back by another update.
            if (e.delay_ > kTimeTolerance) return;
            e.delay_ = 0;
        }
        e.time_ += dt;
        if (e.next_ == nullptr) {
            // The last entry stays on the track when finished, held at its duration. A looping one
            // keeps counting across passes, and addAnimation relies on that total to find the pass
            // under way.
            if (e.loop_ == Loop::No) e.time_ = std::min(e.time_, static_cast<double>(e.getDuration()));
            return;
        }
        if (!hasReached(e.time_, e.end_)) return;
        // With an end of 2, a time of 1.9 and a step of 0.3, about 0.2 goes on to the next entry
        // and counts against its delay first. The lower bound matters when the end was reached
        // only within the tolerance.
        dt = std::max(0.0, e.time_ - e.end_);
        // The successor is detached before the old entry is destroyed, because that entry owns the
        // rest of the queue. `e` dangles after the next line.
        std::unique_ptr<TrackEntry> next = std::move(e.next_);
        current = std::move(next);
    }
}

void SkeletonNode::update(float dt) {
    for (auto& [index, current] : tracks_) advance(current, dt);
}

}  // namespace engine
