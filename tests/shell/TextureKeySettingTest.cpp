// The texture-decryption key's setting: its form, and where it is looked for.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/EngineLog.h"
#include "shell/TextureKeySetting.h"
#include "tests/engine/TemporaryFolder.h"

namespace {

// Tries parseTextureKey on a table of texts, then readTextureKeySetting with the variable and the
// file in changing states. The second test shares one log throughout, so its steps depend on their
// order and each expected count includes the earlier entries.
TEST(TextureKeySettingTest, ParsesFourThirtyTwoBitNumbersAndNothingElse) {
    // Decimal and hexadecimal numbers may be mixed, as may spaces, commas, tabs and line ends
    // between them. 4294967295 is the largest 32-bit value, so 4294967296 is refused, and a sign
    // is refused even when it is a plus.
    const struct {
        const char* text;
        std::optional<TextureKey> key;
    } rows[] = {
        {"1 2 3 4", TextureKey{1, 2, 3, 4}},
        {"0x9A4C1D2E,0x00000001, 4294967295\t0XfF\n", TextureKey{0x9A4C1D2Eu, 1u, 4294967295u, 0xFFu}},
        {"1 2 3", std::nullopt},
        {"1 2 3 4 5", std::nullopt},
        {"1 2 3 4294967296", std::nullopt},
        {"1 2 3 -4", std::nullopt},
        {"1 2 3 +4", std::nullopt},
        {"1 2 3 0x", std::nullopt},
        {"1 2 3 4x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(parseTextureKey(row.text), row.key) << '"' << row.text << '"';
}

TEST(TextureKeySettingTest, TheVariableWinsOverTheFileAndEachMissOrBadSettingLogsOneLine) {
    engine::testing::TemporaryFolder folder;
    const std::string file = (folder.path / kTextureKeyFile).string();
    std::map<std::string, std::string> environment;
    const engine::EnvironmentLookup lookup = [&](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    engine::EngineLog log;

    EXPECT_EQ(readTextureKeySetting(lookup, file, log), std::nullopt);
    EXPECT_EQ(log.getEntries().size(), 1u);

    std::ofstream(file) << "5 6 7 8\n";
    // The parentheses around the key keep the macro from splitting its arguments at the commas
    // inside the braces.
    EXPECT_EQ(readTextureKeySetting(lookup, file, log), (TextureKey{5, 6, 7, 8}));
    environment[kTextureKeyVariable] = "0x1 0x2 0x3 0x4";
    EXPECT_EQ(readTextureKeySetting(lookup, file, log), (TextureKey{1, 2, 3, 4}));
    EXPECT_EQ(log.getEntries().size(), 1u);

    // Not a regular file: ignored at once rather than waiting for a writer.
    std::filesystem::remove(file);
    // mkfifo fails when the path already exists, which is why the file is removed first.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // Left in place, the variable would win again and the FIFO would not decide the result.
    environment.erase(kTextureKeyVariable);
    EXPECT_EQ(readTextureKeySetting(lookup, file, log), std::nullopt);
    ASSERT_EQ(log.getEntries().size(), 2u);
    EXPECT_NE(log.getEntries()[1].find("not a regular file"), std::string::npos) << log.getEntries()[1];

    environment[kTextureKeyVariable] = "secret";
    EXPECT_EQ(readTextureKeySetting(lookup, file, log), std::nullopt);
    // The size is asserted because the next line reads entry 2, which would be out of range
    // otherwise.
    ASSERT_EQ(log.getEntries().size(), 3u);
    EXPECT_NE(log.getEntries()[2].find(kTextureKeyVariable), std::string::npos) << log.getEntries()[2];
}

}  // namespace
