// Reading the texture-decryption key from its setting.
#include "shell/TextureKeySetting.h"

#include <charconv>
#include <vector>

#include "engine/EngineLog.h"
#include "shell/SettingSource.h"

namespace {

// Reads a key of four numbers from a setting's text. readTextureKeySetting fetches the text and
// passes it to parseTextureKey, which splits it at separators and converts the words with
// parsePart. One bad word discards the whole key, so a partly filled key is never returned.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ','; }

std::optional<std::uint32_t> parsePart(std::string_view word) {
    int base = 10;
    // The size test demands a digit after the prefix: a bare "0x" stays decimal and fails at the
    // "x". A leading zero alone changes nothing, so "010" is ten.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        word.remove_prefix(2);
        base = 16;
    }
    std::uint32_t value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value, base);
    // from_chars stops without an error at the first character it cannot use, so "12z" is caught
    // by ptr, while a value above 32 bits is caught by ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A key file is a few dozen bytes; anything much larger is not one.
constexpr std::size_t kMaxKeyFileBytes = 4096;

}  // namespace

std::optional<TextureKey> parseTextureKey(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSeparator(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !isSeparator(text[i])) ++i;
        // Separators at the end of the text leave start equal to i, and no empty word is stored;
        // "1, 2" therefore gives two words.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    if (words.size() != 4) return std::nullopt;
    TextureKey key{};
    for (std::size_t k = 0; k < 4; ++k) {
        const std::optional<std::uint32_t> part = parsePart(words[k]);
        if (!part) return std::nullopt;
        key[k] = *part;
    }
    return key;
}

std::optional<TextureKey> readTextureKeySetting(const engine::EnvironmentLookup& lookup, const std::string& filePath,
                                                engine::EngineLog& log) {
    constexpr SettingWords kWords{"texture key", "textures are read as they are", "the key is not set"};
    const std::optional<SettingText> setting =
        readSettingText(lookup, kTextureKeyVariable, filePath, kMaxKeyFileBytes, kWords, log);
    if (!setting) return std::nullopt;
    std::optional<TextureKey> key = parseTextureKey(setting->text);
    if (!key) log.writef("texture key: %s does not hold four 32-bit numbers; the key is not set", setting->source.c_str());
    return key;
}
