package com.corvantis.utils;

import com.corvantis.test.Calls;

public final class ScoreUtility {
    public static native int getScore();

    public static boolean isLeaderboardAvailable() {
        Calls.add("ScoreUtility.isLeaderboardAvailable");
        return true;
    }

    public static void showLeaderboard() {
        Calls.add("ScoreUtility.showLeaderboard");
    }

    public static void submitScore() {
        Calls.add("ScoreUtility.submitScore");
    }
}
