// A font file read through FreeType.
#include "engine/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// FT_Error_String answers null when the FreeType library was built without its error texts; the
// number is then written in hex, so error 2 reads "FreeType error 0x02".
std::string freeTypeError(FT_Error error) {
    const char* text = FT_Error_String(error);
    if (text != nullptr) return text;
    char code[32];
    std::snprintf(code, sizeof code, "FreeType error 0x%02X", static_cast<unsigned>(error));
    return code;
}

}  // namespace

std::shared_ptr<Font> Font::open(const std::string& path, std::string& error) {
    std::error_code fileError;
    if (!std::filesystem::is_regular_file(path, fileError)) {
        error = std::filesystem::exists(path, fileError) ? "not a regular file" : "no such file";
        return nullptr;
    }
    // The constructor is private, so make_shared could not reach it. From here on an early return
    // drops the only reference, and the destructor frees whatever had been opened by then.
    std::shared_ptr<Font> font(new Font);
    font->path_ = path;
    if (const FT_Error failed = FT_Init_FreeType(&font->library_); failed != 0) {
        font->library_ = nullptr;
        error = freeTypeError(failed);
        return nullptr;
    }
    if (const FT_Error failed = FT_New_Face(font->library_, path.c_str(), 0, &font->face_); failed != 0) {
        // Null tells the destructor that there is no face to release, only the library.
        font->face_ = nullptr;
        error = freeTypeError(failed);
        return nullptr;
    }
    FT_Face face = font->face_;
    // The units per em divide the metrics below, so zero is refused together with bitmap-only
    // fonts.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        error = "not a scalable font";
        return nullptr;
    }
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        error = "no Unicode character map";
        return nullptr;
    }
    font->unitsPerEm_ = face->units_per_EM;
    const float perEm = static_cast<float>(face->units_per_EM);
    // With 1000 units per em, an ascender of 800 becomes 0.8 em and a descender of -200 becomes
    // -0.2 em.
    font->ascent_ = static_cast<float>(face->ascender) / perEm;
    font->descent_ = static_cast<float>(face->descender) / perEm;
    font->lineSpacing_ = static_cast<float>(face->height) / perEm;
    return font;
}

Font::~Font() {
    // The face goes first: FT_Done_FreeType also destroys the faces still open in the library, so
    // the reverse order would release this one twice.
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

unsigned Font::glyphIndex(char32_t c) const { return FT_Get_Char_Index(face_, static_cast<FT_ULong>(c)); }

// Index 0 is the missing-glyph box, which is also what FT_Get_Char_Index answers for a character
// outside the map.
bool Font::hasGlyph(char32_t c) const { return glyphIndex(c) != 0; }

int Font::advance(char32_t c) const {
    if (const auto it = advances_.find(c); it != advances_.end()) return it->second;
    FT_Fixed units = 0;
    // Unscaled advances are whole font units, which a TrueType font keeps in 16 bits.
    if (FT_Get_Advance(face_, glyphIndex(c), FT_LOAD_NO_SCALE, &units) != 0 || units < 0 || units > 0xFFFF) units = 0;
    // A failed or out-of-range advance is stored as 0 too, so FreeType is asked once per
    // character.
    advances_.emplace(c, static_cast<int>(units));
    return static_cast<int>(units);
}

GlyphCoverage Font::render(char32_t c, float pixelsPerEm, float penX, float penY) const {
    GlyphCoverage glyph;
    // Written as a negation so that NaN is refused as well. The lower bound rounds to a size of 1,
    // so the size never equals the initial 0 of sizeSet_ and the first call sets it.
    if (!(pixelsPerEm >= 1.0f / 64) || pixelsPerEm > kMaxPixelsPerEm) return glyph;
    const long size = std::lround(pixelsPerEm * 64);
    if (size != sizeSet_) {
        // At 72 dots per inch a point is a pixel, so 12.5 pixels per em is passed as 800 in 64ths.
        // The size is remembered only after success, so a refused one is tried again.
        if (FT_Set_Char_Size(face_, 0, size, 72, 72) != 0) return glyph;
        sizeSet_ = size;
    }
    // Unhinted, so the glyph keeps the shape and place the layout's unhinted advances give it.
    if (FT_Load_Glyph(face_, glyphIndex(c), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return glyph;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return glyph;
    // The outline moves before it is rasterised, so the fraction shows in the edge coverage; a
    // penX of 0.25 is 16 of 64 units.
    FT_Outline_Translate(&slot->outline, std::lround(penX * 64), std::lround(penY * 64));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.pixels.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.rows));
    for (int row = 0; row < glyph.rows; ++row) {
        // A negative pitch stores the rows from the bottom up.
        const int stored = bitmap.pitch >= 0 ? row : glyph.rows - 1 - row;
        // The pitch may exceed the width because of padding, hence the copy row by row. With 3
        // rows and a pitch of -8, row 0 is stored row 2, found 16 bytes in.
        const unsigned char* from = bitmap.buffer + static_cast<std::ptrdiff_t>(stored) * std::abs(bitmap.pitch);
        for (int x = 0; x < glyph.width; ++x)
            glyph.pixels[static_cast<std::size_t>(row * glyph.width + x)] = from[x];
    }
    return glyph;
}

}  // namespace engine
