// The runner's own small bitmap font: 5 x 7 pixel glyphs for the letters (lower case drawn as
// upper case), the digits and common punctuation, in cells of 6 x 8.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

/// One glyph: seven rows from the top, the five low bits of each a row's pixels, the highest bit
/// the leftmost pixel.
using Glyph = std::array<std::uint8_t, 7>;

/// A glyph cell's width and height in font pixels, spacing included.
inline constexpr int kGlyphCellWidth = 6;
inline constexpr int kGlyphCellHeight = 8;

/// The glyph of a character; none for a character the font lacks (drawn as an outlined box).
std::optional<Glyph> glyphOf(char character);

/// The outlined box drawn for a character the font lacks.
inline constexpr Glyph kMissingGlyph = {0b11111, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b11111};
