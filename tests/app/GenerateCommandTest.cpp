// The runner's generate command prints the generator's levels and nothing else.
#include <gtest/gtest.h>

#include "tests/app/RunnerProcess.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using apptest::lines;
using apptest::Output;

Output runGenerate(const std::string& arguments) { return apptest::runCommand("generate", arguments); }

// Checks only the start and end of a line, not its argument or its place in the level. The header
// line is not accepted here, as the caller compares it in full.
bool isLevelLine(const std::string& line) {
    for (const char* start : {"GridFixPaths.push_back(", "SourceDestinationTypes.push_back(", "DiamondIndexs.push_back("})
        if (line.starts_with(start) && line.ends_with(");")) return true;
    return line.empty() || line == "}";
}

TEST(GenerateCommandTest, PrintsTheAskedNumberOfLevelsInTheCataloguesFormAndNothingElse) {
    for (const char* arguments : {"--levels 3", "--size 3 --levels 2 --seconds 100"}) {
        SCOPED_TRACE(arguments);
        const Output got = runGenerate(arguments);
        EXPECT_EQ(got.status, 0);
        EXPECT_EQ(got.err, "");
        const auto printed = lines(got.out);
        const size_t levels = std::string(arguments) == "--levels 3" ? 3 : 2;
        // Per level: the header, nine cells, a blank line, two end cells, a blank line, three
        // diamond types and the closing brace.
        ASSERT_EQ(printed.size(), levels * 18);
        for (size_t i = 0; i < printed.size(); ++i) {
            SCOPED_TRACE(printed[i]);
            if (i % 18 == 0) {
                EXPECT_EQ(printed[i], "else if(CurrentLevel== " + std::to_string(i / 18 + 1) + ") {");
            } else {
                EXPECT_TRUE(isLevelLine(printed[i]));
            }
        }
    }
}

TEST(GenerateCommandTest, ASeedRepeatsTheLevels) {
    const Output first = runGenerate("--levels 2 --seed 11");
    // Without this, two runs that both failed and printed nothing would pass as a repeat.
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(runGenerate("--levels 2 --seed 11").out, first.out);
    // Shows that the seed is really used: a generator that ignored it would still pass the
    // comparison above.
    EXPECT_NE(runGenerate("--levels 2 --seed 12").out, first.out);
}

TEST(GenerateCommandTest, TimeRunningOutBeforeTheLevelsIsAFailure) {
    // The search starts 1 s after the generator is built: half a second prints nothing.
    const Output got = runGenerate("--seconds 0.5");
    // A search that runs out of time exits with 1, which sets it apart from the 2 given for bad
    // arguments.
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.out, "");
    // No --levels was passed, so the "of 1" also fixes the default count.
    EXPECT_EQ(got.err, "generate: 0 of 1 levels in 0.5 virtual seconds\n");
}

TEST(GenerateCommandTest, BadArgumentsPrintUsageAndExitTwo) {
    // Covers a missing value, values out of range, trailing characters, an unknown option and a
    // bare number. The two huge --seconds values are finite as doubles, so a test for nan and
    // infinity alone would let them through.
    for (const char* arguments : {"--size", "--size 2", "--size 8", "--size x", "--size 3x", "--levels 0", "--levels -1",
                                  "--seconds -1", "--seconds nan", "--seconds inf", "--seconds 1.7e308",
                                  "--seconds 99999999999999999999", "--seed -1", "--seed x", "--colour 3", "3"}) {
        SCOPED_TRACE(arguments);
        const Output got = runGenerate(arguments);
        EXPECT_EQ(got.status, 2);
        EXPECT_EQ(got.out, "");
        EXPECT_TRUE(got.err.starts_with("marbelquist: ")) << got.err;
        EXPECT_NE(got.err.find("\nusage: marbelquist"), std::string::npos) << got.err;
        EXPECT_NE(got.err.find("generate [--size N] [--levels K] [--seconds S] [--seed N]"), std::string::npos);
    }
}

}  // namespace
