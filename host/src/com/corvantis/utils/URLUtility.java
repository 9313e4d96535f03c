package com.corvantis.utils;

import com.corvantis.host.HostConfig;
import java.awt.Desktop;
import java.awt.GraphicsEnvironment;
import java.net.URI;

/** The store page and the catalogue, opened in the desktop browser without blocking the game. */
public final class URLUtility {
    private URLUtility() {}

    public static void rateIt() {
        open(HostConfig.RATE_PAGE);
    }

    public static void moreGames() {
        open(HostConfig.MORE_GAMES_PAGE);
    }

    /** Opens `address` on a thread of its own; prints it where there is no browser. */
    static void open(String address) {
        Thread opener =
                new Thread(
                        () -> {
                            if (!browse(address)) {
                                System.out.println("Open this page: " + address);
                            }
                        },
                        "url-opener");
        opener.setDaemon(true);
        opener.start();
    }

    private static boolean browse(String address) {
        try {
            if (GraphicsEnvironment.isHeadless()
                    || !Desktop.isDesktopSupported()
                    || !Desktop.getDesktop().isSupported(Desktop.Action.BROWSE)) {
                return false;
            }
            Desktop.getDesktop().browse(URI.create(address));
            return true;
        } catch (Exception e) {
            return false;
        }
    }
}
