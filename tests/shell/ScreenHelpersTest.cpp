// Hit tests, tap feedback, pop-ins, sounds, translation and particles of the shared helpers.
#include <algorithm>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/Audio.h"
#include "engine/EngineLog.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/PropertyListReader.h"
#include "shell/ScreenHelpers.h"

namespace shelltest {
namespace {

using engine::AudioCall;

/// The files of the effects played so far, in order.
std::vector<std::string> playedEffects() {
    std::vector<std::string> files;
    // Reads the record of calls, not what is sounding now, so an effect that has ended still
    // counts. The record grows until clearCalls(), which a test calls first when it needs a fresh
    // list.
    for (const AudioCall& call : engine::Engine::get().audio().getCalls())
        if (call.kind == AudioCall::Kind::PlayEffect) files.push_back(call.file);
    return files;
}

// Adds nothing to ShellTest. It gives these tests a group of their own and is the base that
// MultiLanguageTest extends with a loaded dictionary.
class ScreenHelpersTest : public ShellTest {};

// The table holds points in the parent's space, where the box is easy to read, and shifts them by
// the parent's position before the call. The box is closed: a point exactly on an edge or corner
// hits. With the margin it grows by 20 on a side, again closed, so x 80 (100 - 20) hits and 79
// misses, and y 270 (250 + 20) hits and 271 misses.
TEST_F(ScreenHelpersTest, HitTestTakesTheBoxInTheParentsSpaceWithItsEdgesAndMargin) {
    // A parent offset in the world, so that a test in the wrong space misses.
    engine::Layer* parent = engine::Layer::create();
    parent->setPosition(40, 60);
    scene->addChild(parent);
    engine::Node* button = engine::Node::create();
    button->setContentSize({100, 50});
    button->setPosition(100, 200);  // box 100-200 x 200-250 in the parent's space
    parent->addChild(button);
    // isTapped() is handed world points. The "inside" row 150, 225 goes in as 190, 285, which lies
    // above the raw box 100-200 x 200-250, so comparing without converting to the parent's space
    // would fail that row.
    const engine::Vec2 offset = parent->getPosition();

    struct Row {
        const char* name;
        float x, y;  // in the parent's space
        bool margin;
        bool hit;
    };
    const Row rows[] = {
        {"inside", 150, 225, false, true},
        {"left edge", 100, 225, false, true},
        {"top-right corner", 200, 250, false, true},
        {"just outside", 99.5f, 225, false, false},
        {"20 outside with margin", 80, 225, true, true},
        {"21 outside with margin", 79, 225, true, false},
        {"20 above with margin", 150, 270, true, true},
        {"21 above with margin", 150, 271, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isTapped(button, row.x + offset.x, row.y + offset.y, row.margin), row.hit);
    }

    // Visibility is read from the node alone. A button under a hidden parent still hits, so a
    // caller that hides a whole panel has to stop asking about its buttons itself.
    parent->setVisible(false);
    EXPECT_TRUE(isTapped(button, 150 + offset.x, 225 + offset.y, false)) << "a hidden parent is not asked";
    parent->setVisible(true);
    button->setVisible(false);
    EXPECT_FALSE(isTapped(button, 150 + offset.x, 225 + offset.y, false)) << "a hidden node is a miss";
    // A null node is a plain miss, even with the margin on, so callers may pass a button that was
    // not made.
    EXPECT_FALSE(isTapped(nullptr, 0, 0, true));
}

// The node starts at 0.5 to tell absolute targets from relative ones: scaling by a factor would
// give 0.6 x 0.45 after the first step, not 1.2 x 0.9. It also shows that the former scale is not
// restored, since the effect ends at 1 and not at 0.5.
TEST_F(ScreenHelpersTest, TapEffectSquashesToAbsoluteScalesAndEndsAtOne) {
    engine::Node* node = engine::Node::create();
    node->setScale(0.5f);
    scene->addChild(node);
    TapEffect(node);
    stepFrames(9);  // the first step ends at 0.15 s
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.9f);
    // Frame 26 (9 + 17) is at 0.433 s, just short of the end. The last target must not be reached
    // yet, which pins the whole length to 27 frames, not just the final value.
    stepFrames(17);
    EXPECT_NE(node->getScaleX(), 1.0f);
    stepFrames(1);  // 0.45 s
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getScaleY(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The second argument is the length of one step and the third the delay. 0.5 s is 30 frames,
// during which the scale stays at 2, and each 0.1 s step then takes 6 frames, which gives the
// marks 36, 42 and 48.
TEST_F(ScreenHelpersTest, JellyEffectWaitsItsDelayThenSquashesThroughItsThreeTargets) {
    engine::Node* node = engine::Node::create();
    node->setScale(2.0f);
    scene->addChild(node);
    JellyEffect(node, 0.1f, 0.5f);
    struct Mark {
        int frame;
        float x, y;
    };
    // The marks are frames counted from the start, while stepFrames() takes a number to advance,
    // so the loop steps by the difference: 30, 6, 6, 6.
    int at = 0;
    for (const Mark mark : {Mark{30, 2.0f, 2.0f}, Mark{36, 1.2f, 0.9f}, Mark{42, 0.85f, 1.0f}, Mark{48, 1.0f, 1.0f}}) {
        stepFrames(mark.frame - at);
        at = mark.frame;
        SCOPED_TRACE(mark.frame);
        EXPECT_FLOAT_EQ(node->getScaleX(), mark.x);
        EXPECT_FLOAT_EQ(node->getScaleY(), mark.y);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The second argument is the step length and the third the delay: 0.3 s is 18 frames, then each
// 0.2 s step takes 12, so the targets fall on frames 30, 42 and 54. The node vanishes during the
// call itself, before a frame runs; otherwise it would show at full size until the delay ends.
TEST_F(ScreenHelpersTest, PopupItemEffectHidesThenPopsWithItsSoundAndSettles) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        // Both passes share one engine and one record of calls. Without this the second pass would
        // still find the first pass's sound and fail its check for silence.
        engine().audio().clearCalls();
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        PopupItemEffect(node, 0.2f, 0.3f, sound);
        EXPECT_EQ(node->getScaleX(), 0.0f) << "hidden at once";
        stepFrames(17);
        EXPECT_EQ(node->getScaleX(), 0.0f);
        EXPECT_TRUE(playedEffects().empty());
        // On frame 18 the scale jumps from 0 to 2 with no steps between, and the sound starts on
        // the same frame. The three timed steps then bring it down from 2.
        stepFrames(1);  // 0.3 s
        EXPECT_EQ(node->getScaleX(), 2.0f);
        EXPECT_EQ(playedEffects(), sound ? std::vector<std::string>{"ItemZoom.mp3"} : std::vector<std::string>{});
        struct Mark {
            int frame;
            float scale;
        };
        int at = 18;
        for (const Mark mark : {Mark{30, 0.9f}, Mark{42, 1.1f}, Mark{54, 1.0f}}) {
            stepFrames(mark.frame - at);
            at = mark.frame;
            EXPECT_FLOAT_EQ(node->getScaleX(), mark.scale) << "frame " << mark.frame;
            EXPECT_FLOAT_EQ(node->getScaleY(), mark.scale) << "frame " << mark.frame;
        }
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(playedEffects().size(), sound ? 1u : 0u) << "the sound plays once";
    }
}

// All seven run without a frame between them, so the sounds are played during the calls and the
// record keeps the order of the calls.
TEST_F(ScreenHelpersTest, EachSoundFunctionPlaysItsFileOnceAtUnitPitchAndGain) {
    TapSound();
    SwipeBlockSound();
    WrongSwipeBlockSound();
    PopupItemSound();
    PopupEntrySound();
    PopupExitSound();
    playSFX("level fail.mp3");
    EXPECT_EQ(playedEffects(),
              (std::vector<std::string>{"ui tap (common).mp3", "block move.mp3", "wrong move.mp3", "ItemZoom.mp3",
                                        "popup open (level complete).mp3", "popup close (level complete).mp3",
                                        "level fail.mp3"}));
    // Checks the whole record, not just the PlayEffect entries, so a call of another kind made by
    // one of these functions would be held to the same values.
    for (const AudioCall& call : engine().audio().getCalls()) {
        EXPECT_EQ(call.loop, engine::Loop::No);
        EXPECT_EQ(call.pitch, 1.0f);
        EXPECT_EQ(call.pan, 0.0f);
        EXPECT_EQ(call.gain, 1.0f);
    }
}

class MultiLanguageTest : public ScreenHelpersTest {
protected:
    // The base goes first, because the engine and its log have to be up before a file can be read.
    // MultiLanguage() looks its texts up in the global towerPositions, so filling that global is
    // all the loading these tests need.
    void SetUp() override {
        ScreenHelpersTest::SetUp();
        auto dictionary = engine::readPropertyListFile(engine().assetPath("Multilanguage.plist"), engine().log());
        // A fatal failure in SetUp() makes GoogleTest skip the test body, and it returns before
        // the next line could dereference a missing dictionary.
        ASSERT_TRUE(dictionary && dictionary->asDict());
        towerPositions = *dictionary->asDict();
        // Several tests compare the whole log, so anything written while starting up or reading
        // the file has to go first.
        engine().log().clear();
    }
};

TEST_F(MultiLanguageTest, AFoundKeyGivesTheTextOfTheCurrentLanguage) {
    EXPECT_EQ(MultiLanguage("Level Complete"), "Level Complete");
    // Changing the global is enough: the language is read on each lookup, with no reload of the
    // dictionary.
    LanguageID = 3;
    EXPECT_EQ(MultiLanguage("Level Complete"), "Level geschafft");
    // The first expectation can't tell a hit from a miss, since the text equals the key. The empty
    // log can, because a miss writes a line.
    EXPECT_TRUE(engine().log().getEntries().empty());
}

TEST_F(MultiLanguageTest, AMissingKeyComesBackWithOneLogLineOfJustTheKey) {
    // The second key differs from the stored "Level Complete" just in its letter case, so the
    // lookup is case-sensitive.
    for (const std::string key : {"No Such Text", "level complete"}) {
        SCOPED_TRACE(key);
        engine().log().clear();
        EXPECT_EQ(MultiLanguage(key), key);
        EXPECT_EQ(engine().log().getEntries(), std::vector<std::string>{key});
    }
}

// LanguageID is the index into an entry's array. "Short" has indexes 0 and 1, so 3 and -1 give the
// key back while 1 gives "one". "Not texts" is long enough for index 3 but holds a number there,
// so the type of the element counts as well as the length of the array.
TEST_F(MultiLanguageTest, AShortOrMalformedEntryGivesTheKeyInsteadOfReadingPastIt) {
    towerPositions.set("Short", engine::PlistArray{"zero", "one"});
    towerPositions.set("Not a list", "text");
    towerPositions.set("Not texts", engine::PlistArray{1, 2, 3, 4});
    LanguageID = 3;
    for (const std::string key : {"Short", "Not a list", "Not texts"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(MultiLanguage(key), key);
    }
    LanguageID = 1;
    EXPECT_EQ(MultiLanguage("Short"), "one");
    LanguageID = -1;
    EXPECT_EQ(MultiLanguage("Short"), "Short");
}

// Uses the base fixture on purpose: it does not load the dictionary, so this is the state before
// start-up has filled it.
TEST_F(ScreenHelpersTest, AnEmptyDictionaryGivesEveryKeyBack) {
    EXPECT_EQ(MultiLanguage("Level Complete"), "Level Complete");
}

// The two flags are "start stopped" and "remove when finished", followed by the z-order. A stopped
// system is in the scene at once but stays empty for 30 frames, until resetSystem() sets it going.
TEST_F(ScreenHelpersTest, AddParticlePlacesAStoppedOrSelfRemovingFreeSystem) {
    engine::ParticleSystem* stopped = AddParticle(scene, "CarStart.plist", {10, 20}, true, false, 5);
    ASSERT_NE(stopped, nullptr);
    EXPECT_EQ(stopped->getParent(), scene);
    EXPECT_EQ(stopped->getLocalZOrder(), 5);
    EXPECT_EQ(stopped->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(stopped->getPositionType(), engine::ParticlePositionType::Free);
    stepFrames(30);
    EXPECT_EQ(stopped->getParticleCount(), 0u) << "a stopped system emits nothing";
    stopped->resetSystem();
    stepFrames(30);
    EXPECT_GT(stopped->getParticleCount(), 0u);

    // A definition with a finite emission: once it ends and its last particle dies, it leaves.
    engine::ParticleSystem* burst = AddParticle(scene, "LevelCompleted.plist", {}, false, true, 0);
    ASSERT_NE(burst, nullptr);
    const engine::ParticleDefinition& definition = burst->getDefinition();
    ASSERT_GT(definition.duration, 0.0) << "needs a definition with an end";
    // The system takes itself out of the scene when it ends, which drops the scene's hold on it.
    // This scope keeps the object alive for the getParent() check below.
    engine::RetainScope<engine::ParticleSystem> keep(burst);
    stepFrames(1);
    EXPECT_GT(burst->getParticleCount(), 0u);
    // The longest possible run is the emission plus the longest life of its last particle. The
    // cast drops a part frame and the 2 makes up for it: 1 s + 1 s + 0.5 s would give 150 + 2
    // frames.
    stepFrames(static_cast<int>((definition.duration + definition.life + definition.lifeVariance) * 60) + 2);
    EXPECT_EQ(burst->getParent(), nullptr);

    // A definition that can't be loaded gives null and leaves no half-made child behind, so
    // callers have to check the result.
    const std::size_t children = scene->getChildrenCount();
    EXPECT_EQ(AddParticle(scene, "NoSuchParticles.plist", {}, false, false, 0), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), children);
}

// Language 0 uses the font file passed in; language 3 ignores it for a system font. The remaining
// settings are checked in both passes, so neither branch may drop one.
TEST_F(ScreenHelpersTest, CreateLabelUsesTheGivenFontOnlyInLanguageZero) {
    using engine::Label;
    for (const int language : {0, 3}) {
        SCOPED_TRACE(language);
        LanguageID = language;
        Label* label = CreateLabel(scene, "Moves", "AardvarkBold.ttf", 30, {100, 200}, {150, 40}, {10, 20, 30, 255}, 4,
                                   -1, engine::TextHAlignment::Centre, engine::TextVAlignment::Centre,
                                   engine::LabelOverflow::Shrink);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getParent(), scene);
        EXPECT_EQ(label->getFontKind(), language == 0 ? engine::FontKind::TrueType : engine::FontKind::System);
        EXPECT_EQ(label->getFontName(), language == 0 ? "AardvarkBold.ttf" : "Arial Rounded MT Bold");
        EXPECT_EQ(label->getFontSize(), 30);
        EXPECT_EQ(label->getString(), "Moves");
        EXPECT_EQ(label->getPosition(), engine::Vec2(100, 200));
        EXPECT_EQ(label->getDimensions(), engine::Size(150, 40));
        EXPECT_EQ(label->getTextColour(), (engine::Colour4B{10, 20, 30, 255}));
        EXPECT_EQ(label->getLocalZOrder(), 4);
        EXPECT_EQ(label->getTag(), -1);
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Centre);
        EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::Centre);
        EXPECT_EQ(label->getOverflow(), engine::LabelOverflow::Shrink);
    }
}

TEST_F(ScreenHelpersTest, CreateSpritePrefersTheFileThenTheFrame) {
    loadAtlases();
    // The name has to exist as a frame too, or the preference for the file checked below would
    // prove nothing.
    ASSERT_NE(engine().spriteFrameCache().getSpriteFrameByName("Fire_1.png"), nullptr);
    engine::ImageNode* file = createSprite(scene, "Fire_1.png", 10, 20);
    ASSERT_NE(file, nullptr);
    EXPECT_NE(file->getTexture(), nullptr) << "a name that is both shows the file";
    EXPECT_EQ(file->getSpriteFrame(), nullptr);
    EXPECT_EQ(file->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(file->getLocalZOrder(), 0);

    engine::ImageNode* frame = createSprite(scene, "MS_Bg.png", 1, 2, 7);
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->getSpriteFrame(), nullptr);
    EXPECT_EQ(frame->getLocalZOrder(), 7);
    EXPECT_EQ(frame->getParent(), scene);

    // With neither a file nor a frame of that name the result is null, the scene is unchanged and
    // one line is logged. addFrameImage() differs here: it returns an empty image.
    const std::size_t children = scene->getChildrenCount();
    engine().log().clear();
    EXPECT_EQ(createSprite(scene, "Nothing_By_This_Name.png", 0, 0), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), children);
    EXPECT_EQ(engine().log().getEntries().size(), 1u);
}

TEST_F(ScreenHelpersTest, AnnouncingAScreenReportsItThenHidesBothPromotions) {
    // Calls to the Java host made while the fixture started would otherwise come first in the
    // list, which is compared whole and in order.
    gameHost->clearCalls();
    announceScreen("Marbelquist : Somewhere");
    std::vector<std::string> names;
    for (const host::JavaCall& call : gameHost->calls()) names.push_back(call.method.name);
    EXPECT_EQ(names, (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
    EXPECT_EQ(gameHost->calls().at(0).args.at(0), engine::JavaArg(std::string("Marbelquist : Somewhere")));
}

TEST_F(ScreenHelpersTest, AddFrameImagePlacesTheFrameAndStandsInAnEmptyImageForAMissingOne) {
    loadAtlases();
    engine::ImageNode* frame = addFrameImage(scene, "MS_Bg.png", 3, 4, 9);
    EXPECT_NE(frame->getSpriteFrame(), nullptr);
    EXPECT_EQ(frame->getPosition(), engine::Vec2(3, 4));
    EXPECT_EQ(frame->getLocalZOrder(), 9);
    EXPECT_EQ(frame->getParent(), scene);

    engine().log().clear();
    engine::ImageNode* missing = addFrameImage(scene, "Nothing_By_This_Name.png", 5, 6);
    EXPECT_EQ(missing->getParent(), scene);
    EXPECT_EQ(missing->getPosition(), engine::Vec2(5, 6));
    EXPECT_EQ(missing->getContentSize(), engine::Size());
    EXPECT_EQ(engine().log().getEntries(), std::vector<std::string>{"no frame named Nothing_By_This_Name.png"});
}

}  // namespace
}  // namespace shelltest
