#pragma once

#include "Classes/db/DBLevel.hpp"
#include "engine/base/Array.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SQLiteDatabase;
class SQLiteStatement;

/// The player's progress: table `hidden_objects`, one row per passed level (`h_id` the
/// level id, `h_active` 1 completed, 0 skipped). The file and its table come from the host.
///
/// A process-wide service. Every operation takes one lock for its whole run, so the host's
/// score query (`activeCount`, on a thread of the host's choosing) and the main thread never
/// share the statement at once. Database errors never leave these operations: reads give
/// what they read before the error (nothing, 0, an empty or shorter array).
///
/// Another process's lock on the file is waited for (`kBusyTimeoutMs`); once a lock has
/// outlasted a wait, later operations try once without waiting until one gets through, so a
/// file held for long costs one wait, not one per query. A write that fails is kept, in
/// order, and tried again before the next write, by `storeKeptWrites` (when the game goes to
/// the background) and by `close`; its failure is named once in a log line (stderr,
/// "hidden-objects: progress database PATH ..."), and once more at `close` if the kept
/// writes still could not be stored. A write that the database refuses (`createItem` of a
/// level that has a row) is its answer, not a failure, and is not kept.
///
/// With no path from the host, or a file that cannot be opened, the game runs and every
/// operation fails quietly (the start-up repair has named the file): nothing is kept, as
/// nothing could be stored.
class DBManager {
  public:
    /// How long an operation waits for another connection's lock before it fails busy: a
    /// phone's backup or another process of the application holds the file for a moment,
    /// never this long.
    static constexpr int kBusyTimeoutMs = 3000;

    /// Opens the database at the path the host gives (`HostPlatform::getDBFile`), for
    /// reading and writing, never creating it. Later calls do nothing.
    static void initialize();
    /// The same, running `beforeOpen` on the host's path just before opening it (the game's
    /// start-up repairs a damaged file there, `ProgressRepair::prepare`).
    static void initialize(const std::function<void(const std::string& path)>& beforeOpen);
    /// Closes the connection and forgets the first `initialize`, so the next one asks the
    /// host again; the game context does it when it is torn down.
    static void shutdown();
    /// Tries the kept writes again, waiting for a lock as any operation does. The game calls it
    /// when it goes to the background.
    static void storeKeptWrites();
    /// Closes the connection when the game ends, after a last try of the kept writes with a
    /// whole wait; every later operation fails quietly, as with no database, and `initialize`
    /// does not open it again.
    static void close();

    /// Inserts the row (levelId, active).
    static void createItem(int levelId, int active);
    /// Sets the row of levelId to active.
    static void updateItem(int levelId, int active);
    /// Inserts the row of a level, or raises a stored 0 to 1; a stored 1 never goes back to 0.
    static void saveItem(int levelId, int active);
    /// Every row as an autoreleased array of `DBLevel`, in the database's order.
    static eng::Array* fetchAllItems();
    /// The number of completed levels (rows with `h_active` 1): the player's score.
    /// Safe to call from any thread.
    static int activeCount();
    /// The autoreleased row of levelId, or null when it has none or cannot be read.
    static DBLevel* getItemById(int levelId);

  private:
    /// One write the game asked for, as asked, so that a kept `saveItem` decides again
    /// between insert and update when it is finally stored.
    struct Write {
        enum class Kind { Create, Update, Save };
        Kind kind;
        int levelId;
        int active;
    };

    /// The open statement; throws `SQLiteException` when no database is open.
    static SQLiteStatement& statement();
    /// The row of levelId, or null when it has none; throws on a database error.
    static DBLevel* lookUp(int levelId);
    /// Stores the kept writes, then `write`, keeping it when it cannot be stored (untried
    /// while older ones are still kept); the caller holds the lock.
    static void write(const Write& write);
    /// Stores the kept writes in order, stopping at the first that fails; true when none is
    /// left. The caller holds the lock.
    static bool storeKept();
    /// Runs one write; throws on a database error.
    static void store(const Write& write);
    /// Notes how an operation ended (SQLITE_OK: it did not fail) for the waits on locks.
    static void noteResult(int code);
    /// Writes one log line about the database: "hidden-objects: progress database PATH ...".
    static void logLine(const std::string& text);

    static std::mutex mMutex;
    /// Whether `initialize` ran.
    static bool mInitialized;
    /// The host's path, for the log lines.
    static std::string mPath;
    static std::unique_ptr<SQLiteDatabase> mDatabase;
    /// The one statement every query runs through, bound to `mDatabase`.
    static std::unique_ptr<SQLiteStatement> mStmt;
    /// Writes that failed, oldest first, until they are stored.
    static std::vector<Write> mKept;
    /// Why the oldest kept write last failed.
    static std::string mKeptWhy;
    /// Whether a lock outlasted the last wait: operations then try once without waiting.
    static bool mWaitedInVain;
};
