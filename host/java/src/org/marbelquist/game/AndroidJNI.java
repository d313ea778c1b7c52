// The bridge class: the game's native callbacks, and the two static methods the game calls here.
package org.marbelquist.game;

public final class AndroidJNI {
    private AndroidJNI() {}

    public static void taskbarRemoveCallback() { CallRecord.add("AndroidJNI", "taskbarRemoveCallback"); }
    public static void rateThisApp() { CallRecord.add("AndroidJNI", "rateThisApp"); }

    public static native void getReward();
    public static native void videoFailCallback();
    public static native void InternetTrueCallback();
    public static native void InternetFalseCallback();
    public static native void SignInSuccessfully();
    public static native void SignOutSuccessfully();
    public static native void ScaleMyView(String pixels);
}
