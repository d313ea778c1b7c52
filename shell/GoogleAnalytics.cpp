// Analytics calls, each reporting a missing Java method in the system log.
#include "shell/GoogleAnalytics.h"

#include <initializer_list>

#include "engine/Engine.h"
#include "engine/JavaMethods.h"
#include "engine/SystemLog.h"
#include "shell/JavaHostMethods.h"

namespace {

// Passes each analytics call to a static Java method through one helper, forward. Callers get no
// result: a failed call only leaves a debug line in the system log. No state is kept here between
// calls.
constexpr const char* kTag = "GoogleAnalyticsJni";

void debugLine(const std::string& text) {
    engine::Engine::get().systemLog().write(engine::LogPriority::Debug, kTag, text);
}

// A false result is logged with the method's name and then dropped, so the game carries on without
// analytics.
void forward(const engine::JavaMethodRef& method, std::initializer_list<engine::JavaArg> args = {}) {
    if (!engine::Engine::get().javaMethods().callStaticVoid(method, args)) {
        debugLine("Failed to find static method of " + method.name);
    }
}

}  // namespace

// The first log line is written before the Java call, so it appears even when that call fails.
void GoogleAnalytics::sendScreen(const std::string& screenName) {
    debugLine("called");
    forward(JavaMethod::sendScreen, {screenName});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) {
    forward(JavaMethod::setTrackUncaughtExceptions, {track});
}

// The braces reject a narrowing conversion at compile time, unlike the cast in sendEvent.
void GoogleAnalytics::setDispatchInterval(int interval) {
    forward(JavaMethod::setDispatchInterval, {int32_t{interval}});
}

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    forward(JavaMethod::setTrackerWithTrackingId, {trackingId});
}

// Where long has 64 bits, a value of 4294967301 reaches Java as 5.
void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                long value) {
    // Java's parameter is 32 bits wide; a larger value keeps its low 32 bits.
    forward(JavaMethod::sendEvent, {category, action, label, static_cast<int32_t>(value)});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    forward(JavaMethod::setCustomDimension, {int32_t{index}, value});
}
