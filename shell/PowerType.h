// The power tags shared by the HUD, the shops, the power overlay, the achievements and the boards.
#pragma once

#include <cstdint>

/// A power, by the tag its HUD icon carries; SelectedPower holds the one in use.
enum PowerType : int32_t {
    POWER_NONE = 89986,
    POWER_JOCKER = 89987,
    POWER_MAGNIFIER = 89988,
    POWER_XRAY = 89989,
    POWER_DESTROYER = 89990,
};
