package com.corvantis.host;

import java.nio.file.Path;
import java.util.Optional;

/**
 * What the launcher was told, shared with the static host services the game calls. Set once
 * by the launcher before the library starts; the defaults serve a host that never sets it.
 */
public final class HostConfig {
    private static volatile float banner = 0.0f;
    private static volatile Path packageDir = Path.of("build", "package");
    private static volatile Optional<Path> dataDirOverride = Optional.empty();

    /** Store and catalogue pages the desktop browser opens. */
    public static final String RATE_PAGE = "https://corvantis.example/hidden-objects/rate";
    public static final String MORE_GAMES_PAGE = "https://corvantis.example/games";

    private HostConfig() {}

    public static void apply(LaunchOptions options) {
        banner = options.banner();
        packageDir = options.packageDir();
        dataDirOverride = options.dataDir();
    }

    /** Banner height in points. */
    public static float banner() {
        return banner;
    }

    /** The application package root. */
    public static Path packageDir() {
        return packageDir;
    }

    /** The per-user data directory: the override, else the environment's choice. */
    public static Path dataDir() {
        return dataDirOverride.orElseGet(() -> DataDirectory.fromEnvironment(System.getenv()));
    }
}
