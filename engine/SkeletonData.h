// Skeleton data: the bones, slots and named animations of a skeleton, read from our own file format.
//
// The file is an XML property list whose root dictionary holds three arrays:
//   "bones"       dictionaries of "name" (text, unique), "parent" (text: a bone listed earlier;
//                 absent only for the first bone, the root), and optionally "x", "y" (the position
//                 in the parent bone's space, 0), "rotation" (degrees counter-clockwise, 0),
//                 "scaleX", "scaleY" (1);
//   "slots"       dictionaries of "name" (text, unique), "bone" (text: a bone's name) and
//                 optionally "colour" (an array of four numbers 0-1: red, green, blue, alpha;
//                 opaque white);
//   "animations"  dictionaries of "name" (text, unique) and "duration" (seconds, 0 or more).
// The order of each array is kept. Animations carry no key frames: a skeleton node keeps them only
// to play them on its tracks for their durations. tests/engine/data/hero.skeleton.plist is a sample.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PlistValue;

/// A bone of the set-up pose.
struct BoneData {
    std::string name;
    int parent = -1;  ///< index of the parent bone, -1 for the root
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  ///< degrees, counter-clockwise
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

/// A slot of the set-up pose: a named place for an attachment, carried by a bone.
struct SlotData {
    std::string name;
    int bone = 0;  ///< index of the bone
    std::array<float, 4> colour{1.0f, 1.0f, 1.0f, 1.0f};  ///< red, green, blue, alpha; 0-1
};

/// A named animation and how long one pass of it takes.
struct AnimationData {
    std::string name;
    float duration = 0.0f;  ///< seconds
};

/// The immutable content of a skeleton data file.
struct SkeletonData {
    std::vector<BoneData> bones;  ///< parents before children; the first is the root
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;

    /// The animation of that name (exact match); null when none.
    const AnimationData* findAnimation(const std::string& name) const;

    /// Reads the property-list form described at the top of this file; none, with the reason in
    /// `error`, when the value does not follow it.
    static std::optional<SkeletonData> fromPropertyList(const PlistValue& root, std::string& error);
};

}  // namespace engine
