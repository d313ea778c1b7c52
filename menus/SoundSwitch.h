// The in-memory switches the settings and pause popups flip: music, sound effects and notifications.
// The engine's volume follows its switch at once; nothing is stored.
#pragma once

/// One switch; each is a game global, 1 = on.
enum class SoundSwitch { Music, Effects, Notification };

/// Whether the switch's global is 1.
bool isSwitchOn(SoundSwitch which);
/// Sets the switch's global to 1 or 0 and, for music and effects, the engine's volume to 1 or 0.
void setSwitch(SoundSwitch which, bool on);
/// Sets the engine's volume of the switch to 0 (notifications have none).
void muteSwitch(SoundSwitch which);
