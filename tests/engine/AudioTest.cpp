/*
 * Drives the engine's audio with no sound device: the tests start and stop sounds, move the
 * engine's clock, and read back what is playing and the record of calls. How long a sound lasts
 * comes from a manifest of lengths in seconds, so endings can be checked to the frame. The fixture
 * installs a small manifest and collects log lines; the last fixture test replaces that manifest
 * with files of its own. The two helpers build the expected records that the recorded calls are
 * compared with.
 */
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using K = AudioCall::Kind;

// Builds an expected record. The defaults describe a plain sound (no loop, pitch 1, centred, full
// gain), so a test spells out only what differs.
AudioCall call(K kind, std::string file = {}, EffectId id = 0, Loop loop = Loop::No, float pitch = 1, float pan = 0,
               float gain = 1) {
    AudioCall c;
    c.kind = kind;
    c.file = std::move(file);
    c.id = id;
    c.loop = loop;
    c.pitch = pitch;
    c.pan = pan;
    c.gain = gain;
    return c;
}

// Volume calls carry their value in a field of its own, apart from an effect's gain.
AudioCall volume(K kind, float v) {
    AudioCall c = call(kind);
    c.volume = v;
    return c;
}

class AudioTest : public testing::EngineTest {
protected:
    // The base set-up must come first, as it provides the fresh engine whose audio is configured
    // here. At 60 frames a second the lengths are 15, 120 and 60 frames.
    void SetUp() override {
        EngineTest::SetUp();
        SoundManifest manifest;
        manifest.set("tap.mp3", 0.25);
        manifest.set("long.mp3", 2.0);
        manifest.set("theme.mp3", 1.0);
        audio().setManifest(manifest);
        audio().setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    Audio& audio() { return engine().audio(); }
    void seconds(double s) { engine().advance(s); }

    std::vector<std::string> logged;
};

TEST_F(AudioTest, EffectsGetFreshIdsAndEveryCallIsRecordedInOrder) {
    const EffectId a = audio().playEffect("tap.mp3");
    const EffectId b = audio().playEffect("long.mp3", Loop::Yes, 1.5f, -0.5f, 0.8f);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    audio().stopEffect(a);
    audio().setEffectsVolume(0.5f);

    const auto& calls = audio().getCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], call(K::PlayEffect, "tap.mp3", a));
    EXPECT_EQ(calls[1], call(K::PlayEffect, "long.mp3", b, Loop::Yes, 1.5f, -0.5f, 0.8f));
    EXPECT_EQ(calls[2], call(K::StopEffect, {}, a));
    EXPECT_EQ(calls[3], volume(K::EffectsVolume, 0.5f));
    EXPECT_FALSE(audio().isEffectPlaying(a));
    EXPECT_TRUE(audio().isEffectPlaying(b));
}

TEST_F(AudioTest, AnEffectEndsAfterItsLengthUnlessItLoops) {
    // Moves the clock on before anything plays, so the check of the recorded time at the end is
    // made against a later moment than the engine's start.
    seconds(0.5);
    const double start = engine().getClock();
    const EffectId once = audio().playEffect("tap.mp3");
    const EffectId looped = audio().playEffect("tap.mp3", Loop::Yes);
    // 14 frames are 14/60 = 0.233 s, just short of 0.25; the 15th makes exactly 15/60 = 0.25.
    frames(14);  // 0.233 s
    EXPECT_TRUE(audio().isEffectPlaying(once));
    frames(1);  // 0.25 s: ends on the frame that reaches its length
    EXPECT_FALSE(audio().isEffectPlaying(once));
    EXPECT_EQ(audio().findEffect(once), nullptr);
    seconds(10);
    EXPECT_TRUE(audio().isEffectPlaying(looped));
    EXPECT_EQ(audio().getCalls()[0].time, start);  // the record keeps the time of each call
}

TEST_F(AudioTest, PauseAllHoldsEffectsWhereTheyAreUntilResumeAll) {
    const EffectId a = audio().playEffect("tap.mp3");
    frames(6);  // 0.1 s of 0.25 played
    audio().pauseAllEffects();
    const EffectId later = audio().playEffect("tap.mp3");  // not held: it started after the pause
    // A paused effect can still be found by its id but does not count as playing, so the two
    // queries answer differently for it.
    EXPECT_TRUE(audio().findEffect(a)->paused);
    EXPECT_FALSE(audio().isEffectPlaying(a));
    EXPECT_TRUE(audio().isEffectPlaying(later));

    engine().pause();  // the game's updates stop; sounds keep their own time
    // One second is longer than either effect's 0.25 s. The one still sounding ends although the
    // engine is paused, while the held one is kept.
    seconds(1);
    engine().resume();
    EXPECT_NE(audio().findEffect(a), nullptr);
    EXPECT_EQ(audio().findEffect(later), nullptr);

    audio().resumeAllEffects();
    // 6 frames were played before the pause, so 9 of the 15 remain: after 8 the effect still
    // sounds, and the ninth ends it.
    frames(8);
    EXPECT_TRUE(audio().isEffectPlaying(a));
    frames(1);  // 0.15 s after the resume: the rest of its length
    EXPECT_FALSE(audio().isEffectPlaying(a));
}

TEST_F(AudioTest, StopAllAndUnknownIdsLeaveNothingSounding) {
    audio().playEffect("tap.mp3");
    audio().playEffect("long.mp3", Loop::Yes);
    // Neither id belongs to a sounding effect, and stopping them changes nothing. Zero is also
    // what playEffect returns when it cannot play, so a caller may hand that result back here.
    audio().stopEffect(12345);
    audio().stopEffect(0);
    EXPECT_EQ(audio().getEffects().size(), 2u);
    audio().stopAllEffects();
    EXPECT_TRUE(audio().getEffects().empty());
}

TEST_F(AudioTest, MusicReplacesItselfEndsWithoutLoopAndKeepsItsVolume) {
    // Set before any music exists, to show that the volume belongs to the audio and not to one
    // track: starting music does not put it back.
    audio().setMusicVolume(0.0f);
    audio().playMusic("theme.mp3", Loop::Yes);
    EXPECT_EQ(audio().getMusic(), "theme.mp3");
    // The theme is 1 s long, so music still playing after 5 s has looped.
    seconds(5);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getMusicVolume(), 0.0f);

    audio().playMusic("long.mp3", Loop::No);
    EXPECT_EQ(audio().getMusic(), "long.mp3");
    // Exactly the length of the unlooped track, which ends by itself and gives up its name as
    // well.
    seconds(2);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getMusic(), "");

    audio().playMusic("theme.mp3", Loop::Yes);
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
}

// Playing the tap records id 1 and calls the hook, which plays the long sound before noting
// anything. That nested call records id 2, and its own hook run notes it first; then the outer run
// notes the tap. So the notes are in the opposite order to the ids. The file check ends the
// recursion, as the nested sound is not the tap.
TEST_F(AudioTest, TheCallHookSeesEveryCallAndMayCallTheAudioAgain) {
    std::vector<std::string> seen;
    audio().setCallHook([&](const AudioCall& call) {
        if (call.file == "tap.mp3") audio().playEffect("long.mp3");
        // The record now holds a second call. The argument must still be readable here, which a
        // reference into a growing vector would not promise.
        seen.push_back(call.describe());  // after the record has grown under it
    });
    audio().playEffect("tap.mp3");
    EXPECT_EQ(seen, (std::vector<std::string>{"play \"long.mp3\" id 2", "play \"tap.mp3\" id 1"}));
    EXPECT_EQ(audio().getCalls().size(), 2u);
}

TEST_F(AudioTest, VolumesAreClampedToZeroToOne) {
    audio().setMusicVolume(2.0f);
    audio().setEffectsVolume(-1.0f);
    EXPECT_EQ(audio().getMusicVolume(), 1.0f);
    EXPECT_EQ(audio().getEffectsVolume(), 0.0f);
    // The record holds the clamped value, not the -1 that was asked for.
    EXPECT_EQ(audio().getCalls().back().volume, 0.0f);
}

// The two effects and the music share one log line because the name is the same; the limit is per
// sound, not per call or per kind of call.
TEST_F(AudioTest, ASoundTheManifestLacksGivesNoSoundAndIsLoggedOnce) {
    EXPECT_EQ(audio().playEffect("missing.mp3"), 0u);
    EXPECT_EQ(audio().playEffect("missing.mp3"), 0u);
    audio().playMusic("missing.mp3", Loop::Yes);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().getEffects().empty());
    ASSERT_EQ(audio().getCalls().size(), 3u);  // still recorded
    EXPECT_EQ(logged, std::vector<std::string>{"audio: cannot play \"missing.mp3\": not in the sound manifest"});
}

TEST_F(AudioTest, TheManifestIsReadFromItsFileOnFirstUse) {
    const mqtest::TemporaryFolder folder;
    const std::filesystem::path& dir = folder.path;
    const std::string path = (dir / "SoundLengths.plist").string();
    auto write = [&](const char* body) {
        // The stream is a temporary, so the file is closed and complete when this statement ends,
        // before the audio can read it. Each write replaces the former content.
        std::ofstream(path) << "<?xml version=\"1.0\"?><plist version=\"1.0\">" << body << "</plist>";
    };

    write("<dict><key>a b.mp3</key><real>0.5</real><key>c.mp3</key><integer>3</integer></dict>");
    audio().setManifestFile(path);
    EXPECT_NE(audio().playEffect("a b.mp3"), 0u);
    // The newest record carries the id just handed out, which leads to the effect and the length
    // read from the file.
    EXPECT_EQ(audio().findEffect(audio().getCalls().back().id)->length, 0.5);
    EXPECT_NE(audio().playEffect("c.mp3"), 0u);
    EXPECT_TRUE(logged.empty());

    struct Row {
        const char* name;
        const char* body;  // null: no file at all
    };
    // Each row leaves both sounds unplayable: the first file name has no usable length and the
    // second is not listed. That gives one line about the manifest and two about sounds.
    for (const Row& row : {Row{"missing file", nullptr}, Row{"not a dictionary", "<array/>"},
                           Row{"length not a number", "<dict><key>a b.mp3</key><string>x</string></dict>"},
                           Row{"length not positive", "<dict><key>a b.mp3</key><real>0</real></dict>"}}) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(path);
        if (row.body) write(row.body);
        logged.clear();
        // Setting the same path again makes the audio read the file anew and report the same
        // sounds again; otherwise the rows after the first would log fewer than three lines.
        audio().setManifestFile(path);
        EXPECT_EQ(audio().playEffect("a b.mp3"), 0u);
        EXPECT_EQ(audio().playEffect("c.mp3"), 0u);
        // One line for the manifest, one per sound that cannot play.
        ASSERT_EQ(logged.size(), 3u);
        EXPECT_NE(logged[0].find("SoundLengths.plist"), std::string::npos) << logged[0];
    }
}

TEST(AudioCallTest, TranscriptLinesNameTheKindAndTheDetails) {
    struct Row {
        AudioCall call;
        const char* kind;
        const char* details;
    };
    // Details at their defaults are left out: an ordinary effect shows only its file and id, while
    // the one with every setting changed lists loop, pitch, pan and gain.
    const Row rows[] = {
        {call(K::PlayMusic, "main screen music.mp3", 0, Loop::Yes), "music", "play \"main screen music.mp3\" loop"},
        {volume(K::MusicVolume, 0.0f), "music", "volume 0"},
        {call(K::StopMusic), "music", "stop"},
        {call(K::PlayEffect, "block move.mp3", 3), "sound", "play \"block move.mp3\" id 3"},
        {call(K::PlayEffect, "x.mp3", 4, Loop::Yes, 2, -1, 0.5f), "sound",
         "play \"x.mp3\" id 4 loop pitch 2 pan -1 gain 0.5"},
        {call(K::StopEffect, {}, 3), "sound", "stop id 3"},
        {call(K::StopAllEffects), "sound", "stop all"},
        {call(K::PauseAllEffects), "sound", "pause all"},
        {call(K::ResumeAllEffects), "sound", "resume all"},
        {volume(K::EffectsVolume, 1.0f), "sound", "volume 1"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.call.transcriptKind(), row.kind);
        EXPECT_EQ(row.call.describe(), row.details);
    }
}

}  // namespace
}  // namespace engine
