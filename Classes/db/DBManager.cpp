/*
 * Reads and writes the player's progress through one shared statement, under one mutex that the
 * public operations take and the private helpers expect to be held already. A write is queued
 * first and the queue is then drained from the front, so new and older failed writes take the same
 * path and keep their order. Reads go straight to the database and do not see writes still queued.
 * Query outcomes go to noteResult, which decides whether the next operation waits for a lock.
 * Before initialization and after closing, reads come back empty and writes are dropped.
 */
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
    // This pass only measures. It reads a copy of the arguments, because a va_list that has been
    // consumed cannot be used again for the second pass.
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string sql(static_cast<std::size_t>(length), '\0');
    // The extra byte is for the terminating zero, which lands on the string's own terminator.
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
std::string DBManager::mPath;
std::unique_ptr<SQLiteDatabase> DBManager::mDatabase;
std::unique_ptr<SQLiteStatement> DBManager::mStmt;
std::vector<DBManager::Write> DBManager::mKept;
std::string DBManager::mKeptWhy;
bool DBManager::mWaitedInVain = false;

void DBManager::initialize() {
    initialize(nullptr);
}

void DBManager::initialize(const std::function<void(const std::string& path)>& beforeOpen) {
    std::lock_guard<std::mutex> lock(mMutex);
    if (mInitialized) {
        return;
    }
    // Set before the outcome is known, so a missing path or a failed open is final too: later
    // calls return at once until shutdown clears the flag.
    mInitialized = true;
    const std::optional<std::string> path = HostPlatform::getDBFile();
    if (!path) {
        return;
    }
    mPath = *path;
    if (beforeOpen) {
        beforeOpen(*path);
    }
    try {
        mDatabase = std::make_unique<SQLiteDatabase>(*path, SQLITE_OPEN_READWRITE);
        mDatabase->setBusyTimeout(kBusyTimeoutMs);
        mStmt = std::make_unique<SQLiteStatement>(*mDatabase);
    } catch (const SQLiteException&) {
        // Whichever step threw, mStmt is still null, so mStmt alone tells the other operations
        // whether a database is open.
        mDatabase.reset();
    }
}

void DBManager::storeKeptWrites() {
    std::lock_guard<std::mutex> lock(mMutex);
    storeKept();
}

void DBManager::close() {
    std::lock_guard<std::mutex> lock(mMutex);
    if (mDatabase && !mKept.empty()) {
        // the last chance: a whole wait, however the last one went
        noteResult(SQLITE_OK);
        if (!storeKept()) {
            logLine("could not be written before the end (" + mKeptWhy +
                    "): " + std::to_string(mKept.size()) + " kept write" +
                    (mKept.size() == 1 ? " is" : "s are") + " lost");
        }
    }
    // Set even if initialize never ran, so that a later call cannot open the file after the end.
    mInitialized = true;
    mKept.clear();
    // The statement is bound to the connection and therefore goes first.
    mStmt.reset();
    mDatabase.reset();
}

void DBManager::shutdown() {
    std::lock_guard<std::mutex> lock(mMutex);
    mInitialized = false;
    mPath.clear();
    mKept.clear();
    mKeptWhy.clear();
    mWaitedInVain = false;
    mStmt.reset();
    mDatabase.reset();
}

SQLiteStatement& DBManager::statement() {
    if (!mStmt) {
        // Thrown as an ordinary database error, so readers handle a missing database in the same
        // catch as a failed query.
        throw SQLiteException(SQLITE_CANTOPEN, "no progress database is open");
    }
    return *mStmt;
}

void DBManager::logLine(const std::string& text) {
    std::fprintf(stderr, "hidden-objects: progress database %s %s\n", mPath.c_str(), text.c_str());
}

void DBManager::noteResult(int code) {
    // Extended result codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff gives 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    const bool busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    // The timeout is touched only when the state changes. Any result other than a lock, even
    // another error, brings the full wait back.
    if (mDatabase && busy != mWaitedInVain) {
        mDatabase->setBusyTimeout(busy ? 0 : kBusyTimeoutMs);
        mWaitedInVain = busy;
    }
}

void DBManager::store(const Write& write) {
    switch (write.kind) {
    case Write::Kind::Create:
        statement().execute(formatSql("insert into %s(%s, %s) values(%i, %i)", kTable, kId, kActive,
                                      write.levelId, write.active));
        return;
    case Write::Kind::Update:
        statement().execute(formatSql("update %s set %s = %i where %s = %i", kTable, kActive,
                                      write.active, kId, write.levelId));
        return;
    // The row is looked up when the write is stored, not when it was asked for. No row leads to an
    // insert, and a stored 0 with a nonzero active to an update; otherwise nothing is written and
    // the write counts as done.
    case Write::Kind::Save: {
        DBLevel* row = lookUp(write.levelId);
        if (!row) {
            store({Write::Kind::Create, write.levelId, write.active});
        } else if (write.active != 0 && row->getActive() == 0) {
            store({Write::Kind::Update, write.levelId, write.active});
        }
        return;
    }
    }
}

// A write leaves the queue only once it is stored or refused. With A, B, C queued and B meeting a
// lock, A is gone, B and C stay in order, and the result is false.
bool DBManager::storeKept() {
    while (!mKept.empty()) {
        try {
            store(mKept.front());
            noteResult(SQLITE_OK);
        } catch (const SQLiteException& error) {
            noteResult(error.getCode());
            // A constraint refusal would come back on every retry and block the writes behind it,
            // so this one falls through to the erase.
            if ((error.getCode() & 0xff) != SQLITE_CONSTRAINT) {
                mKeptWhy = error.what();
                return false;
            }
        }
        mKept.erase(mKept.begin());
    }
    return true;
}

void DBManager::write(const Write& write) {
    // with no connection nothing can ever be stored: the start-up repair named the file
    if (!mStmt) {
        return;
    }
    // Taken before the push: only a failure that starts from an empty queue is logged, and a fully
    // drained queue makes the next failure worth a line again.
    const bool named = !mKept.empty();
    // in order: while an older kept write fails this one is not tried
    mKept.push_back(write);
    // storeKept stands first in the condition because it must run even when the failure has been
    // logged already.
    if (!storeKept() && !named) {
        logLine("cannot be written (" + mKeptWhy + "): the write is kept and tried again");
    }
}

void DBManager::createItem(int levelId, int active) {
    std::lock_guard<std::mutex> lock(mMutex);
    write({Write::Kind::Create, levelId, active});
}

void DBManager::updateItem(int levelId, int active) {
    std::lock_guard<std::mutex> lock(mMutex);
    write({Write::Kind::Update, levelId, active});
}

void DBManager::saveItem(int levelId, int active) {
    std::lock_guard<std::mutex> lock(mMutex);
    write({Write::Kind::Save, levelId, active});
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
        noteResult(SQLITE_OK);
    } catch (const SQLiteException& error) {
        noteResult(error.getCode());
    }
    return items;
}

int DBManager::activeCount() {
    std::lock_guard<std::mutex> lock(mMutex);
    try {
        const double count = statement().aggregateResult(
            formatSql("select count(%s) from %s where %s=1", kId, kTable, kActive));
        noteResult(SQLITE_OK);
        return static_cast<int>(static_cast<float>(count));
    } catch (const SQLiteException& error) {
        noteResult(error.getCode());
        // The same 0 stands for no completed level and for a query that failed.
        return 0;
    }
}

DBLevel* DBManager::getItemById(int levelId) {
    std::lock_guard<std::mutex> lock(mMutex);
    try {
        DBLevel* row = lookUp(levelId);
        noteResult(SQLITE_OK);
        return row;
    } catch (const SQLiteException& error) {
        noteResult(error.getCode());
        return nullptr;
    }
}

// Takes no lock, because store calls it with the mutex already held; getItemById is the locking
// form. The guard frees the shared statement on return, before store runs its insert or update
// through it.
DBLevel* DBManager::lookUp(int levelId) {
    SQLiteStatement& query = statement();
    ReleaseOnExit guard{query};
    query.prepare(formatSql("select * from %s where %s = %i", kTable, kId, levelId));
    if (query.fetchRow()) {
        return DBLevel::create(query.getColumnInt(kId), query.getColumnInt(kActive));
    }
    return nullptr;
}
