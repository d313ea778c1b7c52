/*
 * Checks how a label turns text, font and box into lines, a content size and a rendered font size.
 * The first tests use an asset folder without a font table, so labels measure with the fixed
 * metric and the expected sizes can be worked out by hand. Later ones write a table into the same
 * temporary folder and follow the choice from a font name to its own file, the system font or the
 * fixed metric. Problems on that path are read back from the engine log, which is why tests clear
 * it before the labels they count lines for.
 */
#include "engine/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Font.h"
#include "engine/FontCache.h"
#include "engine/Utf8.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

class LabelTest : public testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the next line already uses the engine.
        EngineTest::SetUp();
        engine().setAssetFolder(folder.path.string());
    }

    mqtest::TemporaryFolder folder;
    /// The engine log's entries.
    const std::vector<std::string>& log() { return engine().log().getEntries(); }
};

TEST_F(LabelTest, ContentSizeIsTheDimensionsOrTheMeasuredText) {
    // At size 10 a character is 6 wide and a line 12 high.
    const struct {
        const char* name;
        // The row with the stray bytes splits its literal after \xFF, because a hex escape would
        // otherwise take the following b as another digit.
        std::string text;
        // Zero leaves that axis to be measured. With {60, 0}, "aaaa bbbb" is 9 x 6 = 54 wide and
        // fits, a third word would make 84, so there are two lines and the height is 24.
        Size dimensions;
        LabelOverflow overflow;
        // Without ResizeHeight a nonzero dimension is taken as it stands, even when the text
        // spills out of it.
        Size content;
        // Differs from 10 only under Shrink. Ten letters at size 10 are 60 wide, so a width of 30
        // needs size 5, where the line is 6 high. The wrapped row fits at 5 as one line of 19 x 3
        // = 57; at 5.5 it would take two lines, 13.2 high in a box of 12.
        float renderedSize;
    } rows[] = {
        {"sized to the text", "Hello", {0, 0}, LabelOverflow::None, {30, 12}, 10},
        {"code points, not bytes", "d\xC3\xA9j\xC3\xA0", {0, 0}, LabelOverflow::None, {24, 12}, 10},
        {"a byte that starts no character counts as one", "a\xFF" "b\xC3", {0, 0}, LabelOverflow::None, {24, 12}, 10},
        {"explicit breaks", "ab\nabcd", {0, 0}, LabelOverflow::None, {24, 24}, 10},
        {"empty", "", {0, 0}, LabelOverflow::None, {0, 0}, 10},
        {"both dimensions", "Hello", {200, 50}, LabelOverflow::None, {200, 50}, 10},
        {"a text larger than the box spills", "Hello world, hello", {20, 10}, LabelOverflow::Clamp, {20, 10}, 10},
        {"wraps at the width, height measured", "aaaa bbbb cccc", {60, 0}, LabelOverflow::None, {60, 24}, 10},
        {"resize height takes the wrapped height", "aaaa bbbb cccc", {60, 10}, LabelOverflow::ResizeHeight, {60, 24}, 10},
        {"resize height may also lower it", "aaaa", {60, 100}, LabelOverflow::ResizeHeight, {60, 12}, 10},
        {"shrinks to the width on one line", "ABCDEFGHIJ", {30, 0}, LabelOverflow::Shrink, {30, 6}, 5},
        {"shrinks to fit both, wrapped", "aaaa bbbb cccc dddd", {60, 12}, LabelOverflow::Shrink, {60, 12}, 5},
        {"a fitting text keeps its size", "abc", {60, 12}, LabelOverflow::Shrink, {60, 12}, 10},
        {"shrinking stops at 1", "a very long text that never fits", {1, 1}, LabelOverflow::Shrink, {1, 1}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Label* label = Label::withSystemFont(row.text, "Arial Rounded MT Bold", 10, row.dimensions);
        // Set after creation, so the label has to lay itself out again before the sizes are read.
        label->setOverflow(row.overflow);
        EXPECT_EQ(label->getContentSize(), row.content);
        EXPECT_FLOAT_EQ(label->getRenderedFontSize(), row.renderedSize);
    }
}

TEST_F(LabelTest, ChangesRelayoutTheLabel) {
    Label* label = Label::withSystemFont("0", "Arial Rounded MT Bold", 40, {0, 0}, TextHAlignment::Centre,
                                         TextVAlignment::Centre);
    EXPECT_EQ(label->getContentSize(), Size(24, 48));
    // Labels start centred on their position, unlike a plain node, whose anchor is (0, 0).
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    label->setString("100");
    EXPECT_EQ(label->getContentSize(), Size(72, 48));
    // Replaces the natural 48 of size 40. The width stays at 3 x 24 = 72.
    label->setLineHeight(35);
    EXPECT_EQ(label->getContentSize(), Size(72, 35));
    // A set line height follows the font size.
    label->setFontSize(20);
    // The set height scales with the font: 35 x 20 / 40 = 17.5, while three characters of 12 make
    // 36.
    EXPECT_EQ(label->getContentSize(), Size(36, 17.5f));
    label->setDimensions({100, 0});
    EXPECT_EQ(label->getContentSize(), Size(100, 17.5f));
    // Zero drops the set height and returns to the font's own, 20 x 1.2 = 24.
    label->setLineHeight(0);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 24);
}

TEST_F(LabelTest, LinesSitInTheBoxByTheAlignments) {
    // Fixed metric at size 10: lines 12 apart, 9.5 above the baseline and 2.5 below; "ab" is 12
    // wide and "abcd" 24, in a 100 x 60 box.
    const struct {
        const char* name;
        TextHAlignment h;
        TextVAlignment v;
        // The left end of each line's baseline, with y pointing up. At the top the first baseline
        // is 60 - 9.5 = 50.5. Centred, the 24-high block leaves 18 above it, giving 42 - 9.5 =
        // 32.5, and "ab" starts at (100 - 12) / 2 = 44. At the bottom the last line sits 2.5 up
        // and the one before it 12 higher.
        Vec2 first, second;
    } rows[] = {
        {"top left", TextHAlignment::Left, TextVAlignment::Top, {0, 50.5f}, {0, 38.5f}},
        {"centre", TextHAlignment::Centre, TextVAlignment::Centre, {44, 32.5f}, {38, 20.5f}},
        {"bottom right", TextHAlignment::Right, TextVAlignment::Bottom, {88, 14.5f}, {76, 2.5f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Label* label = Label::withSystemFont("ab\nabcd", "Arial Rounded MT Bold", 10, {100, 60}, row.h, row.v);
        // Stops here on a wrong count, as the lines are indexed below.
        ASSERT_EQ(label->getLines().size(), 2u);
        EXPECT_EQ(label->getLines()[0].text, U"ab");
        EXPECT_EQ(label->getLines()[0].origin, row.first);
        EXPECT_EQ(label->getLines()[1].origin, row.second);
        EXPECT_EQ(label->getLines()[1].width, 24);
    }
    // An alignment set later moves the lines too.
    Label* label = Label::withSystemFont("ab", "Arial Rounded MT Bold", 10, {100, 60});
    label->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
    EXPECT_EQ(label->getLines()[0].origin, Vec2(88, 2.5f));
}

TEST_F(LabelTest, AFontTableThatCannotBeReadLeavesEveryLabelOnTheFixedMetricWithOneLogLine) {
    const struct {
        const char* name;
        const char* contents;  // null: no file
    } rows[] = {
        {"no table", nullptr},
        {"not a property list", "fonts"},
        {"no system font", "<plist version=\"1.0\"><dict><key>fonts</key><dict/></dict></plist>"},
        {"an entry that is no file name",
         "<plist version=\"1.0\"><dict><key>fonts</key><dict><key>A.ttf</key><integer>1</integer></dict>"
         "<key>systemFont</key><string>a.ttf</string></dict></plist>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts without a table, so the first one finds none and a later one can't read
        // what an earlier row left.
        std::filesystem::remove(folder.path / FontCache::kTableFile);
        if (row.contents != nullptr) std::ofstream(folder.path / FontCache::kTableFile) << row.contents;
        // Done after the file is in place and before the labels are made, so that they are judged
        // against this row's table.
        engine().setAssetFolder(folder.path.string());
        // Cleared last, so the single line counted below must come from the two labels.
        engine().log().clear();
        // The last row does have an entry for this name, but its value is an integer. That one bad
        // entry makes the whole table count as missing, for the system label as well.
        Label* ttf = Label::withFont("Move", "A.ttf", 10);
        Label* system = Label::withSystemFont("Move", "Arial Rounded MT Bold", 10);
        EXPECT_EQ(ttf->getMetric().getFont(), nullptr);
        EXPECT_EQ(system->getMetric().getFont(), nullptr);
        EXPECT_EQ(system->getContentSize(), Size(24, 12));
        // Two labels ask for a font, but the missing table is reported once.
        ASSERT_EQ(log().size(), 1u);
        EXPECT_NE(log()[0].find("no font table"), std::string::npos) << log()[0];
    }
}

// The shipped font table names fonts installed from a Debian package; the tests that need one skip
// where it is missing, as the labels then fall back to the fixed metric.
class FontTableTest : public LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        // The shipped table is used just to learn where the system font is installed. The path is
        // copied out, then the engine goes back to the temporary folder, which has no table yet. A
        // test must therefore call writeTable before it makes its first label.
        engine().setAssetFolder(MQ_TEST_ASSET_DIR);
        const Font* font = engine().fontCache().choose("Arial Rounded MT Bold").metric.getFont();
        // Skipping in the set-up also keeps the test body from running, so the tests can rely on
        // the path being set.
        if (font == nullptr) GTEST_SKIP() << "the shipped system font is not installed";
        installed = font->getPath();
        engine().log().clear();
        engine().setAssetFolder(folder.path.string());
    }
    // Both arguments are pasted into the XML unescaped, so they must not contain markup
    // characters. The stream is a temporary and closes at the end of the statement, so the file is
    // complete on return.
    void writeTable(const std::string& entries, const std::string& systemFont) {
        std::ofstream(folder.path / FontCache::kTableFile)
            << "<plist version=\"1.0\"><dict><key>fonts</key><dict>" << entries
            << "</dict><key>systemFont</key><string>" << systemFont << "</string></dict></plist>";
    }
    static std::string entry(const std::string& name, const std::string& file) {
        return "<key>" + name + "</key><string>" + file + "</string>";
    }

    // Path of the shipped system font on this machine, which the tests put in their own tables.
    std::string installed;
};

TEST_F(FontTableTest, EachNameDrawsWithItsFileTheSystemFontOrTheFixedMetricLoggingEachProblemOnce) {
    writeTable(entry("Shipped.ttf", installed) + entry("Gone.ttf", "gone.ttf"), installed);
    const struct {
        const char* name;
        const char* font;
        // Whether the label got the file of its own entry. It is false for the unlisted name even
        // though a real font, the system one, draws it.
        bool ownFont;
        // An entry with an absent file gets the fixed metric, while a name with no entry gets the
        // system font.
        const char* fontFile;  // null: the fixed metric
        const char* logged;    // the log line's telling part, null for none
    } rows[] = {
        {"an entry whose file loads", "Shipped.ttf", true, installed.c_str(), nullptr},
        {"an entry whose file is absent", "Gone.ttf", false, nullptr, "gone.ttf"},
        {"a name with no entry", "Unlisted.ttf", false, installed.c_str(), "\"Unlisted.ttf\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine().log().clear();
        // Two labels with the same name: the second must get the same font without a second log
        // line.
        Label* first = Label::withFont("Move", row.font, 35);
        Label* second = Label::withFont("Move", row.font, 35);
        EXPECT_EQ(second->isFontLoaded(), row.ownFont);
        // The label keeps the name it was asked for, whichever font stands in for it.
        EXPECT_EQ(second->getFontName(), row.font);
        const Font* font = second->getMetric().getFont();
        EXPECT_EQ(font == nullptr ? std::string() : font->getPath(), row.fontFile ? row.fontFile : "");
        EXPECT_EQ(first->getContentSize(), second->getContentSize());
        if (row.logged == nullptr) {
            EXPECT_TRUE(log().empty());
        } else {
            ASSERT_EQ(log().size(), 1u);
            EXPECT_NE(log()[0].find(row.logged), std::string::npos) << log()[0];
        }
    }
    // The fixed metric measures what it measured before fonts were read.
    EXPECT_EQ(Label::withFont("Move", "Gone.ttf", 10)->getContentSize(), Size(24, 12));

    // Switching to a system font chooses again, keeping the size.
    Label* label = Label::withFont("LEVEL", "Gone.ttf", 18);
    label->setSystemFontName("Arial Rounded MT Bold");
    // This name has no entry in the table either, so the font found is the table's system font.
    EXPECT_EQ(label->getFontKind(), FontKind::System);
    EXPECT_NE(label->getMetric().getFont(), nullptr);
    EXPECT_EQ(label->getFontSize(), 18);
}

TEST_F(FontTableTest, AWrappedAndShrunkLabelMeasuresWithItsFontsAdvances) {
    // With no entries, "Any" falls to the system font, which costs the one log line counted at the
    // end.
    writeTable("", installed);
    engine().log().clear();
    const std::string text = "Swap two blocks of the road at once, then drive the car home";
    Label* label = Label::withSystemFont(text, "Any", 40, {300, 90}, TextHAlignment::Centre, TextVAlignment::Centre);
    label->setOverflow(LabelOverflow::Shrink);
    const TextMetric& metric = label->getMetric();
    ASSERT_NE(metric.getFont(), nullptr);
    const float size = label->getRenderedFontSize();
    // Without shrinking, the checks on the rendered size would prove nothing.
    ASSERT_LT(size, 40) << "the text must need shrinking";
    // Adds up the advances in font units as whole numbers and converts once, so rounding does not
    // build up over a line.
    const auto widthOf = [&](std::u32string_view line) {
        long units = 0;
        for (const char32_t c : line) units += metric.advance(c);
        return metric.length(units, size);
    };
    // The lines, joined at the blanks they broke at, are the text; each is as full as the width
    // allows: the next line's first word would not fit on it.
    const std::vector<LabelLine>& lines = label->getLines();
    ASSERT_GE(lines.size(), 2u);
    std::u32string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // A break swallows its blank, so one is put back between lines to compare with the whole
        // text.
        joined += (i == 0 ? U"" : U" ") + lines[i].text;
        EXPECT_FLOAT_EQ(lines[i].width, widthOf(lines[i].text));
        EXPECT_LE(lines[i].width, 300 + 1e-3f);
        EXPECT_FLOAT_EQ(lines[i].origin.x, (300 - lines[i].width) / 2);
        if (i + 1 < lines.size()) {
            // When the next line is a single word, find gives npos and substr returns the whole
            // line, which is the word wanted.
            const std::u32string next = lines[i + 1].text.substr(0, lines[i + 1].text.find(U' '));
            EXPECT_GT(widthOf(lines[i].text + U" " + next), 300);
        }
    }
    EXPECT_EQ(joined, engine::codePointsOf(text));
    // The height is the font's line spacing per line, and half a point more would not fit.
    EXPECT_FLOAT_EQ(label->getTextSize().height, static_cast<float>(lines.size()) * metric.lineSpacing() * size);
    EXPECT_LE(label->getTextSize().height, 90);
    // Height is left open here so that the overflow can be measured. The larger text fails the box
    // either by growing past 90 or by a word wider than 300. It also uses "Any", which must not
    // add a log line.
    Label* larger = Label::withSystemFont(text, "Any", size + 0.5f, {300, 0});
    EXPECT_TRUE(larger->getTextSize().height > 90 || larger->getTextSize().width > 300);
    // The content size stays the full box, although the shrunk text may be smaller.
    EXPECT_EQ(label->getContentSize(), Size(300, 90));
    // The font was not in the table: one line says so.
    ASSERT_EQ(log().size(), 1u);
}

}  // namespace
}  // namespace engine
