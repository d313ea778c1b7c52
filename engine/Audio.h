// The engine's audio: nothing is heard; a record of what the game asks to play, with effects that
// end by themselves after their length as virtual time advances.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Loop.h"
#include "engine/Recorder.h"
#include "engine/SoundManifest.h"

namespace engine {

/// Identifies one played effect. 0 is never handed out: it stands for "nothing plays".
using EffectId = std::uint32_t;

/// One call made to the audio, as the record keeps it.
struct AudioCall {
    enum class Kind {
        PlayMusic,
        StopMusic,
        MusicVolume,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        EffectsVolume,
    };
    Kind kind = Kind::PlayEffect;
    std::string file;   ///< PlayMusic, PlayEffect
    EffectId id = 0;    ///< PlayEffect (0 when the sound cannot play), StopEffect
    Loop loop = Loop::No;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 0.0f;  ///< MusicVolume, EffectsVolume: the value applied, within 0-1
    double time = 0.0;    ///< the audio's virtual clock at the call, in seconds

    /// The transcript's kind word: "music" for the music calls, "sound" for the others.
    std::string_view transcriptKind() const;
    /// The transcript's details, e.g. `play "block move.mp3" id 3`, `volume 0.5`, `pause all`.
    std::string describe() const;

    bool operator==(const AudioCall&) const = default;
};

std::ostream& operator<<(std::ostream& os, const AudioCall& call);

/// An effect that is sounding (or paused) now.
struct SoundingEffect {
    EffectId id = 0;
    std::string file;
    Loop loop = Loop::No;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    double length = 0.0;   ///< seconds, from the sound manifest
    double elapsed = 0.0;  ///< seconds played so far (paused time excluded)
    bool paused = false;
};

/// Background music and sound effects, owned by the engine. Sound lengths come from the sound
/// manifest; a sound it does not list cannot play: it is recorded, gives no sound (effect id 0) and
/// is logged once per name.
class Audio {
public:
    /// Receives one line per problem.
    using LogSink = std::function<void(const std::string&)>;
    /// Receives each call once recorded.
    using CallHook = std::function<void(const AudioCall&)>;

    Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Set-up -----------------------------------------------------------------------------------------
    /// Where the manifest is read from, on the first play after this call.
    void setManifestFile(std::string path);
    /// Uses `manifest` instead of reading a file.
    void setManifest(SoundManifest manifest);
    /// Where problems (an unknown sound, an unreadable manifest) are reported.
    void setLogSink(LogSink sink) { logSink_ = std::move(sink); }
    /// Called with a copy of each call after it is recorded (the runner prints it); the hook may
    /// call the audio again.
    void setCallHook(CallHook hook) { calls_.setSink(std::move(hook)); }

    // Music ------------------------------------------------------------------------------------------
    /// Replaces the music. Without a loop it ends after its length.
    void playMusic(const std::string& file, Loop loop);
    void stopMusic();
    /// Volume 0-1 (clamped); kept across tracks.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }
    bool isMusicPlaying() const { return music_.has_value(); }
    /// The file of the music that plays; empty when none.
    std::string getMusic() const { return music_ ? music_->file : std::string(); }

    // Effects ----------------------------------------------------------------------------------------
    /// Starts an effect and answers its id; 0 when the sound cannot play.
    EffectId playEffect(const std::string& file, Loop loop = Loop::No, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    /// Stops one effect; an id that no longer sounds (or 0) is recorded and otherwise ignored.
    void stopEffect(EffectId id);
    void stopAllEffects();
    /// Holds every sounding effect where it is; effects started afterwards play.
    void pauseAllEffects();
    void resumeAllEffects();
    /// Volume 0-1 (clamped) of every effect.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // The record -------------------------------------------------------------------------------------
    /// Every call so far, oldest first.
    const std::vector<AudioCall>& getCalls() const { return calls_.getEntries(); }
    void clearCalls() { calls_.clear(); }
    /// The effects that sound or are paused, in the order they started.
    const std::vector<SoundingEffect>& getEffects() const { return effects_; }
    /// The sounding (or paused) effect with the id; null when none.
    const SoundingEffect* findEffect(EffectId id) const;
    /// Whether the effect sounds now (started, not ended, stopped or paused).
    bool isEffectPlaying(EffectId id) const;

    // Time -------------------------------------------------------------------------------------------
    /// Advances every unpaused sound by `dt` seconds; ends those that reach their length.
    void advance(double dt);

private:
    struct Music {
        std::string file;
        Loop loop = Loop::No;
        double length = 0.0;
        double elapsed = 0.0;
    };

    /// The record of calls, kept like the logs.
    class CallRecord : public Recorder<AudioCall> {
    public:
        /// Records one call and hands it to the hook.
        void add(AudioCall call) { record(std::move(call)); }
    };

    void record(AudioCall call);
    /// The sound's length, or none (logged once per name) when it cannot play.
    std::optional<double> lengthOf(const std::string& file);
    const SoundManifest& manifest();
    void log(const std::string& line) const;

    std::string manifestFile_;
    std::optional<SoundManifest> manifest_;
    std::vector<std::string> reportedMissing_;
    LogSink logSink_;

    CallRecord calls_;
    std::optional<Music> music_;
    std::vector<SoundingEffect> effects_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    EffectId lastId_ = 0;
    double clock_ = 0.0;
};

}  // namespace engine
