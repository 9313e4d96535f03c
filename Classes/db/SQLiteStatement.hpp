#pragma once

#include <string>

class SQLiteDatabase;
struct sqlite3_stmt;

/// A reusable statement on one connection: one prepared query at a time.
///
/// Every SQLite error (preparing, stepping, busy, misuse, an unknown column, no query
/// prepared) throws `SQLiteException`. The database is not owned and must outlive the
/// statement. Not thread-safe: callers serialise every use.
class SQLiteStatement {
  public:
    explicit SQLiteStatement(SQLiteDatabase& database);
    ~SQLiteStatement();
    SQLiteStatement(const SQLiteStatement&) = delete;
    SQLiteStatement& operator=(const SQLiteStatement&) = delete;

    /// Runs one SQL text completely: prepares it, steps it once, releases it.
    void execute(const std::string& sql);
    /// Prepares a query whose rows `fetchRow` then walks; releases any query before it.
    void prepare(const std::string& sql);
    /// Steps to the next row: true while a row is available, false at the end.
    bool fetchRow();
    /// The integer in the column named `column` of the current row.
    int getColumnInt(const std::string& column);
    /// Runs an aggregate query to its end and returns the first column of its last row as a
    /// double, or 0 when it gives no row.
    double aggregateResult(const std::string& sql);
    /// Releases the prepared query, if any.
    void release();

  private:
    /// Releases the query and throws SQLite's error for `code`, prefixed with what was done.
    [[noreturn]] void fail(int code, const std::string& what);

    SQLiteDatabase& mDatabase;
    sqlite3_stmt* mStatement = nullptr;
    bool mHasRow = false;
};
