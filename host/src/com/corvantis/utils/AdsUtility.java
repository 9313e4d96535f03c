package com.corvantis.utils;

import com.corvantis.host.HostConfig;

/** The banner strip the host keeps along the bottom of the screen. */
public final class AdsUtility {
    private AdsUtility() {}

    /** Height of the banner in points (the launcher's --banner, 0 by default). */
    public static float getAdsHeight() {
        return HostConfig.banner();
    }
}
