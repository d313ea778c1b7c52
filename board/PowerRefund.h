// Giving a spent power back, as the power overlay's Close does; the board gives a power back the
// same way when it cannot act.
#pragma once

#include <cstdint>

class GameSetting;

/// One more of `power` in the store; the use stays counted. The HUD's counts show it at once
/// (`hud` may be null).
void givePowerBack(int32_t power, GameSetting* hud);
