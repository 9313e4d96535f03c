package com.corvantis.utils;

import com.corvantis.test.Calls;

/** Methods that throw, and submitScore missing. */
public final class ScoreUtility {
    public static boolean isLeaderboardAvailable() {
        Calls.add("ScoreUtility.isLeaderboardAvailable");
        throw new IllegalStateException("no leaderboard service");
    }

    public static void showLeaderboard() {
        Calls.add("ScoreUtility.showLeaderboard");
        throw new IllegalStateException("no leaderboard service");
    }
}
