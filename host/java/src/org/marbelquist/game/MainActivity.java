// The host's main activity: sign-in, leaderboards and the cross-promotion popup and button.
package org.marbelquist.game;

public final class MainActivity {
    private MainActivity() {}

    public static void signin() { CallRecord.add("MainActivity", "signin"); }
    public static void signout() { CallRecord.add("MainActivity", "signout"); }
    public static void submitScore(String leaderboardId, int score) {
        CallRecord.add("MainActivity", "submitScore", leaderboardId, score);
    }
    public static void showLeaderboard(String leaderboardId) {
        CallRecord.add("MainActivity", "showLeaderboard", leaderboardId);
    }
    public static void getInstance() { CallRecord.add("MainActivity", "getInstance"); }
    public static void showMore() { CallRecord.add("MainActivity", "showMore"); }
    public static void hideMore() { CallRecord.add("MainActivity", "hideMore"); }
    public static void mainScreenTrue() { CallRecord.add("MainActivity", "mainScreenTrue"); }
    public static void mainScreenFalse() { CallRecord.add("MainActivity", "mainScreenFalse"); }
    public static void adshow() { CallRecord.add("MainActivity", "adshow"); }
    public static void adhide() { CallRecord.add("MainActivity", "adhide"); }
}
