/*
 * Passes the message to `std::runtime_error` and keeps the code beside it.
 */
#include "Classes/db/SQLiteException.hpp"

SQLiteException::SQLiteException(int code, const std::string& message)
    : std::runtime_error(message), mCode(code) {
}
