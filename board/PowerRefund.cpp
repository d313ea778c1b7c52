// A spent power given back.
#include "board/PowerRefund.h"

#include "board/GameSetting.h"
#include "shell/ProgressStore.h"

void givePowerBack(int32_t power, GameSetting* hud) {
    setPowerValue(power, getPowerValue(power) + 1);
    if (hud != nullptr) hud->RefreshPowerLabel();
}
