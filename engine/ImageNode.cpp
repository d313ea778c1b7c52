// The image node.
#include "engine/ImageNode.h"

#include "engine/Engine.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {
// Keeps an image node's picture, its rectangle and the node's content size in step. The factories
// hand a set-up method to a shared making helper, and files and frame names are looked up in the
// engine's caches. New pictures go through show(), which swaps the retained pointers; its callers
// pass at most one of frame and texture, so the two are not both set.
ImageNode* ImageNode::create() { return make<ImageNode>(); }

ImageNode* ImageNode::create(const std::string& file) { return makeWith(&ImageNode::initWithFile, file); }

ImageNode* ImageNode::fromFrame(const std::string& frameName) {
    return makeWith(&ImageNode::initWithSpriteFrameName, frameName);
}

ImageNode* ImageNode::fromSpriteFrame(SpriteFrame* frame) {
    return makeWith(&ImageNode::initWithSpriteFrame, frame);
}

ImageNode* ImageNode::fromTexture(Texture* texture) {
    // initWithTexture is overloaded, so the cast is needed to say which one the member pointer
    // means.
    return makeWith(static_cast<bool (ImageNode::*)(Texture*)>(&ImageNode::initWithTexture), texture);
}

ImageNode* ImageNode::fromTexture(Texture* texture, Rect rect) {
    return makeWith(static_cast<bool (ImageNode::*)(Texture*, Rect)>(&ImageNode::initWithTexture), texture, rect);
}

ImageNode::ImageNode() { setAnchorPoint({0.5f, 0.5f}); }

// Showing nothing releases the picture the node still retains.
ImageNode::~ImageNode() { show(nullptr, nullptr, Rect()); }

bool ImageNode::init() {
    show(nullptr, nullptr, Rect());
    return true;
}

bool ImageNode::initWithFile(const std::string& file) {
    Texture* texture = Engine::get().textureCache().addImage(file);
    return texture != nullptr && initWithTexture(texture);
}

bool ImageNode::initWithSpriteFrameName(const std::string& frameName) {
    // A failed look-up is passed on as null, for which initWithSpriteFrame() answers false.
    return initWithSpriteFrame(Engine::get().spriteFrameCache().getSpriteFrameByName(frameName));
}

bool ImageNode::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return false;
    setSpriteFrame(frame);
    return true;
}

bool ImageNode::initWithTexture(Texture* texture, Rect rect) {
    if (texture == nullptr) return false;
    show(nullptr, texture, rect);
    return true;
}

bool ImageNode::initWithTexture(Texture* texture) {
    // The null test must come before the texture is asked for its size. The call goes to the
    // virtual overload, so a subclass that overrides it also handles whole textures.
    return texture != nullptr && initWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

void ImageNode::setSpriteFrame(SpriteFrame* frame) {
    show(frame, nullptr, frame != nullptr ? frame->getRect() : Rect());
}

bool ImageNode::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = Engine::get().spriteFrameCache().getSpriteFrameByName(frameName);
    // Passing null on would clear the picture, while this overload promises to keep it.
    if (frame == nullptr) return false;
    setSpriteFrame(frame);
    return true;
}

void ImageNode::setTexture(Texture* texture) {
    show(nullptr, texture, texture != nullptr ? Rect(Vec2(), texture->getContentSize()) : Rect());
}

bool ImageNode::setTexture(const std::string& file) {
    Texture* texture = Engine::get().textureCache().addImage(file);
    if (texture == nullptr) return false;
    setTexture(texture);
    return true;
}

void ImageNode::setTextureRect(Rect rect) {
    // The frame or texture and its retain stay as they are. The rectangle lasts until the next
    // show(), which replaces it with the new picture's.
    rect_ = rect;
    setContentSize(rect.size);
}

std::string ImageNode::getPictureName() const {
    if (frame_ != nullptr) return frame_->getName();
    if (texture_ != nullptr) return texture_->getName();
    return {};
}

void ImageNode::show(SpriteFrame* frame, Texture* texture, Rect rect) {
    // Retain the new picture before letting go of the old: they may be the same.
    if (frame != nullptr) frame->retain();
    if (texture != nullptr) texture->retain();
    if (frame_ != nullptr) frame_->release();
    if (texture_ != nullptr) texture_->release();
    frame_ = frame;
    texture_ = texture;
    rect_ = rect;
    setContentSize(rect.size);
}

}  // namespace engine
