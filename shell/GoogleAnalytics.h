// The game's analytics: each operation forwards to one static method of the host's analytics class.
#pragma once

#include <string>

/// Static operations only. A missing analytics method writes one line to the system log (tag
/// "GoogleAnalyticsJni") and is skipped.
class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    /// Reports the screen a set-up builds (names in AnalyticsScreenNames.h).
    static void sendScreen(const std::string& screenName);
    static void setTrackUncaughtExceptions(bool track);
    static void setDispatchInterval(int interval);
    static void setTrackerWithTrackingId(const std::string& trackingId);
    /// The value reaches Java as a 32-bit integer.
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          long value);
    static void setCustomDimension(int index, const std::string& value);
};
