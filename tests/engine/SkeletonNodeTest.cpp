/*
 * Runs SkeletonNode inside a live scene, from reading its data file to playing animations on
 * numbered tracks. The tests load a small hero file through the engine's shared data cache, then
 * move time by hand with advance or frames and look at which entry of a track is current. Expected
 * times follow from the lengths in that file: "wave" lasts 0.5 and "idle" 1.5. The last two tests
 * point the asset folder at a temporary one, to watch what the cache writes to the settings store
 * and how malformed files are refused.
 */
#include "engine/SkeletonNode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineLog.h"
#include "engine/SettingsStore.h"
#include "engine/SkeletonDataCache.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// World positions come from chained float rotations and scales, so they are compared within this
// absolute margin and not for equality.
constexpr float kTolerance = 1e-4f;

class SkeletonNodeTest : public testing::RunningSceneTest {
protected:
    // The asset folder is set before a test body runs because hero() names its files without a
    // path. Tests that write their own files replace it later.
    void SetUp() override {
        RunningSceneTest::SetUp();
        engine().setAssetFolder(MQ_TEST_SOURCE_DIR "/tests/engine/data");
    }
    // Each call makes a separate node and adds it to the scene, so two calls in one test leave two
    // heroes with independent poses.
    SkeletonNode* hero(float loadScale = 1.0f) {
        SkeletonNode* node = SkeletonNode::create("hero.skeleton.plist", "hero.atlas", loadScale);
        EXPECT_NE(node, nullptr);
        scene->addChild(node);
        return node;
    }
    static void expectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, kTolerance);
        EXPECT_NEAR(actual.y, expected.y, kTolerance);
    }
    // Follows getNext from the current entry and joins the names with spaces, so the first word is
    // what plays now and the rest is the queue in order. An empty track gives an empty string.
    static std::string names(const SkeletonNode& node, int track) {
        std::string out;
        for (const TrackEntry* e = node.getCurrent(track); e != nullptr; e = e->getNext())
            out += (out.empty() ? "" : " ") + e->getAnimationName();
        return out;
    }
};

TEST_F(SkeletonNodeTest, TheDataFileGivesBonesSlotsAndAnimationsInOrder) {
    SkeletonNode* node = hero();
    ASSERT_EQ(node->getBones().size(), 3u);
    ASSERT_EQ(node->getSlots().size(), 3u);
    EXPECT_EQ(node->getSlots()[1].getName(), "hand_left");
    EXPECT_EQ(node->getSlots()[1].getBone().getName(), "arm");
    EXPECT_EQ(node->getSlots()[1].getAlpha(), 0.8f);
    EXPECT_EQ(node->getSlots()[0].getColour(), (std::array<float, 4>{1, 1, 1, 1}));
    const auto& animations = node->getData().animations;
    ASSERT_EQ(animations.size(), 3u);
    EXPECT_EQ(animations[0].name, "idle");
    EXPECT_EQ(animations[0].duration, 1.5f);
    EXPECT_EQ(node->getData().findAnimation("wave")->duration, 0.5f);
    // Names match by exact case, and a miss gives null. The slot lookup below likewise wants the
    // whole name: "hand" does not find "hand_left".
    EXPECT_EQ(node->getData().findAnimation("Wave"), nullptr);
    EXPECT_EQ(node->findSlot("hand"), nullptr);
    EXPECT_EQ(node->getAtlasFile(), "hero.atlas");

    // The arm sits 10 along the body, which is turned a quarter counter-clockwise and stretched 2.
    SkeletonBone* arm = node->findBone("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->getScaleY(), 0.5f);
    // The body stands at (0, 40). The arm's offset of 10 is stretched to 20, and the quarter turn
    // points it up, so the arm lands at 40 + 20 = 60.
    expectNear(node->findBone("body")->getWorldPosition(), {0, 40});
    expectNear(arm->getWorldPosition(), {0, 60});
    // The load scale belongs to the node and not to the shared data: a second hero at scale 2
    // doubles 60 to 120 although both read the same file.
    expectNear(hero(2.0f)->findBone("arm")->getWorldPosition(), {0, 120});
    // The data is read once and shared.
    EXPECT_TRUE(engine().skeletonDataCache().contains("hero.skeleton.plist"));
}

TEST_F(SkeletonNodeTest, TheSetupPoseUndoesChangesToBonesAndSlots) {
    SkeletonNode* node = hero();
    node->findSlot("hand_left")->setAlpha(0);
    node->findBone("body")->setRotation(0);
    // With the turn gone, the stretched offset of 20 lies along x, giving (0 + 20, 40). The arm
    // itself was not touched, so this also shows that world positions follow a parent's change.
    expectNear(node->findBone("arm")->getWorldPosition(), {20, 40});
    node->setToSetupPose();
    EXPECT_EQ(node->findSlot("hand_left")->getAlpha(), 0.8f);
    expectNear(node->findBone("arm")->getWorldPosition(), {0, 60});
}

TEST_F(SkeletonNodeTest, QueuedAnimationsFollowTheCurrentOneAfterItsPassAndTheirDelay) {
    SkeletonNode* node = hero();
    // The track now holds 0.5 of "wave", 1.5 of "idle", then a wait of 0.25 before the final 0.5
    // of "wave". The steps below stop at the borders between them.
    ASSERT_NE(node->setAnimation(1, "wave", Loop::No), nullptr);
    node->addAnimation(1, "idle", Loop::No, 0);
    TrackEntry* last = node->addAnimation(1, "wave", Loop::No, 0.25f);
    EXPECT_EQ(names(*node, 1), "wave idle wave");
    EXPECT_EQ(node->getCurrent(0), nullptr);  // tracks are independent

    // Reaching the exact end of the pass is enough to hand over; no further frame is needed.
    engine().advance(0.5);
    EXPECT_EQ(names(*node, 1), "idle wave");
    // "idle" ends at 0.5 + 1.5 = 2.0. The next entry becomes current at that moment, before its
    // delay has run, so the delay is spent while it is already current.
    engine().advance(1.5);
    EXPECT_EQ(node->getCurrent(1), last);
    EXPECT_NEAR(last->getDelay(), 0.25, 1e-6);  // its own delay has only begun to pass
    engine().advance(0.25);
    EXPECT_EQ(last->getDelay(), 0.0);
    // The step is longer than the 0.5 that is left to play, so the track time must stop at the
    // duration and not run on to 1.0.
    engine().advance(1.0);
    // Played out without loop: stays current at its end, with nothing queued.
    EXPECT_EQ(node->getCurrent(1), last);
    EXPECT_TRUE(last->isComplete());
    EXPECT_NEAR(last->getTrackTime(), 0.5, 1e-6);
    EXPECT_EQ(last->getNext(), nullptr);

    // Queued after a finished entry: starts on the next frame, from its beginning.
    node->addAnimation(1, "idle", Loop::No, 0);
    frames(1);
    EXPECT_EQ(names(*node, 1), "idle");
    // One frame is 1/60 of a second. The time that passed while the finished entry stayed current
    // is not charged to the new one.
    EXPECT_NEAR(node->getCurrent(1)->getTrackTime(), 1.0 / 60, 1e-6);
}

TEST_F(SkeletonNodeTest, ALoopHandsOverAtTheEndOfThePassUnderWay) {
    SkeletonNode* node = hero();
    frames(1);
    node->setAnimation(0, "wave", Loop::Yes);
    // Passes end at 0.5, 1.0 and 1.5, so 1.2 is 0.2 into the third. The entry queued next has to
    // wait for 1.5, the end of the pass running when it was added.
    engine().advance(1.2);  // in its third pass
    node->addAnimation(0, "idle", Loop::No, 0);
    // Now at 1.45, just short of the border; the 0.05 that follows reaches 1.5.
    engine().advance(0.25);
    EXPECT_EQ(names(*node, 0), "wave idle");
    engine().advance(0.05);
    EXPECT_EQ(names(*node, 0), "idle");
}

TEST_F(SkeletonNodeTest, SetReplacesTheQueueAndClearEmptiesTracks) {
    SkeletonNode* node = hero();
    node->setAnimation(1, "idle", Loop::Yes);
    node->addAnimation(1, "wave", Loop::No, 0);
    node->addAnimation(2, "blink", Loop::No, 0.5f);  // an empty track: plays at once, after its delay
    EXPECT_EQ(names(*node, 2), "blink");
    // No time has passed since the call, so the whole delay is left even though the entry is
    // already current.
    EXPECT_EQ(node->getCurrent(2)->getDelay(), 0.5);

    // Setting drops both the playing "idle" and the "wave" queued behind it, so a single name
    // remains.
    node->setAnimation(1, "wave", Loop::No);
    EXPECT_EQ(names(*node, 1), "wave");

    // An unknown name changes nothing and is logged.
    EXPECT_EQ(node->setAnimation(1, "jump", Loop::No), nullptr);
    EXPECT_EQ(node->addAnimation(1, "jump", Loop::No, 0), nullptr);
    EXPECT_EQ(names(*node, 1), "wave");
    // The whole log is compared, so loading the hero and the valid calls above must not have
    // written a line either.
    EXPECT_EQ(engine().log().getEntries(),
              (std::vector<std::string>{"skeleton: no animation \"jump\"", "skeleton: no animation \"jump\""}));

    node->clearTrack(1);
    EXPECT_EQ(node->getCurrent(1), nullptr);
    EXPECT_NE(node->getCurrent(2), nullptr);
    node->clearTracks();
    EXPECT_EQ(node->getCurrent(2), nullptr);
}

TEST_F(SkeletonNodeTest, TheCacheRecordsEachFileItKeepsInTheSettingsStore) {
    using Cache = SkeletonDataCache;
    SettingsStore& store = engine().settings();
    // What start-up leaves: the running index 1, the first-open flag false, the top index 1000.
    store.setInt(Cache::kRunningIndexKey, 1);
    store.setBool(Cache::kFirstOpenKey, false);
    store.setInt(Cache::kTopIndexKey, 1000);

    const mqtest::TemporaryFolder folder;
    const std::filesystem::path& dir = folder.path;
    // Both copies hold the same data, so the cache can tell them apart only by file name.
    std::filesystem::copy_file(MQ_TEST_SOURCE_DIR "/tests/engine/data/hero.skeleton.plist", dir / "a.plist",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(MQ_TEST_SOURCE_DIR "/tests/engine/data/hero.skeleton.plist", dir / "b.plist",
                               std::filesystem::copy_options::overwrite_existing);
    engine().setAssetFolder(dir.string());
    Cache& cache = engine().skeletonDataCache();
    ASSERT_NE(cache.load("a.plist"), nullptr);
    // By the end of this line "a.plist" has been asked for three times. Equal pointers show that
    // one object is handed out, and the index checks below show that it was counted once.
    ASSERT_EQ(cache.load("a.plist"), cache.load("a.plist"));  // kept: read and recorded once
    ASSERT_NE(cache.load("b.plist"), nullptr);
    // Keys are the decimal numbers from 1000 upwards, one for each recorded file in load order.
    EXPECT_EQ(store.getString("1000"), "a.plist");
    EXPECT_EQ(store.getString("1001"), "b.plist");
    EXPECT_TRUE(store.getBool(std::string(Cache::kFileFlagPrefix) + "a.plist"));
    EXPECT_TRUE(store.getBool(std::string(Cache::kFileFlagPrefix) + "b.plist"));
    // The running index moves on by one per recorded file, 1 to 3 here, while the top index ends
    // on the last key used, 1001, and not on the next free one.
    EXPECT_EQ(store.getInt(Cache::kRunningIndexKey), 3);
    EXPECT_EQ(store.getInt(Cache::kTopIndexKey), 1001);
    EXPECT_TRUE(store.getBool(Cache::kFirstOpenKey));

    // A file whose flag is still set (no start-up cleared it) is not recorded again.
    cache.clear();
    // Clearing empties the cache in memory but leaves the store alone. The file is therefore read
    // anew, finds its flag set, and the running index stays at 3.
    ASSERT_NE(cache.load("a.plist"), nullptr);
    EXPECT_EQ(store.getInt(Cache::kRunningIndexKey), 3);
}

TEST_F(SkeletonNodeTest, DataFilesThatDoNotFollowTheFormatAreRefusedWithOneLogLine) {
    const mqtest::TemporaryFolder folder;
    const std::filesystem::path& dir = folder.path;
    engine().setAssetFolder(dir.string());
    // A root bone and two empty lists, valid pieces that the rows combine so that the rest of each
    // file does not hide the defect under test.
    const std::string root = "<key>bones</key><array><dict><key>name</key><string>root</string></dict></array>";
    const std::string noSlots = "<key>slots</key><array/>";
    const std::string noAnimations = "<key>animations</key><array/>";
    struct Row {
        const char* name;
        std::string body;
    };
    // In "bone twice" the second bone names a parent, so it cannot be refused as a second root
    // instead of for its repeated name.
    const Row rows[] = {
        {"no bones", noSlots + noAnimations},
        {"empty bones", "<key>bones</key><array/>" + noSlots + noAnimations},
        {"parent listed later",
         "<key>bones</key><array><dict><key>name</key><string>a</string></dict><dict><key>name</key><string>b</string>"
         "<key>parent</key><string>c</string></dict></array>" +
             noSlots + noAnimations},
        {"second root",
         "<key>bones</key><array><dict><key>name</key><string>a</string></dict><dict><key>name</key><string>b</string>"
         "</dict></array>" +
             noSlots + noAnimations},
        {"bone twice",
         "<key>bones</key><array><dict><key>name</key><string>a</string></dict><dict><key>name</key><string>a</string>"
         "<key>parent</key><string>a</string></dict></array>" +
             noSlots + noAnimations},
        {"slot on no bone",
         root + "<key>slots</key><array><dict><key>name</key><string>s</string><key>bone</key><string>x</string>"
                "</dict></array>" +
             noAnimations},
        {"colour out of range",
         root + "<key>slots</key><array><dict><key>name</key><string>s</string><key>bone</key><string>root</string>"
                "<key>colour</key><array><real>1</real><real>1</real><real>1</real><real>2</real></array></dict>"
                "</array>" +
             noAnimations},
        {"animation without duration",
         root + noSlots + "<key>animations</key><array><dict><key>name</key><string>a</string></dict></array>"},
        {"rotation not a number",
         "<key>bones</key><array><dict><key>name</key><string>a</string><key>rotation</key><string>x</string>"
         "</dict></array>" +
             noSlots + noAnimations},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before create reads it. Every row overwrites the same file, which works only if a
        // refused file is not kept in the cache.
        std::ofstream(dir / "bad.plist") << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" << row.body
                                         << "</dict></plist>";
        engine().log().clear();
        EXPECT_EQ(SkeletonNode::create("bad.plist", "bad.atlas"), nullptr);
        // Stops the test when the count is wrong, since the next line reads entry 0.
        ASSERT_EQ(engine().log().getEntries().size(), 1u);
        EXPECT_NE(engine().log().getEntries()[0].find("bad.plist"), std::string::npos) << engine().log().getEntries()[0];
    }
    engine().log().clear();
    EXPECT_EQ(SkeletonNode::create("absent.plist", "absent.atlas"), nullptr);
    EXPECT_EQ(engine().log().getEntries().size(), 1u);
}

}  // namespace
}  // namespace engine
