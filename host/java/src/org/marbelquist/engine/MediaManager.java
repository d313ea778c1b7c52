// The media manager: answers the length of a sound file.
package org.marbelquist.engine;

import java.util.HashMap;
import java.util.Map;
import org.marbelquist.game.CallRecord;

public final class MediaManager {
    private static final Map<String, Float> durations = new HashMap<>();

    private MediaManager() {}

    /** Sets the length, in seconds, that getTotalDuration answers for a path (0 otherwise). */
    public static synchronized void setDuration(String path, float seconds) {
        durations.put(path, seconds);
    }

    public static synchronized float getTotalDuration(String path) {
        CallRecord.add("MediaManager", "getTotalDuration", path);
        return durations.getOrDefault(path, 0.0f);
    }
}
