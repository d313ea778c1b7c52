// The progress bar: shows part of an image node, as much as its percentage says.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

class ImageNode;

/// Reveals part of an image (held, not a child) by its percentage: a bar grows from its midpoint
/// along the axes its change rate names; a radial one sweeps round its midpoint. Anchor (0.5, 0.5);
/// its content size is the image's.
class ProgressBar : public Node {
public:
    enum class Type { Radial, Bar };

    /// A radial bar over `image` (retained), at 0 per cent. Owned by the release pool; null when
    /// `image` is null.
    static ProgressBar* create(ImageNode* image);
    /// A radial bar over an image node of the sprite frame cache's frame of that name; null, with
    /// one engine log line, when the cache has no such frame.
    static ProgressBar* fromFrame(const std::string& frameName);

    ProgressBar();
    ~ProgressBar() override;
    /// The set-up; false for a null image.
    bool init(ImageNode* image);

    /// Radial (the default) or a bar.
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    /// Where the bar starts, as a fraction of the content: (0, 0.5) grows from the left edge.
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    /// How much each axis follows the percentage: (1, 0) fills along x only, (0, 1) along y only.
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return changeRate_; }
    /// Per cent shown, kept within 0 to 100 (a NaN counts as 0).
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    /// The image revealed; held by the bar, not its child.
    ImageNode* getImage() const { return image_; }
    /// The part of the content shown by a bar, in the bar's own space (the whole content for a
    /// radial one).
    Rect getFilledRect() const;

private:
    ImageNode* image_ = nullptr;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1.0f, 1.0f};
    float percentage_ = 0.0f;
};

}  // namespace engine
