/*
 * Checks that both logs keep entries in call order and hand each one to a sink as it is written.
 * Each test compares the stored entries and the sink's copies with one expected list, so a lost,
 * split or reordered entry shows in either.
 */
#include "engine/EngineLog.h"
#include "engine/SystemLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(LogTest, EngineLogKeepsOneExactEntryPerCall) {
    EngineLog log;
    std::vector<std::string> printed;
    log.setSink([&](const std::string& text) {
        // Copied before the nested write below, so "nested" comes ahead of "from the sink" here as
        // it does in the log. The inner text differs from "nested", which ends the recursion after
        // one step.
        printed.push_back(text);
        // A sink that logs again neither recurses forever nor breaks the entry it was given.
        if (text == "nested") log.write("from the sink");
    });
    // Line breaks do not split a call into several entries.
    log.write("line one\nline two\n");
    log.writef("Tag= %d Name:: %s Type::%s", -92884258, "Block.png", "ALL_BLOCK_STARAIGHT");
    // Long enough to show that formatted output is kept whole.
    const std::string longText(5000, 'x');
    log.writef("%s|%s", longText.c_str(), "");
    log.write("");
    log.write("nested");
    const std::vector<std::string> expected = {"line one\nline two\n",
                                               "Tag= -92884258 Name:: Block.png Type::ALL_BLOCK_STARAIGHT",
                                               longText + "|", "", "nested", "from the sink"};
    EXPECT_EQ(log.getEntries(), expected);
    EXPECT_EQ(printed, expected);
}

TEST(LogTest, SystemLogKeepsPriorityTagAndText) {
    SystemLog log;
    std::vector<SystemLogEntry> printed;
    log.setSink([&](const SystemLogEntry& entry) { printed.push_back(entry); });
    log.write(LogPriority::Debug, "main", "JNI_OnLoad");
    log.writef(LogPriority::Error, "analytics", "Failed to find static method of %s", "sendScreen");
    const std::vector<SystemLogEntry> expected = {
        {LogPriority::Debug, "main", "JNI_OnLoad"},
        {LogPriority::Error, "analytics", "Failed to find static method of sendScreen"}};
    EXPECT_EQ(log.getEntries(), expected);
    EXPECT_EQ(printed, expected);
    // GoogleTest prints entries in this form when a comparison fails, with the priority as a
    // lower-case word.
    EXPECT_EQ(::testing::PrintToString(expected[0]), "debug main: JNI_OnLoad");
    log.clear();
    EXPECT_TRUE(log.getEntries().empty());
}

}  // namespace
}  // namespace engine
