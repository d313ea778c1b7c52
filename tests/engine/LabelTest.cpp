#include "engine/Label.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

class LabelTest : public testing::EngineTest {
protected:
    void SetUp() override {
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
        std::string text;
        Size dimensions;
        LabelOverflow overflow;
        Size content;
        float renderedSize;
    } rows[] = {
        {"sized to the text", "Hello", {0, 0}, LabelOverflow::None, {30, 12}, 10},
        {"code points, not bytes", "d\xC3\xA9j\xC3\xA0", {0, 0}, LabelOverflow::None, {24, 12}, 10},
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
        label->setOverflow(row.overflow);
        EXPECT_EQ(label->getContentSize(), row.content);
        EXPECT_FLOAT_EQ(label->getRenderedFontSize(), row.renderedSize);
    }
}

TEST_F(LabelTest, ChangesRelayoutTheLabel) {
    Label* label = Label::withSystemFont("0", "Arial Rounded MT Bold", 40, {0, 0}, TextHAlignment::Centre,
                                         TextVAlignment::Centre);
    EXPECT_EQ(label->getContentSize(), Size(24, 48));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    label->setString("100");
    EXPECT_EQ(label->getContentSize(), Size(72, 48));
    label->setLineHeight(35);
    EXPECT_EQ(label->getContentSize(), Size(72, 35));
    // A set line height follows the font size.
    label->setFontSize(20);
    EXPECT_EQ(label->getContentSize(), Size(36, 17.5f));
    label->setDimensions({100, 0});
    EXPECT_EQ(label->getContentSize(), Size(100, 17.5f));
    label->setLineHeight(0);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 24);
}

TEST_F(LabelTest, AMissingTtfFontFallsBackWithOneLogLinePerFont) {
    std::ofstream(folder.path / "Shipped.ttf") << "glyphs";
    Label* shipped = Label::withFont("Move", "Shipped.ttf", 35);
    EXPECT_TRUE(shipped->isFontLoaded());
    EXPECT_TRUE(log().empty());

    Label* first = Label::withFont("TARGET", "AardvarkBold.ttf", 18);
    Label* second = Label::withFont("LEVEL", "AardvarkBold.ttf", 18);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(second->isFontLoaded());
    EXPECT_EQ(second->getFontKind(), FontKind::TrueType);
    EXPECT_EQ(second->getFontName(), "AardvarkBold.ttf");
    // The same measures as the system font.
    EXPECT_EQ(first->getContentSize(), Label::withSystemFont("TARGET", "Arial Rounded MT Bold", 18)->getContentSize());
    ASSERT_EQ(log().size(), 1u);
    EXPECT_NE(log()[0].find("AardvarkBold.ttf"), std::string::npos);

    second->setSystemFontName("Arial Rounded MT Bold");
    EXPECT_EQ(second->getFontKind(), FontKind::System);
    EXPECT_TRUE(second->isFontLoaded());
    EXPECT_EQ(second->getFontSize(), 18);
    EXPECT_EQ(log().size(), 1u);
}

}  // namespace
}  // namespace engine
