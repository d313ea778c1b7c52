// The runner's catalogue command prints the loaders' levels and nothing else.
#include <gtest/gtest.h>

#include "tests/app/RunnerProcess.h"

#include <sstream>
#include <string>

#include "levels/LevelCatalogue.h"
#include "shell/GameGlobals.h"

namespace {

using apptest::Output;

Output runCatalogue(const std::string& arguments) { return apptest::runCommand("catalogue", arguments); }

TEST(CatalogueCommandTest, PrintsEveryLevelOfTheSizeOneLogItemPerLine) {
    for (int32_t size = 3; size <= 7; ++size) {
        SCOPED_TRACE(size);
        // The expected text is built by the loaders in this process, so the globals are reset to
        // give each size the same starting state.
        resetGameGlobals();
        std::string want;
        for (const std::string& item : catalogueLogItems(size)) want += item + "\n";
        const Output got = runCatalogue(std::to_string(size));
        EXPECT_EQ(got.status, 0);
        EXPECT_EQ(got.err, "");
        EXPECT_EQ(got.out, want);
    }
    // The loop compares the command with the same catalogue code, so a change to both would pass
    // it; this literal text pins the printed form itself.
    EXPECT_TRUE(runCatalogue("6").out.starts_with("else if(CurrentLevel== 1) {\nGridFixPaths.push_back(SCREWED_B);\n"));
}

TEST(CatalogueCommandTest, AMissingOrBadSizePrintsUsageAndExitsTwo) {
    // 2 and 8 lie just outside the range. "03" and "3x" must be refused although a lenient number
    // parser would read both as 3.
    for (const char* arguments : {"", "2", "8", "0", "x", "03", "3x", "-3", "3 4"}) {
        SCOPED_TRACE(arguments);
        const Output got = runCatalogue(arguments);
        EXPECT_EQ(got.status, 2);
        EXPECT_EQ(got.out, "");
        EXPECT_TRUE(got.err.starts_with("marbelquist: ")) << got.err;
        EXPECT_NE(got.err.find("\nusage: marbelquist"), std::string::npos) << got.err;
        EXPECT_NE(got.err.find("catalogue SIZE"), std::string::npos);
    }
}

}  // namespace
