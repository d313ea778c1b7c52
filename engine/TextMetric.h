// How a label measures its text: with a loaded font, or with the fixed metric when it has none.
#pragma once

#include <memory>

#include "engine/Font.h"

namespace engine {

/// A font's advances and spacing, or without a font the fixed metric: every character 0.6 em
/// wide, lines 1.2 em apart (0.95 em above the baseline, 0.25 below). Advances are whole units
/// (the font's, or twentieths of an em), so a line's width is an exact sum whatever its order.
class TextMetric {
public:
    static constexpr int kFixedUnitsPerEm = 20;
    static constexpr int kFixedAdvance = 12;
    static constexpr float kFixedLineSpacing = 1.2f;
    static constexpr float kFixedAscent = 0.95f;

    /// The fixed metric.
    TextMetric() = default;
    /// The font's metric; a null font gives the fixed one.
    explicit TextMetric(std::shared_ptr<const Font> font) : font_(std::move(font)) {}

    /// The font measured with; null for the fixed metric.
    const Font* getFont() const { return font_.get(); }
    /// The advance of `c` in units.
    int advance(char32_t c) const { return font_ ? font_->advance(c) : kFixedAdvance; }
    /// `units` as a length at the font size `size`.
    float length(long units, float size) const {
        return static_cast<float>(units) / static_cast<float>(font_ ? font_->unitsPerEm() : kFixedUnitsPerEm) * size;
    }
    /// Height above the baseline, depth below it (negative) and baseline distance, in ems.
    float ascent() const { return font_ ? font_->ascent() : kFixedAscent; }
    float descent() const { return font_ ? font_->descent() : kFixedAscent - kFixedLineSpacing; }
    float lineSpacing() const { return font_ ? font_->lineSpacing() : kFixedLineSpacing; }

private:
    std::shared_ptr<const Font> font_;
};

}  // namespace engine
