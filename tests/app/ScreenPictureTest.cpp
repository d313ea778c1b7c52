// The screen picture paints the draw list: textures placed by their world transform, missing ones
// as magenta boxes, labels in the runner's font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PngImage.h"
#include "app/ScreenPicture.h"
#include "engine/ColourLayer.h"
#include "engine/Engine.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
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

TEST_F(ScreenPictureTest, ALabelIsItsTextInTheRunnersFont) {
    engine::Label* label = engine::Label::withSystemFont("I", "Arial", 80);
    ASSERT_NE(label, nullptr);
    label->setAlignment(engine::TextHAlignment::Centre);
    label->setPosition(320, 568);
    scene->addChild(label);
    const RgbaImage shot = shoot();
    // At size 80 a font pixel is 10 units and the one cell, 60 x 80, is centred on the label: its
    // glyph "I" is a bar in its third column (x 310 to 320), capped by rows 1 to 3 wide at the top
    // and the bottom (x 300 to 330).
    const auto lit = [&](int x, int y) { return shot.at(x, 1136 - 1 - y)[0] > 128; };
    EXPECT_TRUE(lit(315, 568));
    EXPECT_FALSE(lit(305, 568));
    EXPECT_FALSE(lit(325, 568));
    EXPECT_TRUE(lit(305, 568 + 35));  // the top row of the glyph, its second column
    EXPECT_TRUE(lit(325, 568 - 25));  // the bottom row, its fourth column
    int count = 0;
    for (int row = 0; row < 1136; ++row)
        for (int x = 0; x < 640; ++x) count += shot.at(x, row)[0] > 128;
    EXPECT_EQ(count, 11 * 100);  // eleven font pixels of 10 x 10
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
    // A quarter into the opening half the new scene shows through the same hole.
    advanceSeconds(0.3);
    shot = painter.render(engine());
    EXPECT_EQ(rgb(shot, 320, 568), green);
    EXPECT_EQ(rgb(shot, 639, 1135), black);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
