// libFuzzer entry: any bytes as the progress database file. The start-up check judges it, and
// the game's queries run on it or throw the wrapper's one exception type. A file the check
// passes, with the package's table, is then written as the game writes it: a write that
// reports success must be there when the file is opened again, and the progress manager's
// writes, reads and kept writes run on it to their end.
#include "Classes/HostPlatform.hpp"
#include "Classes/db/DBManager.hpp"
#include "Classes/db/ProgressRepair.hpp"
#include "Classes/db/SQLiteDatabase.hpp"
#include "Classes/db/SQLiteException.hpp"
#include "Classes/db/SQLiteStatement.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "fuzz/support/FuzzFiles.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <string>

namespace {

// the package template's one table: a file with anything more (a trigger, a view) may undo
// a write by its own rules
const char* const kSchema = "table:hidden_objects:CREATE TABLE hidden_objects (h_id INTEGER "
                            "PRIMARY KEY, h_active INTEGER NOT NULL)";

class FileHost : public HostBackend {
  public:
    std::string path;
    std::optional<float> getAdsHeight() override { return 0.0f; }
    std::optional<std::string> getDBFile() override { return path; }
    void rateIt() override {}
    void moreGames() override {}
    bool isLeaderboardAvailable() override { return false; }
    void showLeaderboard() override {}
    void submitScore() override {}
};

// The first column of the first row of `sql` on a fresh connection, or "error: ..." when it
// cannot be read, or "none".
std::string firstValue(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string value = "none";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        value = std::string("error: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return value;
    }
    sqlite3_stmt* query = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(query);
    }
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(query, 0);
        value = text ? reinterpret_cast<const char*>(text) : "NULL";
    } else if (code != SQLITE_DONE) {
        value = std::string("error: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return value;
}

// Any file: the game's reads and one write run to an answer or to the one exception type.
void queryAnything(const std::string& path) {
    try {
        SQLiteDatabase database(path, SQLITE_OPEN_READWRITE);
        SQLiteStatement statement(database);
        try {
            statement.prepare("select * from hidden_objects");
            while (statement.fetchRow()) {
                statement.getColumnInt("h_id");
                statement.getColumnInt("h_active");
            }
            statement.release();
        } catch (const SQLiteException&) {
            statement.release();
        }
        try {
            statement.aggregateResult("select count(h_id) from hidden_objects where h_active=1");
            statement.execute("insert into hidden_objects(h_id, h_active) values(7, 1)");
        } catch (const SQLiteException&) {
        }
    } catch (const SQLiteException&) {
    }
}

// A write that reported success is kept: it reads back from a fresh connection.
void writeAndReadBack(const std::string& path, int levelId) {
    const std::string id = std::to_string(levelId);
    bool stored = false;
    try {
        SQLiteDatabase database(path, SQLITE_OPEN_READWRITE);
        SQLiteStatement statement(database);
        try {
            statement.execute("insert into hidden_objects(h_id, h_active) values(" + id + ", 1)");
            stored = true;
        } catch (const SQLiteException& refused) {
            if ((refused.getCode() & 0xff) == SQLITE_CONSTRAINT) {
                statement.execute("update hidden_objects set h_active = 1 where h_id = " + id);
                stored = true;
            }
        }
    } catch (const SQLiteException&) {
    }
    const std::string sql = "select h_active from hidden_objects where h_id = " + id;
    if (stored && firstValue(path, sql.c_str()) != "1") {
        std::abort();
    }
}

// The game's own road on a file its start passed: writes, the reads of the level menu, the
// score, and the end with its last try of anything kept.
void playOn(const std::string& path, int levelId) {
    static FileHost host;
    host.path = path;
    HostPlatform::setBackend(&host);
    DBManager::shutdown();
    DBManager::initialize();
    DBManager::saveItem(levelId, 0);
    DBManager::saveItem(levelId, 1);
    DBManager::saveItem(levelId + 1, 0);
    DBManager::fetchAllItems();
    DBManager::getItemById(levelId);
    DBManager::activeCount();
    DBManager::storeKeptWrites();
    DBManager::close();
    eng::AutoreleasePool::shared().drain();
    HostPlatform::setBackend(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // the files of the last input's connections never meet this one
    const std::string path = fuzzfiles::folder() + "progress.sqlite";
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::remove((path + suffix).c_str());
    }
    fuzzfiles::write("progress.sqlite", data, size);
    const ProgressRepair::Verdict verdict = ProgressRepair::check(path);
    const bool ours =
        verdict.state == ProgressRepair::Verdict::State::Sound &&
        firstValue(path, "select group_concat(type || ':' || name || ':' || sql, '|') from "
                         "sqlite_schema") == kSchema;
    queryAnything(path);
    if (ours) {
        // an id from the input, so that writes fall on any page of the table
        const int levelId = size > 0 ? data[size - 1] * 97 + data[size / 2] : 3;
        writeAndReadBack(path, levelId);
        playOn(path, levelId + 2);
    }
    return 0;
}
