package com.corvantis.utils;

import com.corvantis.test.Calls;

public final class URLUtility {
    public static void rateIt() {
        Calls.add("URLUtility.rateIt");
    }

    public static void moreGames() {
        Calls.add("URLUtility.moreGames");
    }
}
