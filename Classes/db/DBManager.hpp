#pragma once

#include "Classes/db/DBLevel.hpp"
#include "engine/base/Array.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

class SQLiteDatabase;
class SQLiteStatement;

/// The player's progress: table `hidden_objects`, one row per passed level (`h_id` the
/// level id, `h_active` 1 completed, 0 skipped). The file and its table come from the host.
///
/// A process-wide service. Every operation takes one lock for its whole run, so the host's
/// score query (`activeCount`, on a thread of the host's choosing) and the main thread never
/// share the statement at once. Database errors never leave these operations: writes then
/// leave the table unchanged, reads give what they read before the error (nothing, 0, an
/// empty or shorter array). With no path from the host, or a file that cannot be opened,
/// the game runs and every operation fails that same quiet way.
class DBManager {
  public:
    /// Opens the database at the path the host gives (`HostPlatform::getDBFile`), for
    /// reading and writing, never creating it. Later calls do nothing.
    static void initialize();
    /// The same, running `beforeOpen` on the host's path just before opening it (the game's
    /// start-up repairs a damaged file there, `ProgressRepair::prepare`).
    static void initialize(const std::function<void(const std::string& path)>& beforeOpen);
    /// Closes the connection and forgets the first `initialize`, so the next one asks the
    /// host again; the game context does it when it is torn down.
    static void shutdown();
    /// Closes the connection when the game ends; every later operation fails quietly, as
    /// with no database, and `initialize` does not open it again.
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
    /// The open statement; throws `SQLiteException` when no database is open.
    static SQLiteStatement& statement();
    /// `getItemById` for callers that hold the lock already.
    static DBLevel* findItem(int levelId);
    /// Runs one write quietly; the caller holds the lock.
    static void executeQuietly(const std::string& sql);

    static std::mutex mMutex;
    /// Whether `initialize` ran.
    static bool mInitialized;
    static std::unique_ptr<SQLiteDatabase> mDatabase;
    /// The one statement every query runs through, bound to `mDatabase`.
    static std::unique_ptr<SQLiteStatement> mStmt;
};
