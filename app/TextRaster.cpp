// A label's text as coverage: each glyph rendered by its font at the pen the label's layout gives.
#include "app/TextRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/Font.h"
#include "engine/Label.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Text smaller than this many pixels per em shows nothing legible (a pop-in's first frames).
constexpr float kSmallestPixelsPerEm = 0.5f;
// A grid side past this is a label scaled far beyond the picture; it is left out.
constexpr int kLargestSide = 8192;

// These characters leave no ink: they move the pen, but are neither rendered nor given a box when
// there is no font.
bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u3000'; }

}  // namespace

// Works in the label's own axes, scaled to the picture's resolution but not turned. The grid is
// the overlap of what the picture can show and what the lines can cover, so a label mostly out of
// view costs only its visible part. Each early return leaves the width and height at 0, which is
// what empty() tests.
TextRaster::TextRaster(const engine::Label& label, const engine::Transform& toWorld, Rect visible) {
    const std::vector<engine::LabelLine>& lines = label.getLines();
    const engine::TextMetric& metric = label.getMetric();
    const float size = label.getRenderedFontSize();
    const auto toNode = toWorld.inverse();
    // A transform without an inverse, such as a scale of 0, offers no way to map the visible
    // corners back to the label.
    if (lines.empty() || !toNode) return;
    // The longer axis sets the resolution, so the more stretched direction keeps its detail: with
    // axes scaled by 2 and 3, one label unit becomes 3 pixels.
    pixelsPerUnit_ = std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    pixelsPerUnit_ = std::min(pixelsPerUnit_, engine::Font::kMaxPixelsPerEm / size);
    if (pixelsPerUnit_ * size < kSmallestPixelsPerEm) return;
    // Taking floor keeps the fraction from 0 up to 1 for negative positions too: -3.25 gives 0.75.
    shift_ = {toWorld.tx - std::floor(toWorld.tx), toWorld.ty - std::floor(toWorld.ty)};
    const auto scaled = [&](Vec2 local) { return Vec2{local.x * pixelsPerUnit_ + shift_.x, local.y * pixelsPerUnit_ + shift_.y}; };

    // What the picture can show, in the scaled space.
    float seenLeft = 1e30f, seenRight = -1e30f, seenBottom = 1e30f, seenTop = -1e30f;
    // All four corners are needed, because under a turn or a flip any of them can be the outermost
    // one.
    for (const Vec2 corner : {visible.origin, Vec2{visible.origin.x + visible.size.width, visible.origin.y},
                              Vec2{visible.origin.x, visible.origin.y + visible.size.height},
                              Vec2{visible.origin.x + visible.size.width, visible.origin.y + visible.size.height}}) {
        const Vec2 at = scaled(toNode->apply(corner));
        seenLeft = std::min(seenLeft, at.x), seenRight = std::max(seenRight, at.x);
        seenBottom = std::min(seenBottom, at.y), seenTop = std::max(seenTop, at.y);
    }
    // What the lines can cover: their boxes, with room for overhanging glyphs and the outline.
    const float radius = static_cast<float>(label.getOutlineWidth()) * pixelsPerUnit_;
    // Half an em, the outline and two spare pixels: at 20 pixels per em with an outline of 3
    // pixels, the pad is 15.
    const float pad = 0.5f * size * pixelsPerUnit_ + radius + 2;
    float inkLeft = 1e30f, inkRight = -1e30f, inkBottom = 1e30f, inkTop = -1e30f;
    for (const engine::LabelLine& line : lines) {
        const Vec2 from = scaled({line.origin.x, line.origin.y + metric.descent() * size});
        const Vec2 to = scaled({line.origin.x + line.width, line.origin.y + metric.ascent() * size});
        inkLeft = std::min(inkLeft, from.x - pad), inkRight = std::max(inkRight, to.x + pad);
        inkBottom = std::min(inkBottom, from.y - pad), inkTop = std::max(inkTop, to.y + pad);
    }
    // The extra pixel on each visible side gives sample() a neighbour to blend with at the
    // picture's edge.
    const float left = std::floor(std::max(seenLeft - 1, inkLeft));
    const float right = std::ceil(std::min(seenRight + 1, inkRight));
    const float bottom = std::floor(std::max(seenBottom - 1, inkBottom));
    const float top = std::ceil(std::min(seenTop + 1, inkTop));
    // Must come before the casts and the allocation: it bounds a plane to 8192 by 8192 bytes. The
    // negated form also turns away a bound that is not a number.
    if (!(left < right && bottom < top) || right - left > kLargestSide || top - bottom > kLargestSide) return;
    left_ = static_cast<int>(left);
    bottom_ = static_cast<int>(bottom);
    width_ = static_cast<int>(right - left);
    height_ = static_cast<int>(top - bottom);
    glyphs_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    paintGlyphs(label, left_, bottom_, left_ + width_, bottom_ + height_);
    // Comes after the glyphs, since the outline is grown from their finished coverage.
    if (radius > 0) paintOutline(radius);
}

Rect TextRaster::area() const {
    // Undoes the scaling: with left_ 10, a shift of 0.5 and 2 pixels per unit, the box starts at
    // 4.75.
    return {{(static_cast<float>(left_) - shift_.x) / pixelsPerUnit_, (static_cast<float>(bottom_) - shift_.y) / pixelsPerUnit_},
            {static_cast<float>(width_) / pixelsPerUnit_, static_cast<float>(height_) / pixelsPerUnit_}};
}

// The pen is summed in the metric's whole units and converted afresh for each glyph, so no
// rounding builds up along a line.
void TextRaster::paintGlyphs(const engine::Label& label, int left, int bottom, int right, int top) {
    const engine::TextMetric& metric = label.getMetric();
    const engine::Font* font = metric.getFont();
    const float size = label.getRenderedFontSize();
    const float perEm = size * pixelsPerUnit_;
    // Overlapping glyphs keep the larger coverage, so a pair never darkens past full.
    const auto blit = [&](const engine::GlyphCoverage& glyph, int penColumn, int penRow) {
        for (int row = 0; row < glyph.rows; ++row) {
            // Glyph rows run downwards and grid rows upwards. With the pen on row 10, a glyph top
            // of 7 and bottom 0, glyph row 0 lands on grid row 16, and glyph row 7 on row 9, just
            // below the baseline.
            const int y = penRow + glyph.top - 1 - row - bottom;
            if (y < 0 || y >= height_) continue;
            for (int column = 0; column < glyph.width; ++column) {
                const int x = penColumn + glyph.left + column - left;
                if (x < 0 || x >= width_) continue;
                std::uint8_t& to = cell(glyphs_, x, y);
                to = std::max(to, glyph.pixels[static_cast<std::size_t>(row * glyph.width + column)]);
            }
        }
    };
    // Without a font, each character is the same outlined box in its fixed cell.
    engine::GlyphCoverage box;
    // At 20 pixels per em the box is 10 wide and 14 high, starts 1 pixel right of the pen and has
    // a 1 pixel stroke. Its top equals its row count, so it stands on the baseline.
    if (font == nullptr) {
        box.width = std::max(1, static_cast<int>(std::lround(0.5f * perEm)));
        box.rows = std::max(1, static_cast<int>(std::lround(0.7f * perEm)));
        box.left = static_cast<int>(std::lround(0.05f * perEm));
        box.top = box.rows;
        const int stroke = std::max(1, static_cast<int>(std::lround(0.07f * perEm)));
        box.pixels.resize(static_cast<std::size_t>(box.width * box.rows));
        for (int r = 0; r < box.rows; ++r)
            for (int k = 0; k < box.width; ++k) {
                const bool edge = r < stroke || k < stroke || r >= box.rows - stroke || k >= box.width - stroke;
                box.pixels[static_cast<std::size_t>(r * box.width + k)] = edge ? 255 : 0;
            }
    }
    for (const engine::LabelLine& line : label.getLines()) {
        long pen = 0;
        for (const char32_t c : line.text) {
            const float x = (line.origin.x + metric.length(pen, size)) * pixelsPerUnit_ + shift_.x;
            const float y = line.origin.y * pixelsPerUnit_ + shift_.y;
            // Advances before the skip below, so blanks and glyphs outside the grid still push
            // along what follows them.
            pen += metric.advance(c);
            // Glyphs stay within about an em of their pen; those wholly outside the grid are skipped.
            if (isBlank(c) || x > static_cast<float>(right) + perEm || x < static_cast<float>(left) - 2 * perEm ||
                y > static_cast<float>(top) + perEm || y < static_cast<float>(bottom) - perEm)
                continue;
            // The whole part places the bitmap and the fraction goes to the font: a pen at 12.3
            // renders with an offset of 0.3 at column 12. The box is placed to whole pixels only.
            const float column = std::floor(x), row = std::floor(y);
            if (font != nullptr) {
                blit(font->render(c, perEm, x - column, y - row), static_cast<int>(column), static_cast<int>(row));
            } else {
                blit(box, static_cast<int>(column), static_cast<int>(row));
            }
        }
    }
}

// Each outline pixel keeps the strongest contribution of the inked pixels in reach, so overlaps do
// not add up. The glyphs' own pixels are covered too, not just a ring around them.
void TextRaster::paintOutline(float radius) {
    // Each inked pixel spreads over a disc of the outline's radius, its edge a pixel soft.
    struct Reach {
        int dx, dy;
        float weight;
    };
    std::vector<Reach> disc;
    const int span = static_cast<int>(std::ceil(radius + 0.5f));
    for (int dy = -span; dy <= span; ++dy)
        for (int dx = -span; dx <= span; ++dx) {
            // With a radius of 2, a pixel 1.5 away counts fully, one 2 away counts half and one
            // 2.5 away not at all.
            const float weight = std::clamp(radius + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0f, 1.0f);
            if (weight > 0) disc.push_back({dx, dy, weight});
        }
    outline_.assign(glyphs_.size(), 0);
    for (int row = 0; row < height_; ++row)
        for (int column = 0; column < width_; ++column) {
            const std::uint8_t ink = cell(glyphs_, column, row);
            if (ink == 0) continue;
            for (const Reach& reach : disc) {
                const int x = column + reach.dx, y = row + reach.dy;
                if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
                std::uint8_t& to = cell(outline_, x, y);
                to = std::max(to, static_cast<std::uint8_t>(std::lround(static_cast<float>(ink) * reach.weight)));
            }
        }
}

int TextRaster::sample(const std::vector<std::uint8_t>& plane, Vec2 local) const {
    // The outline plane stays empty for a label without an outline and then reads as no coverage.
    if (plane.empty()) return 0;
    // Pixel centres sit at half units of the grid.
    const float gx = local.x * pixelsPerUnit_ + shift_.x - static_cast<float>(left_) - 0.5f;
    const float gy = local.y * pixelsPerUnit_ + shift_.y - static_cast<float>(bottom_) - 0.5f;
    // Checked as floats, because casting a far-off point to int could overflow. Points up to a
    // pixel outside the outer centres pass and fade out, as cells beyond the grid count as 0.
    if (!(gx > -1 && gy > -1 && gx < static_cast<float>(width_) && gy < static_cast<float>(height_))) return 0;
    const float fx = std::floor(gx), fy = std::floor(gy);
    const int x = static_cast<int>(fx), y = static_cast<int>(fy);
    const float wx = gx - fx, wy = gy - fy;
    const auto at = [&](int column, int row) -> float {
        if (column < 0 || row < 0 || column >= width_ || row >= height_) return 0;
        return plane[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)];
    };
    // Blends along the row first, then between rows: neighbours of 0 and 200 with wx 0.25 give 50.
    const float value = (at(x, y) * (1 - wx) + at(x + 1, y) * wx) * (1 - wy) +
                        (at(x, y + 1) * (1 - wx) + at(x + 1, y + 1) * wx) * wy;
    return static_cast<int>(std::lround(value));
}
