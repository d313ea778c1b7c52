// The analytics class: screen names, events and tracker settings.
package org.marbelquist.game;

public final class AnalyticsTracker {
    private AnalyticsTracker() {}

    public static void sendScreen(String screenName) {
        CallRecord.add("AnalyticsTracker", "sendScreen", screenName);
    }
    public static void setTrackUncaughtExceptions(boolean track) {
        CallRecord.add("AnalyticsTracker", "setTrackUncaughtExceptions", track);
    }
    public static void setDispatchInterval(int seconds) {
        CallRecord.add("AnalyticsTracker", "setDispatchInterval", seconds);
    }
    public static void setTrackerWithTrackingId(String trackingId) {
        CallRecord.add("AnalyticsTracker", "setTrackerWithTrackingId", trackingId);
    }
    public static void sendEvent(String category, String action, String label, int value) {
        CallRecord.add("AnalyticsTracker", "sendEvent", category, action, label, value);
    }
    public static void setCustomDimension(int index, String value) {
        CallRecord.add("AnalyticsTracker", "setCustomDimension", index, value);
    }
}
