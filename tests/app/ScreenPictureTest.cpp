// The screen picture paints the draw list: textures placed by their world transform, missing ones
// as magenta boxes, labels in their fonts where their layout put them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/PngImage.h"
#include "app/ScreenPicture.h"
#include "engine/ColourLayer.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/Utf8.h"
#include "shell/TransitionRoundFade.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

class ScreenPictureTest : public mqtest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine().setDesignSize({640, 1136});
        for (int i = 1; i <= 6; ++i)
            engine().spriteFrameCache().addSpriteFramesWithFile("Marbelquist-" + std::to_string(i) + ".plist");
        scene = engine::Scene::create();
        engine().runScene(scene);
        stepFrames(1);
    }
    RgbaImage shoot() {
        stepFrames(1);
        return painter.render(engine());
    }
    static std::vector<int> rgb(const RgbaImage& image, int x, int row) {
        const std::uint8_t* p = image.at(x, row);
        return {p[0], p[1], p[2]};
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> reports;
    ScreenPicture painter{[this](const std::string& line) { reports.push_back(line); }};
};

TEST_F(ScreenPictureTest, AFrameTurnedAQuarterClockwiseHasItsPixelsWhereTheTurnPutsThem) {
    engine::ImageNode* image = engine::ImageNode::fromFrame("Theme_2_Path_1.png");
    ASSERT_NE(image, nullptr);
    image->setPosition(320, 568);
    image->setRotation(90);
    scene->addChild(image);
    const RgbaImage shot = shoot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 1136);

    const engine::SpriteFrame* frame = image->getSpriteFrame();
    std::string why;
    const auto atlas = readPngFile(engine().assetPath(frame->getTextureFileName()), why);
    ASSERT_TRUE(atlas) << why;
    const int w = static_cast<int>(frame->getRect().size.width), h = static_cast<int>(frame->getRect().size.height);
    const int left = static_cast<int>(frame->getRect().origin.x), top = static_cast<int>(frame->getRect().origin.y);
    int opaque = 0;
    for (int ty = 0; ty < h; ty += 3) {
        for (int tx = 0; tx < w; tx += 3) {
            SCOPED_TRACE(std::to_string(tx) + "," + std::to_string(ty));
            const std::uint8_t* texel = atlas->at(left + tx, top + ty);
            // The texel's centre, from the frame's centre, y up: (du, dv). A clockwise quarter turn
            // takes it to (dv, -du).
            const float du = static_cast<float>(tx) + 0.5f - w / 2.0f;
            const float dv = static_cast<float>(h - ty) - 0.5f - h / 2.0f;
            const int x = static_cast<int>(320 + dv);
            const int row = 1136 - 1 - static_cast<int>(568 - du);
            const int a = texel[3];
            EXPECT_EQ(rgb(shot, x, row), (std::vector<int>{texel[0] * a / 255, texel[1] * a / 255, texel[2] * a / 255}));
            if (a == 255) ++opaque;
        }
    }
    EXPECT_GT(opaque, 1000) << "the frame has pictures to compare";
    // Outside the turned frame the screen stays black.
    EXPECT_EQ(rgb(shot, 320 - h / 2 - 2, 568), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScreenPictureTest, AMissingTextureIsAMagentaBoxReportedOnce) {
    const mqtest::TemporaryFolder folder;
    engine::ImageNode* image = engine::ImageNode::fromTexture(
        engine::Texture::create((folder.path / "gone.png").string(), {40, 20}));
    ASSERT_NE(image, nullptr);
    image->setPosition(100, 100);
    image->setOpacity(255);
    scene->addChild(image);
    const RgbaImage first = shoot();
    const RgbaImage second = shoot();
    EXPECT_EQ(rgb(first, 100, 1136 - 100), (std::vector<int>{255, 0, 255}));
    EXPECT_EQ(rgb(first, 81, 1136 - 100), (std::vector<int>{255, 0, 255}));
    EXPECT_EQ(rgb(first, 78, 1136 - 100), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(rgb(second, 100, 1136 - 100), (std::vector<int>{255, 0, 255}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("gone.png"), std::string::npos) << reports[0];
}

// Where a picture has ink: pixels brighter than the black screen, by rows from the top.
struct Ink {
    explicit Ink(const RgbaImage& image, int threshold = 64) : image_(image), threshold_(threshold) {}
    bool at(int x, int row) const {
        const std::uint8_t* p = image_.at(x, row);
        return std::max({p[0], p[1], p[2]}) >= threshold_;
    }
    // The runs of rows (top, bottom inclusive) that hold ink.
    std::vector<std::pair<int, int>> bands() const {
        std::vector<std::pair<int, int>> out;
        for (int row = 0; row < image_.height; ++row) {
            bool any = false;
            for (int x = 0; x < image_.width && !any; ++x) any = at(x, row);
            if (!any) continue;
            if (!out.empty() && out.back().second == row - 1) {
                out.back().second = row;
            } else {
                out.emplace_back(row, row);
            }
        }
        return out;
    }
    // The leftmost and rightmost columns with ink within rows [top, bottom]; (-1, -1) for none.
    std::pair<int, int> columns(int top, int bottom) const {
        int left = -1, right = -1;
        for (int row = top; row <= bottom; ++row)
            for (int x = 0; x < image_.width; ++x)
                if (at(x, row)) {
                    if (left < 0 || x < left) left = x;
                    right = std::max(right, x);
                }
        return {left, right};
    }
    // The runs of columns that hold ink in any row.
    int columnGroups() const {
        int groups = 0;
        bool previous = false;
        for (int x = 0; x < image_.width; ++x) {
            bool any = false;
            for (int row = 0; row < image_.height && !any; ++row) any = at(x, row);
            groups += any && !previous;
            previous = any;
        }
        return groups;
    }

private:
    const RgbaImage& image_;
    int threshold_;
};

TEST_F(ScreenPictureTest, AWrappedAndShrunkLabelIsDrawnOnTheEnginesLinesAtItsSize) {
    engine::Label* label = engine::Label::withFont("SWAP TWO BLOCKS OF THE ROAD AT ONCE THEN DRIVE THE CAR HOME",
                                                   "Arial Black.ttf", 40, {300, 100}, engine::TextHAlignment::Centre,
                                                   engine::TextVAlignment::Centre);
    label->setOverflow(engine::LabelOverflow::Shrink);
    label->setPosition(320, 568);
    scene->addChild(label);
    const engine::Font* font = label->getMetric().getFont();
    if (font == nullptr) GTEST_SKIP() << "the font the table names is not installed";
    const float size = label->getRenderedFontSize();
    const std::vector<engine::LabelLine>& lines = label->getLines();
    ASSERT_LT(size, 40) << "the text must need shrinking";
    ASSERT_GE(lines.size(), 3u) << "and wrapping";
    const RgbaImage shot = shoot();
    const Ink ink(shot);

    // One band of ink per line of the engine's, as tall as the font's capitals at the rendered
    // size, standing on the line's baseline, as wide as the engine measured it and where its
    // alignment put it; all of it inside the label's 300 x 100 box around (320, 568).
    const int capital = font->render(U'H', size, 0, 0).rows;
    const auto bands = ink.bands();
    ASSERT_EQ(bands.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        const auto [top, bottom] = bands[i];
        const float baseline = 518 + lines[i].origin.y;
        EXPECT_NEAR(static_cast<float>(1136 - (bottom + 1)), baseline, 2.0f);
        EXPECT_NEAR(bottom + 1 - top, capital, 2);
        const float left = 170 + lines[i].origin.x, right = left + lines[i].width;
        const auto [inkLeft, inkRight] = ink.columns(top, bottom);
        // Side bearings keep ink a little inside the advances.
        EXPECT_GE(static_cast<float>(inkLeft), left - 1);
        EXPECT_LE(static_cast<float>(inkRight + 1), right + 1);
        EXPECT_LE(static_cast<float>(inkLeft), left + 0.15f * size);
        EXPECT_GE(static_cast<float>(inkRight + 1), right - 0.15f * size);
    }
    EXPECT_GE(bands.front().first, 1136 - 618 - 1);
    EXPECT_LE(bands.back().second, 1136 - 518);
    EXPECT_GE(ink.columns(0, 1135).first, 170 - 1);
    EXPECT_LE(ink.columns(0, 1135).second, 470);
}

TEST_F(ScreenPictureTest, AccentedTurkishAndCyrillicLettersDrawTheirOwnGlyphsNotTheMissingGlyphBox) {
    engine::Label* label = engine::Label::withSystemFont("", "Arial Rounded MT Bold", 60);
    // Every pen starts on the same pixel, so one glyph draws the same pixels whatever its text.
    label->setAnchorPoint({0, 0});
    label->setPosition(300, 568);
    scene->addChild(label);
    const engine::Font* font = label->getMetric().getFont();
    if (font == nullptr) GTEST_SKIP() << "the system font the table names is not installed";
    // The ink of a picture of `text`, cut to its bounding box.
    const auto inkOf = [&](const std::string& text) {
        label->setString(text);
        const RgbaImage shot = shoot();
        const Ink ink(shot, 1);
        const auto bands = ink.bands();
        std::vector<std::uint8_t> cut;
        if (bands.empty()) return cut;
        const auto [left, right] = ink.columns(bands.front().first, bands.back().second);
        for (int row = bands.front().first; row <= bands.back().second; ++row)
            for (int x = left; x <= right; ++x) cut.push_back(shot.at(x, row)[0]);
        cut.push_back(static_cast<std::uint8_t>(right - left));
        return cut;
    };
    // A private-use character no font has: the missing-glyph box.
    ASSERT_FALSE(font->hasGlyph(U'\uE000'));
    const std::vector<std::uint8_t> box = inkOf("\xEE\x80\x80");
    ASSERT_FALSE(box.empty());
    for (const char* letter : {"ж", "Д", "Я", "ё", "ğ", "İ", "ş", "é", "ß", "ñ", "&"}) {
        SCOPED_TRACE(letter);
        EXPECT_TRUE(font->hasGlyph(engine::codePointsOf(letter)[0]));
        const std::vector<std::uint8_t> glyph = inkOf(letter);
        EXPECT_FALSE(glyph.empty());
        EXPECT_NE(glyph, box);
    }
}

TEST_F(ScreenPictureTest, ALabelsOutlineColourOpacityAndTurnAreDrawnTheSameEachTime) {
    engine::Label* label = engine::Label::withSystemFont("I", "Arial Rounded MT Bold", 100);
    label->setTextColour({0, 0, 255, 255});
    label->enableOutline({255, 0, 0, 255}, 4);
    label->setPosition(320, 568);
    scene->addChild(label);
    if (label->getMetric().getFont() == nullptr) GTEST_SKIP() << "the system font the table names is not installed";
    const RgbaImage shot = shoot();
    EXPECT_EQ(shoot().pixels, shot.pixels) << "the same screen paints the same bytes";

    // Across the stem: the red outline, then the blue glyph, then the outline again.
    const int row = 1136 - 568;
    std::string across;
    for (int x = 250; x < 390; ++x) {
        const std::uint8_t* p = shot.at(x, row);
        const char kind = p[0] > 200 && p[2] < 50 ? 'r' : p[2] > 200 && p[0] < 50 ? 'b' : p[0] + p[2] < 30 ? '.' : '~';
        if (across.empty() || across.back() != kind) across += kind;
    }
    EXPECT_EQ(across.find_first_not_of(".~"), across.find('r')) << across;
    EXPECT_NE(across.find("r~b"), std::string::npos) << across;
    EXPECT_NE(across.find("b~r"), std::string::npos) << across;

    // Half opacity halves the glyph's blue.
    label->disableOutline();
    label->setOpacity(128);
    int brightest = 0;
    const RgbaImage faded = shoot();
    for (std::size_t i = 2; i < faded.pixels.size(); i += 4) brightest = std::max<int>(brightest, faded.pixels[i]);
    EXPECT_NEAR(brightest, 128, 1);

    // A quarter turn lays the tall stem on its side.
    label->setOpacity(255);
    label->setRotation(90);
    const RgbaImage turned = shoot();
    const Ink ink(turned);
    const auto bands = ink.bands();
    ASSERT_EQ(bands.size(), 1u);
    const auto [left, right] = ink.columns(0, 1135);
    EXPECT_GT(right - left, 3 * (bands[0].second - bands[0].first));
}

TEST_F(ScreenPictureTest, WithoutAFontTableALabelDrawsABoxPerCharacterOnTheFixedMetric) {
    const mqtest::TemporaryFolder folder;
    engine().setAssetFolder(folder.path.string());
    engine::Label* label = engine::Label::withSystemFont("AB C", "Arial Rounded MT Bold", 50);
    label->setPosition(320, 568);
    scene->addChild(label);
    EXPECT_EQ(label->getMetric().getFont(), nullptr);
    const RgbaImage shot = shoot();
    EXPECT_EQ(Ink(shot).columnGroups(), 3);
    // The boxes sit in the fixed metric's cells: 30 units each, the label 120 wide around x 320.
    EXPECT_GE(Ink(shot).columns(0, 1135).first, 260);
    EXPECT_LE(Ink(shot).columns(0, 1135).second, 380);
}

TEST_F(ScreenPictureTest, TheRoundFadeShowsEachSceneThroughItsIrisHole) {
    scene->addChild(engine::ColourLayer::create({200, 0, 0, 255}));
    engine::Scene* incoming = engine::Scene::create();
    incoming->addChild(engine::ColourLayer::create({0, 200, 0, 255}));
    engine().replaceScene(TransitionRoundFade::create(1.0f, incoming));
    stepFrames(1);
    const std::vector<int> red{200, 0, 0}, green{0, 200, 0}, black{0, 0, 0};

    // A quarter into the closing half the hole still holds the centre.
    advanceSeconds(0.125);
    RgbaImage shot = painter.render(engine());
    EXPECT_EQ(rgb(shot, 320, 568), red);
    EXPECT_EQ(rgb(shot, 320, 568 - 400), red);
    // Near the swap the hole has closed round the centre, and the black covers the rest.
    advanceSeconds(0.3);
    shot = painter.render(engine());
    EXPECT_EQ(rgb(shot, 320, 568), red);
    EXPECT_EQ(rgb(shot, 320, 568 - 300), black);
    EXPECT_EQ(rgb(shot, 0, 0), black);
    // Halfway through the opening half the new scene shows through the same hole.
    advanceSeconds(0.3);
    shot = painter.render(engine());
    EXPECT_EQ(rgb(shot, 320, 568), green);
    EXPECT_EQ(rgb(shot, 639, 1135), black);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
