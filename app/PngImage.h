// 8-bit RGBA images read from and written to PNG files through libpng, for the runner's pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Pixels in rows from the top, four bytes each (red, green, blue, alpha, not premultiplied).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbaImage() = default;
    /// A transparent image of that size.
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
    /// The first byte of the pixel at column x and row y (from the top); both in range.
    std::uint8_t* at(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

/// The image in a PNG file of any colour type and depth, converted to 8-bit RGBA; none, with the
/// reason in `why`, when the file cannot be read or is no PNG.
std::optional<RgbaImage> readPngFile(const std::string& path, std::string& why);

/// Writes the image as an 8-bit RGBA PNG through a temporary file renamed over `path`, so that a
/// failure leaves `path` as it was (a device node or a folder is refused); the folder must exist.
/// Answers the reason when it could not be written, else empty.
std::string writePngFile(const std::string& path, const RgbaImage& image);
