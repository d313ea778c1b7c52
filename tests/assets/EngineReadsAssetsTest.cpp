// The engine's own readers on the shipped particle definitions and sound manifest.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/ParticleSystem.h"
#include "tests/assets/AssetIndex.h"

namespace assettest {
namespace {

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
        ASSERT_NE(id, 0u) << name;
        EXPECT_DOUBLE_EQ(audio.findEffect(id)->length, seconds) << name;
    }
    EXPECT_TRUE(engine::Engine::get().log().getEntries().empty());
}

}  // namespace
}  // namespace assettest
