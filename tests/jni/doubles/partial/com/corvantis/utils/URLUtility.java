package com.corvantis.utils;

import com.corvantis.test.Calls;

/** rateIt is an instance method, not a static one; moreGames does not exist. */
public final class URLUtility {
    public void rateIt() {
        Calls.add("URLUtility.rateIt");
    }
}
