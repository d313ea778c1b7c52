// The spare helpers: their sounds, moves, particles, image nodes, box points and skeleton operations.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/EngineLog.h"
#include "engine/FakePlatform.h"
#include "engine/ImageNode.h"
#include "engine/ParticleSystem.h"
#include "engine/JavaMethods.h"
#include "engine/SkeletonNode.h"
#include "host/GameJavaHost.h"
#include "shell/JavaHostMethods.h"
#include "shell/AddAnimationAction.h"
#include "shell/GlobalZOrderAction.h"
#include "shell/SetAnimationAction.h"
#include "shell/SkeletonHelpers.h"
#include "shell/SkeletonSprite.h"
#include "shell/SpareHelpers.h"

namespace shelltest {
namespace {

// The paths are joined by the compiler as adjacent literals, so MQ_TEST_SOURCE_DIR has to be
// defined as a quoted string.
constexpr const char* kHero = MQ_TEST_SOURCE_DIR "/tests/engine/data/hero.skeleton.plist";

// Filters the recorded calls, so sounds that have ended are still listed. Other kinds of audio
// call are left out, which is why tests of complete silence look at getCalls() instead.
std::vector<std::string> effectsPlayed() {
    std::vector<std::string> files;
    for (const engine::AudioCall& call : engine::Engine::get().audio().getCalls())
        if (call.kind == engine::AudioCall::Kind::PlayEffect) files.push_back(call.file);
    return files;
}

// Follows the track from its playing entry through the ones waiting behind it and joins their
// names with spaces. "wave idle" means that wave plays and idle waits; an empty track gives an
// empty string.
std::string queuedOn(const engine::SkeletonNode& node, int track) {
    std::string out;
    for (const engine::TrackEntry* e = node.getCurrent(track); e != nullptr; e = e->getNext())
        out += (out.empty() ? "" : " ") + e->getAnimationName();
    return out;
}

class SpareHelpersTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto fake = std::make_unique<engine::FakePlatform>();
        // The engine takes ownership on the next line, so the plain pointer has to be kept before
        // the move. Tests use it to queue the random numbers that the helpers will draw.
        platform = fake.get();
        engine().setPlatform(std::move(fake));
    }
    // Makes a new skeleton on each call, at the scene's origin, so that its bone positions need no
    // shift unless a test moves it. The check is an EXPECT because ASSERT can't be used in a
    // function that returns a value.
    engine::SkeletonNode* hero() {
        engine::SkeletonNode* node = createSkeletonAnimation(scene, kHero, "hero.atlas", 1.0f, {0, 0}, 0);
        EXPECT_NE(node, nullptr);
        return node;
    }
    engine::FakePlatform* platform = nullptr;
};

TEST_F(SpareHelpersTest, EachSoundPlaysItsFileOnce) {
    platform->queueRandom({6});  // 6 AND 3 is 2: the third sparkle
    const std::pair<void (*)(), const char*> rows[] = {
        {TapButtonSound, "Other button.mp3"},
        {SoundPanelNextPrevious, "Other button.mp3"},
        {SoundMainPanelTap, "main panel tap.mp3"},
        {SoundSubPanelTap, "sub panel tap.mp3"},
        {CommonTapSound, "common tap.mp3"},
        {PanelEntrySound, "panel entry.mp3"},
        {PanelExitSound, "panel exit.mp3"},
        {ToolEntrySound, "object entry.mp3"},
        {ToolExitSound, "object exit.mp3"},
        {PopupSubEntrySFX, "setting sub popup in.mp3"},
        {EntryMusic, "popup entry effect.mp3"},
        {PopupActivityCompleteSFX, "popup activity complete particle.mp3"},
        {PopupActivityOpenSFX, "activity popup open.mp3"},
        {CharacterTapSFX, "character tap.mp3"},
        {CharacterGiveStarSFX, "character give star.mp3"},
        {CharacterThinkingPopupSFX, "character thinking bubble.mp3"},
        {CharacterWriteNotesSFX, "writing taking note.mp3"},
        {ToolCollectSFX, "tool collect.mp3"},
        {ToolGotoPanelSFX, "tool go to panel woosh.mp3"},
        {ToolSetinPanelSFX, "tool set in panel.mp3"},
        {ToolDeleteSFX, "delete tool.mp3"},
        {CommonToolTapSFX, "after making injection set tap.mp3"},
        {CommonPutSFX, "common put.mp3"},
        {CashCounterCollectTapSFX, "cash counter entre press.mp3"},
        {StarCollectSFX, "star collect.mp3"},
        {ProgressHeartRemoveSFX, "heart go from progress bar.mp3"},
        {ProgressHeartFillSFX, "progress bar HeartFill.mp3"},
        {PlayParticleSound, "tap sparkle 3.mp3"},
    };
    for (const auto& [sound, file] : rows) {
        SCOPED_TRACE(file);
        // Cleared for each row, so that the count below belongs to one function. Two rows share a
        // file, and a leftover call could pass for theirs.
        engine().audio().clearCalls();
        sound();
        // Fatal on purpose: with no call recorded, reading element 0 on the next line would be out
        // of range.
        ASSERT_EQ(engine().audio().getCalls().size(), 1u);
        const engine::AudioCall& call = engine().audio().getCalls()[0];
        EXPECT_EQ(call.file, file);
        EXPECT_EQ(call.loop, engine::Loop::No);
        EXPECT_EQ(call.pitch, 1.0f);
        EXPECT_EQ(call.pan, 0.0f);
        EXPECT_EQ(call.gain, 1.0f);
    }
    engine().audio().clearCalls();
    auto host = host::makeGameJavaHost();
    engine().javaMethods().setBackend(host);
    // The answer depends on the file name, so 0.75 coming back shows two things: playSFXX()
    // returns the length the Java side gives, and it asked about the right file. The sound itself
    // still goes through the engine's audio.
    host->setFloatAnswer(JavaClassPath::MediaManager, "getTotalDuration", [](std::span<const engine::JavaArg> args) {
        return std::get<std::string>(args[0]) == "common put.mp3" ? 0.75f : 0.0f;
    });
    EXPECT_EQ(playSFXX("common put.mp3"), 0.75f);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"common put.mp3"}));

    // These four make no audio call at all, and PlayVocal() reports a length of 0. Callers that
    // wait for that length carry on at once.
    engine().audio().clearCalls();
    EXPECT_EQ(PlayVocal(1.0f, "any.mp3", true), 0.0f);
    StopVocal(3);
    playSFXContinue("any.mp3", scene);
    Appriciation();
    EXPECT_TRUE(engine().audio().getCalls().empty());
}

// The edge cases worth pinning, one row each.
TEST_F(SpareHelpersTest, EdgeCases) {
    // Each row is a function run by the loop at the end, all in one scene, so nodes from earlier
    // rows are still there when a later one runs. A fatal assertion returns from its own row
    // alone, and the rows after it still run.
    const std::pair<const char*, std::function<void()>> rows[] = {
        {"box points of a box spanning x 10-30 and y 40-70",
         [&] {
             // A plain node's position is its box's lower-left corner here, so the maximum is 10 +
             // 20, 40 + 30 and the middle 10 + 20/2, 40 + 30/2.
             engine::Node* node = engine::Node::create();
             node->setContentSize({20, 30});
             node->setPosition(10, 40);
             scene->addChild(node);
             EXPECT_EQ(getMinPoint(node), engine::Vec2(10, 40));
             EXPECT_EQ(getMaxPoint(node), engine::Vec2(30, 70));
             EXPECT_EQ(getMidPoint(node), engine::Vec2(20, 55));
         }},
        {"centre point of no node", [] { EXPECT_EQ(getCenterPoint(nullptr), engine::Vec2(100000, 100000)); }},
        {"centre point in world space",
         [&] {
             // The parent is moved so that the local position 5, 6 and the world position 105, 206
             // differ; returning the node's own position would fail.
             engine::Node* parent = engine::Node::create();
             parent->setPosition(100, 200);
             scene->addChild(parent);
             engine::Node* child = engine::Node::create();
             child->setPosition(5, 6);
             parent->addChild(child);
             EXPECT_EQ(getCenterPoint(child), engine::Vec2(105, 206));
         }},
        {"a slot or an animation the skeleton lacks",
         [&] {
             // Names have to match exactly: the skeleton has hand_left and hand_right but no
             // "hand", and "wave" but no "Wave". A miss gives zero values, which can't be told
             // from a real position or length of zero. Two functions here differ just in the case
             // of their first letter.
             engine::SkeletonNode* node = hero();
             EXPECT_EQ(getSlotPosition(node, "hand"), engine::Vec2(0, 0));
             EXPECT_EQ(getAnimationDuration(node, "Wave"), 0.0f);
             EXPECT_EQ(GetAnimationDuration(node, "wave"), 0.5f);
         }},
        {"z -64 and -10 keep the default orders",
         [&] {
             // Each helper has its own number for "not given": -64 gives z 0 in createSprite(),
             // and -10 gives z 10 in AddParticle(). Other values, such as 7 and 3 here, are used
             // as they are.
             engine::ImageNode* image = createSprite("ViewCmplt_StarParticle.png", {1, 2}, scene, -64);
             ASSERT_NE(image, nullptr);
             EXPECT_EQ(image->getLocalZOrder(), 0);
             EXPECT_EQ(createSprite("ViewCmplt_StarParticle.png", {1, 2}, scene, 7)->getLocalZOrder(), 7);
             engine::ParticleSystem* kept = AddParticle("ToolCompletionPar.plist", scene, {0, 0}, -10, false);
             ASSERT_NE(kept, nullptr);
             EXPECT_EQ(kept->getLocalZOrder(), 10);
             EXPECT_EQ(kept->getTag(), 555);
             EXPECT_EQ(kept->getPositionType(), engine::ParticlePositionType::Grouped);
             EXPECT_EQ(AddParticle2("ToolCompletionPar.plist", scene, {0, 0}, 3, true)->getLocalZOrder(), 3);
         }},
        {"a tool animation asked for while the last one's wait runs",
         [&] {
             engine::SkeletonNode* node = hero();
             engine::ImageNode* image = engine::ImageNode::create();
             scene->addChild(image);
             // The queued numbers are indexes into the list: 1 picks wave and 0 picks idle. Wave
             // lasts 0.5 s, and that is the wait. The call at frame 15 falls inside it and changes
             // nothing; the one at frame 45 (0.75 s) takes effect. Each accepted pick replaces
             // what was on track 1 instead of queueing behind it.
             platform->queueRandom({1, 0});
             RandomToolAnimation(image, node, {"idle", "wave"});
             EXPECT_EQ(queuedOn(*node, 1), "wave");
             frames(15);  // 0.25 s of the 0.5 s wait
             RandomToolAnimation(image, node, {"idle", "wave"});
             EXPECT_EQ(queuedOn(*node, 1), "wave");
             frames(30);
             RandomToolAnimation(image, node, {"idle", "wave"});
             EXPECT_EQ(queuedOn(*node, 1), "idle");
         }},
        {"a right sign pops back to its former horizontal scale on both axes",
         [&] {
             engine::Node* sign = engine::Node::create();
             // Unequal scales show which one is kept: the sign ends at 0.7 on both axes, so a sign
             // stretched on purpose loses its vertical scale. It also starts hidden, and the
             // helper has to show it.
             sign->setScale(0.7f, 0.4f);
             sign->setVisible(false);
             scene->addChild(sign);
             AddRightSignWithParticle(scene, 0.5f, {100, 100}, {300, 500}, sign, 4);
             frames(60 * 3);  // 0.5 + 1.0 + 0.1 + 0.7 + 0.1 + 0.3 s and some
             EXPECT_TRUE(sign->isVisible());
             EXPECT_EQ(sign->getScaleX(), 0.7f);
             EXPECT_EQ(sign->getScaleY(), 0.7f);
         }},
    };
    for (const auto& [name, check] : rows) {
        SCOPED_TRACE(name);
        check();
    }
}

TEST_F(SpareHelpersTest, RightSignFlightPlaysItsSoundsAndRemovesTheStar) {
    engine::Node* sign = engine::Node::create();
    scene->addChild(sign);
    AddRightSignWithParticle(scene, 0.5f, {100, 100}, {300, 500}, sign, 4);
    // The 0.5 s delay is 30 frames, so frame 29 is still silent and frame 30 starts the flight
    // with its sound.
    frames(29);
    EXPECT_TRUE(effectsPlayed().empty());
    frames(1);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"box move.mp3"}));
    const engine::Node* star = nullptr;
    // The helper returns nothing, so the star has to be found by its type. The sign is a plain
    // node, which leaves the star as the image among the scene's children.
    for (engine::Node* child : scene->getChildren())
        if (auto* image = dynamic_cast<engine::ImageNode*>(child)) star = image;
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getPosition(), engine::Vec2(100, 100));
    EXPECT_EQ(star->getScale(), 0.1f);
    EXPECT_EQ(star->getLocalZOrder(), 4);
    // Stops one frame short of the finish. The star already rests on its target here, so the end
    // of the flight and its removal are separate moments.
    frames(60 * 1 + 6 + 42 + 6 - 1);  // just before the finish at 2.9 s
    EXPECT_EQ(star->getPosition(), engine::Vec2(300, 500));
    // One more frame plays both closing sounds and takes the star out of the scene, so the pointer
    // to it must not be used after this.
    frames(1);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"box move.mp3", "popup activity complete particle.mp3",
                                                         "kitty hand particle.mp3"}));
    for (engine::Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<engine::ImageNode*>(child), nullptr);
}

TEST_F(SpareHelpersTest, MovesEndOnTheirTargetsAndTheShakeReturns) {
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    // A long move left running would pull the node off its target and still be counted as a
    // running action, so the two checks after frame 30 show that ToolEntry() stops it first.
    node->runAction(engine::MoveBy::create(10.0f, {100, 0}));
    ToolEntry(0.2f, node, {50, 60}, false);  // drops the move above
    frames(12);
    EXPECT_TRUE(effectsPlayed().empty());
    frames(18);
    EXPECT_EQ(node->getPosition(), engine::Vec2(50, 60));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Both effects run on the same node at once. It arrives at 0, 0 and also settles at scale 1,
    // so starting the scaling does not stop the move. The order of the sounds follows the delays,
    // 0 s and then 0.1 s.
    ToolExit(0.0f, node, {0, 0}, true);
    ToolEntryWithScale(0.1f, node);
    frames(30);
    EXPECT_EQ(node->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"object exit.mp3", "popup open (level complete).mp3"}));

    // Starts away from the origin, so that a shake which ended at 0, 0 and not at the node's own
    // place would be noticed. The shake takes 18 frames: still off its place at 17, exactly back
    // at 18.
    node->setPosition(20, 30);
    Wrong_Tap(node, 3);
    frames(17);
    EXPECT_NE(node->getPosition(), engine::Vec2(20, 30));
    frames(1);
    EXPECT_EQ(node->getPosition(), engine::Vec2(20, 30));
    EXPECT_EQ(effectsPlayed().back(), "wrong put.mp3");
}

TEST_F(SpareHelpersTest, SoundSpriteIsMadeOnceAndNeverTakesAnotherKindOfNode) {
    engine::ImageNode* holder = getSoundSprite();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getTag(), 987987987);
    EXPECT_EQ(holder->getLocalZOrder(), 10);
    EXPECT_EQ(getSoundSprite(), holder);
    // With the holder gone, a plain node takes its tag. The lookup by tag then finds a node of the
    // wrong type and has to give null; treating it as an image would be undefined behaviour.
    // Callers must therefore allow for null.
    holder->removeFromParent();
    scene->addChild(engine::Node::create(), 0, 987987987);
    EXPECT_EQ(getSoundSprite(), nullptr);
}

TEST_F(SpareHelpersTest, RandomAnimationKeepsTrackOneSupplied) {
    engine::SkeletonNode* node = hero();
    EXPECT_EQ(queuedOn(*node, 1), "idle");  // the first animation, once
    // With 2 as the random number, one frame leaves three entries waiting behind the idle that was
    // already playing. The new animations are added to the track and do not replace it.
    platform->queueRandom({2});
    RandomAnimationInSequence(node, {"wave", "blink", "idle"});
    frames(1);
    EXPECT_EQ(queuedOn(*node, 1), "idle wave blink idle");
    // Later refills wait until the track has nothing queued behind its current entry.
    platform->queueRandom({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    for (int i = 0; i < 60 * 6; ++i) {
        frames(1);
        // Checked on each frame, because a gap of a single frame would drop the skeleton out of
        // its animation. ASSERT ends the test at the first gap.
        ASSERT_NE(node->getCurrent(1), nullptr);
    }
    // After 6 s there is still an entry waiting, so the track was filled again along the way.
    EXPECT_NE(node->getCurrent(1)->getNext(), nullptr);
}

TEST_F(SpareHelpersTest, SkeletonActionsQueueOrReplaceOnTrackZero) {
    engine::SkeletonNode* node = hero();
    // A rotation set by hand works as a marker. Queueing animations leaves it at 33, while setting
    // one puts the bone back to 0, so the two actions also differ in what they do to the pose.
    node->findBone("arm")->setRotation(33);
    std::string name = "wave";
    // Neither action takes any time, so a single frame runs both and the track holds wave with
    // idle behind it.
    node->runAction(engine::Sequence::create(AddAnimationAction::create(node, name, false),
                                             AddAnimationAction::create(node, "idle", true)));
    name = "changed";  // the action keeps its own copy
    frames(1);
    EXPECT_EQ(queuedOn(*node, 0), "wave idle");
    EXPECT_EQ(node->findBone("arm")->getRotation(), 33.0f);
    // Replaces the whole track, both the playing wave and the waiting idle, where
    // AddAnimationAction would have queued blink behind them.
    node->runAction(SetAnimationAction::create(node, "blink", true));
    frames(1);
    EXPECT_EQ(queuedOn(*node, 0), "blink");
    EXPECT_EQ(node->getCurrent(0)->getLoop(), engine::Loop::Yes);
    EXPECT_EQ(node->findBone("arm")->getRotation(), 0.0f);

    const std::uint32_t z = 42;
    GlobalZOrderAction* action = GlobalZOrderAction::create(z);
    EXPECT_EQ(action->getFileName(), 42u);
    node->runAction(action);
    frames(1);
    // The action holds an unsigned number but the node's global order is a float, which is exact
    // for whole numbers up to 16777216.
    EXPECT_EQ(node->getGlobalZOrder(), 42.0f);
}

TEST_F(SpareHelpersTest, SkeletonSpriteFollowsItsBone) {
    engine::SkeletonNode* node = hero();
    // A missing image gives null and adds no child to the skeleton. On success the sprite has
    // already added itself, so the caller must not add it again.
    EXPECT_EQ(SkeletonSprite::create("missing.png", node), nullptr);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    SkeletonSprite* sprite = SkeletonSprite::create("ViewCmplt_StarParticle.png", node);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), node);
    frames(1);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(0, 0));  // no bone yet

    engine::SkeletonBone* arm = node->findBone("arm");
    arm->setScale(3.0f, 0.5f);
    arm->setRotation(20.0f);
    // The offsets and the scale values are added to the bone's: 3 + 0.25 gives 3.25 and 0.5 + 0.5
    // gives 1. The rotation is the given angle less the bone's, 90 - 20 = 70. The sprite takes
    // these values when a frame runs, not during this call.
    sprite->AttachBone("arm", 4, 5, 0.25f, 0.5f, 90);
    frames(1);
    EXPECT_EQ(sprite->getScaleX(), 3.25f);
    EXPECT_EQ(sprite->getScaleY(), 1.0f);
    EXPECT_EQ(sprite->getRotation(), 70.0f);
    const engine::Vec2 world = arm->getWorldPosition();
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(world.x + 4, world.y + 5));

    // Each switch freezes one property at its last value. With the position freed, the 1, 1 set by
    // hand stays, and the scale keeps 3.25 although the bone goes to 9.
    sprite->CanUpdatePosition(false);
    sprite->CanUpdateRotation(false);
    sprite->CanUpdateScaling(false);
    sprite->setPosition(1, 1);
    arm->setScale(9, 9);
    frames(1);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(1, 1));
    EXPECT_EQ(sprite->getScaleX(), 3.25f);

    // The form without arguments has neither a skeleton nor a bone, so both getters give null
    // until they are set.
    SkeletonSprite* empty = SkeletonSprite::create();
    EXPECT_EQ(empty->getSkeletonNode(), nullptr);
    EXPECT_EQ(empty->GetBone(), nullptr);
    EXPECT_TRUE(empty->GetAttachedScaling());
    EXPECT_FALSE(empty->GetForcedVisibility());
}

TEST_F(SpareHelpersTest, SlotsHideAndShowByNameOrPartAndTheListsGoToTheLog) {
    engine::SkeletonNode* node = hero();
    node->setPosition(100, 0);
    // Matches a part of the name, so "hand" hides both hands and leaves the torso. ShowSlot() and
    // HideSlot() take a whole name, which is why the HideSlot() call with "hand" below changes
    // nothing.
    HideSlotInGroup(node, "hand");
    EXPECT_EQ(node->findSlot("hand_left")->getAlpha(), 0.0f);
    EXPECT_EQ(node->findSlot("hand_right")->getAlpha(), 0.0f);
    EXPECT_EQ(node->findSlot("torso")->getAlpha(), 1.0f);
    ShowSlot(node, "hand_left");
    EXPECT_EQ(node->findSlot("hand_left")->getAlpha(), 1.0f);
    HideSlot(node, "hand");  // no slot of exactly that name
    EXPECT_EQ(node->findSlot("hand_left")->getAlpha(), 1.0f);
    const engine::Vec2 arm = node->findBone("arm")->getWorldPosition();
    // A bone's world position is in the skeleton's own space. The slot's includes the node's place
    // in the scene, so the 100 the node was moved by is added.
    EXPECT_EQ(getSlotPosition(node, "hand_right"), engine::Vec2(arm.x + 100, arm.y));

    // The log is compared whole, so earlier lines have to go. Animation names are logged bare,
    // while slots and bones carry a prefix.
    engine().log().clear();
    PrintAllAnimationName(node);
    PrintAllSlotName(node);
    PrintAllBoneName(node);
    EXPECT_EQ(engine().log().getEntries(),
              (std::vector<std::string>{"idle", "wave", "blink", "Slot Name:: torso", "Slot Name:: hand_left",
                                        "Slot Name:: hand_right", "Bone Name:: root", "Bone Name:: body",
                                        "Bone Name:: arm"}));
}

}  // namespace
}  // namespace shelltest
