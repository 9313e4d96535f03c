package com.corvantis.host;

import java.io.IOException;
import java.util.Optional;
import java.util.concurrent.locks.LockSupport;

/**
 * The desktop host: parses the command line, loads the native library, opens its window,
 * starts the game through the renderer entry and runs the frame loop until the game ends.
 * The thread that runs {@link #main} is the engine's main thread.
 */
public final class Launcher {
    /** Exit code of a command line the launcher cannot run. */
    public static final int USAGE_ERROR = 2;
    /** Exit code of a run that wanted a window and could not open one (no display). */
    public static final int NO_WINDOW = 3;

    // a stall (a debugger break, a window drag) must not make every action jump
    private static final double MAX_FRAME_SECONDS = 0.1;

    private Launcher() {}

    public static void main(String[] args) {
        System.exit(run(args));
    }

    /** Runs the launcher; returns the process exit code. */
    public static int run(String[] args) {
        LaunchOptions options;
        try {
            options = LaunchOptions.parse(args);
        } catch (LaunchOptions.UsageException e) {
            System.err.println("hidden-objects: " + e.getMessage());
            return USAGE_ERROR;
        }
        if (options.help()) {
            System.out.println(LaunchOptions.USAGE);
            return 0;
        }
        if (options.version()) {
            System.out.println("hidden-objects " + version());
            return 0;
        }
        HostConfig.apply(options);
        try {
            System.loadLibrary(NativeBridge.LIBRARY);
        } catch (UnsatisfiedLinkError e) {
            System.err.println(
                    "hidden-objects: cannot load the native library (set -Djava.library.path): "
                            + e.getMessage());
            return 1;
        }
        NativeBridge.configure(
                options.packageDir().toAbsolutePath().toString(),
                options.dataDir().map(p -> p.toAbsolutePath().toString()).orElse(""));
        // a scripted run is headless unless watched: it draws offscreen and writes its
        // screenshots
        boolean headless = options.script().isPresent() && !options.watch();
        // a window the player sees opens where the last one was left; a headless run draws at
        // the size it was given, so its pictures never depend on the player's window
        WindowSettings windowSettings = WindowSettings.inDataDir();
        Optional<WindowSettings.Placement> last =
                headless ? Optional.empty() : windowSettings.load();
        int width = options.width();
        int height = options.height();
        if (!options.sizeChosen()
                && last.isPresent()
                && LaunchOptions.isPlayableSize(last.get().width(), last.get().height())) {
            width = last.get().width();
            height = last.get().height();
        }
        if (!bannerFits(options.banner(), height)) {
            return USAGE_ERROR;
        }
        if (!NativeBridge.openSurface(
                last.isPresent(),
                last.map(WindowSettings.Placement::x).orElse(0),
                last.map(WindowSettings.Placement::y).orElse(0),
                width,
                height,
                options.fullscreen(),
                headless)) {
            System.err.println(
                    "hidden-objects: no " + (headless ? "surface" : "window") + ": "
                            + NativeBridge.getError());
            return headless ? 1 : NO_WINDOW;
        }
        // fullscreen, or a window the desktop made smaller than asked, has a height of its own
        if (!bannerFits(options.banner(), NativeBridge.getWindowSize()[1])) {
            return USAGE_ERROR;
        }
        int[] pixels = NativeBridge.getDrawableSize();
        new GameRenderer().nativeInit(pixels[0], pixels[1]);
        if (options.script().isPresent()) {
            String error =
                    NativeBridge.runScript(options.script().get().toString(), options.watch());
            if (!headless) {
                rememberWindow(windowSettings);
            }
            NativeBridge.shutdown();
            if (error != null) {
                System.err.println("hidden-objects: script: " + error);
                return 1;
            }
            return 0;
        }
        runFrames();
        rememberWindow(windowSettings);
        NativeBridge.shutdown();
        return 0;
    }

    /** Whether the banner leaves the game room in a window `height` points high; says why not. */
    private static boolean bannerFits(float banner, int height) {
        try {
            LaunchOptions.checkBanner(banner, height);
            return true;
        } catch (LaunchOptions.UsageException e) {
            System.err.println("hidden-objects: " + e.getMessage());
            return false;
        }
    }

    /** Keeps the window's place and size for the next start; a failure only costs that. */
    private static void rememberWindow(WindowSettings settings) {
        int[] p = NativeBridge.getWindowPlacement();
        try {
            settings.save(new WindowSettings.Placement(p[0], p[1], p[2], p[3]));
        } catch (IOException e) {
            System.err.println("hidden-objects: cannot keep the window's place: " + e.getMessage());
        }
    }

    /** Frames at the director's interval, with the real elapsed time, until the game ends. */
    private static void runFrames() {
        long last = System.nanoTime();
        while (!NativeBridge.shouldQuit()) {
            long intervalNanos = (long) (NativeBridge.getAnimationInterval() * 1e9);
            long now = System.nanoTime();
            long elapsed = now - last;
            if (elapsed < intervalNanos) {
                LockSupport.parkNanos(intervalNanos - elapsed);
                continue;
            }
            last = now;
            NativeBridge.frame((float) Math.min(elapsed / 1e9, MAX_FRAME_SECONDS));
        }
    }

    private static String version() {
        String version = Launcher.class.getPackage().getImplementationVersion();
        return version == null ? "development build" : version;
    }
}
