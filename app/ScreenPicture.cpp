// The screen picture's painting.
#include "app/ScreenPicture.h"

#include <algorithm>
#include <cmath>

#include "app/TextRaster.h"
#include "engine/Button.h"
#include "engine/ColourLayer.h"
#include "engine/Engine.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/ScrollView.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/Transform.h"

namespace {

using engine::Rect;
using engine::Transform;
using engine::Vec2;

// Straight, not premultiplied, colour. The default is fully transparent, which blend() leaves
// undrawn.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Source over destination; the canvas stays opaque.
void blend(std::uint8_t* pixel, Rgba colour) {
    if (colour.a == 0) return;
    const int a = colour.a;
    // Alpha 255 replaces the pixel. Alpha 128 puts red 255 over black as 255 * 128 / 255 = 128.
    // The weights add up to 255, so a result can't pass 255 and the cast loses nothing.
    pixel[0] = static_cast<std::uint8_t>((colour.r * a + pixel[0] * (255 - a)) / 255);
    pixel[1] = static_cast<std::uint8_t>((colour.g * a + pixel[1] * (255 - a)) / 255);
    pixel[2] = static_cast<std::uint8_t>((colour.b * a + pixel[2] * (255 - a)) / 255);
    pixel[3] = 255;
}

// Multiplies two values of 0 to 255 as fractions of 255, rounding down: 200 by 128 gives 100, and
// 255 leaves a value unchanged.
std::uint8_t scaled(int value, int by) { return static_cast<std::uint8_t>(value * by / 255); }

// World space, y up, onto canvas rows from the top.
class Canvas {
public:
    explicit Canvas(RgbaImage& image) : image_(image) {}

    // Every canvas pixel whose centre, taken into the node's space by `toWorld`'s inverse, falls
    // inside `area` gets `shade` of that point; `clip` bounds the world box painted.
    template <class Shade>
    void paint(const Transform& toWorld, Rect area, Rect clip, Shade shade) {
        // A transform that can't be inverted, such as one with a scale of zero, covers no pixels,
        // so nothing is painted.
        const auto toNode = toWorld.inverse();
        if (!toNode || area.size.width <= 0 || area.size.height <= 0) return;
        // For a rotated node this box is larger than the node itself; the test in the inner loop
        // drops the pixels in its corners.
        const Rect box = toWorld.apply(area);
        const float left = std::max({box.origin.x, clip.origin.x, 0.0f});
        const float right = std::min({box.origin.x + box.size.width, clip.origin.x + clip.size.width,
                                      static_cast<float>(image_.width)});
        const float bottom = std::max({box.origin.y, clip.origin.y, 0.0f});
        const float top = std::min({box.origin.y + box.size.height, clip.origin.y + clip.size.height,
                                    static_cast<float>(image_.height)});
        if (left >= right || bottom >= top) return;
        // Rounded outwards, so pixels touched in part are looked at as well; whether one is
        // painted depends on its centre.
        const int x0 = static_cast<int>(std::floor(left)), x1 = static_cast<int>(std::ceil(right));
        // Rows count down while world y counts up. On a canvas 100 high, a box from y 10.2 to 30.4
        // gives rowTop 100 - 31 = 69 and rowBottom 100 - 10 = 90, and the loop stops before row
        // 90.
        const int rowTop = image_.height - static_cast<int>(std::ceil(top));
        const int rowBottom = image_.height - static_cast<int>(std::floor(bottom));
        for (int row = std::max(rowTop, 0); row < std::min(rowBottom, image_.height); ++row) {
            for (int x = std::max(x0, 0); x < std::min(x1, image_.width); ++x) {
                // The pixel's centre in world space: on a canvas 100 high, row 0 lies at y 99.5.
                const Vec2 world{static_cast<float>(x) + 0.5f, static_cast<float>(image_.height - row) - 0.5f};
                const Vec2 p = toNode->apply(world);
                const float u = p.x - area.origin.x, v = p.y - area.origin.y;
                // The lower edges belong to the area and the upper ones don't, so two areas side
                // by side don't both paint a pixel centred on their shared edge.
                if (u < 0 || v < 0 || u >= area.size.width || v >= area.size.height) continue;
                // The shade gets the point in the node's own coordinates, not measured from the
                // area's corner. A progress bar relies on this, as its area is just a part of its
                // content.
                blend(image_.at(x, row), shade(p.x, p.y));
            }
        }
    }

private:
    RgbaImage& image_;
};

// The region of a texture an image shows over its content, stretched to it.
struct TextureRegion {
    // Null when the file could not be read, which paintPicture shows as a magenta box.
    const RgbaImage* texture = nullptr;
    Rect rect;  // pixels, from the texture's top-left
};

Rgba sample(const TextureRegion& region, engine::Size content, float u, float v, engine::Colour3B tint, int opacity) {
    const RgbaImage& t = *region.texture;
    // Maps the point's share of the content onto the region and takes the texel it falls in,
    // without smoothing. v runs up while texture rows run down: with content 100 high and a region
    // starting at row 40 and 50 high, v = 75 gives 40 + 0.25 * 50 = 52.5, so row 52.
    const float fx = region.rect.origin.x + u / content.width * region.rect.size.width;
    const float fy = region.rect.origin.y + (1.0f - v / content.height) * region.rect.size.height;
    // Keeps rounding at the edge, or a region reaching past the texture, from reading outside the
    // pixels.
    const int x = std::clamp(static_cast<int>(fx), 0, t.width - 1);
    const int y = std::clamp(static_cast<int>(fy), 0, t.height - 1);
    const std::uint8_t* px = t.at(x, y);
    // The tint acts on the colour channels and the opacity on alpha alone, which suits straight
    // alpha.
    return {scaled(px[0], tint.r), scaled(px[1], tint.g), scaled(px[2], tint.b), scaled(px[3], opacity)};
}

// The world box of the nearest clipping scroll view above `node`; the whole plane when none.
Rect clipOf(const engine::Node& node) {
    // Starts at the parent, so a scroll view isn't clipped by its own box.
    for (const engine::Node* up = node.getParent(); up != nullptr; up = up->getParent()) {
        const auto* list = dynamic_cast<const engine::ScrollView*>(up);
        if (list == nullptr || !list->isClippingEnabled()) continue;
        return up->getNodeToWorldTransform().apply(Rect{{0, 0}, up->getContentSize()});
    }
    // Large enough that the canvas edges decide the limits in Canvas::paint.
    return Rect{{-1e9f, -1e9f}, {2e9f, 2e9f}};
}

// The rectangle both cover; empty when they do not meet.
Rect overlap(const Rect& one, const Rect& other) {
    // Boxes apart give a negative size: spans 0 to 10 and 20 to 30 give left 20 and width -10.
    // Canvas::paint turns such an area away.
    const float left = std::max(one.minX(), other.minX()), bottom = std::max(one.minY(), other.minY());
    return {left, bottom, std::min(one.maxX(), other.maxX()) - left, std::min(one.maxY(), other.maxY()) - bottom};
}

// The label's lines as its layout placed them, in its font, at its world transform: the outline
// first, the glyphs over it, both in the label's opacity and tinted by its colour. A clamped label
// shows only what lies inside its box.
void paintLabel(Canvas& canvas, const engine::Label& label, Rect clip, Rect picture) {
    const Transform toWorld = label.getNodeToWorldTransform();
    // Both boxes are in world space. The part they share is handed to TextRaster, and nothing is
    // rasterised when they don't meet.
    const Rect seen = overlap(clip, picture);
    if (seen.isEmpty()) return;
    const TextRaster text(label, toWorld, seen);
    if (text.empty()) return;
    Rect area = text.area();
    // Both rectangles are in the label's own space, so they can be cut before the transform is
    // applied.
    if (label.getOverflow() == engine::LabelOverflow::Clamp) area = overlap(area, Rect{{0, 0}, label.getContentSize()});
    const engine::Colour3B tint = label.getColour();
    const auto layer = [&](engine::Colour4B colour, auto coverage) {
        // The colour's alpha and the label's opacity are joined once per layer: 200 with opacity
        // 128 gives 100. The ink starts with alpha 0, and each pixel then gets this alpha weighted
        // by its coverage.
        const int alpha = colour.a * label.getOpacity() / 255;
        const Rgba ink{scaled(colour.r, tint.r), scaled(colour.g, tint.g), scaled(colour.b, tint.b), 0};
        canvas.paint(toWorld, area, clip, [&](float u, float v) {
            Rgba shade = ink;
            shade.a = static_cast<std::uint8_t>(coverage(Vec2{u, v}) * alpha / 255);
            return shade;
        });
    };
    if (text.hasOutline()) layer(label.getOutlineColour(), [&](Vec2 at) { return text.outlineAt(at); });
    layer(label.getTextColour(), [&](Vec2 at) { return text.glyphAt(at); });
}

}  // namespace

// Failures are cached like successes, as an empty entry, so a missing file is tried and reported
// once per name in this object's life. The returned pointer leads into the cache and mustn't be
// kept beyond it.
const RgbaImage* ScreenPicture::texture(const engine::Engine& engine, const std::string& name) {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        std::string why;
        found = textures_.emplace(name, readPngFile(engine.assetPath(name), why)).first;
        if (!found->second && report_) report_("missing texture \"" + name + "\" (" + why + "), drawn as a magenta box");
    }
    return found->second ? &*found->second : nullptr;
}

RgbaImage ScreenPicture::render(const engine::Engine& engine) {
    const engine::Size size = engine.getWindowSize();
    // At least one pixel each way, so a window of no size still gives a usable image.
    RgbaImage image(std::max(1, static_cast<int>(size.width)), std::max(1, static_cast<int>(size.height)));
    // The image starts as zeros, so setting each fourth byte makes it opaque black, the ground
    // that blend() expects.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    Canvas canvas(image);

    // An image's picture: a frame of an atlas, or a texture (a part of it, or all).
    const auto regionOf = [&](const engine::SpriteFrame* frame, const engine::Texture* tex, Rect part) {
        // A frame wins over a texture. The flag in the answer tells two cases apart: false means
        // the node has no picture and nothing is drawn; true with a null texture means its file
        // failed to load.
        TextureRegion region;
        std::string file;
        if (frame != nullptr) {
            file = frame->getTextureFileName();
            region.rect = frame->getRect();
        } else if (tex != nullptr) {
            file = tex->getName();
            // A part without width or height stands for the whole texture.
            region.rect = part.size.width > 0 && part.size.height > 0 ? part : Rect{{0, 0}, tex->getContentSize()};
        }
        if (!file.empty()) region.texture = texture(engine, file);
        return std::make_pair(region, !file.empty());
    };
    const auto paintPicture = [&](const engine::Node& node, std::pair<TextureRegion, bool> picture, Rect area) {
        const engine::Size content = node.getContentSize();
        const int opacity = node.getOpacity();
        const Rect clip = clipOf(node);
        if (!picture.second) return;
        if (picture.first.texture == nullptr) {
            // The box ignores the node's tint, so it stays magenta, but it keeps the node's
            // opacity and clipping.
            canvas.paint(node.getNodeToWorldTransform(), area, clip, [&](float, float) {
                return Rgba{255, 0, 255, static_cast<std::uint8_t>(opacity)};
            });
            return;
        }
        // `area` limits which pixels are painted, while `content` sets the stretch. A partly
        // filled bar therefore uncovers part of its image instead of squeezing the whole into the
        // filled part.
        canvas.paint(node.getNodeToWorldTransform(), area, clip, [&](float u, float v) {
            return sample(picture.first, content, u, v, node.getColour(), opacity);
        });
    };

    // Each node is blended over what the earlier ones left, so the list's order decides what lies
    // on top. The first matching cast wins, so a class derived from an earlier type is painted as
    // that type. Nodes of other types paint nothing.
    for (const engine::Node* node : engine.drawList()) {
        const Rect whole{{0, 0}, node->getContentSize()};
        if (const auto* picture = dynamic_cast<const engine::ImageNode*>(node)) {
            paintPicture(*node, regionOf(picture->getSpriteFrame(), picture->getTexture(), picture->getTextureRect()),
                         whole);
        } else if (const auto* button = dynamic_cast<const engine::Button*>(node)) {
            paintPicture(*node, regionOf(button->getShownFrame(), nullptr, {}), whole);
        } else if (const auto* bar = dynamic_cast<const engine::ProgressBar*>(node)) {
            // The bar shows its image over the filled part of its content only.
            const engine::ImageNode* barImage = bar->getImage();
            // An image that is the bar's own child is left out here, as it would be painted twice
            // if the draw list holds it too. Otherwise it is drawn with the bar's transform, tint
            // and opacity, not its own.
            if (barImage != nullptr && barImage->getParent() != bar)
                paintPicture(*node, regionOf(barImage->getSpriteFrame(), barImage->getTexture(), barImage->getTextureRect()),
                             bar->getFilledRect());
        } else if (const auto* layer = dynamic_cast<const engine::ColourLayer*>(node)) {
            const engine::Colour4B c = layer->getColour4B();
            canvas.paint(node->getNodeToWorldTransform(), whole, clipOf(*node),
                         [&](float, float) { return Rgba{c.r, c.g, c.b, c.a}; });
        } else if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
            paintLabel(canvas, *label, clipOf(*node), Rect{{0, 0}, {static_cast<float>(image.width), static_cast<float>(image.height)}});
        } else if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(node)) {
            for (const auto& particle : particles->getParticles()) {
                // The position is already in world space, so a plain shift places the 4 by 4
                // square around it: a particle at (10, 20) covers x 8 to 12 and y 18 to 22. Its
                // alpha is 220 at full opacity and 110 at opacity 128.
                const Vec2 at = particles->getParticleWorldPosition(particle);
                canvas.paint(Transform::translation(at.x - 2, at.y - 2), Rect{{0, 0}, {4, 4}}, clipOf(*node),
                             [&](float, float) { return Rgba{255, 240, 160, scaled(220, node->getOpacity())}; });
            }
        }
    }
    return image;
}
