// The bone-following image node.
#include "shell/SkeletonSprite.h"

#include "engine/Engine.h"
#include "engine/SkeletonNode.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

// An image node is built from a cached texture, hung under a skeleton node and then moved by its
// own per-frame tick. The file-based create calls go through initWithFile, which ends in
// joinSkeleton; the pointer stored there is what AttachBone searches and what update compares with
// the parent. AttachBone only records a bone and its offsets, so nothing moves until the next
// update. It must follow creation with a skeleton, or it finds no bone.
SkeletonSprite* SkeletonSprite::create(const std::string& file, engine::SkeletonNode* skeleton) {
    auto* sprite = new SkeletonSprite();
    return engine::detail::adopt(sprite, sprite->initWithFile(file, skeleton));
}

SkeletonSprite* SkeletonSprite::create(const std::string& file, engine::Rect rect, engine::SkeletonNode* skeleton) {
    auto* sprite = new SkeletonSprite();
    return engine::detail::adopt(sprite, sprite->initWithFile(file, rect, skeleton));
}

SkeletonSprite* SkeletonSprite::create() {
    auto* sprite = new SkeletonSprite();
    return engine::detail::adopt(sprite, sprite->init());
}

bool SkeletonSprite::initWithFile(const std::string& file, engine::SkeletonNode* skeleton) {
    engine::Texture* texture = engine::Engine::get().textureCache().addImage(file);
    // A failed load returns before joinSkeleton, so the skeleton never gains a half-made child.
    if (texture == nullptr || !initWithTexture(texture)) return false;
    return joinSkeleton(skeleton);
}

bool SkeletonSprite::initWithFile(const std::string& file, engine::Rect rect, engine::SkeletonNode* skeleton) {
    engine::Texture* texture = engine::Engine::get().textureCache().addImage(file);
    if (texture == nullptr || !initWithTexture(texture, rect)) return false;
    return joinSkeleton(skeleton);
}

bool SkeletonSprite::joinSkeleton(engine::SkeletonNode* skeleton) {
    skeleton_ = skeleton;
    scheduleUpdate();
    skeleton->addChild(this);
    return true;
}

void SkeletonSprite::AttachBone(const std::string& boneName) { AttachBone(boneName, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f); }

void SkeletonSprite::AttachBone(const std::string& boneName, float offsetX, float offsetY) {
    AttachBone(boneName, offsetX, offsetY, 0.0f, 0.0f, 0.0f);
}

void SkeletonSprite::AttachBone(const std::string& boneName, float offsetX, float offsetY, float offsetScaleX,
                                float offsetScaleY, float offsetRotation) {
    boneName_ = boneName;
    // Looked up once here and not each frame. An unknown name leaves null, and update then leaves
    // the sprite as it stands.
    bone_ = skeleton_ != nullptr ? skeleton_->findBone(boneName) : nullptr;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    offsetScaleX_ = offsetScaleX;
    offsetScaleY_ = offsetScaleY;
    offsetRotation_ = offsetRotation;
}

void SkeletonSprite::SetOffsetPosition(float x, float y) {
    offsetX_ = x;
    offsetY_ = y;
}

void SkeletonSprite::update(float) {
    // The bone belongs to the skeleton: once taken off it, the sprite has nothing to follow.
    if (bone_ == nullptr || getParent() != skeleton_) return;
    // Scale offsets are added, not multiplied: a bone at 1.0 with offset 0.2 gives 1.2, and offset
    // 0 keeps the bone's own scale.
    if (followScaling_) setScale(bone_->getScaleX() + offsetScaleX_, bone_->getScaleY() + offsetScaleY_);
    // The bone's angle is subtracted: offset 10 and bone 30 give -20.
    if (followRotation_) setRotation(offsetRotation_ - bone_->getRotation());
    if (followPosition_) setPosition(bone_->getWorldX() + offsetX_, bone_->getWorldY() + offsetY_);
}
