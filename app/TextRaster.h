// A label's text as anti-aliased coverage, placed as the label laid it out, for the pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Transform.h"

namespace engine {
class Label;
}

/// Coverage of a label's glyphs and of their outline, 0 to 255, in a grid of pixels over the label's
/// own space scaled by `pixelsPerUnit` and shifted by `shift`: pixel (column, row) from the bottom
/// covers [column + left, column + left + 1] x [row + bottom, row + bottom + 1] of that scaled space.
/// The shift is the fraction of the label's world position, so that an upright, unturned label's
/// pixels fall exactly on the picture's.
class TextRaster {
public:
    /// Rasterises `label`'s lines at its rendered size in its font (the fixed metric's characters as
    /// outlined boxes), as seen through `toWorld`; only what falls inside `visible` (world space) is
    /// kept. Empty when nothing shows.
    TextRaster(const engine::Label& label, const engine::Transform& toWorld, engine::Rect visible);

    bool empty() const { return width_ == 0 || height_ == 0; }
    /// The box the grid covers, in the label's own space.
    engine::Rect area() const;
    /// The glyphs' and the outline's coverage at a point of the label's own space, interpolated.
    int glyphAt(engine::Vec2 local) const { return sample(glyphs_, local); }
    int outlineAt(engine::Vec2 local) const { return sample(outline_, local); }
    bool hasOutline() const { return !outline_.empty(); }

private:
    int sample(const std::vector<std::uint8_t>& plane, engine::Vec2 local) const;
    void paintGlyphs(const engine::Label& label, int left, int bottom, int right, int top);
    void paintOutline(float radius);
    std::uint8_t& cell(std::vector<std::uint8_t>& plane, int column, int row) {
        return plane[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)];
    }

    float pixelsPerUnit_ = 1;
    engine::Vec2 shift_;
    int left_ = 0;
    int bottom_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> glyphs_;   // rows from the bottom
    std::vector<std::uint8_t> outline_;  // the same grid; empty without an outline
};
