// The runner's --picture: the screen as the engine's draw list stands, painted into an image at
// the design size. Faithful in layout, not pixel-exact to a phone.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/PngImage.h"

namespace engine {
class Engine;
}

/// Paints, in draw order over black: every visible image node's texture region (decoded from the
/// atlases and image files) placed by its world transform, tinted by its colour and opacity; a
/// button's shown frame; a progress bar's filled part; colour layers; labels as their laid-out lines
/// in their fonts, anti-aliased, with their outlines; particle systems as dots at their particles. A scroll view that clips
/// clips what it holds. A texture that cannot be read is a magenta box, reported once.
class ScreenPicture {
public:
    /// Told once per texture that cannot be read, with the reason.
    using Report = std::function<void(const std::string& line)>;

    explicit ScreenPicture(Report report) : report_(std::move(report)) {}

    /// The running scene at the engine's design size (its window size before one is set).
    RgbaImage render(const engine::Engine& engine);

private:
    /// The decoded texture of an asset file; null when it cannot be read.
    const RgbaImage* texture(const engine::Engine& engine, const std::string& name);

    Report report_;
    std::map<std::string, std::optional<RgbaImage>> textures_;
};
