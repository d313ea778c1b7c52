// Colours as the nodes keep them: bytes per channel.
#pragma once

#include <cstdint>
#include <ostream>

namespace engine {

/// A colour of three 0-255 channels.
struct Colour3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    constexpr bool operator==(const Colour3B&) const = default;
};

/// A colour of three 0-255 channels and a 0-255 alpha.
struct Colour4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    constexpr bool operator==(const Colour4B&) const = default;
};

inline constexpr Colour3B kWhite{255, 255, 255};
inline constexpr Colour3B kBlack{0, 0, 0};
/// The standard grey tint of a control that no longer answers; its red component is below 255.
inline constexpr Colour3B kGrey{166, 166, 166};

inline std::ostream& operator<<(std::ostream& os, Colour3B c) {
    return os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
}
inline std::ostream& operator<<(std::ostream& os, Colour4B c) {
    return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}

}  // namespace engine
