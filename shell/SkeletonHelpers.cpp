// The skeleton helpers. Random picks come from the system random function, through the platform.
#include "shell/SkeletonHelpers.h"

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/ImageNode.h"
#include "engine/Platform.h"
#include "engine/SkeletonNode.h"

namespace {

// Makes skeleton nodes and drives their animations on one shared track, so that setting, queueing
// and refilling all act on the same queue. The random helpers run as action chains on the skeleton
// node itself: a chain tops up the track when nothing is waiting, pauses, and starts its
// successor. Stopping the node's actions therefore ends the supply, which RandomToolAnimation
// relies on. The remaining helpers look up durations and slots by name, change slot alpha or log
// names, and keep no state of their own.
constexpr int kHelperTrack = 1;
constexpr float kRefillSeconds = 0.2f;

// The list must not be empty, as the remainder would divide by zero; both paths that lead here
// test for that first. With three names, a random number of 7 picks index 1. The result refers
// into the list and lives no longer than it does.
const std::string& pickAtRandom(const std::vector<std::string>& names) {
    return names[engine::Engine::get().platform().nextRandom() % names.size()];
}

// Appends behind what the track already holds, where setAnimation would replace it.
void queue(engine::SkeletonNode* node, const std::string& name) {
    node->addAnimation(kHelperTrack, name, engine::Loop::No, 0.0f);
}

// An empty track and one playing its last entry both count as having no queue, so a refill happens
// while the last entry still plays and no gap opens before the next.
bool trackHasQueue(const engine::SkeletonNode* node) {
    const engine::TrackEntry* current = node->getCurrent(kHelperTrack);
    return current != nullptr && current->getNext() != nullptr;
}

/// One refill, a wait, and RandomAnimation again; `refill` runs at the chain's first step.
template <class Refill>
void runRefillChain(engine::SkeletonNode* node, const std::vector<std::string>& names, Refill refill) {
    // Ends the chain before it starts, which protects the refills' use of the first name and of
    // the remainder by the list's size.
    if (names.empty()) return;
    // Nothing is queued during the call itself, as the first callback waits for the action's first
    // step. The callbacks hold their own copy of the names because they run after the caller's
    // list may be gone.
    node->runAction(engine::Sequence::create(
        engine::Callback::create([node, names, refill] {
            // After a refill of three names this stays false until the last of them is playing, so
            // the queue does not grow with the passes.
            if (!trackHasQueue(node)) refill(node, names);
        }),
        engine::Delay::create(kRefillSeconds),
        engine::Callback::create([node, names] { RandomAnimation(node, names); })));
}

engine::SkeletonNode* makeSkeleton(engine::Node* parent, const std::string& dataFile, const std::string& atlasFile,
                                   float scaleX, float scaleY, engine::Vec2 point, int z) {
    engine::SkeletonNode* node = engine::SkeletonNode::create(dataFile, atlasFile, 1.0f);
    if (node == nullptr) return nullptr;
    node->setScale(scaleX, scaleY);
    node->setPosition(point);
    parent->addChild(node, z);
    const auto& animations = node->getData().animations;
    // Uses the helpers' own track, so names queued later follow this first animation instead of
    // playing over it.
    if (!animations.empty()) node->setAnimation(kHelperTrack, animations.front().name, engine::Loop::No);
    return node;
}

template <class Visit>
void forSlotsContaining(engine::SkeletonNode* node, const std::string& part, Visit visit) {
    // Matches the part anywhere in the name and is case-sensitive: "arm" finds "left_arm" and
    // "armour" but not "Arm". An empty part matches every slot.
    for (engine::SkeletonSlot& slot : node->getSlots())
        if (slot.getName().find(part) != std::string::npos) visit(slot);
}

}  // namespace

engine::SkeletonNode* createSkeletonAnimation(engine::Node* parent, const std::string& dataFile,
                                              const std::string& atlasFile, float scale, engine::Vec2 point, int z) {
    return makeSkeleton(parent, dataFile, atlasFile, scale, scale, point, z);
}

engine::SkeletonNode* createSkeletonAnimation(engine::Node* parent, const std::string& dataFile,
                                              const std::string& atlasFile, float scaleX, float scaleY,
                                              engine::Vec2 point, int z) {
    return makeSkeleton(parent, dataFile, atlasFile, scaleX, scaleY, point, z);
}

void setAnimation(engine::SkeletonNode* node, const std::string& name) {
    node->setAnimation(kHelperTrack, name, engine::Loop::No);
}

void RandomAnimation(engine::SkeletonNode* node, const std::vector<std::string>& names) {
    runRefillChain(node, names, [](engine::SkeletonNode* n, const std::vector<std::string>& list) {
        // For the names A, B, C and a pick of C, the track receives C, A, B.
        queue(n, pickAtRandom(list));
        queue(n, list[0]);
        // A list of one name has no second entry, so the first is used again and all three queued
        // entries are the same.
        queue(n, list[list.size() > 1 ? 1 : 0]);
    });
}

void RandomAnimationInSequence(engine::SkeletonNode* node, const std::vector<std::string>& names) {
    // The given order holds for one refill, since the chain continues with RandomAnimation. If the
    // track already has a queue at the first step, that ordered refill is skipped.
    runRefillChain(node, names, [](engine::SkeletonNode* n, const std::vector<std::string>& list) {
        for (const std::string& name : list) queue(n, name);
    });
}

void RandomToolAnimation(engine::ImageNode* image, engine::SkeletonNode* node, const std::vector<std::string>& names) {
    // The image node serves as the busy flag: any action running on it, not just the delay started
    // below, makes the call do nothing.
    if (names.empty() || image->getNumberOfRunningActions() > 0) return;
    node->clearTracks();
    // Also ends a refill chain running on this skeleton, which would otherwise go on queueing its
    // own names behind the picked one.
    node->stopAllActions();
    const std::string& name = pickAtRandom(names);
    queue(node, name);
    // The delay changes nothing on the image; it just keeps its action count above zero for as
    // long as the animation lasts.
    image->runAction(engine::Delay::create(getAnimationDuration(node, name)));
}

float getAnimationDuration(const engine::SkeletonNode* node, const std::string& name) {
    const engine::AnimationData* animation = node->getData().findAnimation(name);
    return animation != nullptr ? animation->duration : 0.0f;
}

float GetAnimationDuration(const engine::SkeletonNode* node, const char* name) {
    return getAnimationDuration(node, std::string(name));
}

engine::Vec2 getSlotPosition(const engine::SkeletonNode* node, const std::string& slotName) {
    // The bone's position is relative to the skeleton node, hence the conversion. The first slot
    // with the name decides, and (0, 0) may be a real position as well as the sign of a missing
    // slot.
    for (const engine::SkeletonSlot& slot : node->getSlots())
        if (slot.getName() == slotName) return node->convertToWorldSpace(slot.getBone().getWorldPosition());
    return {0.0f, 0.0f};
}

void HideSlot(engine::SkeletonNode* node, const std::string& slotName) {
    // An unknown name changes nothing and is not logged.
    if (engine::SkeletonSlot* slot = node->findSlot(slotName)) slot->setAlpha(0.0f);
}

void ShowSlot(engine::SkeletonNode* node, const std::string& slotName) {
    if (engine::SkeletonSlot* slot = node->findSlot(slotName)) slot->setAlpha(1.0f);
}

void HideSlotInGroup(engine::SkeletonNode* node, const std::string& part) {
    forSlotsContaining(node, part, [](engine::SkeletonSlot& slot) { slot.setAlpha(0.0f); });
}

void ShowSlotInGroup(engine::SkeletonNode* node, const std::string& part) {
    forSlotsContaining(node, part, [](engine::SkeletonSlot& slot) { slot.setAlpha(1.0f); });
}

void HideSlotSubStr(engine::SkeletonNode* node, const char* part) { HideSlotInGroup(node, std::string(part)); }

void PrintAllAnimationName(const engine::SkeletonNode* node) {
    for (const engine::AnimationData& animation : node->getData().animations)
        engine::Engine::get().log().writef("%s", animation.name.c_str());
}

void PrintAllSlotName(const engine::SkeletonNode* node) {
    for (const engine::SkeletonSlot& slot : node->getSlots())
        engine::Engine::get().log().writef("Slot Name:: %s", slot.getName().c_str());
}

void PrintAllBoneName(const engine::SkeletonNode* node) {
    for (const engine::SkeletonBone& bone : node->getBones())
        engine::Engine::get().log().writef("Bone Name:: %s", bone.getName().c_str());
}
