// The audio record: calls in order, sounding effects with their lengths, and the two volumes.
#include "engine/Audio.h"

#include <algorithm>
#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/PropertyListReader.h"
#include "engine/TimeTolerance.h"

namespace engine {
namespace {

// Plays nothing: each request updates a small model of the music and the sounding effects, then
// goes into the call record stamped with the virtual clock, even when the sound cannot play.
// Lengths come from a manifest that is loaded on the first lookup, so a log sink set later misses
// any load problem. Only advance() moves the clock; it also ages what is sounding and removes what
// has run its length.
float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

std::string number(float value) {
    char text[32];
    // %g keeps up to six significant digits and drops trailing zeros, so 0.5 gives "0.5" and 1.0
    // gives "1".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

AudioCall callOf(AudioCall::Kind kind) {
    AudioCall call;
    call.kind = kind;
    return call;
}

AudioCall volumeCall(AudioCall::Kind kind, float volume) {
    AudioCall call = callOf(kind);
    call.volume = volume;
    return call;
}

AudioCall idCall(AudioCall::Kind kind, EffectId id) {
    AudioCall call = callOf(kind);
    call.id = id;
    return call;
}

}  // namespace

// AudioCall ---------------------------------------------------------------------------------------------

std::string_view AudioCall::transcriptKind() const {
    switch (kind) {
        case Kind::PlayMusic:
        case Kind::StopMusic:
        case Kind::MusicVolume: return "music";
        default: return "sound";
    }
}

std::string AudioCall::describe() const {
    switch (kind) {
        case Kind::PlayMusic: return "play \"" + file + "\"" + (loop == Loop::Yes ? " loop" : "");
        case Kind::StopMusic: return "stop";
        case Kind::MusicVolume:
        // Both volumes give the same text; transcriptKind() is what tells them apart in a printed
        // line.
        case Kind::EffectsVolume: return "volume " + number(volume);
        case Kind::PlayEffect: {
            // Pitch, pan and gain are written only when they differ from the defaults of
            // playEffect(): file "a.mp3" with id 3 and pitch 1.5 gives `play "a.mp3" id 3 pitch
            // 1.5`.
            std::string text = "play \"" + file + "\" id " + std::to_string(id);
            if (loop == Loop::Yes) text += " loop";
            if (pitch != 1.0f) text += " pitch " + number(pitch);
            if (pan != 0.0f) text += " pan " + number(pan);
            if (gain != 1.0f) text += " gain " + number(gain);
            return text;
        }
        case Kind::StopEffect: return "stop id " + std::to_string(id);
        case Kind::StopAllEffects: return "stop all";
        case Kind::PauseAllEffects: return "pause all";
        case Kind::ResumeAllEffects: return "resume all";
    }
    return {};
}

std::ostream& operator<<(std::ostream& os, const AudioCall& call) {
    return os << call.transcriptKind() << ' ' << call.describe() << " at " << call.time;
}

// Set-up ------------------------------------------------------------------------------------------------

void Audio::setManifestFile(std::string path) {
    manifestFile_ = std::move(path);
    // Dropping the loaded manifest makes the next lookup read the new path. Forgetting the
    // reported names lets a sound that is missing again be logged again.
    manifest_.reset();
    reportedMissing_.clear();
}

void Audio::setManifest(SoundManifest manifest) {
    manifest_ = std::move(manifest);
    reportedMissing_.clear();
}

const SoundManifest& Audio::manifest() {
    if (!manifest_) {
        // Read once: a missing or broken manifest leaves every sound unplayable, reported once.
        EngineLog problems;
        std::optional<PlistValue> root;
        if (!manifestFile_.empty()) root = readPropertyListFile(manifestFile_, problems);
        std::string error;
        // `root` is empty when no path is set or the file could not be read, and `read` is also
        // empty when the content is not a sound manifest. The branches below log a different
        // problem for each case.
        std::optional<SoundManifest> read = root ? SoundManifest::fromPropertyList(*root, error) : std::nullopt;
        if (manifestFile_.empty()) {
            log("audio: no sound manifest; no sound can play");
        } else if (!root) {
            for (const std::string& line : problems.getEntries()) log("audio: " + line);
        } else if (!read) {
            log("audio: sound manifest " + manifestFile_ + ": " + error);
        }
        // A failure stores an empty manifest, so the file is not read, nor the problem logged, on
        // every play. A new attempt needs setManifestFile().
        manifest_ = read ? std::move(*read) : SoundManifest();
    }
    return *manifest_;
}

void Audio::log(const std::string& line) const {
    if (logSink_) logSink_(line);
}

std::optional<double> Audio::lengthOf(const std::string& file) {
    std::optional<double> length = manifest().lengthOf(file);
    if (!length && std::find(reportedMissing_.begin(), reportedMissing_.end(), file) == reportedMissing_.end()) {
        reportedMissing_.push_back(file);
        log("audio: cannot play \"" + file + "\": not in the sound manifest");
    }
    return length;
}

void Audio::record(AudioCall call) {
    // Calls made between two advance() steps share one time, so their order in the record is what
    // separates them.
    call.time = clock_;
    calls_.add(std::move(call));
}

// Music -------------------------------------------------------------------------------------------------

void Audio::playMusic(const std::string& file, Loop loop) {
    // The old music ends even when the new file cannot play: the call is still recorded, but
    // isMusicPlaying() is then false.
    music_.reset();
    if (std::optional<double> length = lengthOf(file)) music_ = Music{file, loop, *length, 0.0};
    AudioCall call = callOf(AudioCall::Kind::PlayMusic);
    call.file = file;
    call.loop = loop;
    record(std::move(call));
}

void Audio::stopMusic() {
    music_.reset();
    record(callOf(AudioCall::Kind::StopMusic));
}

void Audio::setMusicVolume(float volume) {
    // The clamped value is also the one recorded: a request for 1.5 is stored and recorded as 1.
    musicVolume_ = clampVolume(volume);
    record(volumeCall(AudioCall::Kind::MusicVolume, musicVolume_));
}

// Effects -----------------------------------------------------------------------------------------------

EffectId Audio::playEffect(const std::string& file, Loop loop, float pitch, float pan, float gain) {
    EffectId id = 0;
    if (std::optional<double> length = lengthOf(file)) {
        id = ++lastId_;
        if (id == 0) id = ++lastId_;  // after 2^32 plays the count wraps; 0 stays reserved
        effects_.push_back({id, file, loop, pitch, pan, gain, *length, 0.0, false});
    }
    // Recorded after the effect is in the list, so a call hook that looks up the id finds it. The
    // id is a local, so a hook that plays another effect does not change what is returned here.
    AudioCall call = idCall(AudioCall::Kind::PlayEffect, id);
    call.file = file;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    record(std::move(call));
    return id;
}

void Audio::stopEffect(EffectId id) {
    // An unknown id matches nothing and leaves the list as it was; 0 never matches, since no
    // listed effect has it.
    std::erase_if(effects_, [id](const SoundingEffect& e) { return e.id == id; });
    record(idCall(AudioCall::Kind::StopEffect, id));
}

void Audio::stopAllEffects() {
    effects_.clear();
    record(callOf(AudioCall::Kind::StopAllEffects));
}

void Audio::pauseAllEffects() {
    for (SoundingEffect& e : effects_) e.paused = true;
    record(callOf(AudioCall::Kind::PauseAllEffects));
}

void Audio::resumeAllEffects() {
    for (SoundingEffect& e : effects_) e.paused = false;
    record(callOf(AudioCall::Kind::ResumeAllEffects));
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    record(volumeCall(AudioCall::Kind::EffectsVolume, effectsVolume_));
}

const SoundingEffect* Audio::findEffect(EffectId id) const {
    auto it = std::find_if(effects_.begin(), effects_.end(), [id](const SoundingEffect& e) { return e.id == id; });
    // The pointer goes straight into the effect list, so it must not be kept across a call that
    // starts, stops or ends effects.
    return it == effects_.end() ? nullptr : &*it;
}

bool Audio::isEffectPlaying(EffectId id) const {
    const SoundingEffect* effect = findEffect(id);
    return effect != nullptr && !effect->paused;
}

// Time --------------------------------------------------------------------------------------------------

void Audio::advance(double dt) {
    // The clock runs on while effects are paused; only their elapsed time stands still.
    clock_ += dt;
    for (SoundingEffect& e : effects_)
        if (!e.paused) e.elapsed += dt;
    // An effect of length 1.0 stepped by 0.25 is removed in the fourth step. A looping one stays
    // until stopped, its elapsed time growing past its length. Ending this way adds nothing to the
    // call record.
    std::erase_if(effects_, [](const SoundingEffect& e) {
        return e.loop == Loop::No && hasReached(e.elapsed, e.length);
    });
    // Music has no paused state, so pauseAllEffects() does not hold it.
    if (music_) {
        music_->elapsed += dt;
        if (music_->loop == Loop::No && hasReached(music_->elapsed, music_->length)) music_.reset();
    }
}

}  // namespace engine
