// The device services the game calls that have no effect in a headless run: each call is recorded
// for tests. Also the engine's own uniform random number.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The bit depths of the GL surface the game asks for.
struct GLContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    /// Samples per pixel; 0 for no multisampling.
    int multisamplingCount = 0;
    bool operator==(const GLContextAttributes&) const = default;
};

/// The projection the engine draws with.
enum class Projection { TwoD, ThreeD };

/// A message box that was shown.
struct MessageBoxRecord {
    std::string text;
    std::string title;
    bool operator==(const MessageBoxRecord&) const = default;
};

/// One call that set a part of the texture-decryption key.
struct TextureKeyPart {
    int index = 0;  ///< 0 to 3
    std::uint32_t value = 0;
    bool operator==(const TextureKeyPart&) const = default;
};

/// A uniform number in [-1, 1], both ends included, from the generator's next value; the same
/// sequence with every standard library.
double uniformMinus1To1(std::mt19937& generator);

/// Records of the device services, and the engine's random number.
class SystemServices {
public:
    /// Shows a modal message box; a headless run records it and returns at once.
    void showMessageBox(std::string_view text, std::string_view title);
    const std::vector<MessageBoxRecord>& getMessageBoxes() const { return messageBoxes_; }
    /// Told of each message box as it is shown (the runner prints it); an empty function removes it.
    void setMessageBoxSink(std::function<void(const MessageBoxRecord&)> sink) { messageBoxSink_ = std::move(sink); }

    /// Opens `url` in the system browser; recorded, and answers true (opened).
    bool openURL(std::string_view url);
    const std::vector<std::string>& getOpenedURLs() const { return openedURLs_; }
    /// Told of each URL as it is opened; an empty function removes it.
    void setOpenURLSink(std::function<void(const std::string&)> sink) { openURLSink_ = std::move(sink); }

    /// Sets one 32-bit part (index 0 to 3) of the 128-bit key of the encrypted textures.
    void setTextureKeyPart(int index, std::uint32_t value);
    /// Every call, in order.
    const std::vector<TextureKeyPart>& getTextureKeyParts() const { return textureKeyParts_; }
    /// The key once all four parts are set, by index.
    std::optional<std::array<std::uint32_t, 4>> getTextureKey() const;

    /// The attributes asked for before the GL surface is made; none until set.
    void setGLContextAttributes(const GLContextAttributes& attributes) { glContextAttributes_ = attributes; }
    const std::optional<GLContextAttributes>& getGLContextAttributes() const { return glContextAttributes_; }

    /// Whether the frame statistics are drawn on screen; none until set.
    void setDisplayStats(bool shown) { displayStats_ = shown; }
    std::optional<bool> getDisplayStats() const { return displayStats_; }

    /// The projection; none until set.
    void setProjection(Projection projection) { projection_ = projection; }
    std::optional<Projection> getProjection() const { return projection_; }

    /// The engine's uniform random number in [-1, 1], both ends included.
    float randomMinus1To1();
    /// Restarts the engine's random sequence; the same seed gives the same sequence.
    void seedRandom(std::uint32_t seed) { random_.seed(seed); }

private:
    std::vector<MessageBoxRecord> messageBoxes_;
    std::vector<std::string> openedURLs_;
    std::function<void(const MessageBoxRecord&)> messageBoxSink_;
    std::function<void(const std::string&)> openURLSink_;
    std::vector<TextureKeyPart> textureKeyParts_;
    std::optional<GLContextAttributes> glContextAttributes_;
    std::optional<bool> displayStats_;
    std::optional<Projection> projection_;
    std::mt19937 random_;
};

}  // namespace engine
