package com.corvantis.utils;

import com.corvantis.test.Calls;

public final class DBUtility {
    public static String getDBFile() {
        Calls.add("DBUtility.getDBFile");
        return Calls.dbFile;
    }
}
