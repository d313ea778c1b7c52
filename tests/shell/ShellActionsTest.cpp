// The game's own timed actions inside the engine's sequences: sound cut at the end, tag and z-order
// set at their point of the sequence.
#include <vector>

#include "ShellFixture.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "shell/LocalZOrderAction.h"
#include "shell/SoundAction.h"
#include "shell/TagChangeAction.h"

namespace shelltest {
namespace {

using engine::AudioCall;

class ShellActionsTest : public ShellTest {
protected:
    // The node goes into the running scene before it is given an action, so that stepping frames
    // moves the action on.
    engine::Node* addNode() {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        return node;
    }
    // Looks up a playing effect by the id its action reports. The result may be null, so test it
    // before reading a field.
    const engine::SoundingEffect* effect(std::uint32_t id) { return engine().audio().findEffect(id); }
};

// 0.31 s lies between frame 18 (0.30 s) and frame 19 (0.3167 s), so the cut has to land on the
// first frame past the duration. The id is 0 until the action has started, and from then on names
// the sound it plays.
TEST_F(ShellActionsTest, SoundActionCutsItsSoundAtItsDuration) {
    // "car start and go.mp3" lasts 3.2 s.
    SoundAction* action = SoundAction::create("car start and go.mp3", 0.31f, 0);
    engine::RetainScope<SoundAction> keep(action);
    EXPECT_EQ(action->getID(), 0u);
    addNode()->runAction(action);
    stepFrames(1);
    const std::uint32_t id = action->getID();
    ASSERT_NE(id, 0u);
    EXPECT_EQ(action->getFileName(), "car start and go.mp3");
    EXPECT_EQ(action->getIDD(), 0);
    ASSERT_NE(effect(id), nullptr);
    EXPECT_EQ(effect(id)->loop, engine::Loop::No);
    stepFrames(17);  // 0.30 s
    EXPECT_TRUE(engine().audio().isEffectPlaying(id));
    stepFrames(1);  // 0.3167 s, the first frame past 0.31 s
    EXPECT_FALSE(engine().audio().isEffectPlaying(id));
    // The sound would last 3.2 s, so the silence alone already points to a cut; the last recorded
    // call shows that it was a stop of this very id.
    EXPECT_EQ(engine().audio().getCalls().back().kind, AudioCall::Kind::StopEffect);
    EXPECT_EQ(engine().audio().getCalls().back().id, id);
}

// The third argument turns looping on with 1 and off with 0. Played once, the sound would be over
// by frame 11, so hearing it at frame 119 means it repeats. At frame 120 (2.0 s) the action has to
// stop it, since a loop has no end of its own.
TEST_F(ShellActionsTest, ALoopingSoundActionRepeatsAShortSoundUntilItsEnd) {
    // "ui tap (common).mp3" lasts 0.18 s.
    SoundAction* action = SoundAction::create("ui tap (common).mp3", 2.0f, 1);
    // The node is done with the action at frame 120, but its id is read after that, so the test
    // holds the action itself.
    engine::RetainScope<SoundAction> keep(action);
    addNode()->runAction(action);
    stepFrames(119);
    EXPECT_TRUE(engine().audio().isEffectPlaying(action->getID()));
    stepFrames(1);
    EXPECT_FALSE(engine().audio().isEffectPlaying(action->getID()));
}

// Covers two ways to lose an action midway: stopping it on its node, and removing the node. In
// both cases the sound plays on past the cut, so code that wants silence has to stop the effect by
// its id.
TEST_F(ShellActionsTest, RemovedSoundActionsLeaveTheirSoundToItsOwnEnd) {
    // "popup open (level complete).mp3" lasts 0.8 s; the actions would cut it at 0.5 s.
    SoundAction* stopped = SoundAction::create("popup open (level complete).mp3", 0.5f, 0);
    SoundAction* cleaned = SoundAction::create("popup open (level complete).mp3", 0.5f, 0);
    engine::RetainScope<SoundAction> keepStopped(stopped);
    engine::RetainScope<SoundAction> keepCleaned(cleaned);
    engine::Node* first = addNode();
    engine::Node* second = addNode();
    first->runAction(engine::Sequence::create(engine::Delay::create(0.1f), stopped));
    second->runAction(cleaned);
    stepFrames(12);  // 0.2 s
    // The delay takes 6 of the 12 frames. A nonzero id shows that the sound had begun before the
    // action is stopped; otherwise there would be nothing to leave playing.
    ASSERT_NE(stopped->getID(), 0u);
    first->stopAllActions();
    second->removeFromParent();
    stepFrames(24);  // 0.6 s: past where the actions would have cut them
    EXPECT_TRUE(engine().audio().isEffectPlaying(stopped->getID()));
    EXPECT_TRUE(engine().audio().isEffectPlaying(cleaned->getID()));
    stepFrames(12);  // 0.8 s after each started, both ended by themselves
    EXPECT_FALSE(engine().audio().isEffectPlaying(cleaned->getID()));
    // No stop appears anywhere in the record, so the sound that fell silent ran out by itself.
    for (const AudioCall& call : engine().audio().getCalls()) EXPECT_NE(call.kind, AudioCall::Kind::StopEffect);
}

TEST_F(ShellActionsTest, SoundActionsInASequenceFollowOneAnotherEachCutAtItsEnd) {
    SoundAction* a = SoundAction::create("kids cheer (level complete).mp3", 0.5f, 0);
    SoundAction* b = SoundAction::create("level fail.mp3", 0.5f, 0);
    engine::RetainScope<SoundAction> keepA(a);
    engine::RetainScope<SoundAction> keepB(b);
    addNode()->runAction(engine::Sequence::create(a, b));
    // Frame 30 is both the end of the first action and the start of the second: the one sound is
    // cut and the other begins on the same frame, with no gap.
    stepFrames(30);
    EXPECT_FALSE(engine().audio().isEffectPlaying(a->getID()));
    EXPECT_TRUE(engine().audio().isEffectPlaying(b->getID()));
    stepFrames(30);
    EXPECT_FALSE(engine().audio().isEffectPlaying(b->getID()));

    // A clone takes the file and the duration but not the id, so it can't stop the sound of the
    // action it was made from.
    SoundAction* copy = a->clone();
    EXPECT_EQ(copy->getFileName(), a->getFileName());
    EXPECT_EQ(copy->getDuration(), a->getDuration());
    EXPECT_EQ(copy->getID(), 0u);
    EXPECT_EQ(a->reverse()->getDuration(), a->getDuration());
}

// Both actions have zero length, so the sequence lasts exactly as long as its delay. 2.72 s falls
// between frames 163 and 164, and on frame 164 the delay ends and both changes are made together.
TEST_F(ShellActionsTest, TagAndZOrderChangeAtTheirPointOfASequenceAndAddNoTime) {
    engine::Node* node = addNode();
    engine::Node* sibling = addNode();
    auto* tag = TagChangeAction::create(0xFADEFADEu);
    EXPECT_EQ(tag->getFileName(), 0xFADEFADEu);
    engine::TimedAction* sequence =
        engine::Sequence::create(engine::Delay::create(2.72f), tag, LocalZOrderAction::create(1));
    // The expected value is the float 2.72f widened to double. The double 2.72 is a slightly
    // different number and would not compare equal.
    EXPECT_DOUBLE_EQ(sequence->getDuration(), 2.72f);
    node->runAction(sequence);
    stepFrames(163);  // 2.7167 s
    EXPECT_EQ(node->getTag(), -1);
    EXPECT_EQ(scene->getChildren().back(), sibling);
    stepFrames(1);  // 2.7333 s
    // The action takes an unsigned number while a node's tag is an int, so 0xFADEFADE shows up as
    // -86050082. Code that looks for the tag needs the same cast.
    EXPECT_EQ(node->getTag(), static_cast<int>(0xFADEFADEu));
    EXPECT_EQ(node->getLocalZOrder(), 1);
    // The node was added before its sibling, so it came first while both had z 0. Z 1 moves it to
    // the end of the child list.
    EXPECT_EQ(scene->getChildren().back(), node);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace shelltest
