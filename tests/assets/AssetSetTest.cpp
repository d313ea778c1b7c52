// The shipped asset set against its index: every name there, in the form the engine reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/PropertyListReader.h"
#include "tests/assets/AssetIndex.h"

namespace assettest {
namespace {

// Checks the files in the asset folder against the index and against each other: atlases and their
// textures, loose images, particle definitions, the sound manifest and the dictionary. The fixture
// reads the index before each test body, and a test then walks one of its lists, opening property
// lists through readDict and PNG headers through readPngSize. Most lookups answer an empty value
// for a missing or mistyped entry, and the expectations are written so that such a value fails.
// Assertions end the whole test at the first fault, while expectations let it go on to the next
// entry.
std::string assetPath(const std::string& name) { return std::string(MQ_TEST_ASSET_DIR) + "/" + name; }

class AssetSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Static, so the index is parsed once and shared by every test of the fixture; it must
        // stay unchanged, which the const keeps.
        static const std::optional<AssetIndex> read = readAssetIndex(assetPath("index.txt"), error);
        ASSERT_TRUE(read.has_value()) << error;
        // Points into the static above, so it stays valid for the whole run. A fatal failure in
        // SetUp makes gtest skip the test body, so no body meets a null index.
        index = &*read;
        // A truncated or misread index would make every check below pass vacuously.
        ASSERT_FALSE(index->atlases.empty());
        ASSERT_FALSE(index->files.empty());
        ASSERT_FALSE(index->particles.empty());
        ASSERT_FALSE(index->sounds.empty());
    }

    /// The root dictionary of a property-list file of the set; fails the test when unreadable.
    const engine::PlistDict* readDict(const std::string& name) {
        // A fresh log for each call, so the first entry quoted below belongs to this file and not
        // to an earlier one.
        engine::EngineLog log;
        auto value = engine::readPropertyListFile(assetPath(name), log);
        if (!value || !value->asDict()) {
            ADD_FAILURE() << name << " does not read as a dictionary: "
                          << (log.getEntries().empty() ? "" : log.getEntries().front());
            return nullptr;
        }
        // The returned pointer leads into the value stored in kept, so it must not outlive the
        // fixture. A later call can make the vector move its elements, and the tests finish with
        // one dictionary before they read the next.
        return kept.emplace_back(std::move(*value)).asDict();
    }

    const AssetIndex* index = nullptr;
    std::vector<engine::PlistValue> kept;
};

// A missing key and a value that is not a number both give none. Compared with a plain number,
// none is unequal, so EXPECT_EQ on the result also catches a missing key.
std::optional<double> numberAt(const engine::PlistDict& dict, const char* key) {
    const auto* value = dict.find(key);
    return value ? value->asNumber() : std::nullopt;
}

TEST_F(AssetSetTest, EveryAtlasHoldsExactlyItsIndexedFramesInsideItsTexture) {
    for (const auto& atlas : index->atlases) {
        SCOPED_TRACE(atlas.name);
        const auto* root = readDict(atlas.name + ".plist");
        if (!root) continue;
        const auto* metadata = root->find("metadata");
        const auto* frames = root->find("frames");
        ASSERT_TRUE(metadata && metadata->asDict() && frames && frames->asDict());
        const auto* texture = metadata->find("textureFileName");
        ASSERT_TRUE(texture && texture->asString());
        // The texture is found through the name in the metadata, not guessed from the atlas name,
        // and its real pixel size is what the metadata and the frames are measured against.
        const auto textureSize = readPngSize(assetPath(*texture->asString()));
        ASSERT_TRUE(textureSize) << *texture->asString() << " is not a PNG";
        EXPECT_EQ(numberAt(*metadata->asDict(), "width"), textureSize->first);
        EXPECT_EQ(numberAt(*metadata->asDict(), "height"), textureSize->second);

        std::set<std::string> expected;
        for (const auto& frame : atlas.frames) {
            expected.insert(frame.name);
            const auto* entry = frames->find(frame.name);
            // A missing frame is reported and passed over, so one run lists all the frames an
            // atlas lacks.
            if (!entry || !entry->asDict()) {
                ADD_FAILURE() << "missing frame " << frame.name;
                continue;
            }
            const auto& rect = *entry->asDict();
            const auto x = numberAt(rect, "x"), y = numberAt(rect, "y");
            ASSERT_TRUE(x && y) << frame.name;
            EXPECT_EQ(numberAt(rect, "width"), frame.width) << frame.name;
            EXPECT_EQ(numberAt(rect, "height"), frame.height) << frame.name;
            // Edges may touch: in a texture 256 wide, a frame 64 wide fits at x = 192, since 192 +
            // 64 = 256, but not at 193.
            EXPECT_TRUE(*x >= 0 && *y >= 0 && *x + frame.width <= textureSize->first &&
                        *y + frame.height <= textureSize->second)
                << frame.name << " lies outside the texture";
        }
        // The loop above finds indexed frames the atlas lacks; this one finds the reverse, frames
        // in the atlas that the index does not name.
        for (const auto& entry : *frames->asDict()) {
            EXPECT_TRUE(expected.count(entry.key)) << "frame not in the index: " << entry.key;
        }
    }
}

TEST_F(AssetSetTest, FramesNeitherOverlapInTheirTextureNorRepeatAcrossAtlases) {
    std::map<std::string, std::string> atlasOf;
    for (const auto& atlas : index->atlases) {
        SCOPED_TRACE(atlas.name);
        for (const auto& frame : atlas.frames) {
            // emplace leaves an existing entry alone, so on a repeat it->second still names the
            // atlas that had the frame first. A name listed twice in one atlas fails too.
            const auto [it, fresh] = atlasOf.emplace(frame.name, atlas.name);
            EXPECT_TRUE(fresh) << frame.name << " is also in " << it->second;
        }
        const auto* root = readDict(atlas.name + ".plist");
        const auto* frames = root ? root->find("frames") : nullptr;
        if (!frames || !frames->asDict()) continue;
        struct Box { std::string name; double x0, y0, x1, y1; };
        std::vector<Box> boxes;
        for (const auto& entry : *frames->asDict()) {
            const auto& r = *entry.value.asDict();
            const double x = *numberAt(r, "x"), y = *numberAt(r, "y");
            boxes.push_back({entry.key, x, y, x + *numberAt(r, "width"), y + *numberAt(r, "height")});
        }
        // Starting j after i compares each pair once and no box with itself.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const auto& a = boxes[i];
                const auto& b = boxes[j];
                // Strict comparisons let neighbours share an edge: boxes spanning x 0 to 10 and 10
                // to 20 do not overlap, because 10 < 10 is false.
                EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                    << a.name << " overlaps " << b.name;
            }
        }
    }
}

TEST_F(AssetSetTest, EveryImageFileIsAPngOfItsIndexedSize) {
    for (const auto& file : index->files) {
        const auto size = readPngSize(assetPath(file.name));
        ASSERT_TRUE(size) << file.name << " is missing or not a PNG";
        EXPECT_EQ(*size, std::make_pair(file.width, file.height)) << file.name;
    }
}

TEST_F(AssetSetTest, EveryParticleDefinitionHasItsTimingEmissionAndAnExistingTexture) {
    // Only the names under files count as textures for particles; a picture that exists solely as
    // an atlas frame is not enough.
    std::set<std::string> imageFiles;
    for (const auto& file : index->files) imageFiles.insert(file.name);
    const char* numberKeys[] = {"duration", "emissionRate", "particleLifespan", "particleLifespanVariance",
                                "angle", "angleVariance", "speed", "speedVariance", "gravityX", "gravityY",
                                "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
                                "sourcePositionVarianceX", "sourcePositionVarianceY"};
    for (const auto& name : index->particles) {
        SCOPED_TRACE(name);
        const auto* root = readDict(name);
        if (!root) continue;
        // Here a key only has to be present with a number; the limits on some of the values follow
        // below.
        for (const char* key : numberKeys) EXPECT_TRUE(numberAt(*root, key)) << key;
        const auto duration = numberAt(*root, "duration").value_or(0);
        const auto life = numberAt(*root, "particleLifespan").value_or(0);
        // -1 runs until stopped; anything else must end, or auto-remove never comes.
        EXPECT_TRUE(duration == -1 || duration > 0) << "duration " << duration;
        // The lifespan must exceed its variance, so 1 with variance 0.5 passes and 1 with variance
        // 1 fails. A missing variance falls back to life itself, and life > life is false, so that
        // fails as well.
        EXPECT_GT(life, numberAt(*root, "particleLifespanVariance").value_or(life)) << "a particle may live 0 s";
        EXPECT_GT(numberAt(*root, "emissionRate").value_or(0), 0);
        const auto* max = root->find("maxParticles");
        EXPECT_TRUE(max && max->asInteger() && *max->asInteger() > 0);
        for (const char* key : {"startColor", "finishColor"}) {
            const auto* rgba = root->find(key);
            ASSERT_TRUE(rgba && rgba->asArray() && rgba->asArray()->size() == 4) << key;
            for (const auto& part : *rgba->asArray()) {
                EXPECT_TRUE(part.asNumber() && *part.asNumber() >= 0 && *part.asNumber() <= 1) << key;
            }
        }
        const auto* position = root->find("positionType");
        const std::set<std::string> positionTypes = {"free", "relative", "grouped"};
        EXPECT_TRUE(position && position->asString() && positionTypes.count(*position->asString()));
        const auto* texture = root->find("textureFileName");
        ASSERT_TRUE(texture && texture->asString());
        EXPECT_TRUE(imageFiles.count(*texture->asString())) << *texture->asString() << " is not an image file";
    }
}

TEST_F(AssetSetTest, SoundManifestGivesEverySoundItsPositiveLength) {
    const auto* manifest = readDict(kSoundManifestFile);
    ASSERT_TRUE(manifest);
    // Together with the lookups below, equal counts rule out manifest entries for sounds the index
    // does not have.
    EXPECT_EQ(manifest->size(), index->sounds.size());
    for (const auto& [name, seconds] : index->sounds) {
        const auto length = numberAt(*manifest, name.c_str());
        ASSERT_TRUE(length) << "no length for " << name;
        // No tolerance is given: the manifest's length must read as the very same double as the
        // index's.
        EXPECT_EQ(*length, seconds) << name;
        EXPECT_GT(*length, 0) << name;
    }
}

/// The printf conversions and line breaks of a text, in order: what a translation must keep.
std::vector<std::string> placeholders(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            found.push_back("\\n");
        } else if (text[i] == '%') {
            // Skips flags, width, precision and the l modifier to reach the conversion letter, so
            // %.02f is taken whole. A % with no letter after it keeps the rest of the text.
            const auto end = text.find_first_not_of("0123456789.-+ #l", i + 1);
            found.push_back(text.substr(i, end == std::string::npos ? std::string::npos : end - i + 1));
            // Moves onto the last character taken, so the second % of %% does not start a
            // conversion of its own.
            i = end == std::string::npos ? text.size() : end;
        }
    }
    return found;
}

TEST(PlaceholdersTest, FindsConversionsAndLineBreaksInOrder) {
    EXPECT_EQ(placeholders("a %d b %.02f %%\nc %s"),
              (std::vector<std::string>{"%d", "%.02f", "%%", "\\n", "%s"}));
    EXPECT_TRUE(placeholders("Level Complete").empty());
}

TEST_F(AssetSetTest, EveryDictionaryEntryHasEightTextsKeepingTheKeysPlaceholders) {
    const auto* dictionary = readDict(kDictionaryFile);
    ASSERT_TRUE(dictionary);
    EXPECT_FALSE(dictionary->empty());
    for (const auto& entry : *dictionary) {
        SCOPED_TRACE(entry.key);
        const auto* texts = entry.value.asArray();
        ASSERT_TRUE(texts && texts->size() == 8);
        // A first text that is not a string compares as empty here instead of being dereferenced;
        // the language loop then ends the test on it.
        EXPECT_EQ(texts->front().asString() ? *texts->front().asString() : "", entry.key)
            << "language 0 shows the key itself";
        for (std::size_t language = 0; language < texts->size(); ++language) {
            const auto* text = (*texts)[language].asString();
            ASSERT_TRUE(text && !text->empty()) << "language " << language;
            // Order counts as well as content, since printf arguments are matched by position: a
            // key with %d then %s does not accept a text with %s then %d.
            EXPECT_EQ(placeholders(*text), placeholders(entry.key)) << "language " << language << ": " << *text;
        }
    }
}

}  // namespace
}  // namespace assettest
