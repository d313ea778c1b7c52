// Narrowing a wide sum back to the 32 bits that the settings store and the labels hold.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// `value` clamped to the signed 32-bit range. Sums over stored ints are made in 64 bits and
/// saturate here, so that no stored value can make them overflow.
inline std::int32_t saturateToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
