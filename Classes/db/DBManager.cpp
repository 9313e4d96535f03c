#include "Classes/db/DBManager.hpp"

#include "Classes/HostPlatform.hpp"
#include "Classes/db/SQLiteDatabase.hpp"
#include "Classes/db/SQLiteException.hpp"
#include "Classes/db/SQLiteStatement.hpp"

#include <cstdarg>
#include <cstdio>
#include <optional>
#include <sqlite3.h>

namespace {

const char* const kTable = "hidden_objects";
const char* const kId = "h_id";
const char* const kActive = "h_active";

// Only the constant names above (%s) and integers (%i) are ever formatted into SQL.
__attribute__((format(printf, 1, 2))) std::string formatSql(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list sizing;
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string sql(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(sql.data(), sql.size() + 1, format, args);
    va_end(args);
    return sql;
}

// A query left prepared would hold a read lock on the file; every operation lets go of it.
struct ReleaseOnExit {
    ~ReleaseOnExit() { statement.release(); }
    SQLiteStatement& statement;
};

} // namespace

std::mutex DBManager::mMutex;
bool DBManager::mInitialized = false;
std::unique_ptr<SQLiteDatabase> DBManager::mDatabase;
std::unique_ptr<SQLiteStatement> DBManager::mStmt;

void DBManager::initialize() {
    initialize(nullptr);
}

void DBManager::initialize(const std::function<void(const std::string& path)>& beforeOpen) {
    std::lock_guard<std::mutex> lock(mMutex);
    if (mInitialized) {
        return;
    }
    mInitialized = true;
    const std::optional<std::string> path = HostPlatform::getDBFile();
    if (!path) {
        return;
    }
    if (beforeOpen) {
        beforeOpen(*path);
    }
    try {
        mDatabase = std::make_unique<SQLiteDatabase>(*path, SQLITE_OPEN_READWRITE);
        mStmt = std::make_unique<SQLiteStatement>(*mDatabase);
    } catch (const SQLiteException&) {
        mDatabase.reset();
    }
}

void DBManager::close() {
    std::lock_guard<std::mutex> lock(mMutex);
    mInitialized = true;
    mStmt.reset();
    mDatabase.reset();
}

void DBManager::shutdown() {
    std::lock_guard<std::mutex> lock(mMutex);
    mInitialized = false;
    mStmt.reset();
    mDatabase.reset();
}

SQLiteStatement& DBManager::statement() {
    if (!mStmt) {
        throw SQLiteException(SQLITE_CANTOPEN, "no progress database is open");
    }
    return *mStmt;
}

void DBManager::executeQuietly(const std::string& sql) {
    try {
        statement().execute(sql);
    } catch (const SQLiteException&) {
    }
}

void DBManager::createItem(int levelId, int active) {
    std::lock_guard<std::mutex> lock(mMutex);
    executeQuietly(
        formatSql("insert into %s(%s, %s) values(%i, %i)", kTable, kId, kActive, levelId, active));
}

void DBManager::updateItem(int levelId, int active) {
    std::lock_guard<std::mutex> lock(mMutex);
    executeQuietly(
        formatSql("update %s set %s = %i where %s = %i", kTable, kActive, active, kId, levelId));
}

void DBManager::saveItem(int levelId, int active) {
    std::lock_guard<std::mutex> lock(mMutex);
    DBLevel* row = findItem(levelId);
    if (!row) {
        executeQuietly(formatSql("insert into %s(%s, %s) values(%i, %i)", kTable, kId, kActive,
                                 levelId, active));
        return;
    }
    if (active == 0 || row->getActive() != 0) {
        return;
    }
    executeQuietly(
        formatSql("update %s set %s = %i where %s = %i", kTable, kActive, active, kId, levelId));
}

eng::Array* DBManager::fetchAllItems() {
    eng::Array* items = eng::Array::create();
    std::lock_guard<std::mutex> lock(mMutex);
    try {
        SQLiteStatement& query = statement();
        ReleaseOnExit guard{query};
        query.prepare(formatSql("select * from %s", kTable));
        while (query.fetchRow()) {
            const int id = query.getColumnInt(kId);
            const int active = query.getColumnInt(kActive);
            items->addObject(DBLevel::create(id, active));
        }
    } catch (const SQLiteException&) {
    }
    return items;
}

int DBManager::activeCount() {
    std::lock_guard<std::mutex> lock(mMutex);
    try {
        const double count = statement().aggregateResult(
            formatSql("select count(%s) from %s where %s=1", kId, kTable, kActive));
        return static_cast<int>(static_cast<float>(count));
    } catch (const SQLiteException&) {
        return 0;
    }
}

DBLevel* DBManager::getItemById(int levelId) {
    std::lock_guard<std::mutex> lock(mMutex);
    return findItem(levelId);
}

DBLevel* DBManager::findItem(int levelId) {
    try {
        SQLiteStatement& query = statement();
        ReleaseOnExit guard{query};
        query.prepare(formatSql("select * from %s where %s = %i", kTable, kId, levelId));
        if (query.fetchRow()) {
            return DBLevel::create(query.getColumnInt(kId), query.getColumnInt(kActive));
        }
    } catch (const SQLiteException&) {
    }
    return nullptr;
}
