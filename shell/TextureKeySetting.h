// Where the texture-decryption key comes from: a setting, never the source. The key is four 32-bit
// parts, written as four numbers (decimal, or hexadecimal with 0x) separated by blanks or commas.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/SettingsStore.h"

namespace engine {
class EngineLog;
}

/// The key's parts with indexes 0 to 3.
using TextureKey = std::array<std::uint32_t, 4>;

/// The environment variable that holds the key; it wins over the file.
inline constexpr const char* kTextureKeyVariable = "MARBELQUIST_TEXTURE_KEY";
/// The file in the asset folder that holds the key when the variable is unset.
inline constexpr const char* kTextureKeyFile = "TextureKey.txt";

/// The four parts written in `text`; none unless it holds exactly four numbers of 32 bits.
std::optional<TextureKey> parseTextureKey(std::string_view text);

/// The key from the variable (through `lookup`), else from the file at `filePath`. Answers none
/// with one line to `log` when neither is set or the setting is not a key.
std::optional<TextureKey> readTextureKeySetting(const engine::EnvironmentLookup& lookup, const std::string& filePath,
                                                engine::EngineLog& log);
