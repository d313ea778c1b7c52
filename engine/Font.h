// A font file read through FreeType: the advances and spacing a label lays out with, and the
// glyph coverage a picture paints.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// One glyph's anti-aliased coverage at a pixel size.
struct GlyphCoverage {
    int width = 0;
    int rows = 0;
    int left = 0;  ///< pixels from the pen to the bitmap's left column
    int top = 0;   ///< pixels from the baseline up to the bitmap's top row (y up)
    std::vector<std::uint8_t> pixels;  ///< rows from the top, `width` each, 0 (none) to 255 (full)
};

/// An open font file. Layout figures are unhinted, in the font's own units or in ems (multiples of
/// the font size), so they scale exactly with the size and do not depend on any pixel grid. Owns its FreeType library and
/// face and frees both with itself; not for use from two threads at once.
class Font {
public:
    /// Opens the font at `path` (its first face); null, with the reason in `error`, when the file is
    /// missing or FreeType cannot read it as a scalable font with a Unicode character map.
    static std::shared_ptr<Font> open(const std::string& path, std::string& error);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& getPath() const { return path_; }
    /// Whether the font has a glyph of its own for `c` (else it draws its missing-glyph box).
    bool hasGlyph(char32_t c) const;
    /// The pen's advance after `c`, in font units: that of the missing-glyph box when the font lacks `c`.
    int advance(char32_t c) const;
    /// Font units per em.
    int unitsPerEm() const { return unitsPerEm_; }
    /// Height above the baseline, in ems.
    float ascent() const { return ascent_; }
    /// Depth below the baseline, in ems (negative).
    float descent() const { return descent_; }
    /// Distance between two baselines, in ems.
    float lineSpacing() const { return lineSpacing_; }

    /// The glyph of `c` at `pixelsPerEm` (at most kMaxPixelsPerEm), its pen moved right and up by
    /// `penX`, `penY` pixels (fractions, 0 to 1) from a pixel corner. Empty for a blank glyph or an
    /// unusable size.
    GlyphCoverage render(char32_t c, float pixelsPerEm, float penX, float penY) const;
    static constexpr float kMaxPixelsPerEm = 2048.0f;

private:
    Font() = default;
    unsigned glyphIndex(char32_t c) const;

    std::string path_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    float ascent_ = 0;
    float descent_ = 0;
    float lineSpacing_ = 0;
    int unitsPerEm_ = 1;
    // Lazily filled: labels ask for the same few hundred characters over and over.
    mutable std::unordered_map<char32_t, int> advances_;
    mutable long sizeSet_ = 0;  // the 26.6 size last given to the face
};

}  // namespace engine
