// The runner's input scripts: what a person's fingers and the phone's keys do, one event a line,
// at virtual times.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

/// One line of a script.
struct InputEvent {
    enum class Kind { Tap, Down, Move, Up, Drag, Back, Background, Foreground };
    /// Virtual seconds at which it is due.
    double time = 0;
    Kind kind = Kind::Tap;
    /// Design coordinates (y up): the point of a touch, or where a drag starts.
    engine::Vec2 point;
    /// Where a drag ends.
    engine::Vec2 to;
    /// How long a drag's moves take, in virtual seconds.
    double seconds = 0;
    /// Its line in the script, from 1.
    int line = 0;
};

/// A drag's length when the line gives none.
inline constexpr double kDefaultDragSeconds = 0.25;
/// The largest coordinate a script may give, either sign: far off the screen, yet a picture's
/// pixel arithmetic stays exact.
inline constexpr double kMaxScriptCoordinate = 100000;

/// A script read whole, or why it is refused.
struct InputScript {
    std::vector<InputEvent> events;
    /// Why it is refused (parseInputScript: "LINE: what is wrong" for the first bad line); empty
    /// when every line is good.
    std::string problem;
};

/// Reads a script: per line `T tap X Y`, `T down X Y`, `T move X Y`, `T up X Y`,
/// `T drag X1 Y1 X2 Y2 [SECONDS]`, `T back`, `T background` or `T foreground`; `#` starts a
/// comment and blank lines are skipped. Times are virtual seconds from 0 to kMaxRunSeconds and
/// never go back, nor start before a drag's moves have ended; coordinates lie within
/// kMaxScriptCoordinate; no touch comes between a background and its foreground (a paused
/// activity gets none). A field quoted in a problem is shown as quoteField shows it.
InputScript parseInputScript(std::string_view text);

/// Reads and parses the script in the file `name`, or standard input for "-", waiting for a FIFO's
/// writer; the problem is "FILE:LINE: what is wrong", or "--input: cannot read FILE: cause" for a
/// folder or a file that cannot be read.
InputScript readInputScript(std::string_view name);

/// The event as its transcript line shows it, without the time: "tap 320.0 568.0".
std::string describeInputEvent(const InputEvent& event);
