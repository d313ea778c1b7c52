// The recorded device services and the engine's random number.
#include "engine/SystemServices.h"

#include "engine/Assert.h"

namespace engine {

void SystemServices::showMessageBox(std::string_view text, std::string_view title) {
    messageBoxes_.push_back({std::string(text), std::string(title)});
    // A copy: a sink that shows another box must not pull the record from under itself.
    if (messageBoxSink_) messageBoxSink_(MessageBoxRecord(messageBoxes_.back()));
}

bool SystemServices::openURL(std::string_view url) {
    openedURLs_.emplace_back(url);
    if (openURLSink_) openURLSink_(std::string(openedURLs_.back()));
    return true;
}

void SystemServices::setTextureKeyPart(int index, std::uint32_t value) {
    MQ_ASSERT(index >= 0 && index < 4, "the texture key has four parts, 0 to 3");
    textureKeyParts_.push_back({index, value});
}

std::optional<std::array<std::uint32_t, 4>> SystemServices::getTextureKey() const {
    std::array<std::uint32_t, 4> key{};
    std::array<bool, 4> set{};
    for (const TextureKeyPart& part : textureKeyParts_) {
        key[static_cast<std::size_t>(part.index)] = part.value;
        set[static_cast<std::size_t>(part.index)] = true;
    }
    for (const bool done : set) {
        if (!done) return std::nullopt;
    }
    return key;
}

double uniformMinus1To1(std::mt19937& generator) {
    // Computed from the generator's raw output, which the standard fixes, rather than through a
    // distribution, whose results vary between standard libraries; both ends are reachable.
    return -1.0 + 2.0 * static_cast<double>(generator()) / 4294967295.0;
}

float SystemServices::randomMinus1To1() { return static_cast<float>(uniformMinus1To1(random_)); }

}  // namespace engine
