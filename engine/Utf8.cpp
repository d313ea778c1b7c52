// UTF-8 decoding.
#include "engine/Utf8.h"

namespace engine {

// Turns UTF-8 bytes into code points: one decoder takes a single sequence at a position, and a
// loop over it converts a whole text. The position moves only on success, so after a refusal the
// loop itself must step on, or it would never end.
long decodeUtf8(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    long point = 0;
    long minimum = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2; point = lead & 0x1F; minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3; point = lead & 0x0F; minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4; point = lead & 0x07; minimum = 0x10000;
    } else {
        return -1;
    }
    if (at + length > text.size()) return -1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return -1;
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80, and is refused.
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return -1;
    at += length;
    return point;
}

std::u32string codePointsOf(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const long point = decodeUtf8(text, at);
        if (point < 0) {
            // One byte per refusal: a text ending in E2 82 gives two replacement characters.
            ++at;
            out.push_back(U'\uFFFD');
        } else {
            out.push_back(static_cast<char32_t>(point));
        }
    }
    return out;
}

}  // namespace engine
