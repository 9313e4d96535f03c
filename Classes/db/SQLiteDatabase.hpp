#pragma once

#include <string>

struct sqlite3;

/// One open SQLite connection; closes it when destroyed. Not copyable or movable: statements
/// keep a reference to it and it must outlive them.
class SQLiteDatabase {
  public:
    /// Opens the database at `path` with SQLite open flags (such as SQLITE_OPEN_READWRITE).
    /// Throws `SQLiteException` when it cannot be opened.
    SQLiteDatabase(const std::string& path, int flags);
    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

    /// How long a statement waits for another connection's lock before it fails busy;
    /// 0 fails at once.
    void setBusyTimeout(int milliseconds);

    /// The raw connection, for statements.
    sqlite3* getHandle() const { return mHandle; }

  private:
    sqlite3* mHandle = nullptr;
};
