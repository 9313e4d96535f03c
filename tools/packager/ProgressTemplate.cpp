/*
 * Builds the one-table database in SQLite's memory and returns its serialised image, without a
 * temporary file.
 */
#include "ProgressTemplate.hpp"

#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace pkg {

std::vector<unsigned char> progressTemplateBytes() {
    sqlite3* raw = nullptr;
    if (sqlite3_open(":memory:", &raw) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it must still be closed.
        sqlite3_close(raw);
        throw std::runtime_error("progress template: cannot open an in-memory database");
    }
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    // The page size has to come before the table, since creating the table fixes it.
    const char* schema = "PRAGMA page_size = 4096;"
                         "CREATE TABLE hidden_objects ("
                         "h_id INTEGER PRIMARY KEY, h_active INTEGER NOT NULL);";
    char* message = nullptr;
    if (sqlite3_exec(db.get(), schema, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("progress template: " + text);
    }
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db.get(), "main", &size, 0);
    if (!bytes) {
        throw std::runtime_error("progress template: cannot serialise the database");
    }
    // Copied first, because the buffer comes from SQLite's allocator and must go back through
    // sqlite3_free.
    std::vector<unsigned char> out(bytes, bytes + size);
    sqlite3_free(bytes);
    return out;
}

} // namespace pkg
