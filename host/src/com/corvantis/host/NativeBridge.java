package com.corvantis.host;

/**
 * The native glue's entries for the desktop host: the library's own window, one frame at a
 * time, background and foreground. Every call comes from the thread that opened the surface,
 * which is the engine's main thread.
 */
public final class NativeBridge {
    /** The native library's name for System.loadLibrary. */
    public static final String LIBRARY = "hidden_objects";

    private NativeBridge() {}

    /** The application package root and the data directory (empty: the environment's). */
    public static native void configure(String packageRoot, String dataDir);

    /**
     * Opens the window of `width` x `height` points, at (`x`, `y`) on the desktop when
     * `positioned` (else centred), offscreen when `headless`; a window can be resized by the
     * player. False with {@link #getError} set.
     */
    public static native boolean openSurface(
            boolean positioned,
            int x,
            int y,
            int width,
            int height,
            boolean fullscreen,
            boolean headless);

    /**
     * Where the window is and how big when not fullscreen (or where it was before it went
     * fullscreen), {x, y, width, height} in desktop points.
     */
    public static native int[] getWindowPlacement();

    /** Why the last surface call failed. */
    public static native String getError();

    /** The drawable size in pixels, {width, height}. */
    public static native int[] getDrawableSize();

    /** The window's size in points, {width, height}: the game's screen size. */
    public static native int[] getWindowSize();

    /** Seconds between frames the director asks for. */
    public static native double getAnimationInterval();

    /** Routes the input since the last frame and draws one frame of `dt` seconds. */
    public static native void frame(float dt);

    /** The host application goes to the background or comes back. */
    public static native void pause();

    public static native void resume();

    public static native boolean isInBackground();

    /**
     * Plays the input script at `path` at the director's fixed frame step, each frame held to
     * the director's interval when `paced` (real speed in a window); null when it ran to its
     * end or the game ended, else why it stopped.
     */
    public static native String runScript(String path, boolean paced);

    /** True once the window was closed or the game ended. */
    public static native boolean shouldQuit();

    /** The game has ended: the native side flushes its preferences and closes its database. */
    public static native void shutdown();
}
