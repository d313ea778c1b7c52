// The game's side of the native callbacks that the host's bridge class declares. They write the
// globals, the settings store and the running scene, so each takes effect on the engine's thread: at
// once when called there, else at the start of the next frame, in the order the calls came.
#pragma once

#include <cstdint>
#include <string_view>

/// The native methods of the bridge class, one static function each.
class AndroidJNI {
public:
    AndroidJNI() = delete;

    /// A rewarded video was earned: sets to true the bool flag named under "TempItem" (flushed).
    static void getReward();
    static void videoFailCallback();
    static void InternetTrueCallback();
    static void InternetFalseCallback();
    static void SignInSuccessfully();
    static void SignOutSuccessfully();
    /// The banner needs room: `pixels` holds a whole number; ScalePixels becomes it plus one and the
    /// running scene is squeezed, or the host is told when no scene runs yet.
    static void ScaleMyView(std::string_view pixels);
};

/// The C library's whole-number rule for a host's text: leading blanks, one sign, then the digits up
/// to the first other character; 0 when there is no digit. Saturates at the 32-bit range.
int32_t parseWholeNumber(std::string_view text);
