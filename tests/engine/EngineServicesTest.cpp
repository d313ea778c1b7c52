#include <gtest/gtest.h>

#include <fstream>

#include "engine/EngineLog.h"
#include "engine/SettingsStore.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TemporaryFolder.h"

namespace engine {
namespace {

using EngineServicesTest = testing::EngineTest;

TEST_F(EngineServicesTest, ARestartOnTheSameFolderFindsTheFlushedStore) {
    const testing::TemporaryFolder folder;
    engine().settings().open(folder.path);
    engine().settings().setInt("TotalDiamond", 40);
    engine().settings().setBool("unflushed", true);
    engine().settings().flush();
    engine().settings().setBool("unflushed", false);

    Engine::reset();
    engine().settings().open(folder.path);
    EXPECT_EQ(engine().settings().getInt("TotalDiamond"), 40);
    EXPECT_TRUE(engine().settings().getBool("unflushed")) << "only flushed values survive";
    EXPECT_TRUE(engine().log().getEntries().empty());
}

TEST_F(EngineServicesTest, StoreProblemsGoToTheEngineLog) {
    const testing::TemporaryFolder folder;
    std::ofstream(folder.path / SettingsStore::kFileName) << "not a property list";
    engine().settings().open(folder.path);
    ASSERT_EQ(engine().log().getEntries().size(), 1u);
    EXPECT_NE(engine().log().getEntries()[0].find("settings.plist.corrupt-1"), std::string::npos);
}

TEST_F(EngineServicesTest, TestsRunOnTheFakePlatform) {
    EXPECT_EQ(engine().platform().getLocalTime(), FakePlatform::defaultTime());
    platform().setLocalTime(makeLocalTime(2025, 11, 31));
    EXPECT_EQ(Engine::get().platform().getLocalTime().dayOfMonth, 31);
}

}  // namespace
}  // namespace engine
