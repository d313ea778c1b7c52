// Settings-store keys that more than one part of the game writes or reads, outside the progress store.
#pragma once

#include <string>

/// Float, 1.0 at every start.
inline constexpr const char* kAdScaleRatioKey = "AdScaleRatio";
/// Float, 1.0 at every start; the banner squeeze rewrites it.
inline constexpr const char* kScaleRatioKey = "Scale_Ratio";
/// Bool, true at every start; read by the banner squeeze.
inline constexpr const char* kAdGravityBottomKey = "Ad_Gravity_Bottom";
/// Bool, true once the install day has been recorded.
inline constexpr const char* kIsInstallDayKey = "isInstallDay";
/// Integer: the day of the month (1 to 31) of the first start.
inline constexpr const char* kInstallDateKey = "InstallDate";
/// Integer: the day of the month of the last start on a new day.
inline constexpr const char* kCurrentDayKey = "CurrentDay";
/// How many "Item%d" flags a new day clears, numbered from 1.
inline constexpr int kItemCount = 30;

/// Bool key "Item%d" of item `k`.
inline std::string itemKey(int k) { return "Item" + std::to_string(k); }

/// Bool key "FirstTimeHint_%d_%d" of (mode, size): true once any level of that mode and size has been
/// finished, which ends the first-level hint there.
inline std::string firstTimeHintKey(int mode, int size) {
    return "FirstTimeHint_" + std::to_string(mode) + "_" + std::to_string(size);
}
