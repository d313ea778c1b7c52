// Start-up on a fresh and on a used store, the screen classes, the new-day reset, the background
// and foreground reactions, and starts that stop part-way.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Audio.h"
#include "engine/EngineLog.h"
#include "engine/GLView.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/SkeletonDataCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/SystemLog.h"
#include "engine/SystemServices.h"
#include "shell/GameApp.h"
#include "shell/JavaHostMethods.h"
#include "shell/ProgressStore.h"
#include "tests/shell/StartupFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace shelltest {
namespace {

using V = engine::SettingsStore::Value;
using Cache = engine::SkeletonDataCache;

// Runs complete starts of the game on a settings store and compares what each leaves behind: the
// values in memory and on disk, the order of the writes, the global variables, the engine's
// settings and the calls to the Java host. The fixture's observer collects writes and flushes from
// startProcess on, so both describe the latest process. A restart keeps the store, while
// startOnEmptyStore gives each table row a fresh one. Tests that must change the date, a global or
// the observer before the launch spell out the steps that boot and restart would do in one go.
std::vector<std::string> itemKeys() {
    std::vector<std::string> keys;
    for (int k = 1; k <= 30; ++k) keys.push_back("Item" + std::to_string(k));
    return keys;
}

// Joins the blocks in the order given and keeps duplicates, which matter because the same key may
// be written several times in one start.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What every start writes first: the skeleton cache's bookkeeping and the advertising scale.
const std::vector<std::string> kEveryStart = {Cache::kRunningIndexKey, Cache::kFirstOpenKey, Cache::kTopIndexKey,
                                              "AdScaleRatio", "Scale_Ratio", "Ad_Gravity_Bottom"};

// Names the first child of the running scene, since the screen is the layer inside the scene. With
// no scene or an empty one it returns a text, so a failed comparison stays readable and nothing
// null is followed.
std::string runningScreen() {
    const engine::Scene* scene = engine::Engine::get().getRunningScene();
    if (scene == nullptr || scene->getChildren().empty()) return "(none)";
    return scene->getChildren().front()->getClassName();
}

TEST_F(StartupTest, AFirstStartWritesEveryDefaultInOrderAndRunsTheFirstScene) {
    boot();

    // The whole map is compared below, so a key that a start writes without being listed here
    // fails the test just as a missing one does.
    StoreValues expected = firstRunValues();
    expected[Cache::kRunningIndexKey] = V(1);
    expected[Cache::kFirstOpenKey] = V(false);
    expected[Cache::kTopIndexKey] = V(1000);
    expected["AdScaleRatio"] = V(1.0f);
    expected["Scale_Ratio"] = V(1.0f);
    expected["Ad_Gravity_Bottom"] = V(true);
    expected["isInstallDay"] = V(true);
    // Both keys begin as the day of the month. Later starts move CurrentDay along and leave
    // InstallDate alone.
    expected["InstallDate"] = V(15);
    expected["CurrentDay"] = V(15);
    for (const std::string& item : itemKeys()) expected[item] = V(false);
    expected["DailyChallenge_15_5"] = V(true);
    // The three slots are copied from the store itself, so this test proves that they exist but
    // not what they hold; at() throws if one is missing.
    for (const char* slot : {"Challenge1", "Challenge2", "Challenge3"}) expected[slot] = store().getValues().at(slot);
    EXPECT_EQ(store().getValues(), expected);
    EXPECT_EQ(onDisk(), expected);

    // The order of the writes; each block's marker comes after the values it stands for.
    std::vector<std::string> firstRun = {"PowerValue_89990", "PowerValue_89988", "PowerValue_89989",
                                         "PowerValue_89987"};
    // Seven modes by five sizes give 35 pairs, beginning with Challenge_3x3 and
    // LevelCompleted_Mode_5550_ModeType_3. The challenge key does not contain the mode, so each of
    // the five is written seven times here.
    for (int mode = 5550; mode <= 5556; ++mode) {
        for (int size = 3; size <= 7; ++size) {
            const std::string n = std::to_string(size);
            firstRun.push_back("Challenge_" + n + "x" + n);
            firstRun.push_back("LevelCompleted_Mode_" + std::to_string(mode) + "_ModeType_" + n);
        }
    }
    // The same five counters are written twice more outside the loop: once before the daily marker
    // and once just before InitDefaultValue.
    const std::vector<std::string> counters = {"Challenge_3x3", "Challenge_4x4", "Challenge_5x5", "Challenge_6x6",
                                               "Challenge_7x7"};
    // DailyChallenge_15_5 closes the daily block and InitDefaultValue the first-run block. Moving
    // either marker forward would let a start that stops in between pass for a finished one. The
    // list has 131 writes, of which the first 39 come before Challenge1.
    EXPECT_EQ(writes, concat({kEveryStart,
                              {"isInstallDay", "InstallDate", "CurrentDay"},
                              itemKeys(),
                              {"Challenge1", "Challenge2", "Challenge3", "ClaimChallenge1", "ClaimChallenge2",
                               "ClaimChallenge3"},
                              counters,
                              {"DailyChallenge_15_5"},
                              firstRun,
                              counters,
                              {"InitDefaultValue"}}));

    // Compared as one vector, so a failure prints all seven globals side by side.
    EXPECT_EQ(std::vector<int>({GridWidth, GridHeight, CurrentLevel, LevelMode, SelectedTheme, SelectedPower, LanguageID}),
              std::vector<int>({4, 4, 2, 5554, 2, 89986, 0}));
    EXPECT_EQ(frameCache, &engine().spriteFrameCache());
    EXPECT_NE(frameCache->getSpriteFrameByName("DC_Grid_Diamond.png"), nullptr);
    EXPECT_FALSE(towerPositions.empty());

    ASSERT_NE(engine().getGLView(), nullptr);
    EXPECT_EQ(engine().getGLView()->getName(), "Feldspanwick");
    // The window keeps this size although the surface is 1080 x 1920; the screen class test below
    // expects it for every surface.
    EXPECT_EQ(engine().getWindowSize(), (engine::Size{640, 1136}));
    EXPECT_EQ(engine().getAnimationInterval(), 1.0 / 60.0);
    engine::GLContextAttributes attributes;
    attributes.red = attributes.green = attributes.blue = attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    EXPECT_EQ(engine().system().getGLContextAttributes(), attributes);
    EXPECT_EQ(engine().system().getDisplayStats(), false);
    EXPECT_EQ(engine().system().getProjection(), engine::Projection::TwoD);

    // No key is set without its setting, and that is said once.
    EXPECT_TRUE(engine().system().getTextureKeyParts().empty());
    // Counts the lines by adding the bool of each comparison as 0 or 1.
    int keyLines = 0;
    for (const std::string& line : engine().log().getEntries()) keyLines += line.starts_with("texture key:");
    EXPECT_EQ(keyLines, 1);

    // The splash screen's set-up, start-up's last step, hides the more-button.
    EXPECT_EQ(host->calls(),
              (std::vector<host::JavaCall>{{JavaMethod::multitouchoff, {}}, {JavaMethod::hideMore, {}}}));
    EXPECT_EQ(engine().systemLog().getEntries(),
              (std::vector<engine::SystemLogEntry>{{engine::LogPriority::Debug, "main", "appInit"}}));
    EXPECT_EQ(runningScreen(), "SplashScreen");
}

// Each row: what the skeleton loader left in the store since the first start, and the file flags
// the next start on the same day must clear, in order ("" is the empty name's flag). The reset
// visits only the name keys that exist and flushes once, whatever the top index.
TEST_F(StartupTest, ALaterStartOnTheSameDayClearsTheSkeletonMarksAndKeepsTheRest) {
    constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
    // The reset goes through the keys from 1000 up to and including the top index, in numeric
    // order. The first key without a text name clears the empty name's flag, and further ones add
    // nothing: with top index 1003 and a name only at 1003, key 1000 gives the empty name, 1001
    // and 1002 are skipped over, and 1003 gives "d". Keys such as "01001" or "+1002" are not the
    // plain form of a number in the range and are ignored.
    const struct {
        const char* name;
        std::int32_t topIndex;
        std::vector<std::pair<std::string, V>> recorded;
        std::vector<std::string> cleared;
    } rows[] = {
        // First: the flushes of a start whose reset has nothing to clear.
        {"a top index below the first name key", 999, {{"1000", V("a")}}, {}},
        {"two names and a free key at the top", 1002, {{"1000", V("car.skel")}, {"1001", V("flag.skel")}},
         {"car.skel", "flag.skel", ""}},
        {"only the first start's top index", 1000, {}, {""}},
        {"no key free", 1001, {{"1001", V("b")}, {"1000", V("a")}}, {"a", "b"}},
        {"a free key first, names outside the range ignored", 1003,
         {{"1003", V("d")}, {"999", V("low")}, {"1004", V("high")}, {"01001", V("padded")}, {"+1002", V("signed")}},
         {"", "d"}},
        {"a name key holding a number reads as the empty name", 1001, {{"1000", V(7)}, {"1001", V("b")}}, {"", "b"}},
        {"a top index at the end of the int range", kIntMax,
         {{"1000", V("a")}, {"5000000", V("b")}, {std::to_string(kIntMax), V("c")}}, {"a", "", "b", "c"}},
    };
    const std::string prefix = Cache::kFileFlagPrefix;
    // Filled by the first row, whose reset clears nothing. Its flush count is the baseline for the
    // other rows, so that row has to stay first.
    std::optional<int> flushesWithoutReset;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startOnEmptyStore();
        boot();
        // Overwrites the 1000 left by the boot above, as if the loader had recorded names since
        // then.
        store().setInt(Cache::kTopIndexKey, row.topIndex);
        for (const auto& [key, value] : row.recorded) {
            // A text is a recorded name, so its file flag is set as well. A number stands for a
            // damaged name key and gets no flag.
            if (const auto* name = std::get_if<std::string>(&value)) {
                store().setString(key, *name);
                store().setBool(prefix + *name, true);
            } else {
                store().setInt(key, std::get<std::int32_t>(value));
            }
        }
        // A stored language that the next start must neither apply nor change: the key stays in
        // the expected values while the global ends at 0.
        store().setString("LanguageID", "5");
        store().flush();
        const StoreValues before = store().getValues();

        // Also resets writes and flushes, so both count the second start alone. The steps of boot
        // are written out because LanguageID has to change between appInit and the launch.
        startProcess();
        appInit(nullptr);
        LanguageID = 5;  // whatever the language: every start is in language 0
        ASSERT_TRUE(engine().launchApplication());

        std::vector<std::string> flags;
        for (const std::string& name : row.cleared) flags.push_back(prefix + name);
        // The flags come first and then the six keys of every start. Nothing else may be written,
        // so the item, daily and first-run defaults are left alone on the same day.
        EXPECT_EQ(writes, concat({flags, kEveryStart}));
        StoreValues expected = before;
        for (const std::string& flag : flags) expected[flag] = V(false);
        // The top index falls back to its first value, while the recorded name keys themselves
        // stay in the store.
        expected[Cache::kTopIndexKey] = V(1000);
        EXPECT_EQ(store().getValues(), expected);
        EXPECT_EQ(onDisk(), expected);
        // One flush for all the marks, none without them.
        if (!flushesWithoutReset) flushesWithoutReset = flushes;
        EXPECT_EQ(flushes, *flushesWithoutReset + (row.cleared.empty() ? 0 : 1));
        EXPECT_EQ(LanguageID, 0);
        EXPECT_EQ(GridWidth, 4);
    }
}

TEST_F(StartupTest, OnlyANewDayOfTheMonthClearsTheItemFlags) {
    // Months count from 0, so (2025, 5, 5) is 5 June. Only the day number is compared with the
    // stored one, which is why the same day of another month or year does not count as new.
    const struct {
        const char* name;
        engine::LocalTime date;
        bool itemsCleared;
    } rows[] = {
        {"the 5th of the next month", engine::makeLocalTime(2025, 5, 5), false},
        {"the 5th a year later", engine::makeLocalTime(2026, 4, 5), false},
        {"the 6th", engine::makeLocalTime(2025, 4, 6), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startOnEmptyStore();
        platform().setLocalTime(engine::makeLocalTime(2025, 4, 5));  // 5 May
        boot();
        store().setBool("Item3", true);
        // Without the flush the item flag might not reach the next process, and a cleared flag
        // would prove nothing.
        store().flush();

        startProcess();
        // The date has to be set between the new process and its launch, so restart, which does
        // both at once, does not fit here.
        platform().setLocalTime(row.date);
        boot();
        EXPECT_EQ(store().getBool("Item3"), !row.itemsCleared);
        EXPECT_EQ(store().getInt("CurrentDay"), row.date.dayOfMonth);
        EXPECT_EQ(store().getInt("InstallDate"), 5);
        // Counting the writes shows that all 30 items are rewritten on a new day and none
        // otherwise, which the value of Item3 alone could not tell.
        int itemWrites = 0;
        for (const std::string& key : writes) itemWrites += key.starts_with("Item");
        EXPECT_EQ(itemWrites, row.itemsCleared ? 30 : 0);
    }
}

TEST_F(StartupTest, TheScreenClassComesFromTheExactSurfaceSize) {
    // Sizes match exactly or not at all: 750 x 1334 gives 320 x 480, but 751 x 1334 falls back to
    // 768 x 1024. The fallback goes by orientation, and a square such as 800 x 800 takes the
    // landscape one, 1024 x 768.
    const struct {
        engine::Size surface;
        engine::Size screenSize;
        bool iphone6;
    } rows[] = {
        {{1080, 1920}, {768, 1024}, false}, {{320, 568}, {320, 480}, false},   {{640, 1136}, {320, 480}, false},
        {{750, 1334}, {320, 480}, true},    {{1242, 2208}, {320, 480}, true},  {{751, 1334}, {768, 1024}, false},
        {{1136, 640}, {480, 320}, false},   {{568, 320}, {480, 320}, false},   {{1334, 750}, {480, 320}, true},
        {{2208, 1242}, {480, 320}, true},   {{1920, 1080}, {1024, 768}, false}, {{800, 800}, {1024, 768}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.surface.width << " x " << row.surface.height);
        startOnEmptyStore();
        boot(row.surface);
        EXPECT_EQ(GlobalSizeX, row.surface.width);
        EXPECT_EQ(GlobalSizeY, row.surface.height);
        EXPECT_EQ(My_ScreenSize, row.screenSize);
        EXPECT_EQ(isIphone6, row.iphone6);
        // The same on every device.
        EXPECT_TRUE(isIphone5);
        EXPECT_FALSE(isIphone);
        EXPECT_EQ(I5_Width, 44);
        EXPECT_EQ(I5_Height, 44);
        EXPECT_EQ(BtnScaleY, 0.8f);
        EXPECT_EQ(IPAD_CHANGE, 0);
        EXPECT_EQ(engine().getWindowSize(), (engine::Size{640, 1136}));
    }
}

TEST_F(StartupTest, TheBackgroundSilencesEverythingAndTheForegroundRestoresWhatTheFlagsAllow) {
    // One flag is on and the other off in each row, so code that mixed up music and effects would
    // fail.
    const struct {
        int music;
        int effects;
    } rows[] = {{0, 1}, {1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "music " << row.music << ", effects " << row.effects);
        startOnEmptyStore();
        boot();
        engine::Audio& audio = engine().audio();
        audio.playMusic("main screen music.mp3", engine::Loop::Yes);
        const engine::EffectId effect = audio.playEffect("block move.mp3");
        // An id of 0 would mean that no effect was started, and the checks on it below would be
        // empty.
        ASSERT_NE(effect, 0u);
        // Set after the boot, so the start itself has no chance to replace the values.
        music = row.music;
        effects = row.effects;

        engine().enterBackground();
        EXPECT_TRUE(engine().isPaused());
        EXPECT_FALSE(audio.isEffectPlaying(effect));
        EXPECT_EQ(audio.getMusicVolume(), 0.0f);
        EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
        EXPECT_EQ(audio.getMusic(), "main screen music.mp3");  // still running, silent

        engine().enterForeground();
        EXPECT_FALSE(engine().isPaused());
        // The effect resumes even in the row where effects are off; there it runs at volume 0. The
        // flags decide the volumes, not what is playing.
        EXPECT_TRUE(audio.isEffectPlaying(effect));
        EXPECT_EQ(audio.getMusicVolume(), row.music == 1 ? 1.0f : 0.0f);
        EXPECT_EQ(audio.getEffectsVolume(), row.effects == 1 ? 1.0f : 0.0f);
    }
}

TEST_F(StartupTest, TheTextureKeyComesFromItsSettingInPartOrder) {
    ::setenv(kTextureKeyVariable, "0xDEADBEEF 2 3 0x10", 1);
    // Uses boot and not restart, because startProcess removes the variable that was just set.
    boot();
    ::unsetenv(kTextureKeyVariable);
    // Each number is paired with its place in the setting, counted from 0. Hexadecimal and decimal
    // may be mixed: the last part, 0x10, arrives as 16.
    EXPECT_EQ(engine().system().getTextureKeyParts(),
              (std::vector<engine::TextureKeyPart>{{0, 0xDEADBEEFu}, {1, 2}, {2, 3}, {3, 16}}));
}

TEST_F(StartupTest, TheTextureKeyIsSetBeforeTheFirstAtlasIsRead) {
    // The asset set without the first atlas: reading it logs one line, at the moment it is read.
    const mqtest::TemporaryFolder assets;
    // Links every entry of the asset folder except the one atlas, so its absence is the only
    // difference from a normal start.
    for (const auto& entry : std::filesystem::directory_iterator(MQ_TEST_ASSET_DIR))
        if (entry.path().filename() != "Marbelquist-1.plist")
            std::filesystem::create_symlink(entry.path(), assets.path / entry.path().filename());
    engine().setAssetFolder(assets.path.string());
    ::setenv(kTextureKeyVariable, "1 2 3 4", 1);
    // Stays empty until the atlas is mentioned in the log, and keeps the first count if further
    // lines name it.
    std::optional<std::size_t> partsWhenRead;
    engine().log().setSink([&](const std::string& line) {
        if (!partsWhenRead && line.find("Marbelquist-1.plist") != std::string::npos)
            partsWhenRead = engine().system().getTextureKeyParts().size();
    });
    boot();
    ::unsetenv(kTextureKeyVariable);
    // The sink refers to local variables of this test, so it must be gone before they are,
    // including when the assertion below ends the test early.
    engine().log().setSink({});
    ASSERT_TRUE(partsWhenRead.has_value()) << "the missing atlas was not logged";
    EXPECT_EQ(*partsWhenRead, 4u);
}

TEST_F(StartupTest, ASecondAppInitReplacesTheApplication) {
    appInit(nullptr);
    // Kept for comparing addresses; it is not followed after the second appInit, which may have
    // destroyed the object.
    const GameApp* first = theGameApp.get();
    EXPECT_EQ(engine().getApplication(), first);
    appInit(nullptr);
    EXPECT_NE(theGameApp.get(), first);
    // The engine must have been given the new object too, or it would go on pointing at the
    // replaced one.
    EXPECT_EQ(engine().getApplication(), theGameApp.get());
}

// A start that stops (the process dies) after any write of the daily roll or the first-run block
// leaves a store on which the next start ends where an uninterrupted one would have.
TEST_F(StartupTest, AStartStoppedInsideTheDefaultsIsCompletedByTheNextStart) {
    // A type of its own, so EXPECT_THROW accepts the planned stop and no other exception.
    struct Stopped {};
    boot();
    const std::vector<std::string> firstStart = writes;
    // The reference is a finished start plus one more on top, because each stopped store below
    // also gets a second start.
    restart();
    const StoreValues reference = store().getValues();

    // Skips the writes before the daily block. With the order checked in the first test this is
    // index 39, so the loop stops at 92 different places, up to the final InitDefaultValue.
    std::size_t firstDefault = 0;
    while (firstStart[firstDefault] != "Challenge1") ++firstDefault;
    for (std::size_t stopAfter = firstDefault; stopAfter < firstStart.size(); ++stopAfter) {
        SCOPED_TRACE(::testing::Message() << "stopped after write " << stopAfter << " (" << firstStart[stopAfter]
                                          << ")");
        startOnEmptyStore();
        std::size_t count = 0;
        // Replaces the fixture's recording observer for this one start. The restart below installs
        // the recorder again, so the throwing one does not outlive the counter it refers to.
        store().setObserver([&](const engine::SettingsStore::Event& event) {
            // The counter grows on writes alone, since a flush fails the first condition.
            // Comparing before the increment makes stopAfter an index from 0, the same as in
            // firstStart.
            if (event.kind == engine::SettingsStore::Event::Kind::Set && count++ == stopAfter) throw Stopped{};
        });
        engine().setSurfaceSize({1080, 1920});
        appInit(nullptr);
        // The exception has to travel through the launch to the test, so boot, which asserts a
        // successful launch and runs a frame, cannot be used.
        EXPECT_THROW(engine().launchApplication(), Stopped);

        restart();
        // Compares the complete store, so values written twice, or chosen again by the second
        // start, have to come out the same as in the reference.
        EXPECT_EQ(store().getValues(), reference);
    }
}

}  // namespace
}  // namespace shelltest
