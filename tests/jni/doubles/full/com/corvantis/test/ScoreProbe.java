package com.corvantis.test;

import com.corvantis.utils.ScoreUtility;
import java.util.ArrayList;
import java.util.List;

/** Threads that ask the native score over and over while the native side writes rows. */
public final class ScoreProbe {
    private static final List<Thread> threads = new ArrayList<>();
    private static final List<List<Integer>> seen = new ArrayList<>();
    private static volatile boolean running = false;

    private ScoreProbe() {}

    public static synchronized void start(int count) {
        running = true;
        for (int i = 0; i < count; ++i) {
            List<Integer> values = new ArrayList<>();
            seen.add(values);
            Thread thread =
                    new Thread(
                            () -> {
                                do {
                                    values.add(ScoreUtility.getScore());
                                } while (running);
                            });
            threads.add(thread);
            thread.start();
        }
    }

    /** Stops and joins the threads; each thread's answers as "a b c", one line per thread. */
    public static synchronized String stop() throws InterruptedException {
        running = false;
        StringBuilder all = new StringBuilder();
        for (int i = 0; i < threads.size(); ++i) {
            threads.get(i).join();
            for (int value : seen.get(i)) {
                all.append(value).append(' ');
            }
            all.append('\n');
        }
        threads.clear();
        seen.clear();
        return all.toString();
    }
}
