package com.corvantis.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDate;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Optional;
import java.util.Random;
import java.util.stream.Stream;

/**
 * The host's readers of outside input on random input: the command line, the window
 * settings file and the leaderboard file. Each must answer every input with its own result
 * (a usage error, nothing read) and never with another exception, and what it accepts must
 * hold what it promises. The seed is printed, and taken from -Dho.seed when given, so that a
 * failure can be replayed.
 */
public final class RandomReaderTests {
    private static final int COMMAND_LINES = 20000;
    private static final int FILES = 3000;

    // pieces command lines are made of: every option, values good and bad, and oddities
    private static final String[] WORDS = {
        "--help", "-h", "--version", "--size", "--fullscreen", "--package", "--data-dir",
        "--banner", "--script", "--watch", "--", "-", "", " ", "800x480", "480x800", "64x64",
        "16384x16384", "16385x100", "0x0", "x", "800x", "x480", "+800x+480", "-1x-1", "1e3x2",
        "99999999999x1", "0", "-0", "239.5", "240", "1e38", "1e39", "NaN", "Infinity", "-1",
        "0x1p3", "1_000", ".", "/", "..", "a\0b", "\u00e9t\u00e9", "\uD83D\uDE00", "--size=800x480",
        "build/package", "tall",
    };

    // what an edit of a line near the format puts in
    private static final String INSERTS = " -0x9\n\r\t";

    private static final Path SCRATCH = scratch();

    private RandomReaderTests() {}

    public static void main(String[] args) throws Exception {
        long seed = Long.getLong("ho.seed", System.nanoTime());
        System.out.println("seed " + seed + " (replay with -Dho.seed=" + seed + ")");
        Random random = new Random(seed);
        List<String> failures = new ArrayList<>();
        run("command lines", () -> commandLines(random), failures);
        run("window settings files", () -> windowSettings(random), failures);
        run("leaderboard files", () -> leaderboard(random), failures);
        deleteTree(SCRATCH);
        System.out.println(3 - failures.size() + " passed, " + failures.size() + " failed");
        System.exit(failures.isEmpty() ? 0 : 1);
    }

    private interface Check {
        void run() throws Exception;
    }

    private static void run(String name, Check check, List<String> failures) {
        try {
            check.run();
        } catch (Throwable e) {
            failures.add(name);
            System.out.println("FAILED " + name + ": " + e);
            e.printStackTrace(System.out);
        }
    }

    private static void expect(boolean condition, String what) {
        if (!condition) {
            throw new AssertionError(what);
        }
    }

    private static String show(String[] args) {
        StringBuilder text = new StringBuilder("[");
        for (String arg : args) {
            text.append(text.length() > 1 ? ", " : "").append('"');
            arg.codePoints()
                    .forEach(
                            c -> text.append(
                                    c < 0x20 ? String.format("\\u%04x", c) : Character.toString(c)));
            text.append('"');
        }
        return text.append(']').toString();
    }

    private static String randomText(Random random, int maxLength) {
        StringBuilder text = new StringBuilder();
        int length = random.nextInt(maxLength + 1);
        for (int i = 0; i < length; ++i) {
            int kind = random.nextInt(10);
            if (kind < 6) {
                text.append((char) (0x20 + random.nextInt(0x5f)));
            } else if (kind < 8) {
                text.append("0123456789x.- ".charAt(random.nextInt(14)));
            } else {
                text.appendCodePoint(random.nextInt(0x3000));
            }
        }
        return text.toString();
    }

    private static void commandLines(Random random) {
        for (int n = 0; n < COMMAND_LINES; ++n) {
            String[] args = new String[random.nextInt(7)];
            for (int i = 0; i < args.length; ++i) {
                args[i] =
                        random.nextInt(5) == 0
                                ? randomText(random, 12)
                                : WORDS[random.nextInt(WORDS.length)];
            }
            LaunchOptions options;
            try {
                options = LaunchOptions.parse(args);
            } catch (LaunchOptions.UsageException e) {
                expect(e.getMessage().endsWith(" (see --help)"), show(args) + ": " + e);
                continue;
            } catch (RuntimeException e) {
                throw new AssertionError(show(args) + " threw " + e, e);
            }
            String line = show(args);
            expect(
                    LaunchOptions.isPlayableSize(options.width(), options.height()),
                    line + ": an unplayable size " + options.width() + "x" + options.height());
            expect(
                    Float.isFinite(options.banner()) && options.banner() >= 0.0f,
                    line + ": banner " + options.banner());
            expect(
                    !options.sizeChosen() || options.banner() * 2.0f < options.height(),
                    line + ": a banner of half the window or more");
            expect(!options.watch() || options.script().isPresent(), line + ": --watch alone");
            expect(
                    options.script().map(p -> !Files.isDirectory(p)).orElse(true),
                    line + ": a folder as the script");
        }
    }

    // File contents: random bytes, random text, and lines near the format.
    private static byte[] randomFile(Random random, String... nearLines) {
        switch (random.nextInt(3)) {
            case 0 -> {
                byte[] bytes = new byte[random.nextInt(64)];
                random.nextBytes(bytes);
                return bytes;
            }
            case 1 -> {
                return randomText(random, 40).getBytes(StandardCharsets.UTF_8);
            }
            default -> {
                String line = nearLines[random.nextInt(nearLines.length)];
                StringBuilder text = new StringBuilder(line);
                for (int edits = random.nextInt(4); edits > 0 && text.length() > 0; --edits) {
                    int at = random.nextInt(text.length());
                    switch (random.nextInt(3)) {
                        case 0 -> text.deleteCharAt(at);
                        case 1 -> text.insert(at, INSERTS.charAt(random.nextInt(INSERTS.length())));
                        default -> text.setCharAt(at, (char) ('0' + random.nextInt(10)));
                    }
                }
                return text.toString().getBytes(StandardCharsets.UTF_8);
            }
        }
    }

    private static void windowSettings(Random random) throws IOException {
        Path file = SCRATCH.resolve("window.txt");
        WindowSettings settings = new WindowSettings(file);
        for (int n = 0; n < FILES; ++n) {
            byte[] bytes = randomFile(random, "10 20 1000 560\n", "-1920 0 600 600", "0 0 0 0\n");
            Files.write(file, bytes);
            try {
                settings.load();
            } catch (RuntimeException e) {
                throw new AssertionError("window settings " + hex(bytes) + " threw " + e, e);
            }
            WindowSettings.Placement placement =
                    new WindowSettings.Placement(
                            random.nextInt(), random.nextInt(), random.nextInt(), random.nextInt());
            settings.save(placement);
            expect(
                    settings.load().equals(Optional.of(placement)),
                    "saved " + placement + ", read " + settings.load());
        }
    }

    private static void leaderboard(Random random) throws IOException {
        Path file = SCRATCH.resolve("leaderboard.txt");
        for (int n = 0; n < FILES; ++n) {
            byte[] bytes = randomFile(random, "7 2024-03-01\n", "0 1999-12-31", "-5 2024-02-29\n");
            Files.write(file, bytes);
            Leaderboard board = new Leaderboard(file);
            Optional<Leaderboard.Entry> before;
            try {
                before = board.best();
            } catch (RuntimeException e) {
                throw new AssertionError("leaderboard " + hex(bytes) + " threw " + e, e);
            }
            // whatever was read, a run of scores keeps the best with the day it was first reached
            Optional<Leaderboard.Entry> expected = before;
            for (int i = random.nextInt(5); i > 0; --i) {
                int score = random.nextInt(200) - 50;
                LocalDate date = LocalDate.ofEpochDay(random.nextInt(40000));
                boolean stored = board.record(score, date);
                boolean beats = expected.isEmpty() || score > expected.get().score();
                expect(stored == beats, "record " + score + " over " + expected + ": " + stored);
                if (beats) {
                    expected = Optional.of(new Leaderboard.Entry(score, date));
                }
            }
            expect(
                    new Leaderboard(file).best().equals(expected),
                    "kept " + new Leaderboard(file).best() + ", expected " + expected);
        }
    }

    private static String hex(byte[] bytes) {
        StringBuilder text = new StringBuilder();
        for (byte b : bytes) {
            text.append(String.format("%02x", b));
        }
        return text.toString();
    }

    private static Path scratch() {
        try {
            return Files.createTempDirectory("ho-host-random-");
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
    }

    private static void deleteTree(Path dir) {
        try (Stream<Path> walk = Files.walk(dir)) {
            walk.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        } catch (IOException e) {
            System.out.println("could not clean " + dir);
        }
    }
}
