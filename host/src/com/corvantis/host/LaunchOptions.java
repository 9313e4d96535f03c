package com.corvantis.host;

import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.Optional;

/** The launcher's command line, parsed; {@link #parse} rejects anything it does not know. */
public record LaunchOptions(
        boolean help,
        boolean version,
        int width,
        int height,
        boolean sizeChosen,
        boolean fullscreen,
        Path packageDir,
        Optional<Path> dataDir,
        float banner,
        Optional<Path> script,
        boolean watch) {

    /** A command line the launcher cannot run; the message says what is wrong. */
    public static final class UsageException extends Exception {
        private static final long serialVersionUID = 1L;

        public UsageException(String message) {
            super(message + " (see --help)");
        }
    }

    public static final String USAGE =
            String.join(
                    "\n",
                    "usage: Launcher [options]",
                    "  --help             show this text and exit",
                    "  --version          show the version and exit",
                    "  --size WxH         window size in points (default: the last window's, else"
                            + " 1280x720)",
                    "  --fullscreen       fill the screen",
                    "  --package DIR      application package (default build/package)",
                    "  --data-dir DIR     per-user data directory",
                    "  --banner N         banner height in points kept free at the bottom"
                            + " (default 0; less than half the window height)",
                    "  --script FILE      play an input script instead of live input, headless",
                    "  --watch            show the --script in a window at the game's real speed");

    /** Parses the arguments; throws on an unknown option, a missing or a bad value. */
    public static LaunchOptions parse(String[] args) throws UsageException {
        boolean help = false;
        boolean version = false;
        int width = 1280;
        int height = 720;
        boolean sizeChosen = false;
        boolean fullscreen = false;
        Path packageDir = Path.of("build", "package");
        Optional<Path> dataDir = Optional.empty();
        float banner = 0.0f;
        Optional<Path> script = Optional.empty();
        boolean watch = false;
        for (int i = 0; i < args.length; ++i) {
            String option = args[i];
            switch (option) {
                case "--help", "-h" -> help = true;
                case "--version" -> version = true;
                case "--fullscreen" -> fullscreen = true;
                case "--watch" -> watch = true;
                case "--size" -> {
                    int[] size = parseSize(value(args, ++i, option));
                    width = size[0];
                    height = size[1];
                    sizeChosen = true;
                }
                case "--package" -> packageDir = parsePath(value(args, ++i, option), option);
                case "--data-dir" ->
                        dataDir = Optional.of(parsePath(value(args, ++i, option), option));
                case "--banner" -> banner = parseBanner(value(args, ++i, option));
                case "--script" -> script = Optional.of(parseScript(value(args, ++i, option)));
                default -> throw new UsageException("unknown option " + option);
            }
        }
        if (watch && script.isEmpty()) {
            throw new UsageException("--watch needs a --script to show");
        }
        if (sizeChosen) {
            checkBanner(banner, height);
        }
        return new LaunchOptions(
                help,
                version,
                width,
                height,
                sizeChosen,
                fullscreen,
                packageDir,
                dataDir,
                banner,
                script,
                watch);
    }

    /** Whether the game can start at this size: landscape, with room for its layout. */
    public static boolean isPlayableSize(int width, int height) {
        return width >= 64 && height >= 64 && width <= 16384 && height <= 16384 && width >= height;
    }

    private static String value(String[] args, int index, String option) throws UsageException {
        if (index >= args.length || args[index].isEmpty()) {
            throw new UsageException(option + " needs a value");
        }
        return args[index];
    }

    private static int[] parseSize(String text) throws UsageException {
        String[] parts = text.split("x", -1);
        if (parts.length != 2) {
            throw new UsageException("--size wants WxH, not " + text);
        }
        try {
            int width = Integer.parseInt(parts[0]);
            int height = Integer.parseInt(parts[1]);
            if (!isPlayableSize(width, height)) {
                throw new UsageException(
                        width < height
                                ? "--size must be landscape (W >= H): " + text
                                : "--size out of range: " + text);
            }
            return new int[] {width, height};
        } catch (NumberFormatException e) {
            throw new UsageException("--size wants whole numbers, not " + text);
        }
    }

    /**
     * Throws when the banner leaves the game less than half a window of height {@code height}
     * points: its menus and column would have no room.
     */
    public static void checkBanner(float banner, int height) throws UsageException {
        if (banner * 2.0f >= height) {
            throw new UsageException(
                    "--banner must be less than half the window height (" + height
                            + " points high: less than " + formatPoints(height / 2.0f) + "), not "
                            + formatPoints(banner));
        }
    }

    private static String formatPoints(float points) {
        return points == Math.rint(points) && Math.abs(points) < 1e9f
                ? Long.toString((long) points)
                : Float.toString(points);
    }

    private static Path parsePath(String text, String option) throws UsageException {
        try {
            return Path.of(text);
        } catch (InvalidPathException e) {
            throw new UsageException(option + " wants a path, not " + text);
        }
    }

    private static Path parseScript(String text) throws UsageException {
        Path script = parsePath(text, "--script");
        if (Files.isDirectory(script)) {
            throw new UsageException("--script wants a script file, not the folder " + text);
        }
        return script;
    }

    private static float parseBanner(String text) throws UsageException {
        try {
            float banner = Float.parseFloat(text);
            if (!Float.isFinite(banner) || banner < 0.0f) {
                throw new UsageException("--banner must be 0 or more: " + text);
            }
            return banner;
        } catch (NumberFormatException e) {
            throw new UsageException("--banner wants a number, not " + text);
        }
    }
}
