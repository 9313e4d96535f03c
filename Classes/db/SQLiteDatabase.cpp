#include "Classes/db/SQLiteDatabase.hpp"

#include "Classes/db/SQLiteException.hpp"

#include <sqlite3.h>

SQLiteDatabase::SQLiteDatabase(const std::string& path, int flags) {
    const int code = sqlite3_open_v2(path.c_str(), &mHandle, flags, nullptr);
    if (code != SQLITE_OK) {
        // a failed open may still hand back a connection that only carries the message
        const std::string message = mHandle ? sqlite3_errmsg(mHandle) : sqlite3_errstr(code);
        sqlite3_close_v2(mHandle);
        mHandle = nullptr;
        throw SQLiteException(code, "cannot open " + path + ": " + message);
    }
}

SQLiteDatabase::~SQLiteDatabase() {
    sqlite3_close_v2(mHandle);
}

void SQLiteDatabase::setBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(mHandle, milliseconds);
}
