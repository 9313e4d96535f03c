package com.corvantis.host;

import java.nio.file.Path;
import java.util.Map;

/**
 * The per-user data directory, computed as the native side does: $HIDDEN_OBJECTS_DATA_DIR,
 * else $XDG_DATA_HOME/hidden-objects, else ~/.local/share/hidden-objects. Empty variables
 * count as unset.
 */
public final class DataDirectory {
    private DataDirectory() {}

    /** The directory the variables name; creates nothing. */
    public static Path fromEnvironment(Map<String, String> env) {
        String own = env.get("HIDDEN_OBJECTS_DATA_DIR");
        if (own != null && !own.isEmpty()) {
            return Path.of(own);
        }
        String xdg = env.get("XDG_DATA_HOME");
        if (xdg != null && !xdg.isEmpty()) {
            return Path.of(xdg, "hidden-objects");
        }
        String home = env.get("HOME");
        if (home == null || home.isEmpty()) {
            home = System.getProperty("user.home");
        }
        return Path.of(home, ".local", "share", "hidden-objects");
    }
}
