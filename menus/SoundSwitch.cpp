// The popups' sound switches.
#include "menus/SoundSwitch.h"

#include <cstdint>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "shell/GameGlobals.h"

namespace {

// Hands back a reference, so isSwitchOn reads and setSwitch writes the same global; Notification
// breaks out to the final return.
int32_t& flagOf(SoundSwitch which) {
    switch (which) {
        case SoundSwitch::Music: return music;
        case SoundSwitch::Effects: return effects;
        case SoundSwitch::Notification: break;
    }
    return IsNotification;
}

void setVolume(SoundSwitch which, float volume) {
    engine::Audio& audio = engine::Engine::get().audio();
    if (which == SoundSwitch::Music) audio.setMusicVolume(volume);
    if (which == SoundSwitch::Effects) audio.setEffectsVolume(volume);
}

}  // namespace

// Exactly 1 counts as on; any other non-zero value reads as off.
bool isSwitchOn(SoundSwitch which) { return flagOf(which) == 1; }

void setSwitch(SoundSwitch which, bool on) {
    flagOf(which) = on ? 1 : 0;
    setVolume(which, on ? 1.0f : 0.0f);
}

// Leaves the flag alone, so isSwitchOn can still be true while the volume is 0.
void muteSwitch(SoundSwitch which) { setVolume(which, 0.0f); }
