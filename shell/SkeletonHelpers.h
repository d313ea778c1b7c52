// Operations on skeleton animation nodes: making them, playing and chaining their animations,
// reading durations and slot positions, hiding slots, and listing what the skeleton holds.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class ImageNode;
class Node;
class SkeletonNode;
}  // namespace engine

/// A skeleton from the data and atlas files (loading scale 1) at `scale`, at the point, added to the
/// parent at `z`, playing the data's first animation once on track 1 (nothing when it has none).
/// Null, adding nothing, when the data cannot be read.
engine::SkeletonNode* createSkeletonAnimation(engine::Node* parent, const std::string& dataFile,
                                              const std::string& atlasFile, float scale, engine::Vec2 point, int z);
/// The same with separate horizontal and vertical scales.
engine::SkeletonNode* createSkeletonAnimation(engine::Node* parent, const std::string& dataFile,
                                              const std::string& atlasFile, float scaleX, float scaleY,
                                              engine::Vec2 point, int z);
/// Plays the animation once on track 1, dropping what the track held.
void setAnimation(engine::SkeletonNode* node, const std::string& name);
/// Keeps track 1 supplied: every 0.2 s, unless an entry is queued behind the current one, queues a
/// name picked at random, then the first and the second name. Runs for as long as the node does;
/// an empty list does nothing, a list of one name queues it twice.
void RandomAnimation(engine::SkeletonNode* node, const std::vector<std::string>& names);
/// Like RandomAnimation, but its first refill queues every name in order; then RandomAnimation goes on.
void RandomAnimationInSequence(engine::SkeletonNode* node, const std::vector<std::string>& names);
/// When the image node runs no action: clears the skeleton's tracks and actions, queues a name
/// picked at random on track 1 and keeps the image node busy for that animation's duration, so
/// that calls meanwhile do nothing. An empty list does nothing.
void RandomToolAnimation(engine::ImageNode* image, engine::SkeletonNode* node, const std::vector<std::string>& names);
/// One pass of the named animation in seconds; 0 when the skeleton has none of that name.
float getAnimationDuration(const engine::SkeletonNode* node, const std::string& name);
/// The same, for a character array.
float GetAnimationDuration(const engine::SkeletonNode* node, const char* name);
/// The world position of the bone that carries the slot of exactly that name; (0, 0) when none.
engine::Vec2 getSlotPosition(const engine::SkeletonNode* node, const std::string& slotName);
/// The slot of exactly that name gets alpha 0 (Hide) or 1 (Show).
void HideSlot(engine::SkeletonNode* node, const std::string& slotName);
void ShowSlot(engine::SkeletonNode* node, const std::string& slotName);
/// Every slot whose name contains `part` gets alpha 0 (Hide) or 1 (Show).
void HideSlotInGroup(engine::SkeletonNode* node, const std::string& part);
void ShowSlotInGroup(engine::SkeletonNode* node, const std::string& part);
/// As HideSlotInGroup, for a character array.
void HideSlotSubStr(engine::SkeletonNode* node, const char* part);
/// One engine log line per animation ("%s"), slot ("Slot Name:: %s") or bone ("Bone Name:: %s").
void PrintAllAnimationName(const engine::SkeletonNode* node);
void PrintAllSlotName(const engine::SkeletonNode* node);
void PrintAllBoneName(const engine::SkeletonNode* node);
