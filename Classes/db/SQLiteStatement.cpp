/*
 * Takes one SQLite statement handle through prepare, step and finalize. `execute` and
 * `aggregateResult` run the whole cycle themselves; after `prepare`, the caller alternates
 * `fetchRow` and `getColumnInt`. SQLite errors end in `fail`, which releases the handle before
 * throwing, so the object can be prepared again.
 */
#include "Classes/db/SQLiteStatement.hpp"

#include "Classes/db/SQLiteDatabase.hpp"
#include "Classes/db/SQLiteException.hpp"

#include <sqlite3.h>

SQLiteStatement::SQLiteStatement(SQLiteDatabase& database) : mDatabase(database) {
}

SQLiteStatement::~SQLiteStatement() {
    release();
}

void SQLiteStatement::execute(const std::string& sql) {
    prepare(sql);
    const int code = sqlite3_step(mStatement);
    if (code != SQLITE_DONE && code != SQLITE_ROW) {
        fail(code, "executing \"" + sql + "\"");
    }
    release();
}

void SQLiteStatement::prepare(const std::string& sql) {
    release();
    const int code = sqlite3_prepare_v2(mDatabase.getHandle(), sql.c_str(),
                                        static_cast<int>(sql.size()), &mStatement, nullptr);
    if (code != SQLITE_OK) {
        fail(code, "preparing \"" + sql + "\"");
    }
    // SQLite reports success with a null handle for text that is empty or only a comment.
    if (!mStatement) {
        throw SQLiteException(SQLITE_MISUSE, "preparing \"" + sql + "\": no statement in it");
    }
}

bool SQLiteStatement::fetchRow() {
    if (!mStatement) {
        throw SQLiteException(SQLITE_MISUSE, "fetching a row: no query prepared");
    }
    const int code = sqlite3_step(mStatement);
    // Set before the outcome is judged, so `getColumnInt` refuses to read once the last row is
    // passed.
    mHasRow = code == SQLITE_ROW;
    if (code == SQLITE_ROW || code == SQLITE_DONE) {
        return mHasRow;
    }
    fail(code, "fetching a row");
}

int SQLiteStatement::getColumnInt(const std::string& column) {
    if (!mStatement || !mHasRow) {
        throw SQLiteException(SQLITE_MISUSE, "reading column " + column + ": no current row");
    }
    const int columns = sqlite3_column_count(mStatement);
    for (int index = 0; index < columns; ++index) {
        if (column == sqlite3_column_name(mStatement, index)) {
            return sqlite3_column_int(mStatement, index);
        }
    }
    throw SQLiteException(SQLITE_ERROR, "reading column " + column + ": no such column");
}

double SQLiteStatement::aggregateResult(const std::string& sql) {
    prepare(sql);
    double result = 0.0;
    while (fetchRow()) {
        // An SQL NULL, such as a sum over no rows, reads as 0.0.
        result = sqlite3_column_double(mStatement, 0);
    }
    release();
    return result;
}

void SQLiteStatement::release() {
    // Finalizing null does nothing, so releasing twice is harmless.
    sqlite3_finalize(mStatement);
    mStatement = nullptr;
    mHasRow = false;
}

void SQLiteStatement::fail(int code, const std::string& what) {
    // the message is taken before the release, which may overwrite it
    const std::string detail = sqlite3_errmsg(mDatabase.getHandle());
    release();
    throw SQLiteException(code, what + ": " + detail);
}
