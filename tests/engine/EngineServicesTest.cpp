/*
 * Checks what the engine's services do across a reset and how they work together: settings kept on
 * disk, problems reported to the log, nodes freed with the engine, and the replaceable platform. A
 * reset discards the engine, and the next access works with a new one, so anything that should
 * survive has to be outside it, as a flushed file is.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/CompositeActions.h"
#include "engine/EngineLog.h"
#include "engine/EventDispatcher.h"
#include "engine/InstantActions.h"
#include "engine/SettingsStore.h"
#include "engine/TouchListener.h"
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
    // Changed only after the flush, so the new value exists in memory alone and goes with the
    // engine; the restart reads back true.
    engine().settings().setBool("unflushed", false);

    Engine::reset();
    engine().settings().open(folder.path);
    EXPECT_EQ(engine().settings().getInt("TotalDiamond"), 40);
    EXPECT_TRUE(engine().settings().getBool("unflushed")) << "only flushed values survive";
    EXPECT_TRUE(engine().log().getEntries().empty());
}

TEST_F(EngineServicesTest, StoreProblemsGoToTheEngineLog) {
    const testing::TemporaryFolder folder;
    // The temporary stream closes at the end of the statement, so the bad content is on disk
    // before the store opens it.
    std::ofstream(folder.path / SettingsStore::kFileName) << "not a property list";
    engine().settings().open(folder.path);
    ASSERT_EQ(engine().log().getEntries().size(), 1u);
    EXPECT_NE(engine().log().getEntries()[0].find("settings.plist.corrupt-1"), std::string::npos);
}

// A node that notes its destruction.
class Noted : public Node {
public:
    ~Noted() override { *destroyed = true; }
    // Must point to a live flag before the node can die, as the destructor writes through it.
    bool* destroyed = nullptr;
};

TEST_F(EngineServicesTest, AResetFreesNodesOutsideEverySceneThatTheirOwnCallbacksHold) {
    // A node removed without a clean-up keeps its waiting action, timer or listener, and the
    // callback holds the node: the reset must free it while the services still answer its
    // destructor (the sanitizer build checks).
    enum class Holder { Action, Timer, Listener };
    for (Holder holder : {Holder::Action, Holder::Timer, Holder::Listener}) {
        SCOPED_TRACE(static_cast<int>(holder));
        bool destroyed = false;
        auto* node = make<Noted>();
        node->destroyed = &destroyed;
        // This reference is the one the shared pointer gives back through its deleter, when the
        // last copy goes. The callback's copy therefore keeps the node alive, and the node keeps
        // the callback.
        node->retain();
        std::shared_ptr<Node> kept(node, [](Node* n) { n->release(); });
        // The node also has a listener and a timer for its destructor to drop.
        auto* listener = TouchListener::create();
        engine().eventDispatcher().addListenerWithSceneGraphPriority(listener, node);
        // Waits 1 s, and the holders below wait 10 s, so nothing fires during the single frame
        // stepped here.
        node->schedule([](float) {}, 1.0f, "other");
        switch (holder) {
            case Holder::Action: node->runAction(Sequence::create(Delay::create(10), Callback::create([kept] {}))); break;
            case Holder::Timer: node->scheduleOnce([kept](float) {}, 10, "held"); break;
            case Holder::Listener: listener->onTouchEnded = [kept](const Touch&) {}; break;
        }
        // Drops the test's copy, leaving the one inside the callback. The node must still be alive
        // after a frame, which proves that it is the reset that frees it.
        kept.reset();
        stepFrames(1);
        ASSERT_FALSE(destroyed);
        Engine::reset();
        EXPECT_TRUE(destroyed);
        // Brings the engine up again for the next holder.
        boot();
    }
}

TEST_F(EngineServicesTest, TestsRunOnTheFakePlatform) {
    EXPECT_EQ(engine().platform().getLocalTime(), FakePlatform::defaultTime());
    // Set through the fixture and read through the global engine: both reach the same platform.
    platform().setLocalTime(makeLocalTime(2025, 11, 31));
    EXPECT_EQ(Engine::get().platform().getLocalTime().dayOfMonth, 31);
}

}  // namespace
}  // namespace engine
