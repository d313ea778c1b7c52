/*
 * Checks that a settings store brings back exactly what was written, and that damaged files,
 * failed writes and a killed process cost as little as possible. The usual pattern is to fill one
 * store, flush it, then open a second store on the same folder, which stands for a restart and
 * sees only what reached the disk. The stores of a test share one log, so an empty log shows that
 * saving and loading raised no complaint. The last test is separate and covers how the settings
 * folder is chosen.
 */
#include "engine/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/PropertyListReader.h"
#include "tests/engine/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class SettingsStoreTest : public ::testing::Test {
protected:
    // With an empty path, file() would be relative and the tests would write into the working
    // directory. A fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_FALSE(folder_.empty()); }

    fs::path file() const { return folder_ / SettingsStore::kFileName; }
    // The stream is a temporary, so it is closed and its contents written out by the end of the
    // statement, before a store opens the file. Binary mode keeps line endings and odd bytes as
    // given.
    void writeFile(const std::string& contents) const { std::ofstream(file(), std::ios::binary) << contents; }
    // A file that cannot be opened reads as an empty string, not as an error.
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Sorted because directory iteration has no set order; expected lists in the tests must be
    // sorted the same way.
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before folder_, which is initialised from it.
    testing::TemporaryFolder temporary_;
    const fs::path folder_ = temporary_.path;
    // Shared by the stores of a test and never cleared on its own; a test that reuses it clears it
    // before counting lines.
    EngineLog log_;
};

using Bits = std::uint32_t;
using V = SettingsStore::Value;
using StoreValues = std::map<std::string, V, std::less<>>;

TEST_F(SettingsStoreTest, ValuesSurviveARestartExactly) {
    // Values that a careless trip through decimal text would change: a negative zero, the smallest
    // denormal, both ends of the normal range, an infinity. 16777217 is 2^24 + 1, which a float
    // cannot hold, so the literal is already 16777216 here.
    const std::vector<float> floats = {0.1f, -0.0f, 1.0f / 3.0f, std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(), 16777217.0f, 1e-30f};
    // Padding that a parser might trim, markup characters that need escaping, and carriage
    // returns, which XML parsers turn into line feeds unless they are written as character
    // references.
    const std::vector<std::string> texts = {"", "  padded  ", "a&b<c>d", "line\r\nbreaks\r", "naïve 🚗", "item2"};
    {
        // The inner scope destroys this store before the next one opens, so nothing can pass
        // between them except through the file.
        SettingsStore store(log_);
        store.open(folder_);
        store.setBool("on", true);
        store.setBool("off", false);
        store.setInt("min", std::numeric_limits<std::int32_t>::min());
        store.setInt("max", std::numeric_limits<std::int32_t>::max());
        store.setInt("Key", 1);
        store.setInt("key", 2);  // keys are case-sensitive
        store.setBool("", true);  // the empty key is a key
        for (std::size_t i = 0; i < floats.size(); ++i) store.setFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < texts.size(); ++i) store.setString("text" + std::to_string(i), texts[i]);
        store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store.flush());
    }
    SettingsStore restarted(log_);
    restarted.open(folder_);
    EXPECT_TRUE(restarted.getBool("on"));
    // The default is true, so false can only come from the stored value; a lost key would show.
    EXPECT_FALSE(restarted.getBool("off", true));
    EXPECT_EQ(restarted.getInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(restarted.getInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(restarted.getInt("Key"), 1);
    EXPECT_EQ(restarted.getInt("key"), 2);
    EXPECT_TRUE(restarted.getBool(""));
    for (std::size_t i = 0; i < floats.size(); ++i) {
        // Compared as bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<Bits>(restarted.getFloat("float" + std::to_string(i))), std::bit_cast<Bits>(floats[i]))
            << floats[i];
    }
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(restarted.getString("text" + std::to_string(i)), texts[i]);
    // NaN equals nothing, itself included, so it is kept out of the list above and checked by kind
    // only.
    EXPECT_TRUE(std::isnan(restarted.getFloat("nan")));
    EXPECT_TRUE(log_.getEntries().empty());
}

// A store far larger than a player's: every type, keys sharing long prefixes.
TEST_F(SettingsStoreTest, TenThousandKeysLoadFlushAndReloadTheSame) {
    SettingsStore store(log_);
    store.open(folder_);
    for (int i = 0; i < 10000; ++i) {
        const std::string key = "Level_Mode_5554_ModeType_" + std::to_string(i % 5) + "_Level_" + std::to_string(i);
        // The index picks the type in turn. Case 0 sees multiples of 4, so i % 8 alternates true
        // and false. Case 1 goes down to -9997 * 7919 = -79166243, well within 32 bits.
        switch (i % 4) {
            case 0: store.setBool(key, i % 8 == 0); break;
            case 1: store.setInt(key, -i * 7919); break;
            case 2: store.setFloat(key, static_cast<float>(i) / 7.0f); break;
            default: store.setString(key, "text <" + std::to_string(i) + "> & more"); break;
        }
    }
    ASSERT_TRUE(store.flush());
    // Kept along with the file's text, so that the reload is compared both as values and byte for
    // byte.
    const StoreValues written = store.getValues();
    ASSERT_EQ(written.size(), 10000u);
    const std::string text = readFile(file());

    SettingsStore restarted(log_);
    restarted.open(folder_);
    EXPECT_EQ(restarted.getValues(), written);
    ASSERT_TRUE(restarted.flush());
    EXPECT_EQ(readFile(file()), text) << "a reloaded store writes the same file";
    // Opening again on a store that already holds values must give the file's contents, with
    // nothing doubled or lost.
    restarted.open(folder_);
    EXPECT_EQ(restarted.getValues(), written);
    EXPECT_TRUE(log_.getEntries().empty());

    // Keys added later take their place in the file's key order.
    for (const char* key : {"~last", "Level_Mode_5554_ModeType_2_Level_x", "0first"}) restarted.setInt(key, 1);
    ASSERT_TRUE(restarted.flush());
    // Reads the file's own entries because getValues() returns a sorted map, which would hide a
    // wrong order on disk. In byte order "0first" comes before the "Level" keys and "~last" after
    // them.
    const PlistParse parse = parsePropertyList(readFile(file()));
    ASSERT_TRUE(parse.value && parse.value->asDict()) << parse.error;
    std::vector<std::string> keys;
    for (const PlistEntry& entry : *parse.value->asDict()) keys.push_back(entry.key);
    EXPECT_EQ(keys.size(), 10003u);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

TEST_F(SettingsStoreTest, AbsentKeysAndOtherTypesReadAsTheDefault) {
    // Never opened, so this store lives in memory only; reads and writes work without a folder.
    SettingsStore store(log_);
    store.setInt("count", 7);
    store.setString("name", "x");
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getBool("absent"), false);
    EXPECT_EQ(store.getFloat("absent"), 0.0f);
    EXPECT_EQ(store.getString("absent"), "");
    EXPECT_EQ(store.getInt("absent", -4), -4);
    EXPECT_EQ(store.getString("absent", "fallback"), "fallback");
    // No conversion between types: an int is not a bool, a float or a text.
    EXPECT_EQ(store.getBool("count"), false);
    EXPECT_EQ(store.getFloat("count"), 0.0f);
    EXPECT_EQ(store.getString("count"), "");
    EXPECT_EQ(store.getInt("name"), 0);
    // A write of another type replaces the value and its type.
    store.setBool("count", true);
    EXPECT_EQ(store.getInt("count"), 0);
    EXPECT_TRUE(store.getBool("count"));
}

// Neither "a" nor "a/b" exists at first. open() takes that as a normal first start and logs
// nothing, and flush() creates both levels before it writes.
TEST_F(SettingsStoreTest, AMissingFolderIsAnEmptyStoreAndTheFirstFlushMakesAStandardFile) {
    const fs::path nested = folder_ / "a" / "b";
    SettingsStore store(log_);
    store.open(nested);
    EXPECT_TRUE(store.getValues().empty());
    store.setInt("TotalDiamond", 25);
    store.setFloat("Scale_Ratio", 1.0f);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(log_.getEntries().empty());
    // Anything that reads property lists sees plain typed values.
    const std::optional<PlistValue> value = readPropertyListFile((nested / SettingsStore::kFileName).string(), log_);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->find("TotalDiamond")->asInteger(), 25);
    EXPECT_EQ(value->find("Scale_Ratio")->asReal(), 1.0);
    EXPECT_EQ(fs::directory_iterator(nested)->path().filename(), SettingsStore::kFileName) << "no temporary file left";
}

// When a file cannot be read as a dictionary at all, the store starts empty and the file is
// renamed, not deleted, so its bytes can still be recovered. This differs from a readable file
// with a few odd entries, which is copied aside and stays in place.
TEST_F(SettingsStoreTest, AnUnusableFileIsMovedAsideWithOneLogLine) {
    const struct {
        const char* name;
        std::string contents;
        const char* reason;
    } cases[] = {
        {"empty file", "", "empty"},
        {"not xml", "\x89PNG garbage", ""},
        {"truncated", "<?xml version=\"1.0\"?><plist><dict><key>a</key><integer>1</inte", ""},
        {"root not a dict", "<plist><array/></plist>", "the root is an array"},
        {"a dict key without a value", "<plist><dict><key>a</key></dict></plist>", "has no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs an empty folder, or the number at the end of the set-aside name would go
        // on from the previous row.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        writeFile(c.contents);
        log_.clear();
        SettingsStore store(log_);
        store.open(folder_);
        EXPECT_TRUE(store.getValues().empty());
        ASSERT_EQ(log_.getEntries().size(), 1u);
        EXPECT_NE(log_.getEntries()[0].find(c.reason), std::string::npos) << log_.getEntries()[0];
        EXPECT_NE(log_.getEntries()[0].find("settings.plist.corrupt-1"), std::string::npos) << log_.getEntries()[0];
        // The set-aside file is the only one left, which shows a move and not a copy.
        EXPECT_EQ(folderNames(), std::vector<std::string>{"settings.plist.corrupt-1"});
        EXPECT_EQ(readFile(folder_ / "settings.plist.corrupt-1"), c.contents);
    }
    // The game goes on: the next flush writes a good file, and a second bad file does not replace
    // the first one set aside.
    SettingsStore store(log_);
    // The folder still holds corrupt-1 from the last row but no settings file, so this open starts
    // empty and logs nothing new.
    store.open(folder_);
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    // Overwrites the good file just flushed, so the next open has a second bad file to set aside,
    // under the next free number.
    writeFile("junk");
    store.open(folder_);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"settings.plist.corrupt-1", "settings.plist.corrupt-2"}));
}

std::string storeText(const std::string& entries) { return "<plist><dict>" + entries + "</dict></plist>"; }

// What a store folder may hold, and what open() leaves: the values loaded, the folder's files and
// one log line per problem (each holding the text given). A file with entries that are not
// settings is copied aside whole and stays until the next flush; after that flush a restart loads
// the same values without a word.
TEST_F(SettingsStoreTest, OpenKeepsWhatItCanOfAnOddFolder) {
    const std::string good = storeText("<key>a</key><integer>1</integer>");
    // Three valid entries of different types, matching kept below; the odd entry of a row goes
    // before, after or on both sides of them.
    const std::string others = "<key>a</key><integer>1</integer><key>c</key><string>text</string><key>d</key><true/>";
    const StoreValues kept = {{"a", V(1)}, {"c", V("text")}, {"d", V(true)}};
    const std::vector<std::string> copied = {"settings.plist", "settings.plist.corrupt-1"};
    // Ends in the number of settings kept, so it holds only for rows that keep exactly the three
    // in others.
    const std::string copyLine = "copied to " + (folder_ / "settings.plist.corrupt-1").string() + ", keeping the 3";
    // In the leftovers row a temporary name counts as the store's own only if exactly six letters
    // or digits follow ".tmp-", so Ab3dE9 goes while abc12, abc1234 and ab_c12 stay. After
    // "corrupt-" a number is needed as well. The numeric rows sit just past a limit: 2147483648 is
    // 2^31, one more than the largest 32-bit integer, and 4294967296 is 2^32, which a plain cut to
    // 32 bits would turn into 0.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // name and contents; no contents: a FIFO
        StoreValues values;
        // In sorted order, as folderNames() returns it.
        std::vector<std::string> after;
        // Parts of the expected log lines, in the order they are logged; an empty list means
        // open() must stay silent.
        std::vector<std::string> logLines;
    } rows[] = {
        {"a FIFO as the store file", {{"settings.plist", {}}}, {}, {"settings.plist.corrupt-1"}, {"not a regular file"}},
        {"only the flush's own leftovers are cleared",
         {{"settings.plist", good},
          {"settings.plist.tmp-Ab3dE9", "left by a crash"},
          {"settings.plist.tmp-notes.txt", "a person's notes"},
          {"settings.plist.tmp-abc12", "five"},
          {"settings.plist.tmp-abc1234", "seven"},
          {"settings.plist.tmp-ab_c12", "not a letter"},
          {"other.plist.tmp-Ab3dE9", "another file's"},
          // A copy aside is written through a temporary file of its own name.
          {"settings.plist.corrupt-3", "a copy aside"},
          {"settings.plist.corrupt-12.tmp-x9Yz0Q", "a copy aside left by a crash"},
          {"settings.plist.corrupt-.tmp-x9Yz0Q", "no number"},
          {"settings.plist.corrupt-3.tmp-notes", "a person's notes"}},
         {{"a", V(1)}},
         {"other.plist.tmp-Ab3dE9", "settings.plist", "settings.plist.corrupt-.tmp-x9Yz0Q", "settings.plist.corrupt-3",
          "settings.plist.corrupt-3.tmp-notes", "settings.plist.tmp-ab_c12", "settings.plist.tmp-abc12",
          "settings.plist.tmp-abc1234", "settings.plist.tmp-notes.txt"},
         {}},
        {"one array entry keeps every other key",
         {{"settings.plist", storeText(others + "<key>b</key><array><integer>1</integer></array>")}}, kept, copied,
         {"key \"b\" left out: an array is not a setting", copyLine}},
        {"a nested dictionary", {{"settings.plist", storeText("<key>b</key><dict/>" + others)}}, kept, copied,
         {"key \"b\" left out: a dict is not a setting", copyLine}},
        {"an integer beyond 32 bits",
         {{"settings.plist", storeText(others + "<key>b</key><integer>2147483648</integer>")}}, kept, copied,
         {"key \"b\" left out: integer 2147483648 does not fit 32 bits", copyLine}},
        {"an integer beyond 64 bits",
         {{"settings.plist", storeText(others + "<key>b</key><integer>99999999999999999999</integer>")}}, kept,
         copied, {"key \"b\" left out: line 1: integer out of range", copyLine}},
        {"a real beyond a float", {{"settings.plist", storeText(others + "<key>b</key><real>1e39</real>")}}, kept,
         copied, {"key \"b\" left out: real 1e+39 does not fit a float", copyLine}},
        {"a date", {{"settings.plist", storeText(others + "<key>b</key><date>2025-01-01T00:00:00Z</date>")}}, kept,
         copied, {"key \"b\" left out: line 1: <date> is not supported", copyLine}},
        {"a key given twice: the last value holds",
         {{"settings.plist", storeText("<key>a</key><integer>7</integer>" + others)}}, kept, copied,
         {"key \"a\" given again; the last value holds", copyLine}},
        // A last copy that is no setting leaves the one before it in place.
        {"a key whose last copy is an array",
         {{"settings.plist", storeText("<key>a</key><integer>7</integer>" + others + "<key>a</key><array/>")}}, kept,
         copied, {"key \"a\" given again; the last value holds", "key \"a\" left out: an array is not a setting", copyLine}},
        {"a key whose last copies are a date and a long integer",
         {{"settings.plist", storeText(others + "<key>a</key><date>2025-01-01T00:00:00Z</date>"
                                                "<key>a</key><integer>4294967296</integer>")}},
         kept, copied,
         {"key \"a\" left out: line 1: <date> is not supported",
          "key \"a\" left out: integer 4294967296 does not fit 32 bits", copyLine}},
        {"a key whose first copy is an array", {{"settings.plist", storeText("<key>a</key><array/>" + others)}}, kept,
         copied, {"key \"a\" left out: an array is not a setting", copyLine}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const auto& [name, contents] : row.files) {
            // A blocking read of a FIFO without a writer would wait forever, so this row finishes
            // only if open() does not wait on such a file.
            if (contents.empty()) ASSERT_EQ(::mkfifo((folder_ / name).c_str(), 0600), 0);
            else std::ofstream(folder_ / name, std::ios::binary) << contents;
        }
        log_.clear();
        SettingsStore store(log_);
        store.open(folder_);
        EXPECT_EQ(store.getValues(), row.values);
        EXPECT_EQ(folderNames(), row.after);
        // Fatal on purpose: the loop below indexes the log by the expected count and would run
        // past its end if lines were missing.
        ASSERT_EQ(log_.getEntries().size(), row.logLines.size()) << ::testing::PrintToString(log_.getEntries());
        for (std::size_t i = 0; i < row.logLines.size(); ++i)
            EXPECT_NE(log_.getEntries()[i].find(row.logLines[i]), std::string::npos) << log_.getEntries()[i];
        // Picks the rows whose file was loaded in part. Copy and original must both hold the full
        // text, so the entry left out is not lost even if no flush ever follows.
        if (row.after == copied) {
            EXPECT_EQ(readFile(folder_ / "settings.plist.corrupt-1"), row.files[0].second);
            EXPECT_EQ(readFile(file()), row.files[0].second) << "the file stays until the next flush";
        }

        // The flush writes just the values kept, so the odd entry is gone from the settings file
        // and the restart has nothing to report. The copy set aside stays and causes no log line.
        ASSERT_TRUE(store.flush());
        log_.clear();
        SettingsStore restarted(log_);
        restarted.open(folder_);
        EXPECT_EQ(restarted.getValues(), row.values);
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty log.
        EXPECT_TRUE(log_.getEntries().empty()) << log_.getEntries().front();
    }
}

// XML 1.0 has no way to write the control character 0x01, and the bytes FF FE are not valid UTF-8.
// Writing either would make a file that fails to load and takes the good settings with it, so the
// setter refuses the entry, logs one line and leaves the other values alone.
TEST_F(SettingsStoreTest, TextThatTheFileCannotHoldIsRefused) {
    SettingsStore store(log_);
    store.open(folder_);
    store.setString("ok", "kept");
    store.setString("bad", std::string("a\x01z"));
    store.setBool("\xFF\xFE", true);
    EXPECT_EQ(log_.getEntries().size(), 2u);
    EXPECT_EQ(store.getValues().size(), 1u);
    ASSERT_TRUE(store.flush());
    SettingsStore restarted(log_);
    restarted.open(folder_);
    EXPECT_EQ(restarted.getString("ok"), "kept");
    // Still the two lines from the setters: neither the flush nor the restart added one.
    EXPECT_EQ(log_.getEntries().size(), 2u);
}

TEST_F(SettingsStoreTest, AFailedFlushIsReportedAndKeepsTheValues) {
    // A regular file where the folder should be makes the write fail whatever rights the test runs
    // with, unlike a folder made read-only, which root could still write to.
    const fs::path blocked = folder_ / "not-a-folder";
    std::ofstream(blocked) << "x";
    SettingsStore store(log_);
    store.open(blocked);
    store.setInt("a", 3);
    EXPECT_FALSE(store.flush());
    // One line in all, so open() passed over the bad path in silence and only the flush reported
    // it.
    ASSERT_EQ(log_.getEntries().size(), 1u);
    EXPECT_NE(log_.getEntries()[0].find("cannot write"), std::string::npos);
    EXPECT_EQ(store.getInt("a"), 3);
}

TEST_F(SettingsStoreTest, TheObserverSeesEveryWriteAndFlush) {
    SettingsStore store(log_);  // bound to no folder: memory only
    std::vector<std::string> seen;
    // The kind decides which fields to read: a Set event is read for its key and value, a flush
    // for its success flag. The key is copied into a string because the list outlives the event.
    store.setObserver([&](const SettingsStore::Event& event) {
        if (event.kind == SettingsStore::Event::Kind::Set)
            seen.push_back(std::string(event.key) + " = " + describeSettingsValue(*event.value));
        else
            seen.push_back(event.succeeded ? "flush" : "flush failed");
    });
    store.setInt("n", -3);
    store.setFloat("f", 0.1f);
    store.setString("s", "a\"b\n");
    store.setBool("b", true);
    // With no folder there is nothing to write, yet the flush counts as a success and the observer
    // still hears of it.
    EXPECT_TRUE(store.flush());
    // The float shows as 0.1 and not 0.100000001, and text is quoted with its quotes and line
    // breaks escaped, so every event fits on one line.
    EXPECT_EQ(seen, (std::vector<std::string>{"n = -3", "f = 0.1", "s = \"a\\\"b\\n\"", "b = true", "flush"}));
    EXPECT_TRUE(store.getFilePath().empty());
}

// Batches nest. A flush inside one returns true but is only remembered; ending the inner batch
// writes nothing, and ending the outer one writes once, however many flushes were asked for. Here
// two requests become a single flush event.
TEST_F(SettingsStoreTest, ABatchHoldsItsFlushesAndTheOutermostEndMakesOne) {
    SettingsStore store(log_);
    store.open(folder_);
    int flushes = 0;
    store.setObserver([&](const SettingsStore::Event& event) { flushes += event.kind == SettingsStore::Event::Kind::Flush; });
    // Opens a separate store on the folder, so it sees flushed values only. An absent key reads as
    // 0, which is why the values written below start at 1.
    const auto onDisk = [&](const char* key) {
        SettingsStore reread(log_);
        reread.open(folder_);
        return reread.getInt(key);
    };

    store.beginBatch();
    store.setInt("a", 1);
    EXPECT_TRUE(store.flush());
    store.beginBatch();
    store.setInt("b", 2);
    EXPECT_TRUE(store.flush());
    // True here means only that nothing failed; the data is not on disk until the outer batch
    // ends.
    EXPECT_TRUE(store.endBatch());
    EXPECT_TRUE(store.isInBatch());
    EXPECT_EQ(flushes, 0);
    EXPECT_EQ(onDisk("a"), 0);
    EXPECT_EQ(store.getInt("b"), 2) << "reads see the writes at once";

    EXPECT_TRUE(store.endBatch());
    EXPECT_FALSE(store.isInBatch());
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(onDisk("a"), 1);
    EXPECT_EQ(onDisk("b"), 2);

    // A batch in which nothing asked for a flush makes none; outside one, flushes go through.
    store.beginBatch();
    // Stays in memory when the batch ends; the flush after it is what writes it out.
    store.setInt("c", 3);
    EXPECT_TRUE(store.endBatch());
    EXPECT_EQ(flushes, 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(flushes, 2);
}

// A child flushes in a loop, writing one counter under many keys each time, and is killed at some
// point of a flush. Whatever the point, the file loads and all keys hold the counter of one flush,
// at least the last one the child finished.
TEST_F(SettingsStoreTest, AKillDuringAFlushLeavesOneWholeFlush) {
    constexpr int kKeys = 40;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        int acks[2];
        // The child reports each finished flush through this pipe. Both sides close the end they
        // do not use: if the parent kept the write end open, its reads would never see the end of
        // the pipe once the child is dead, and the draining loop below would hang.
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(acks[0]);
            EngineLog log;
            SettingsStore store(log);
            store.open(folder_);
            // Goes on from the value on disk, so the counter rises across rounds too. The folder
            // is not emptied in between: a round starts from what the previous kill left.
            for (std::int32_t counter = store.getInt("k0") + 1;; ++counter) {
                for (int k = 0; k < kKeys; ++k) store.setInt("k" + std::to_string(k), counter);
                store.setString("note", "flush " + std::to_string(counter));
                // _exit and not exit or return: the child is a copy of the test process and must
                // not go on into the remaining tests, run exit handlers or print buffered output a
                // second time.
                if (!store.flush()) ::_exit(1);
                // Sent only after flush() has returned true, so every number in the pipe stands
                // for a finished flush.
                if (::write(acks[1], &counter, sizeof counter) != sizeof counter) ::_exit(1);
            }
        }
        ::close(acks[1]);
        // Never leave the child running, whatever fails below.
        struct Reaper {
            // Zero means there is nothing left to stop. The check above zero matters because
            // kill() with pid 0 signals the caller's whole process group, the test included.
            pid_t pid;
            ~Reaper() {
                if (pid > 0 && ::kill(pid, SIGKILL) == 0) ::waitpid(pid, nullptr, 0);
            }
        } reaper{child};
        // Let it finish a few flushes (more each round), then kill it mid-loop.
        std::int32_t acknowledged = 0;
        // The five rounds wait for 3, 10, 17, 24 and 31 flushes. If the child dies early, the read
        // returns 0 instead of 4 and the test fails rather than waits.
        for (int i = 0; i < 3 + round * 7; ++i) ASSERT_EQ(::read(acks[0], &acknowledged, sizeof acknowledged), 4);
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child has been collected and its number may be given to another process, so the
        // reaper must not signal it again.
        reaper.pid = 0;
        // A child that gave up through _exit(1) counts as a normal exit and fails here, so a
        // failed flush is not mistaken for the kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;
        // The child runs ahead of our reads: the last flush it finished is the last ack in the pipe.
        for (std::int32_t later = 0; ::read(acks[0], &later, sizeof later) == sizeof later;) acknowledged = later;
        ::close(acks[0]);

        SettingsStore store(log_);
        store.open(folder_);
        EXPECT_TRUE(log_.getEntries().empty()) << log_.getEntries().front();
        const std::int32_t counter = store.getInt("k0");
        EXPECT_GE(counter, acknowledged);
        // The kill can land after a flush has replaced the file but before its report is sent.
        // With 12 as the last report the file may hold 13, but not 14, since flush 14 starts only
        // once 13 has been reported.
        EXPECT_LE(counter, acknowledged + 1);
        // One key with another number would mean the file mixes two flushes.
        for (int k = 1; k < kKeys; ++k) EXPECT_EQ(store.getInt("k" + std::to_string(k)), counter) << k;
        EXPECT_EQ(store.getString("note"), "flush " + std::to_string(counter));
        EXPECT_EQ(folderNames(), std::vector<std::string>{"settings.plist"}) << "temporary files are cleared";
    }
}

// The first source that gives a usable value wins. The argument and the store variable are taken
// as they are, even when relative; the other two are base folders that get the application's own
// folder added. A relative XDG_DATA_HOME is skipped, as is a variable set to nothing, and the
// search moves on to HOME.
TEST(SettingsFolderTest, ArgumentThenEnvironmentThenPerUserDefault) {
    const struct {
        const char* name;
        std::string argument;
        std::map<std::string, std::string> environment;
        std::string expected;
    } cases[] = {
        {"argument wins", "/tmp/arg", {{"MARBELQUIST_STORE", "/env"}, {"HOME", "/home/u"}}, "/tmp/arg"},
        {"store variable", "", {{"MARBELQUIST_STORE", "rel/dir"}, {"XDG_DATA_HOME", "/xdg"}}, "rel/dir"},
        {"xdg data home", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/marbelquist"},
        {"relative xdg ignored", "", {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/u"}}, "/home/u/.local/share/marbelquist"},
        {"empty values ignored", "", {{"MARBELQUIST_STORE", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/marbelquist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Acts like getenv, with null for a variable that is not set, so the cases do not depend
        // on the real environment. The pointer returned belongs to the row's map, which outlives
        // the call.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(resolveSettingsFolder(c.argument, lookup), fs::path(c.expected));
    }
    // Without HOME the user database gives the home folder.
    const fs::path fallback = resolveSettingsFolder("", [](const char*) -> const char* { return nullptr; });
    EXPECT_TRUE(fallback.is_absolute()) << fallback;
    EXPECT_EQ(fallback.filename(), "marbelquist");
}

}  // namespace
}  // namespace engine
