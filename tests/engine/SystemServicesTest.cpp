/*
 * Checks what SystemServices keeps for its callers: a texture key handed over in four parts,
 * message boxes and opened URLs that are both stored and passed to a sink, and a seeded random
 * number source. Each test builds its own instance, so no state carries over.
 */
#include "engine/SystemServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

TEST(SystemServicesTest, TheTextureKeyIsCompleteOnceAllFourPartsAreSet) {
    SystemServices system;
    system.setTextureKeyPart(0, 0x11111111u);
    system.setTextureKeyPart(2, 0x33333333u);
    system.setTextureKeyPart(1, 0x22222222u);
    EXPECT_FALSE(system.getTextureKey());
    system.setTextureKeyPart(3, 0xFFFFFFFFu);
    EXPECT_EQ(system.getTextureKey(), (std::array<std::uint32_t, 4>{0x11111111u, 0x22222222u, 0x33333333u, 0xFFFFFFFFu}));
    // The key is ordered by part number, but the list of parts keeps the order of the calls: part
    // 2 was set second, so it stands at index 1.
    EXPECT_EQ(system.getTextureKeyParts()[1], (TextureKeyPart{2, 0x33333333u}));
}

TEST(SystemServicesTest, MessageBoxesAndURLsAreRecordedAndToldAsTheyHappen) {
    SystemServices services;
    std::vector<std::string> told;
    services.setMessageBoxSink([&](const MessageBoxRecord& box) {
        told.push_back(box.title + ": " + box.text);
        // A sink that shows another box while told of one.
        if (told.size() == 1) services.showMessageBox("again", "Inner");
    });
    services.setOpenURLSink([&](const std::string& url) { told.push_back(url); });
    services.showMessageBox("Level Design Remain", "Alert");
    EXPECT_TRUE(services.openURL("https://example.org/a"));
    EXPECT_EQ(told, (std::vector<std::string>{"Alert: Level Design Remain", "Inner: again", "https://example.org/a"}));
    // The outer box comes first, so it is recorded before its sink runs.
    EXPECT_EQ(services.getMessageBoxes(),
              (std::vector<MessageBoxRecord>{{"Level Design Remain", "Alert"}, {"again", "Inner"}}));
    EXPECT_EQ(services.getOpenedURLs(), std::vector<std::string>{"https://example.org/a"});
}

TEST(SystemServicesTest, TheEngineRandomNumberSpansMinusOneToOneAndRepeatsPerSeed) {
    const auto draw = [](SystemServices& system, int count) {
        std::vector<float> values(static_cast<std::size_t>(count));
        for (float& value : values) value = system.randomMinus1To1();
        return values;
    };
    SystemServices first;
    SystemServices second;
    first.seedRandom(42);
    second.seedRandom(42);
    const std::vector<float> values = draw(first, 20000);
    EXPECT_EQ(values, draw(second, 20000));
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    EXPECT_GE(*low, -1.0f);
    EXPECT_LE(*high, 1.0f);
    // The wide sample makes values close to both ends all but certain, and the fixed seed keeps
    // the outcome the same on each run.
    EXPECT_LT(*low, -0.999f);
    EXPECT_GT(*high, 0.999f);
    second.seedRandom(43);
    EXPECT_NE(draw(first, 8), draw(second, 8));
}

}  // namespace
}  // namespace engine
