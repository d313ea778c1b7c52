// An image node that rides on a bone of a skeleton animation node, following its scale, rotation
// and position each frame.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/ImageNode.h"

namespace engine {
class SkeletonBone;
class SkeletonNode;
}  // namespace engine

/// A child of its skeleton node. Once a bone is attached, each frame it takes the bone's scale plus
/// the scale offsets (each axis from the same axis), the offset rotation less the bone's rotation,
/// and the bone's world position plus the offsets, as each follow flag allows.
class SkeletonSprite : public engine::ImageNode {
public:
    /// The whole image file on `skeleton` (added as its child, ticking); null when the file cannot
    /// be loaded. Owned by the skeleton node.
    static SkeletonSprite* create(const std::string& file, engine::SkeletonNode* skeleton);
    /// A rectangle (pixels) of the image file, otherwise as above.
    static SkeletonSprite* create(const std::string& file, engine::Rect rect, engine::SkeletonNode* skeleton);
    /// An empty image node with no skeleton and no tick, owned by the release pool.
    static SkeletonSprite* create();

    ~SkeletonSprite() override = default;

    void update(float dt) override;

    using engine::ImageNode::initWithFile;
    /// Loads the file through the texture cache, remembers the skeleton, starts the tick and joins
    /// the skeleton as its child; false when the file cannot be loaded.
    virtual bool initWithFile(const std::string& file, engine::SkeletonNode* skeleton);
    virtual bool initWithFile(const std::string& file, engine::Rect rect, engine::SkeletonNode* skeleton);

    /// Follows the bone of that name (copied) with the offsets given; a name the skeleton lacks
    /// attaches nothing to follow.
    void AttachBone(const std::string& boneName);
    void AttachBone(const std::string& boneName, float offsetX, float offsetY);
    void AttachBone(const std::string& boneName, float offsetX, float offsetY, float offsetScaleX, float offsetScaleY,
                    float offsetRotation);

    void SetOffsetPosition(float x, float y);
    void SetOffsetRotation(float degrees) { offsetRotation_ = degrees; }
    void SetOffsetScaleX(float scale) { offsetScaleX_ = scale; }
    void SetOffsetScaleY(float scale) { offsetScaleY_ = scale; }
    void CanUpdateScaling(bool follow) { followScaling_ = follow; }
    void CanUpdateRotation(bool follow) { followRotation_ = follow; }
    void CanUpdatePosition(bool follow) { followPosition_ = follow; }
    /// Stored for callers; nothing here reads it.
    void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
    /// Stored for callers; nothing here reads it.
    void SetTrack(int track) { track_ = track; }
    /// Adds the name to the excluded list, which is stored for callers only.
    void ExcludedAnimationInList(const std::string& name) { excludedAnimations_.push_back(name); }

    int GetTrack() const { return track_; }
    engine::SkeletonNode* getSkeletonNode() const { return skeleton_; }
    /// The attached bone; null before AttachBone or for a name the skeleton lacks.
    const engine::SkeletonBone* GetBone() const { return bone_; }
    const std::string& getAttachedBoneName() const { return boneName_; }
    float GetOffsetX() const { return offsetX_; }
    float GetOffsetY() const { return offsetY_; }
    float GetOffsetRotation() const { return offsetRotation_; }
    float GetOffsetScaleX() const { return offsetScaleX_; }
    float GetOffsetScaleY() const { return offsetScaleY_; }
    bool GetAttachedScaling() const { return followScaling_; }
    bool GetAttachedRotation() const { return followRotation_; }
    bool GetAttachedPosition() const { return followPosition_; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    const std::vector<std::string>& getExcludedAnimations() const { return excludedAnimations_; }

private:
    SkeletonSprite() = default;
    bool joinSkeleton(engine::SkeletonNode* skeleton);

    int track_ = 0;
    engine::SkeletonNode* skeleton_ = nullptr;
    std::string boneName_;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
    float offsetScaleX_ = 0.0f;
    float offsetScaleY_ = 0.0f;
    float offsetRotation_ = 0.0f;
    bool followScaling_ = true;
    bool followRotation_ = true;
    bool followPosition_ = true;
    bool forcedVisibility_ = false;
    std::vector<std::string> excludedAnimations_;
    // Points into the skeleton's bones, which live as long as the skeleton node.
    const engine::SkeletonBone* bone_ = nullptr;
};
