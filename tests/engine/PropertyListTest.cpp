/*
 * Checks reading and writing of XML property lists: what survives a round trip, what a
 * hand-written file may contain, and how faulty input is reported. Text goes through the parser
 * into a tree of typed values, and values go through the writer back into text. Failures come back
 * as an empty optional, with one log line from the reading functions that take a log. The small
 * helpers build documents around a body so that each case shows only what matters to it.
 */
#include "engine/PropertyListReader.h"
#include "engine/PropertyListWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/EngineLog.h"
#include "tests/engine/TemporaryFolder.h"

namespace engine {
namespace {

// A fatal assertion cannot be used in a function that returns a value, so a failed parse is
// recorded and a default value returned, which lets the caller go on without touching an empty
// optional.
PlistValue parsed(std::string_view text) {
    PlistParse parse = parsePropertyList(text);
    EXPECT_TRUE(parse.value) << parse.error << "\n" << text;
    return parse.value.value_or(PlistValue());
}

using testing::TemporaryFolder;

std::string wrapped(std::string_view body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + std::string(body) + "</plist>";
}

TEST(PropertyListTest, EveryKindRoundTripsThroughTheWriter) {
    PlistDict inner;
    inner.set("zeta", PlistArray{});
    inner.set("alpha", PlistDict{});  // key order is file order, not sorted
    inner.set("", "empty key");
    PlistDict root;
    // These are texts that XML would alter if written carelessly: markup characters, the end mark
    // of a CDATA section, and carriage returns, which a parser turns into line feeds unless they
    // are escaped.
    root.set("texts", PlistArray{"", "  spaced  ", "a & b < c > d ]]>", "tab\tcr\rlf\ncrlf\r\n", "naïve ✓ 🚗"});
    root.set("integers", PlistArray{0, -1, std::numeric_limits<std::int64_t>::min(),
                                    std::numeric_limits<std::int64_t>::max()});
    // Reals must come back bit for bit, which takes enough digits for 0.1f widened to a double and
    // for the smallest denormal, and a spelling for the infinities.
    root.set("reals", PlistArray{0.1, -0.0, 1.0, 1e308, std::numeric_limits<double>::denorm_min(),
                                 static_cast<double>(0.1f), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()});
    root.set("flags", PlistArray{true, false});
    root.set("inner", inner);

    const std::optional<std::string> text = writePropertyListText(root);
    ASSERT_TRUE(text);
    const PlistValue back = parsed(*text);
    EXPECT_EQ(back, PlistValue(root));
    // -0.0 == 0.0, so check the sign bit on its own.
    EXPECT_TRUE(std::signbit(*(*back.find("reals")->asArray())[1].asReal()));
    // The order of keys survives.
    const PlistDict& innerBack = *back.find("inner")->asDict();
    EXPECT_EQ(innerBack.getEntries()[0].key, "zeta");
    EXPECT_EQ(innerBack.getEntries()[1].key, "alpha");

    // NaN is checked apart from the rest because it is unequal to itself and would make the
    // comparison of the whole tree fail. It also shows that a bare value can be the root.
    const PlistValue nan = parsed(*writePropertyListText(std::numeric_limits<double>::quiet_NaN()));
    ASSERT_TRUE(nan.asReal());
    EXPECT_TRUE(std::isnan(*nan.asReal()));
}

TEST(PropertyListTest, ReadsHandWrittenFilesLeniently) {
    const PlistValue value = parsed(
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Example//DTD PLIST 1.0//EN\" \"http://example.invalid/plist.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "  <!-- a comment -->\n"
        "  <dict>\n"
        "    <key>frames</key> <dict><key>a.png</key><dict/></dict>\n"
        "    <key>count</key> <integer> +7 </integer>\n"
        "    <key>negative</key><integer>-12</integer>\n"
        "    <key>scale</key> <real>1.5E3</real>\n"
        "    <key>whole</key> <real>2</real>\n"
        "    <key>text</key> <string>x &amp; <![CDATA[<y>]]> &#x41;</string>\n"
        "    <key>empty</key> <string/>\n"
        "    <key>on</key> <true/> <key>off</key> <false></false>\n"
        "  </dict>\n"
        "</plist>\n");
    EXPECT_EQ(value.find("frames")->find("a.png")->getKind(), PlistValue::Kind::Dict);
    EXPECT_EQ(value.find("count")->asInteger(), 7);
    EXPECT_EQ(value.find("negative")->asInteger(), -12);
    EXPECT_EQ(value.find("scale")->asReal(), 1500.0);
    EXPECT_EQ(value.find("whole")->asReal(), 2.0);
    EXPECT_EQ(value.find("count")->asNumber(), 7.0);
    // An entity, a CDATA section and a character reference in one element have to be joined into a
    // single string.
    EXPECT_EQ(*value.find("text")->asString(), "x & <y> A");
    EXPECT_EQ(*value.find("empty")->asString(), "");
    EXPECT_EQ(value.find("on")->asBool(), true);
    EXPECT_EQ(value.find("off")->asBool(), false);
    // Typed access to the wrong kind answers none rather than converting.
    EXPECT_EQ(value.find("count")->asReal(), std::nullopt);
    EXPECT_EQ(value.find("text")->asDict(), nullptr);
    EXPECT_EQ(value.find("missing"), nullptr);
}

// Converting a double beyond the float range is undefined behaviour in C++, so the range has to be
// checked before the cast. Integers are converted, while text that looks like a number is not.
TEST(PropertyListTest, AsFloatAnswersOnlyWhatAFloatHoldsFinitely) {
    const struct {
        const char* name;
        PlistValue value;
        std::optional<float> expected;
    } rows[] = {
        {"integer", PlistValue(7), 7.0f},
        {"real", PlistValue(0.5), 0.5f},
        {"largest float", PlistValue(static_cast<double>(std::numeric_limits<float>::max())),
         std::numeric_limits<float>::max()},
        {"beyond the float range", PlistValue(-1e39), std::nullopt},
        {"infinity", PlistValue(std::numeric_limits<double>::infinity()), std::nullopt},
        {"NaN", PlistValue(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
        {"text", PlistValue("1"), std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.value.asFloat(), row.expected);
    }
}

struct MalformedCase {
    const char* name;
    std::string text;
    const char* reason;  // a part of the error message
};

// The arrays are closed properly, so the depth is the only thing wrong with the text.
std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<array>";
    for (int i = 0; i < depth; ++i) text += "</array>";
    return wrapped(text);
}

TEST(PropertyListTest, MalformedInputIsAnErrorWithOneLogLine) {
    const TemporaryFolder folder;
    // Holds a word that would turn up in a result or message if the external entity below were
    // expanded.
    const std::string secret = (folder.path / "secret.txt").string();
    std::ofstream(secret) << "SECRET";
    // Some rows depend on exact numbers. The text before the body is 60 characters long, so a cut
    // at 70 ends inside the first key tag. The integer 9223372036854775808 is one more than a
    // signed 64-bit value can hold. The length of 35 is passed along because a C string would end
    // at the nul byte.
    const MalformedCase cases[] = {
        {"empty", "", "empty"},
        {"not xml", "hello, world", ""},
        {"truncated", wrapped("<dict><key>a</key><str").substr(0, 70), ""},
        {"wrong root", "<dict><key>a</key><string>b</string></dict>", "is not <plist>"},
        {"no value", wrapped(""), "holds 0 values"},
        {"two values", wrapped("<true/><false/>"), "holds 2 values"},
        {"key without value", wrapped("<dict><key>a</key></dict>"), "key \"a\" has no value"},
        {"key after key", wrapped("<dict><key>a</key><key>b</key><true/></dict>"), "key \"a\" has no value"},
        {"value without key", wrapped("<dict><string>x</string></dict>"), "where a <key> belongs"},
        {"duplicate key", wrapped("<dict><key>a</key><true/><key>a</key><false/></dict>"), "given twice"},
        {"unknown element", wrapped("<dict><key>a</key><float>1</float></dict>"), "unknown element <float>"},
        {"date", wrapped("<date>2020-01-01T00:00:00Z</date>"), "not supported"},
        {"data", wrapped("<data>AAAA</data>"), "not supported"},
        {"bad integer", wrapped("<integer>12x</integer>"), "bad integer"},
        {"empty integer", wrapped("<integer/>"), "bad integer"},
        {"two signs", wrapped("<integer>+-5</integer>"), "bad integer"},
        {"real as integer", wrapped("<integer>1.5</integer>"), "bad integer"},
        {"integer too big", wrapped("<integer>9223372036854775808</integer>"), "out of range"},
        {"bad real", wrapped("<real>one</real>"), "bad real"},
        {"real too big", wrapped("<real>1e999</real>"), "out of range"},
        {"text in dict", wrapped("<dict>stray<key>a</key><true/></dict>"), "text outside a value"},
        {"text in true", wrapped("<true>yes</true>"), "holds text"},
        {"element in string", wrapped("<string>a<b/>c</string>"), "holds an element"},
        {"namespaced value", wrapped("<x:string xmlns:x=\"urn:x\">a</x:string>"), "namespace"},
        {"too deep for us", nested(kMaxPlistDepth + 1), "nested deeper"},
        {"too deep for libxml2", nested(100000), ""},
        {"internal entity", "<!DOCTYPE plist [<!ENTITY e \"boom\">]><plist><string>&e;</string></plist>",
         "entity reference"},
        {"external entity",
         std::string("<!DOCTYPE plist [<!ENTITY e SYSTEM \"file://") + secret + "\">]><plist><string>&e;</string></plist>",
         "entity reference"},
        {"undeclared entity", wrapped("<string>&nope;</string>"), ""},
        {"nul byte", std::string("<plist><string>a\0b</string></plist>", 35), ""},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new log for each case, so the one entry counted below can only come from it.
        EngineLog log;
        const std::optional<PlistValue> value = readPropertyListText(c.text, log);
        // The streamed part is evaluated only when the check fails, which is exactly when there is
        // a value to dereference.
        EXPECT_FALSE(value) << *value;
        ASSERT_EQ(log.getEntries().size(), 1u);
        EXPECT_NE(log.getEntries()[0].find(c.reason), std::string::npos) << log.getEntries()[0];
        EXPECT_EQ(log.getEntries()[0].find("SECRET"), std::string::npos);
        // Messages from libxml2 end with a line break of their own, which must not reach the log.
        EXPECT_EQ(log.getEntries()[0].find('\n'), std::string::npos) << "one line";
    }
}

TEST(PropertyListTest, ErrorsNameTheLine) {
    EXPECT_EQ(parsePropertyList("<plist>\n<dict>\n<key>a</key>\n<integer>x</integer>\n</dict>\n</plist>").error,
              "line 4: bad integer \"x\"");
}

TEST(PropertyListTest, FilesThatCannotBeReadLogTheirPath) {
    const TemporaryFolder temporary;
    const std::filesystem::path& folder = temporary.path;
    const std::string good = (folder / "good.plist").string();
    std::ofstream(good) << wrapped("<dict><key>k</key><integer>3</integer></dict>");

    EngineLog log;
    const std::optional<PlistValue> value = readPropertyListFile(good, log);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->find("k")->asInteger(), 3);
    EXPECT_TRUE(log.getEntries().empty());

    // The second path is the folder itself: it exists, but cannot be read as a file, and has to be
    // reported like a missing one.
    for (const std::string& path : {(folder / "missing.plist").string(), folder.string()}) {
        SCOPED_TRACE(path);
        log.clear();
        EXPECT_FALSE(readPropertyListFile(path, log));
        ASSERT_EQ(log.getEntries().size(), 1u);
        EXPECT_NE(log.getEntries()[0].find(path), std::string::npos);
    }
}

TEST(PropertyListTest, WriterRefusesTextThatXmlCannotHold) {
    using namespace std::string_literals;
    // The rows are a control character, a nul inside the text, an overlong form, a surrogate, a
    // code point above U+10FFFF, a sequence cut short and a byte that UTF-8 never uses. The string
    // literal suffix keeps the length, without which the nul would end its row early.
    for (const std::string& value : {"\x01"s, "a\0b"s, "\xC0\x80"s, "\xED\xA0\x80"s, "\xF4\x90\x80\x80"s, "\xE2\x82"s, "\xFF"s}) {
        SCOPED_TRACE(::testing::PrintToString(value));
        EXPECT_FALSE(isPropertyListText(value));
        EXPECT_FALSE(writePropertyListText(PlistArray{value}));
        // The same text is tried as a key, since keys are written as text too and need the same
        // check.
        PlistDict dict;
        dict.set(value, true);
        EXPECT_FALSE(writePropertyListText(dict));
    }
    // The counterpart: tab, carriage return and line feed are the control characters that XML 1.0
    // allows, and text beyond ASCII passes when its UTF-8 is well formed.
    for (const char* text : {"", "plain", "\t\r\n", "é", "\xEF\xBF\xBD", "🚗"}) EXPECT_TRUE(isPropertyListText(text)) << text;
}

}  // namespace
}  // namespace engine
