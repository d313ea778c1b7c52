// Fuzzes the input-script reader: whatever it is given, it refuses with one printable line naming
// the bad line, or accepts only events it can play, which read back alike from their own form.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/Arguments.h"
#include "app/InputScript.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

bool isTouch(InputEvent::Kind kind) {
    return kind != InputEvent::Kind::Back && kind != InputEvent::Kind::Background &&
           kind != InputEvent::Kind::Foreground;
}

bool inRange(engine::Vec2 point) {
    return std::fabs(point.x) <= kMaxScriptCoordinate && std::fabs(point.y) <= kMaxScriptCoordinate;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const InputScript script = parseInputScript(text);
    if (!script.problem.empty()) {
        check(script.events.empty());
        // "LINE: what is wrong", short and printable whatever the line held.
        check(script.problem.find_first_not_of("0123456789") == script.problem.find(": "));
        check(script.problem.size() < 400);
        for (const char c : script.problem) check(c >= 0x20 && c < 0x7F);
        return 0;
    }
    double notBefore = 0;
    bool background = false;
    std::string written;
    for (const InputEvent& event : script.events) {
        check(event.time >= 0 && event.time <= kMaxRunSeconds && event.time >= notBefore - 1e-6);
        check(inRange(event.point) && inRange(event.to));
        check(event.seconds >= 0 && event.seconds <= 3600);
        check(!(background && isTouch(event.kind)));
        if (event.kind == InputEvent::Kind::Background) background = true;
        if (event.kind == InputEvent::Kind::Foreground) background = false;
        notBefore = event.time + event.seconds;
        written += shortestText(event.time) + " " + describeInputEvent(event) + "\n";
    }
    // The transcript's form of each event is a script line that reads back as the same event.
    const InputScript again = parseInputScript(written);
    check(again.problem.empty() && again.events.size() == script.events.size());
    for (std::size_t i = 0; i < again.events.size(); ++i) {
        const InputEvent& a = script.events[i];
        const InputEvent& b = again.events[i];
        check(a.time == b.time && a.kind == b.kind && a.point == b.point && a.to == b.to && a.seconds == b.seconds);
    }
    return 0;
}
