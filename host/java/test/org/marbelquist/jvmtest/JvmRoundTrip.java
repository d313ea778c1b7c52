// Loads the native library into this JVM and checks both directions of the Java bridge.
package org.marbelquist.jvmtest;

import java.util.List;
import org.marbelquist.engine.MediaManager;
import org.marbelquist.game.CallRecord;

public final class JvmRoundTrip {
    private static int passed = 0;
    private static int failed = 0;

    private static native String callEveryShape();

    private static void check(String what, Object expected, Object actual) {
        if (expected.equals(actual)) {
            passed++;
        } else {
            failed++;
            System.out.println("FAIL " + what + "\n  expected: " + expected + "\n  actual:   " + actual);
        }
    }

    private static void everyArgumentShapeReachesJava() {
        MediaManager.setDuration("sounds/tap.mp3", 2.5f);
        String report = callEveryShape();
        check("calls", List.of(
                "MainActivity.signin()",
                "MainActivity.showLeaderboard(\"board-1\")",
                "MainActivity.submitScore(\"board-2\", -7)",
                "AnalyticsTracker.setTrackUncaughtExceptions(true)",
                "AnalyticsTracker.setDispatchInterval(30)",
                "AnalyticsTracker.sendEvent(\"cat\", \"act\", \"\u00e9t\u00e9 \ud83d\ude97\", 2147483647)",
                "AnalyticsTracker.setCustomDimension(3, \"dim\")",
                "MediaManager.getTotalDuration(\"sounds/tap.mp3\")"), CallRecord.take());
        check("native report", String.join("\n",
                "duration 2.500000",
                "log JavaMethods: class not found: org/marbelquist/game/NoSuchClass",
                "log JavaMethods: static method not found: org/marbelquist/game/MainActivity.signin(I)V",
                "log JavaMethods: static method not found: org/marbelquist/game/MainActivity.noSuchMethod()V",
                "pending no", ""), report);
    }

    public static void main(String[] args) {
        System.load(args[0]);
        everyArgumentShapeReachesJava();
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
