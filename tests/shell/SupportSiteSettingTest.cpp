// The support site's setting: what counts as a site, and the variable winning over the file.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "shell/SupportSiteSetting.h"
#include "tests/engine/TemporaryFolder.h"

namespace {

// Tries parseSupportSite on a table of texts, then readSupportSiteSetting on an environment map
// and a file that both change between calls. The second test is one sequence sharing a single log,
// so each expected entry count includes the lines that earlier calls left there.
TEST(SupportSiteSettingTest, OnlyHttpsAndAHostNameIsASite) {
    // Each row pairs a text with the site expected from it. One trailing line end, LF or CRLF, is
    // dropped, but two make the text invalid. Even a bare final slash is refused, the scheme must
    // be in lower case, and a label of 64 letters is one over the 63 that DNS allows.
    const std::vector<std::pair<std::string, std::optional<std::string>>> rows = {
        {"https://example.org", "https://example.org"},
        {"https://a-b.example.org\n", "https://a-b.example.org"},
        {"https://localhost\r\n", "https://localhost"},
        {"https://example.org/", std::nullopt},
        {"https://example.org/x", std::nullopt},
        {"https://example.org#x", std::nullopt},
        {"https://u:p@example.org", std::nullopt},
        {"https://example.org:443", std::nullopt},
        {"https://-a.org", std::nullopt},
        {"https://a..org", std::nullopt},
        {"https://a.org.", std::nullopt},
        {"https://" + std::string(64, 'a') + ".org", std::nullopt},
        {"https://exa\tmple.org", std::nullopt},
        {"https://example.org\n\n", std::nullopt},
        {"HTTPS://example.org", std::nullopt},
        {"https://", std::nullopt},
        {"ftp://example.org", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, site] : rows) EXPECT_EQ(parseSupportSite(text), site) << '"' << text << '"';
}

TEST(SupportSiteSettingTest, TheVariableWinsOverTheFileAndEachMissOrBadSettingLogsOneLine) {
    engine::testing::TemporaryFolder folder;
    const std::string file = (folder.path / kSupportSiteFile).string();
    std::map<std::string, std::string> environment;
    // The map is captured by reference, so later changes to it reach the next read. The returned
    // pointer points into the map's own string and holds only until that entry changes.
    const engine::EnvironmentLookup lookup = [&](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    engine::EngineLog log;
    EXPECT_EQ(readSupportSiteSetting(lookup, file, log), std::nullopt);
    EXPECT_EQ(log.getEntries().size(), 1u);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the next read.
    std::ofstream(file) << "https://file.example.org\n";
    EXPECT_EQ(readSupportSiteSetting(lookup, file, log), "https://file.example.org");
    environment[kSupportSiteVariable] = "https://env.example.org";
    EXPECT_EQ(readSupportSiteSetting(lookup, file, log), "https://env.example.org");
    EXPECT_EQ(log.getEntries().size(), 1u);
    // The file still holds a valid site, yet the result is empty: a bad variable does not fall
    // back to the file.
    environment[kSupportSiteVariable] = "https://env.example.org/../x";
    EXPECT_EQ(readSupportSiteSetting(lookup, file, log), std::nullopt);
    ASSERT_EQ(log.getEntries().size(), 2u);
    EXPECT_NE(log.getEntries()[1].find(kSupportSiteVariable), std::string::npos) << log.getEntries()[1];
}

}  // namespace
