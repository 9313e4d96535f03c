package com.corvantis.test;

import java.util.ArrayList;
import java.util.List;

/** Records the host methods the native side called, in order. */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();
    /** What the recording DBUtility answers. */
    public static volatile String dbFile = null;

    private Calls() {}

    public static synchronized void add(String call) {
        calls.add(call);
    }

    /** Every call since the last take, one per line, and forgets them. */
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public static void setDbFile(String path) {
        dbFile = path;
    }
}
