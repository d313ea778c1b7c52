// PNG reading and writing through libpng's simplified interface.
#include "app/PngImage.h"

#include <png.h>

#include <cstring>

#include "engine/Files.h"

std::optional<RgbaImage> readPngFile(const std::string& path, std::string& why) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        why = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    // A bound on what a picture's texture may cost: atlases are a few megapixels.
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        why = "image of " + std::to_string(png.width) + " x " + std::to_string(png.height) + " pixels";
        png_image_free(&png);
        return std::nullopt;
    }
    RgbaImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        why = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

std::string writePngFile(const std::string& path, const RgbaImage& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Encoded in memory first: libpng's own file writer removes the file it was given on an error.
    // The first call, without a buffer, measures.
    png_alloc_size_t size = 0;
    std::string bytes;
    const auto encode = [&](void* into) {
        return png_image_write_to_memory(&png, into, &size, 0, image.pixels.data(), 0, nullptr) != 0;
    };
    bool encoded = encode(nullptr);
    if (encoded) {
        bytes.resize(size);
        encoded = encode(bytes.data());
    }
    if (!encoded) {
        std::string why = png.message;
        png_image_free(&png);
        return why.empty() ? "cannot encode" : why;
    }
    bytes.resize(size);
    return engine::replaceFileDurably(path, bytes, engine::MissingFolder::Refuse, engine::FileAccess::Umask);
}
