package com.corvantis.utils;

import com.corvantis.host.Leaderboard;
import java.awt.GraphicsEnvironment;
import java.io.IOException;
import java.time.LocalDate;
import java.util.Optional;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import javax.swing.JOptionPane;
import javax.swing.SwingUtilities;

/**
 * The leaderboard: a local file of the best score. Submissions ask the native side for the
 * score on a worker thread, so the game's main thread never waits for the file.
 */
public final class ScoreUtility {
    private static final ExecutorService WORKER =
            Executors.newSingleThreadExecutor(
                    task -> {
                        Thread thread = new Thread(task, "score-worker");
                        thread.setDaemon(true);
                        return thread;
                    });

    private ScoreUtility() {}

    /** The number of completed levels; callable from any thread. */
    public static native int getScore();

    public static boolean isLeaderboardAvailable() {
        return true;
    }

    /** Records the current score when it beats the stored best; returns at once. */
    public static void submitScore() {
        WORKER.execute(
                () -> {
                    try {
                        Leaderboard.inDataDir().record(getScore(), LocalDate.now());
                    } catch (IOException e) {
                        System.err.println("hidden-objects: score not stored: " + e.getMessage());
                    }
                });
    }

    /** Shows the best score: a small window, or a printed line without a display. */
    public static void showLeaderboard() {
        String text = describe(Leaderboard.inDataDir().best());
        if (GraphicsEnvironment.isHeadless()) {
            System.out.println(text);
            return;
        }
        SwingUtilities.invokeLater(
                () ->
                        JOptionPane.showMessageDialog(
                                null, text, "Leaderboard", JOptionPane.PLAIN_MESSAGE));
    }

    /** The leaderboard's text for a best entry. */
    public static String describe(Optional<Leaderboard.Entry> best) {
        return best.map(e -> "Best: " + e.score() + " levels completed (" + e.date() + ")")
                .orElse("No score yet: complete a level to enter the leaderboard.");
    }
}
