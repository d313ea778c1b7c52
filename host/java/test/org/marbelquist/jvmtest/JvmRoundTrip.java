// Loads the native library into this JVM and checks both directions of the Java bridge: the game's
// calls reach the host classes with the right arguments, and the host's native callbacks reach the game.
package org.marbelquist.jvmtest;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;
import org.marbelquist.engine.MediaManager;
import org.marbelquist.game.AndroidJNI;
import org.marbelquist.game.CallRecord;

public final class JvmRoundTrip {
    private static int passed = 0;
    private static int failed = 0;

    private static native String callEveryBridgeOperation();
    private static native String callMissingMethods();
    private static native void showVideoAd(String flagKey);
    private static native boolean checkInApp(String key);
    private static native boolean isSignIn();
    private static native float scalePixels();
    private static native void runFrame();

    private static void check(String what, Object expected, Object actual) {
        if (expected.equals(actual)) {
            passed++;
        } else {
            failed++;
            System.out.println("FAIL " + what + "\n  expected: " + expected + "\n  actual:   " + actual);
        }
    }

    private static void everyBridgeOperationReachesItsJavaMethod() {
        MediaManager.setDuration("sounds/tap.mp3", 2.5f);
        String answers = callEveryBridgeOperation();
        check("bridge calls", List.of(
                "MainActivity.signin()",
                "MainActivity.signout()",
                "MainActivity.submitScore(\"board-liberty\", 57)",
                "MainActivity.showLeaderboard(\"board-target\")",
                "MainActivity.getInstance()",
                "MainActivity.showMore()",
                "MainActivity.hideMore()",
                "MainActivity.mainScreenTrue()",
                "MainActivity.mainScreenFalse()",
                "QELActivity.showInterstitialAd()",
                "GameSurfaceView.multitouchon()",
                "GameSurfaceView.multitouchoff()",
                "MainActivity.adshow()",
                "MainActivity.adhide()",
                "AndroidJNI.rateThisApp()",
                "QELActivity.isInternetAvailable()",
                "MediaManager.getTotalDuration(\"sounds/tap.mp3\")",
                "AnalyticsTracker.sendScreen(\"Marbelquist:MainScreen\")",
                "AnalyticsTracker.setTrackUncaughtExceptions(true)",
                "AnalyticsTracker.setDispatchInterval(30)",
                "AnalyticsTracker.setTrackerWithTrackingId(\"tracker-1\")",
                "AnalyticsTracker.sendEvent(\"cat\", \"act\", \"\u00e9t\u00e9 \ud83d\ude97\", 2147483647)",
                "AnalyticsTracker.setCustomDimension(3, \"dim\")"), CallRecord.take());
        check("answers", "online false\nduration 2.5", answers);
    }

    private static void missingMethodsAreSkippedCleanly() {
        check("missing lookups", String.join("\n",
                "JavaMethods: class not found: org/marbelquist/game/NoSuchClass",
                "JavaMethods: static method not found: org/marbelquist/game/MainActivity.signin(I)V",
                "JavaMethods: static method not found: org/marbelquist/game/MainActivity.noSuchMethod()V",
                "pending no"), callMissingMethods());
        check("nothing called", List.of(), CallRecord.take());
    }

    // Loading the library makes the engine, but the thread that runs its frames is not known before
    // the first one: until then a callback waits, whichever thread it comes on.
    private static void aCallbackBeforeTheFirstFrameWaitsForIt() {
        AndroidJNI.SignInSuccessfully();
        check("not signed in before the first frame", false, isSignIn());
        runFrame();
        check("signed in at the first frame", true, isSignIn());
        AndroidJNI.SignOutSuccessfully();
        check("signed out at once on the engine's thread", false, isSignIn());
    }

    private static void nativeCallbacksReachTheGame() {
        AndroidJNI.SignInSuccessfully();
        check("signed in", true, isSignIn());
        AndroidJNI.SignOutSuccessfully();
        check("signed out", false, isSignIn());

        showVideoAd("BtnVideo");
        showVideoAd("item2");
        AndroidJNI.videoFailCallback();
        check("no reward yet", false, checkInApp("item2"));
        AndroidJNI.getReward();
        check("latest request rewarded", true, checkInApp("item2"));
        check("earlier request not", false, checkInApp("BtnVideo"));
        check("video calls", List.of("QELActivity.showVideoAd()", "QELActivity.showVideoAd()"), CallRecord.take());

        AndroidJNI.InternetTrueCallback();
        AndroidJNI.InternetFalseCallback();
        // No scene runs in this process: the game answers through the bridge class at once.
        AndroidJNI.ScaleMyView(" 90px");
        check("scale pixels", 91.0f, scalePixels());
        check("no scene to squeeze", List.of("AndroidJNI.taskbarRemoveCallback()"), CallRecord.take());
    }

    // A host's libraries answer on threads of their own: the callbacks wait for the engine's next
    // frame, which runs them on its own thread in the order they came.
    private static void callbacksFromAnotherThreadWaitForTheNextFrame() throws InterruptedException {
        showVideoAd("BtnVideo");
        CallRecord.take();
        Thread answers = new Thread(() -> {
            AndroidJNI.SignInSuccessfully();
            AndroidJNI.SignOutSuccessfully();
            AndroidJNI.SignInSuccessfully();
            AndroidJNI.getReward();
            AndroidJNI.ScaleMyView("40");
            AndroidJNI.ScaleMyView(" 7");
            AndroidJNI.videoFailCallback();
            AndroidJNI.InternetTrueCallback();
            AndroidJNI.InternetFalseCallback();
        }, "ad-library");
        answers.start();
        answers.join();
        check("sign-in waits", false, isSignIn());
        check("reward waits", false, checkInApp("BtnVideo"));
        check("squeeze waits", 91.0f, scalePixels());
        check("nothing called yet", List.of(), CallRecord.take());
        runFrame();
        check("sign-in in order", true, isSignIn());
        check("reward at the frame", true, checkInApp("BtnVideo"));
        check("last squeeze last", 8.0f, scalePixels());
        check("each squeeze told the host", List.of("AndroidJNI.taskbarRemoveCallback()",
                "AndroidJNI.taskbarRemoveCallback()"), CallRecord.take());
        runFrame();
        check("each ran once", List.of(), CallRecord.take());
    }

    // The library opens its settings store when it loads: start every run on an empty one.
    private static void emptyTheStore() throws IOException {
        Path folder = Path.of(System.getenv("MARBELQUIST_STORE"));
        if (Files.exists(folder)) {
            try (Stream<Path> paths = Files.walk(folder)) {
                for (Path path : paths.sorted(Comparator.reverseOrder()).toList()) {
                    Files.delete(path);
                }
            }
        }
    }

    public static void main(String[] args) throws IOException, InterruptedException {
        emptyTheStore();
        System.load(args[0]);
        everyBridgeOperationReachesItsJavaMethod();
        missingMethodsAreSkippedCleanly();
        aCallbackBeforeTheFirstFrameWaitsForIt();
        nativeCallbacksReachTheGame();
        callbacksFromAnotherThreadWaitForTheNextFrame();
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
