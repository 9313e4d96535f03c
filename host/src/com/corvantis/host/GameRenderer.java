package com.corvantis.host;

/** The renderer: it hands each new drawing surface to the native side. */
public final class GameRenderer {
    /**
     * A surface of `width` x `height` pixels exists: the first one starts the game, a later
     * one restores its graphics.
     */
    public native void nativeInit(int width, int height);
}
