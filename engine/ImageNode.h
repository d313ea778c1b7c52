// The image node: a node that shows a sprite frame or (a rectangle of) a texture.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

/// Shows one picture: a sprite frame, a texture or a rectangle of one, or nothing. Its content size
/// is the picture's size; its anchor defaults to the centre. It retains what it shows. The factories
/// answer null when the picture cannot be found; subclasses may override the set-ups to do more,
/// and are made the same way (`new`, a set-up, then autorelease or release on failure).
class ImageNode : public Node {
public:
    /// An image node that shows nothing (content size 0 x 0), owned by the release pool.
    static ImageNode* create();
    /// The whole image file, through the texture cache; null when it cannot be loaded.
    static ImageNode* create(const std::string& file);
    /// The sprite frame of that name in the sprite frame cache; null when there is none.
    static ImageNode* fromFrame(const std::string& frameName);
    /// The given frame; null for a null frame.
    static ImageNode* fromSpriteFrame(SpriteFrame* frame);
    /// The whole texture; null for a null texture.
    static ImageNode* fromTexture(Texture* texture);
    /// A rectangle (pixels) of the texture; null for a null texture.
    static ImageNode* fromTexture(Texture* texture, Rect rect);

    ImageNode();
    ~ImageNode() override;

    /// Showing nothing.
    bool init() override;
    /// Each set-up answers whether the picture was found; on failure the node shows nothing.
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithSpriteFrameName(const std::string& frameName);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithTexture(Texture* texture, Rect rect);
    bool initWithTexture(Texture* texture);

    /// Shows another frame; the content size becomes its size. Null shows nothing.
    void setSpriteFrame(SpriteFrame* frame);
    /// Shows the frame of that name; false, leaving the picture as it was, when there is none.
    bool setSpriteFrame(const std::string& frameName);
    /// Shows the whole texture; the content size becomes its size. Null shows nothing.
    void setTexture(Texture* texture);
    /// Shows the whole image file (through the texture cache); false, leaving the picture as it
    /// was, when it cannot be loaded.
    bool setTexture(const std::string& file);
    /// Shows a rectangle of the current texture (or frame's texture); the content size follows.
    void setTextureRect(Rect rect);

    /// The frame shown; null when showing a texture or nothing.
    SpriteFrame* getSpriteFrame() const { return frame_; }
    /// The texture shown; null when showing a frame or nothing.
    Texture* getTexture() const { return texture_; }
    /// The rectangle shown, in the pixels of its texture.
    Rect getTextureRect() const { return rect_; }
    /// The frame's or the texture's name; empty when showing nothing.
    std::string getPictureName() const;

private:
    void show(SpriteFrame* frame, Texture* texture, Rect rect);

    SpriteFrame* frame_ = nullptr;
    Texture* texture_ = nullptr;
    Rect rect_;
};

}  // namespace engine
