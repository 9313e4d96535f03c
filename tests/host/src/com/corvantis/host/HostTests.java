package com.corvantis.host;

import com.corvantis.utils.AdsUtility;
import com.corvantis.utils.DBUtility;
import com.corvantis.utils.ScoreUtility;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDate;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.Optional;
import java.util.stream.Stream;

/**
 * The desktop host's tests: option parsing, the data directory, the database template, the
 * local leaderboard, and the real native library driven through the launcher. Run with the
 * library's folder as java.library.path and SDL_VIDEODRIVER=offscreen.
 */
public final class HostTests {
    private interface Check {
        void run() throws Exception;
    }

    private static final List<String> failures = new ArrayList<>();
    private static int passed = 0;

    public static void main(String[] args) throws Exception {
        test("options: defaults", HostTests::optionDefaults);
        test("options: accepted command lines", HostTests::optionsAccepted);
        test("options: rejected command lines", HostTests::optionsRejected);
        test("launcher: help and bad option exit codes", HostTests::launcherExitCodes);
        test("data directory from the environment", HostTests::dataDirectory);
        test("database copied from the template once", HostTests::databaseTemplate);
        test("database missing template gives no path", HostTests::databaseNoTemplate);
        test("leaderboard keeps the best score", HostTests::leaderboardBest);
        test("leaderboard unreadable file reads as empty", HostTests::leaderboardCorrupt);
        test("window settings keep the last placement", HostTests::windowSettingsRoundTrip);
        test("window settings unreadable file reads as none", HostTests::windowSettingsCorrupt);
        test("native library: launch, script, score", HostTests::nativeRoad);
        System.out.println(passed + " passed, " + failures.size() + " failed");
        System.exit(failures.isEmpty() ? 0 : 1);
    }

    private static void test(String name, Check check) {
        try {
            check.run();
            ++passed;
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

    private static void expectEquals(Object expected, Object actual, String what) {
        if (!expected.equals(actual)) {
            throw new AssertionError(what + ": expected " + expected + ", got " + actual);
        }
    }

    private static Path tempDir() throws IOException {
        Path dir = Files.createTempDirectory("ho-host-");
        Runtime.getRuntime().addShutdownHook(new Thread(() -> deleteTree(dir)));
        return dir;
    }

    private static void deleteTree(Path dir) {
        try (Stream<Path> walk = Files.walk(dir)) {
            walk.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        } catch (IOException e) {
            System.out.println("could not clean " + dir);
        }
    }

    private static void optionDefaults() throws Exception {
        LaunchOptions o = LaunchOptions.parse(new String[0]);
        expectEquals(1280, o.width(), "width");
        expectEquals(720, o.height(), "height");
        expectEquals(Path.of("build", "package"), o.packageDir(), "package");
        expectEquals(0.0f, o.banner(), "banner");
        expect(!o.help() && !o.version() && !o.fullscreen(), "flags off");
        expect(!o.sizeChosen(), "no size chosen: the last window's is taken");
        expect(o.dataDir().isEmpty() && o.script().isEmpty(), "no data dir or script");
        expect(!o.watch(), "a script is headless");
    }

    private static void optionsAccepted() throws Exception {
        record Case(String[] args, int width, int height, float banner, boolean help) {}
        Case[] cases = {
            new Case(new String[] {"--size", "800x480"}, 800, 480, 0, false),
            new Case(new String[] {"--size", "640x640", "--banner", "50"}, 640, 640, 50, false),
            new Case(new String[] {"--banner", "32.5", "--help"}, 1280, 720, 32.5f, true),
            new Case(new String[] {"-h"}, 1280, 720, 0, true),
            new Case(new String[] {"--size", "800x480", "--banner", "239.5"}, 800, 480, 239.5f, false),
        };
        for (Case c : cases) {
            String name = String.join(" ", c.args());
            LaunchOptions o = LaunchOptions.parse(c.args());
            expectEquals(c.width(), o.width(), name + " width");
            expectEquals(c.height(), o.height(), name + " height");
            expectEquals(c.banner(), o.banner(), name + " banner");
            expectEquals(c.help(), o.help(), name + " help");
            expectEquals(c.args()[0].equals("--size"), o.sizeChosen(), name + " size chosen");
        }
        LaunchOptions all =
                LaunchOptions.parse(
                        new String[] {
                            "--fullscreen", "--package", "p", "--data-dir", "d", "--script", "s",
                            "--version", "--watch"
                        });
        expect(all.fullscreen() && all.version(), "fullscreen and version");
        expect(all.watch(), "watch");
        expectEquals(Path.of("p"), all.packageDir(), "package");
        expectEquals(Optional.of(Path.of("d")), all.dataDir(), "data dir");
        expectEquals(Optional.of(Path.of("s")), all.script(), "script");
    }

    private static void optionsRejected() {
        String[][] cases = {
            {"--bogus"},
            {"800x480"},
            {"--size"},
            {"--size", "800"},
            {"--size", "800x"},
            {"--size", "axb"},
            {"--size", "480x800"},
            {"--size", "10x10"},
            {"--size", "-800x-480"},
            {"--banner", "-1"},
            {"--banner", "NaN"},
            {"--banner", "tall"},
            {"--package"},
            {"--data-dir", ""},
            {"--watch"},
        };
        for (String[] args : cases) {
            String name = String.join(" ", args);
            try {
                LaunchOptions.parse(args);
                throw new AssertionError("accepted: " + name);
            } catch (LaunchOptions.UsageException e) {
                expect(e.getMessage().contains("--help"), name + " points to --help");
            }
        }
        // the reason is named where the value alone looks right
        String[][] explained = {
            {"--size", "800x480", "--banner", "240", "--banner must be less than half the window"
                    + " height (480 points high: less than 240), not 240"},
            {"--banner", "479", "--size", "800x480", "not 479"},
            {"--script", ".", "--script wants a script file, not the folder ."},
            {"--data-dir", "a\0b", "--data-dir wants a path"},
        };
        for (String[] c : explained) {
            String[] args = java.util.Arrays.copyOf(c, c.length - 1);
            String name = String.join(" ", args);
            try {
                LaunchOptions.parse(args);
                throw new AssertionError("accepted: " + name);
            } catch (LaunchOptions.UsageException e) {
                expect(e.getMessage().contains(c[c.length - 1]), name + ": " + e.getMessage());
            }
        }
    }

    private static void launcherExitCodes() throws Exception {
        expectEquals(0, Launcher.run(new String[] {"--help"}), "--help");
        expectEquals(0, Launcher.run(new String[] {"--version"}), "--version");
        expectEquals(
                Launcher.USAGE_ERROR, Launcher.run(new String[] {"--nope"}), "unknown option");
        expectEquals(
                Launcher.USAGE_ERROR, Launcher.run(new String[] {"--size", "1x"}), "bad size");
        // no --size: the banner is held to the height the window would open with
        String dataDir = tempDir().toString();
        expectEquals(
                Launcher.USAGE_ERROR,
                Launcher.run(new String[] {"--data-dir", dataDir, "--banner", "360"}),
                "a banner of half the default window");
    }

    private static void dataDirectory() {
        record Case(Map<String, String> env, Path expected) {}
        Case[] cases = {
            new Case(
                    Map.of("HIDDEN_OBJECTS_DATA_DIR", "/d", "XDG_DATA_HOME", "/x", "HOME", "/h"),
                    Path.of("/d")),
            new Case(
                    Map.of("HIDDEN_OBJECTS_DATA_DIR", "", "XDG_DATA_HOME", "/x", "HOME", "/h"),
                    Path.of("/x/hidden-objects")),
            new Case(
                    Map.of("XDG_DATA_HOME", "", "HOME", "/h"),
                    Path.of("/h/.local/share/hidden-objects")),
        };
        for (Case c : cases) {
            expectEquals(c.expected(), DataDirectory.fromEnvironment(c.env()), c.env().toString());
        }
    }

    private static void databaseTemplate() throws Exception {
        Path packageDir = tempDir();
        Path dataDir = tempDir().resolve("nested/data");
        Files.createDirectories(packageDir.resolve("db"));
        Files.write(packageDir.resolve(DBUtility.TEMPLATE), new byte[] {1, 2, 3});
        Path file = DBUtility.ensureFile(dataDir, packageDir);
        expect(file != null && file.isAbsolute(), "an absolute path");
        expectEquals(List.of(file), listDir(dataDir), "only the database, no partial copy");
        expect(java.util.Arrays.equals(new byte[] {1, 2, 3}, Files.readAllBytes(file)), "copy");
        // progress stored in it must survive later starts, even with a new template
        Files.write(file, new byte[] {9});
        Files.write(packageDir.resolve(DBUtility.TEMPLATE), new byte[] {4});
        expectEquals(file, DBUtility.ensureFile(dataDir, packageDir), "same path");
        expect(java.util.Arrays.equals(new byte[] {9}, Files.readAllBytes(file)), "kept");
    }

    private static void databaseNoTemplate() throws Exception {
        Path dataDir = tempDir();
        expect(DBUtility.ensureFile(dataDir, tempDir()) == null, "no path");
        expectEquals(List.of(), listDir(dataDir), "nothing left behind");
    }

    private static List<Path> listDir(Path dir) throws IOException {
        try (Stream<Path> list = Files.list(dir)) {
            return list.map(Path::toAbsolutePath).toList();
        }
    }

    private static void leaderboardBest() throws Exception {
        Path file = tempDir().resolve("board/leaderboard.txt");
        Leaderboard board = new Leaderboard(file);
        expect(board.best().isEmpty(), "empty at first");
        LocalDate first = LocalDate.of(2024, 3, 1);
        expect(board.record(4, first), "first score stored");
        expect(!board.record(3, LocalDate.of(2024, 3, 2)), "lower score ignored");
        expect(!board.record(4, LocalDate.of(2024, 3, 3)), "equal score keeps the first date");
        expectEquals(Optional.of(new Leaderboard.Entry(4, first)), board.best(), "best");
        LocalDate later = LocalDate.of(2024, 4, 1);
        expect(board.record(7, later), "higher score stored");
        expectEquals(
                Optional.of(new Leaderboard.Entry(7, later)),
                new Leaderboard(file).best(),
                "read back by a new instance");
        expect(ScoreUtility.describe(board.best()).contains("7"), "shown text has the score");
    }

    private static void windowSettingsRoundTrip() throws Exception {
        Path dir = tempDir().resolve("nested");
        WindowSettings settings = new WindowSettings(dir.resolve("window.txt"));
        expect(settings.load().isEmpty(), "none before the first save");
        WindowSettings.Placement[] placements = {
            new WindowSettings.Placement(10, 20, 1000, 560),
            new WindowSettings.Placement(-1920, 0, 600, 600),
        };
        for (WindowSettings.Placement placement : placements) {
            settings.save(placement);
            expectEquals(Optional.of(placement), settings.load(), placement.toString());
            expectEquals(
                    List.of(dir.resolve("window.txt").toAbsolutePath()),
                    listDir(dir),
                    "only the settings file, no temporary left");
        }
    }

    private static void windowSettingsCorrupt() throws Exception {
        Path file = tempDir().resolve("window.txt");
        for (String text : new String[] {"", "1 2 3", "a b c d", "1 2 3 4 5"}) {
            Files.writeString(file, text, StandardCharsets.UTF_8);
            expect(new WindowSettings(file).load().isEmpty(), "'" + text + "' reads as none");
        }
    }

    private static void leaderboardCorrupt() throws Exception {
        Path file = tempDir().resolve("leaderboard.txt");
        for (String text : new String[] {"", "seven 2024-01-01", "5", "5 yesterday"}) {
            Files.writeString(file, text, StandardCharsets.UTF_8);
            Leaderboard board = new Leaderboard(file);
            expect(board.best().isEmpty(), "'" + text + "' reads as empty");
            expect(board.record(1, LocalDate.of(2024, 1, 1)), "'" + text + "' is replaced");
        }
    }

    // The real library and package through the launcher: the game starts on its main menu,
    // asks the real host services (the database is placed from the package template), plays a
    // script whose back key on the main menu ends the game, and the score query answers from
    // the native side.
    private static void nativeRoad() throws Exception {
        Path packageDir = Path.of(System.getProperty("ho.package"));
        Path dataDir = tempDir();
        Path script = tempDir().resolve("run.script");
        Files.writeString(
                script, "wait 2\nbackground\nforeground\nlose-context\nwait 2\nback\nwait 2\n");
        int code =
                Launcher.run(
                        new String[] {
                            "--size", "480x320", "--package", packageDir.toString(),
                            "--data-dir", dataDir.toString(), "--banner", "40",
                            "--script", script.toString()
                        });
        expectEquals(0, code, "launcher exit code");
        expect(NativeBridge.shouldQuit(), "the back key on the main menu ended the game");
        expect(
                Files.readString(dataDir.resolve("user-store.txt")).contains("first.play"),
                "the preferences are in the store file");
        expectEquals(40.0f, AdsUtility.getAdsHeight(), "banner");
        expect(Files.isRegularFile(dataDir.resolve(DBUtility.FILE_NAME)), "database placed");
        expectEquals(0, ScoreUtility.getScore(), "no level completed");

        ScoreUtility.submitScore();
        Path board = dataDir.resolve("leaderboard.txt");
        for (int i = 0; i < 100 && new Leaderboard(board).best().isEmpty(); ++i) {
            Thread.sleep(50);
        }
        expectEquals(
                Optional.of(new Leaderboard.Entry(0, LocalDate.now())),
                new Leaderboard(board).best(),
                "submitted score recorded");
    }
}
