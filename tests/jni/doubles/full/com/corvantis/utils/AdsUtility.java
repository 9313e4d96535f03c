package com.corvantis.utils;

import com.corvantis.test.Calls;

public final class AdsUtility {
    public static float getAdsHeight() {
        Calls.add("AdsUtility.getAdsHeight " + Thread.currentThread().getName());
        return 48.5f;
    }
}
