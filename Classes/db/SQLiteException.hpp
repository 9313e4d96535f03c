#pragma once

#include <stdexcept>
#include <string>

/// The one error type of the SQLite layer: every failure to open, prepare, step or read.
///
/// Only `DBManager` catches it; the message holds SQLite's own text.
class SQLiteException : public std::runtime_error {
  public:
    /// An error with SQLite's result code (or SQLITE_ERROR for our own checks).
    SQLiteException(int code, const std::string& message);

    /// SQLite's result code.
    int getCode() const { return mCode; }

  private:
    int mCode;
};
