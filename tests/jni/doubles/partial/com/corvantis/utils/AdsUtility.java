package com.corvantis.utils;

import com.corvantis.test.Calls;

/** The right name with the wrong signature: a double instead of a float. */
public final class AdsUtility {
    public static double getAdsHeight() {
        Calls.add("AdsUtility.getAdsHeight");
        return 48.5;
    }
}
