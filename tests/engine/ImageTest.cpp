/*
 * Tests the path from picture files and atlases on disk to what an image node shows. Each test
 * starts with a folder holding one PNG header and one atlas; the texture cache turns files into
 * textures, the frame cache turns atlases into named frames, and image nodes and frame animations
 * take their pictures from either. Failed loads are checked as closely as good ones. Nodes come
 * from create functions without an owner, so those needed after a stepped frame are added to a
 * scene or retained.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/CompositeActions.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/FrameAnimation.h"
#include "engine/ImageNode.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// The first 24 bytes of a PNG file: all that the texture cache reads.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is given because the text begins with zero bytes; built from the plain literal,
    // the string would end at the first one and be empty. The bytes are the chunk length 13 and
    // the type IHDR.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    // Most significant byte first, as PNG stores numbers: 190 becomes 00 00 00 BE.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    // The rest of the IHDR data: bit depth 8, colour type 6 and three zeros, which brings the
    // total to 29 bytes.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// `metadata` goes in next to the frames dictionary, so it must bring its own key; left out, the
// atlas names no texture.
std::string atlas(const std::string& frames, const std::string& metadata = {}) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict>" + metadata + "</dict></plist>\n";
}

std::string frame(const std::string& name, const std::string& fields) {
    return "<key>" + name + "</key><dict>" + fields + "</dict>";
}

class ImageTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine().setAssetFolder(folder.path.string());
        write("Board.png", pngHeader(190, 120));
        // Card.png mixes integer and real numbers, and Dot.png leaves out x and y to exercise
        // their default of 0. Cards.png itself is never written, so loading an atlas must not need
        // its picture.
        write("Cards.plist", atlas(frame("Card.png", "<key>x</key><integer>4</integer><key>y</key><integer>8</integer>"
                                                     "<key>width</key><integer>190</integer>"
                                                     "<key>height</key><real>190.5</real>") +
                                       frame("Dot.png", "<key>width</key><integer>30</integer>"
                                                        "<key>height</key><integer>20</integer>"),
                                   "<key>metadata</key><dict><key>textureFileName</key><string>Cards.png</string>"
                                   "</dict>"));
    }

    void write(const std::string& name, const std::string& contents) {
        // Binary mode keeps the line-end bytes of the PNG signature unchanged, and the temporary
        // stream closes at the end of the statement, so the file is complete before anything reads
        // it.
        std::ofstream(folder.path / name, std::ios::binary) << contents;
    }

    SpriteFrameCache& frameCache() { return engine().spriteFrameCache(); }
    TextureCache& textures() { return engine().textureCache(); }

    mqtest::TemporaryFolder folder;
    /// The engine log's entries.
    const std::vector<std::string>& log() { return engine().log().getEntries(); }
};

TEST_F(ImageTest, TheTextureCacheReadsThePngSizeAndAnswersNoneForWhatItCannotLoad) {
    Texture* board = textures().addImage("Board.png");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getContentSize(), Size(190, 120));
    EXPECT_EQ(textures().addImage("Board.png"), board);
    EXPECT_EQ(textures().addImage((folder.path / "Board.png").string())->getContentSize(), Size(190, 120));

    std::string truncated = pngHeader(4, 4);
    // Twenty bytes hold the signature, the chunk head and the width but not the height.
    truncated.resize(20);
    // Each content fails for its own reason: no signature, cut off early, a width of 0, and a
    // width of 2^31, one more than a signed 32-bit integer holds.
    const struct {
        const char* name;
        std::string contents;
    } bad[] = {
        {"text.png", "not a picture at all, but long enough"},
        {"truncated.png", truncated},
        {"empty.png", pngHeader(0, 7)},
        {"huge.png", pngHeader(0x80000000u, 7)},
    };
    for (const auto& row : bad) write(row.name, row.contents);
    for (const char* name : {"missing.png", "text.png", "truncated.png", "empty.png", "huge.png", ""}) {
        SCOPED_TRACE(name);
        engine().log().clear();
        // hasImage only asks, so it stays silent, while the failing addImage logs one line.
        // Clearing the log each round keeps the counts per name.
        EXPECT_FALSE(textures().hasImage(name));
        EXPECT_TRUE(log().empty());
        EXPECT_EQ(textures().addImage(name), nullptr);
        EXPECT_EQ(log().size(), 1u);
    }
    EXPECT_TRUE(textures().hasImage("Board.png"));
}

TEST_F(ImageTest, TheFrameCacheReadsAtlasesAndAnswersNoneForAMissingFrame) {
    ASSERT_TRUE(frameCache().addSpriteFramesWithFile("Cards.plist"));
    const SpriteFrame* card = frameCache().getSpriteFrameByName("Card.png");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getRect(), Rect(4, 8, 190, 190.5f));
    EXPECT_EQ(card->getTextureFileName(), "Cards.png");
    EXPECT_EQ(frameCache().getSpriteFrameByName("Dot.png")->getRect(), Rect(0, 0, 30, 20));
    EXPECT_EQ(frameCache().getSpriteFrameByName("card.png"), nullptr);
    EXPECT_EQ(frameCache().getSpriteFrameByName("Missing.png"), nullptr);
    EXPECT_TRUE(log().empty());

    // A later atlas replaces a frame of the same name.
    write("More.plist", atlas(frame("Dot.png", "<key>width</key><integer>5</integer>"
                                               "<key>height</key><integer>6</integer>")));
    ASSERT_TRUE(frameCache().addSpriteFramesWithFile("More.plist"));
    EXPECT_EQ(frameCache().getSpriteFrameByName("Dot.png")->getOriginalSize(), Size(5, 6));
    EXPECT_EQ(frameCache().getFrameCount(), 2u);
}

// An atlas is taken whole or not at all. Several rows pair a valid Good.png with a fault
// elsewhere, so a loader that stored frames as it went could leave a count of 1.
TEST_F(ImageTest, ABadAtlasAddsNothingAndLogsOneLine) {
    const std::string size = "<key>width</key><integer>5</integer><key>height</key><integer>6</integer>";
    // The two float rows rest on range: 1e-50 is below the smallest float and rounds to 0, and
    // 1e39 is above the largest, about 3.4e38.
    const struct {
        const char* name;
        std::string contents;
    } rows[] = {
        {"not a property list", "<frames/>"},
        {"no frames", "<?xml version=\"1.0\"?><plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"frames not a dictionary", "<?xml version=\"1.0\"?><plist><dict><key>frames</key><array/></dict></plist>"},
        {"a frame without a height", atlas(frame("Good.png", size) + frame("Bad.png", "<key>width</key><integer>5</integer>"))},
        {"a frame of negative width", atlas(frame("Good.png", size) + frame("Bad.png", "<key>width</key><integer>-5</integer><key>height</key><integer>6</integer>"))},
        // Positive as numbers of the file, but no area (or no finite one) as floats.
        {"a frame too narrow for a float", atlas(frame("Bad.png", "<key>width</key><real>1e-50</real><key>height</key><integer>6</integer>"))},
        {"a frame too tall for a float", atlas(frame("Bad.png", "<key>width</key><integer>5</integer><key>height</key><real>1e39</real>"))},
        {"a frame at no finite place", atlas(frame("Bad.png", "<key>x</key><real>inf</real>" + size))},
        {"a frame that is not a dictionary", atlas(frame("Good.png", size) + "<key>Bad.png</key><string>5x6</string>")},
        {"a texture name that is not a text",
         atlas(frame("Good.png", size), "<key>metadata</key><dict><key>textureFileName</key><integer>1</integer></dict>")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine().log().clear();
        write("Bad.plist", row.contents);
        EXPECT_FALSE(frameCache().addSpriteFramesWithFile("Bad.plist"));
        EXPECT_EQ(log().size(), 1u);
        // SetUp writes Cards.plist but does not load it, so the count starts at 0.
        EXPECT_EQ(frameCache().getFrameCount(), 0u);
    }
    engine().log().clear();
    EXPECT_FALSE(frameCache().addSpriteFramesWithFile("Missing.plist"));
    EXPECT_EQ(log().size(), 1u);
}

TEST_F(ImageTest, ImageNodesTakeTheSizeOfWhatTheyShow) {
    ASSERT_TRUE(frameCache().addSpriteFramesWithFile("Cards.plist"));
    Texture* board = textures().addImage("Board.png");
    // The nodes have no parent and are not retained, so they are checked before any frame is
    // stepped.
    const struct {
        const char* name;
        ImageNode* node;
        Size size;
        std::string picture;
    } rows[] = {
        {"empty", ImageNode::create(), {0, 0}, ""},
        {"frame", ImageNode::fromFrame("Dot.png"), {30, 20}, "Dot.png"},
        {"file", ImageNode::create("Board.png"), {190, 120}, "Board.png"},
        {"texture", ImageNode::fromTexture(board), {190, 120}, "Board.png"},
        {"part of a texture", ImageNode::fromTexture(board, Rect(10, 10, 50, 40)), {50, 40}, "Board.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.node, nullptr);
        EXPECT_EQ(row.node->getContentSize(), row.size);
        EXPECT_EQ(row.node->getPictureName(), row.picture);
        EXPECT_EQ(row.node->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
    EXPECT_EQ(ImageNode::fromFrame("Missing.png"), nullptr);
    EXPECT_EQ(ImageNode::create("Missing.png"), nullptr);
    EXPECT_EQ(ImageNode::fromTexture(nullptr), nullptr);

    // Changing the picture later; a missing one leaves it as it was.
    ImageNode* node = ImageNode::fromFrame("Dot.png");
    EXPECT_TRUE(node->setTexture("Board.png"));
    EXPECT_EQ(node->getContentSize(), Size(190, 120));
    // A node shows either a frame or a texture: setting one drops the other, as the null texture
    // further down shows from the other side.
    EXPECT_EQ(node->getSpriteFrame(), nullptr);
    EXPECT_FALSE(node->setSpriteFrame("Missing.png"));
    EXPECT_FALSE(node->setTexture("Missing.png"));
    EXPECT_EQ(node->getTexture(), board);
    EXPECT_TRUE(node->setSpriteFrame("Card.png"));
    EXPECT_EQ(node->getContentSize(), Size(190, 190.5f));
    EXPECT_EQ(node->getTexture(), nullptr);

    // What it shows outlives the caches.
    node->retain();
    // With both caches emptied and a frame stepped, the picture survives only if the node holds
    // its own reference to it. The retain above keeps the parentless node alive through that
    // frame, and the release at the end balances it.
    frameCache().removeSpriteFrames();
    textures().removeAllTextures();
    frames(1);
    EXPECT_EQ(node->getSpriteFrame()->getName(), "Card.png");
    node->release();
}

TEST_F(ImageTest, TheShippedAtlasesLoadIntoTheFrameCache) {
    engine().setAssetFolder(MQ_TEST_ASSET_DIR);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(frameCache().addSpriteFramesWithFile("Marbelquist-" + std::to_string(i) + ".plist")) << i;
    EXPECT_TRUE(log().empty());
    const SpriteFrame* background = frameCache().getSpriteFrameByName("loading_bg1.png");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getOriginalSize(), Size(640, 1136));
    EXPECT_EQ(background->getTextureFileName(), "Marbelquist-1.png");
}

// A game piece that is an image node and destroys itself when its frame is missing.
class Tile : public ImageNode {
public:
    // makeWith runs the given init function on the new tile; when that returns false, the caller
    // gets null.
    static Tile* create(const std::string& frameName) { return makeWith(&Tile::initWithName, frameName); }
    bool initWithName(const std::string& frameName) {
        name = frameName;
        return initWithSpriteFrameName(frameName);
    }
    bool initWithSpriteFrameName(const std::string& frameName) override {
        // Counts the calls to show that setting up by name passes through this override once.
        ++framesAsked;
        return ImageNode::initWithSpriteFrameName(frameName);
    }
    std::string name;
    int framesAsked = 0;
};

TEST_F(ImageTest, ASubclassSetsItselfUpFromAFrameNameAndIsGoneWhenTheFrameIsMissing) {
    ASSERT_TRUE(frameCache().addSpriteFramesWithFile("Cards.plist"));
    Tile* tile = Tile::create("Card.png");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->framesAsked, 1);
    EXPECT_EQ(tile->getContentSize(), Size(190, 190.5f));
    EXPECT_EQ(Tile::create("Missing.png"), nullptr);
}

TEST_F(ImageTest, AFrameAnimationShowsEachPictureForItsDelay) {
    write("Fire_1.png", pngHeader(10, 10));
    write("Fire_2.png", pngHeader(20, 20));
    write("Fire_3.png", pngHeader(30, 30));
    ASSERT_TRUE(frameCache().addSpriteFramesWithFile("Cards.plist"));
    Scene* scene = Scene::create();
    engine().runScene(scene);
    frames(1);

    const struct {
        const char* name;
        // A function, not a finished animation: each row steps frames, and an animation built with
        // the table and held by nobody could be gone when its turn comes.
        std::function<FrameAnimation*()> make;
        std::vector<std::string> shown;  // at 0.05 s, then every 0.1 s
    } rows[] = {
        {"frames, a missing one skipped",
         [] { return FrameAnimation::fromFrames({"Card.png", "Missing.png", "Dot.png"}, 0.1f); },
         {"Card.png", "Dot.png", "Card.png", "Dot.png"}},
        {"files", [] { return FrameAnimation::fromFiles({"Fire_1.png", "Fire_2.png", "Fire_3.png"}, 0.1f); },
         {"Fire_1.png", "Fire_2.png", "Fire_3.png", "Fire_1.png"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ImageNode* image = ImageNode::create();
        scene->addChild(image);
        image->runAction(RepeatForever::create(row.make()));
        std::vector<std::string> shown;
        // Three frames of 1/60 s reach 0.05 s, then steps of six sample 0.15, 0.25 and 0.35 s,
        // each in the middle of a delay. Two pictures repeat after 0.2 s, so 0.25 s shows the
        // first again; three repeat after 0.3 s.
        frames(3);
        shown.push_back(image->getPictureName());
        for (int i = 1; i < 4; ++i) {
            frames(6);
            shown.push_back(image->getPictureName());
        }
        EXPECT_EQ(shown, row.shown);
    }

    // Picture i shows from exactly i x delay on.
    ImageNode* image = ImageNode::create();
    scene->addChild(image);
    image->runAction(FrameAnimation::fromFiles({"Fire_1.png", "Fire_2.png", "Fire_3.png"}, 0.1f));
    // Five frames make 0.083 s, still the first picture; the sixth reaches 0.1 s and changes it.
    // The whole run lasts 0.3 s, 18 frames, so after 36 the action is gone and the last picture
    // stays.
    frames(5);
    EXPECT_EQ(image->getContentSize(), Size(10, 10));
    frames(1);
    EXPECT_EQ(image->getContentSize(), Size(20, 20));
    frames(30);
    EXPECT_EQ(image->getPictureName(), "Fire_3.png");
    EXPECT_EQ(image->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
