// The advertising and cross-promotion activity: interstitials, rewarded videos, the internet check.
package org.marbelquist.game;

public final class QELActivity {
    private QELActivity() {}

    public static void showInterstitialAd() { CallRecord.add("QELActivity", "showInterstitialAd"); }
    public static void showVideoAd() { CallRecord.add("QELActivity", "showVideoAd"); }
    public static void isInternetAvailable() { CallRecord.add("QELActivity", "isInternetAvailable"); }
}
