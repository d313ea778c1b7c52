// UTF-8 decoding, shared by the property-list writer's checks and the labels' layout.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Decodes one UTF-8 sequence at `text[at]` (`at` inside `text`), strictly: no overlong forms, no
/// surrogates, nothing past U+10FFFF. Answers the code point and moves `at` past it, or answers -1
/// and leaves `at` as it was.
long decodeUtf8(std::string_view text, std::size_t& at);

/// The code points of `text`; each byte that starts no valid sequence becomes U+FFFD.
std::u32string codePointsOf(std::string_view text);

}  // namespace engine
