// The engine's own readers on the shipped particle definitions, sound manifest and font table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Font.h"
#include "engine/FontCache.h"
#include "engine/Format.h"
#include "engine/ParticleSystem.h"
#include "engine/PlistValue.h"
#include "engine/PropertyListReader.h"
#include "engine/Utf8.h"
#include "tests/assets/AssetIndex.h"

namespace assettest {
namespace {

// Loads the shipped assets through the engine itself, to show that what the index lists can be
// used at run time. Each test starts from a reset engine pointed at the asset folder, takes its
// names from the index and asks the particle, audio or font code for each one. The engine's log
// must be empty at the end, so a complaint fails a test even when the call gave a result.
class EngineReadsAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        std::string error;
        read = readAssetIndex(std::string(MQ_TEST_ASSET_DIR) + "/index.txt", error);
        ASSERT_TRUE(read.has_value()) << error;
        engine::Engine::get().setAssetFolder(MQ_TEST_ASSET_DIR);
    }
    void TearDown() override { engine::Engine::reset(); }

    std::optional<AssetIndex> read;
};

TEST_F(EngineReadsAssetsTest, EveryParticleDefinitionMakesASystem) {
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(read->particles.empty());
    for (const std::string& name : read->particles) {
        const engine::ParticleSystem* system = engine::ParticleSystem::create(name);
        ASSERT_NE(system, nullptr) << name;
        EXPECT_GT(system->getDefinition().maxParticles, 0) << name;
    }
    EXPECT_TRUE(engine::Engine::get().log().getEntries().empty());
}

TEST_F(EngineReadsAssetsTest, EverySoundOfTheIndexPlaysForItsLength) {
    engine::Audio& audio = engine::Engine::get().audio();
    ASSERT_FALSE(read->sounds.empty());
    for (const auto& [name, seconds] : read->sounds) {
        const engine::EffectId id = audio.playEffect(name);
        // An id of 0 counts as not played, so it is ruled out before the id is used to look up the
        // effect.
        ASSERT_NE(id, 0u) << name;
        EXPECT_DOUBLE_EQ(audio.findEffect(id)->length, seconds) << name;
    }
    EXPECT_TRUE(engine::Engine::get().log().getEntries().empty());
}

TEST_F(EngineReadsAssetsTest, EveryIndexedFontHasItsOwnFileWithAGlyphForEveryLetterOfTheEightLanguages) {
    engine::FontCache& fonts = engine::Engine::get().fontCache();
    // One known name is tried first: if it yields no font, the machine lacks the fonts and the
    // test is skipped, not failed.
    if (fonts.choose("Arial Rounded MT Bold").metric.getFont() == nullptr)
        GTEST_SKIP() << "the fonts the table names are not installed";
    const std::optional<engine::PlistValue> dictionary =
        engine::readPropertyListFile(std::string(MQ_TEST_ASSET_DIR) + "/" + kDictionaryFile, engine::Engine::get().log());
    ASSERT_TRUE(dictionary && dictionary->asDict());
    // Gathers each distinct character of all the texts once, leaving out control characters,
    // spaces and the no-break space, which need no visible glyph.
    std::set<char32_t> letters;
    for (const engine::PlistEntry& entry : *dictionary->asDict()) {
        for (const engine::PlistValue& text : *entry.value.asArray())
            for (const char32_t c : engine::codePointsOf(*text.asString()))
                if (c > U' ' && c != U'\u00A0') letters.insert(c);
    }
    // Guards the collection itself: had only plain Latin letters been gathered, the glyph check
    // would prove little.
    ASSERT_TRUE(letters.count(U'\u0436') && letters.count(U'\u011F')) << "Cyrillic and Turkish letters are in the texts";
    ASSERT_FALSE(read->fonts.empty());
    for (const std::string& name : read->fonts) {
        SCOPED_TRACE(name);
        const engine::FontChoice choice = fonts.choose(name);
        ASSERT_TRUE(choice.ownEntry);
        // Collects all the letters a font lacks, so a single failure lists them together, as in "
        // U+0436 U+011F".
        std::string missing;
        for (const char32_t c : letters)
            if (!choice.metric.getFont()->hasGlyph(c)) missing += engine::formatText(" U+%04X", static_cast<unsigned>(c));
        EXPECT_EQ(missing, "");
    }
    EXPECT_TRUE(engine::Engine::get().log().getEntries().empty());
}

}  // namespace
}  // namespace assettest
