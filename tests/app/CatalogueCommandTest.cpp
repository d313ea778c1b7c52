// The runner's catalogue command prints the loaders' levels and nothing else.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "levels/LevelCatalogue.h"
#include "shell/GameGlobals.h"

namespace {

struct Output {
    int status = -1;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test writes files of its own name and process: the tests, and other builds' runs of them,
// may run side by side.
Output runCatalogue(const std::string& arguments) {
    const std::string base = ::testing::TempDir() + "catalogue-" + std::to_string(::getpid()) + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string out = base + ".out";
    const std::string err = base + ".err";
    const std::string command = std::string(MQ_RUNNER) + " catalogue " + arguments + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    Output got{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    return got;
}

TEST(CatalogueCommandTest, PrintsEveryLevelOfTheSizeOneLogItemPerLine) {
    for (int32_t size = 3; size <= 7; ++size) {
        SCOPED_TRACE(size);
        resetGameGlobals();
        std::string want;
        for (const std::string& item : catalogueLogItems(size)) want += item + "\n";
        const Output got = runCatalogue(std::to_string(size));
        EXPECT_EQ(got.status, 0);
        EXPECT_EQ(got.err, "");
        EXPECT_EQ(got.out, want);
    }
    EXPECT_TRUE(runCatalogue("6").out.starts_with("else if(CurrentLevel== 1) {\nGridFixPaths.push_back(SCREWED_B);\n"));
}

TEST(CatalogueCommandTest, AMissingOrBadSizePrintsUsageAndExitsTwo) {
    for (const char* arguments : {"", "2", "8", "0", "x", "03", "3x", "-3", "3 4"}) {
        SCOPED_TRACE(arguments);
        const Output got = runCatalogue(arguments);
        EXPECT_EQ(got.status, 2);
        EXPECT_EQ(got.out, "");
        EXPECT_TRUE(got.err.starts_with("usage: marbelquist")) << got.err;
        EXPECT_NE(got.err.find("catalogue SIZE"), std::string::npos);
    }
}

}  // namespace
