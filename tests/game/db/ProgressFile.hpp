#pragma once

#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

/// A direct connection to a progress file, independent of the code under test: makes the
/// file like the package's empty template and reads back what was stored.
class ProgressFile {
  public:
    /// Creates (or opens) the SQLite file at `path`; with `withTable` it gets the progress
    /// table, plus a `writes` log that triggers fill on every insert and update of it.
    ProgressFile(const std::string& path, bool withTable) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &mDb), SQLITE_OK) << path;
        if (withTable) {
            exec("create table hidden_objects (h_id integer primary key, "
                 "h_active integer not null);"
                 "create table writes (kind text);"
                 "create trigger log_insert after insert on hidden_objects "
                 "begin insert into writes values('insert'); end;"
                 "create trigger log_update after update on hidden_objects "
                 "begin insert into writes values('update'); end;");
        } else {
            exec("create table other (x integer);");
        }
    }
    ~ProgressFile() { sqlite3_close(mDb); }
    ProgressFile(const ProgressFile&) = delete;
    ProgressFile& operator=(const ProgressFile&) = delete;

    void exec(const std::string& sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(mDb, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
        sqlite3_free(message);
    }

    /// Every row of a query, its columns joined by '|'.
    std::vector<std::string> query(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(mDb, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const unsigned char* text = sqlite3_column_text(statement, column);
                row += (column ? "|" : "") + std::string(text ? (const char*)text : "NULL");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        return rows;
    }

    /// The progress rows as "id|active", by id.
    std::vector<std::string> rows() { return query("select * from hidden_objects order by h_id"); }
    /// The writes the triggers logged, in order.
    std::vector<std::string> writes() { return query("select kind from writes order by rowid"); }

  private:
    sqlite3* mDb = nullptr;
};
