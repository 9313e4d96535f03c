package com.corvantis.host;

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
        if (!NativeBridge.openSurface(
                options.width(), options.height(), options.fullscreen(), headless)) {
            System.err.println(
                    "hidden-objects: no " + (headless ? "surface" : "window") + ": "
                            + NativeBridge.getError());
            return headless ? 1 : NO_WINDOW;
        }
        int[] pixels = NativeBridge.getDrawableSize();
        new GameRenderer().nativeInit(pixels[0], pixels[1]);
        if (options.script().isPresent()) {
            String error =
                    NativeBridge.runScript(options.script().get().toString(), options.watch());
            NativeBridge.shutdown();
            if (error != null) {
                System.err.println("hidden-objects: script: " + error);
                return 1;
            }
            return 0;
        }
        runFrames();
        NativeBridge.shutdown();
        return 0;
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
