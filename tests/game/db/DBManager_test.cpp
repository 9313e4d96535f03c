/*
 * Drives the process-wide DBManager against real progress files in temporary directories. The
 * fixture puts a path into the recording host, shuts the manager down and initializes it again, so
 * that it asks for that path; a ProgressFile then looks at the same file from outside and reports
 * its rows and the writes made to it. Later tests read the count from several threads during
 * saves, and let another process hold the file's lock so that writes must wait or are kept.
 * TearDown shuts the manager down, since its state would outlive the fixture.
 */
#include "Classes/db/DBManager.hpp"
#include "LockingProcess.hpp"
#include "ProgressFile.hpp"
#include "RecordingHost.hpp"
#include "engine/base/AutoreleasePool.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {

/// "id|active" of every row the manager reports, in its order.
std::vector<std::string> fetched() {
    std::vector<std::string> rows;
    for (eng::Ref* object : *DBManager::fetchAllItems()) {
        auto* row = static_cast<DBLevel*>(object);
        rows.push_back(std::to_string(row->getLevelId()) + "|" + std::to_string(row->getActive()));
    }
    return rows;
}

/// Every test opens a file of its own through the host, as the game does at start-up.
class DBManagerTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // the manager is process-wide: left open (or closed, which also keeps it from opening
        // again), it would serve a later test's game context with this test's deleted file
        DBManager::shutdown();
        eng::AutoreleasePool::shared().drain();
    }

    // Points the manager at a new path, or at none with nullopt. The shutdown has to come before
    // initialize, which does nothing on a manager that is already set up.
    void openPath(std::optional<std::string> path) {
        mHost.host.dbFile = std::move(path);
        DBManager::shutdown();
        DBManager::initialize();
    }
    // Makes the file with its table before the manager opens it, because the manager does not
    // create a missing file. The fixture keeps ownership of the returned object.
    ProgressFile& openProgress() {
        mFile = std::make_unique<ProgressFile>(mDir.file("progress.sqlite"), true);
        openPath(mDir.file("progress.sqlite"));
        return *mFile;
    }

    // Members are destroyed in reverse order, so the ProgressFile goes before the directory that
    // holds its file, and the host goes last. TearDown has shut the manager down by then.
    ScopedHost mHost;
    TempDir mDir;
    std::unique_ptr<ProgressFile> mFile;
};

} // namespace

TEST_F(DBManagerTest, EmptyTableReadsAsNothingPassed) {
    openProgress();
    EXPECT_TRUE(DBManager::fetchAllItems()->empty());
    EXPECT_EQ(DBManager::activeCount(), 0);
    EXPECT_EQ(DBManager::getItemById(0), nullptr);
    // The path is asked for once, at initialize; the three reads above add no further host call.
    EXPECT_EQ(mHost.host.calls, std::vector<std::string>{"getDBFile"});
}

TEST_F(DBManagerTest, SaveItemInsertsThenOnlyRaisesZeroToOne) {
    ProgressFile& file = openProgress();
    struct Step {
        int active;
        const char* stored;
    };
    // The steps build on one row: 0 inserts it, 1 raises it, and a later 0 must not take the
    // completion back, so the row stays at 7|1.
    const Step steps[] = {{0, "7|0"}, {1, "7|1"}, {0, "7|1"}, {1, "7|1"}};
    for (const Step& step : steps) {
        DBManager::saveItem(7, step.active);
        EXPECT_EQ(file.rows(), std::vector<std::string>{step.stored})
            << "after saveItem(7, " << step.active << ")";
    }
}

TEST_F(DBManagerTest, SaveItemOnAStoredRowWritesOnlyWhenRaising) {
    // Starts from a row already in the file and also checks which statements ran. Of the four
    // combinations, only stored 0 with saved 1 may write; rewriting an equal value would leave the
    // row right but show up in the writes.
    struct Case {
        int stored;
        int active;
        std::vector<std::string> writes;
        const char* after;
    };
    const Case cases[] = {
        {1, 1, {}, "3|1"},
        {1, 0, {}, "3|1"},
        {0, 0, {}, "3|0"},
        {0, 1, {"update"}, "3|1"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        ProgressFile file(dir.file("progress.sqlite"), true);
        // The seeding insert is itself recorded in the writes table, so that table is emptied
        // before the manager acts.
        file.exec("insert into hidden_objects values(3, " + std::to_string(c.stored) +
                  ");"
                  "delete from writes;");
        openPath(dir.file("progress.sqlite"));
        DBManager::saveItem(3, c.active);
        EXPECT_EQ(file.writes(), c.writes) << "stored " << c.stored << ", saved " << c.active;
        EXPECT_EQ(file.rows(), std::vector<std::string>{c.after});
    }
}

TEST_F(DBManagerTest, ReadsRowsAndCountsOnlyCompletedLevels) {
    ProgressFile& file = openProgress();
    file.exec("insert into hidden_objects values(0, 1), (1, 0), (2, 1);");

    // Three rows are stored but the count is 2: row 1 has active 0, a level that was skipped and
    // not completed.
    EXPECT_EQ(DBManager::activeCount(), 2);
    EXPECT_EQ(fetched(), (std::vector<std::string>{"0|1", "1|0", "2|1"}));
    DBLevel* skipped = DBManager::getItemById(1);
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(skipped->getLevelId(), 1u);
    EXPECT_EQ(skipped->getActive(), 0u);
    EXPECT_EQ(DBManager::getItemById(3), nullptr);
}

TEST_F(DBManagerTest, CreateAndUpdateWriteWhatTheyAreGiven) {
    ProgressFile& file = openProgress();
    ::testing::internal::CaptureStderr();
    DBManager::createItem(4, 0);
    DBManager::createItem(4, 1); // the key already exists: the database's answer, not kept
    EXPECT_EQ(file.rows(), std::vector<std::string>{"4|0"});
    DBManager::updateItem(4, 1);
    DBManager::updateItem(9, 1); // no such row: nothing to change
    EXPECT_EQ(file.rows(), std::vector<std::string>{"4|1"});
    // Four calls leave two recorded writes: the insert refused for its duplicate key 4 and the
    // update that matches no row 9 change nothing.
    EXPECT_EQ(file.writes(), (std::vector<std::string>{"insert", "update"}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "nothing failed";
}

TEST_F(DBManagerTest, LaterInitializeCallsDoNothing) {
    TempDir other;
    // The second file is valid and has its table, so a manager that wrongly switched over would
    // leave rows in it instead of just failing.
    ProgressFile second(other.file("second.sqlite"), true);
    ProgressFile& first = openProgress();

    DBManager::saveItem(1, 1);
    mHost.host.dbFile = other.file("second.sqlite");
    // Forgets the getDBFile call made by openProgress, so that the list shows only what the
    // repeated initialize asks for.
    mHost.host.calls.clear();
    DBManager::initialize();
    DBManager::saveItem(2, 1);

    EXPECT_TRUE(mHost.host.calls.empty()) << "the host is asked once";
    EXPECT_EQ(first.rows(), (std::vector<std::string>{"1|1", "2|1"}));
    EXPECT_TRUE(second.rows().empty());
}

TEST_F(DBManagerTest, UnusableDatabaseFailsEveryOperationQuietly) {
    struct Case {
        const char* name;
        std::function<std::optional<std::string>(const TempDir&)> prepare;
    };
    // The ways a database can be unusable, from no path at all to a proper database that lacks the
    // table. They fail at different points, some on opening and some not before the first
    // statement, yet the caller must see the same empty answers.
    const Case cases[] = {
        {"no path", [](const TempDir&) { return std::nullopt; }},
        {"missing file", [](const TempDir& dir) { return dir.file("missing.sqlite"); }},
        {"directory", [](const TempDir& dir) { return dir.file(""); }},
        {"not a database",
         [](const TempDir& dir) {
             std::ofstream(dir.file("text.sqlite")) << "this is not a database file at all";
             return dir.file("text.sqlite");
         }},
        {"file without the table",
         [](const TempDir& dir) {
             // The temporary ends with this statement, so just the file it made stays behind for
             // the manager.
             ProgressFile(dir.file("bare.sqlite"), false);
             return dir.file("bare.sqlite");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        openPath(c.prepare(dir));

        DBManager::saveItem(1, 1);
        DBManager::createItem(2, 1);
        DBManager::updateItem(1, 0);
        EXPECT_TRUE(DBManager::fetchAllItems()->empty());
        EXPECT_EQ(DBManager::activeCount(), 0);
        EXPECT_EQ(DBManager::getItemById(1), nullptr);
        // This matters for the missing-file case: SQLite can create a file on opening, and an
        // empty database would then be left where there was none.
        EXPECT_FALSE(std::filesystem::exists(dir.file("missing.sqlite")));
    }
}

TEST_F(DBManagerTest, ScoreQueryFromManyThreadsSeesOnlyTrueCounts) {
    openProgress();
    constexpr int kLevels = 60;
    constexpr int kThreads = 8;
    std::atomic<bool> done{false};
    // Every thread appends to its own inner vector and the outer one is never resized, so the
    // results need no lock. The main thread reads them after the joins.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!done.load()) {
                seen[t].push_back(DBManager::activeCount());
            }
            // One more read once done is set, which happens after the last save. It gives each
            // thread at least one value and makes its last one the full 60.
            seen[t].push_back(DBManager::activeCount());
        });
    }
    for (int level = 0; level < kLevels; ++level) {
        // Even levels go in as 0 and are then raised, odd ones go in as 1 and the second save
        // changes nothing. After saveItem(4, 0) there are five rows but four completed levels, so
        // a query that counted rows would overshoot.
        DBManager::saveItem(level, level % 2);
        DBManager::saveItem(level, 1);
        EXPECT_EQ(DBManager::getItemById(level)->getActive(), 1u) << "level " << level;
    }
    done = true;
    for (std::thread& thread : threads) {
        thread.join();
    }

    // completed levels only grow, so a count that went down or overshot was never true
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE("thread " + std::to_string(t));
        ASSERT_FALSE(seen[t].empty());
        // Sorted values ending in 60 rule out both a drop and any count above 60.
        EXPECT_TRUE(std::is_sorted(seen[t].begin(), seen[t].end()));
        EXPECT_EQ(seen[t].back(), kLevels);
    }
    EXPECT_EQ(fetched().size(), static_cast<std::size_t>(kLevels));
}

// Another process writing the file holds its reserved lock for a moment: the game's write
// waits for it and lands, without a word.
TEST_F(DBManagerTest, AWriteWaitsForAnotherProcesssLock) {
    ProgressFile& file = openProgress();
    ::testing::internal::CaptureStderr();
    {
        // The hold of 300 ms is shorter than the time the manager waits for a lock, so the save
        // succeeds on its first call. Leaving the block ends the other process before the output
        // is read.
        LockingProcess other(mDir.file("progress.sqlite"), "begin immediate",
                             std::chrono::milliseconds(300));
        DBManager::saveItem(0, 1);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(file.rows(), std::vector<std::string>{"0|1"});
}

namespace {

// Where the writes that a lock kept back land once the lock has gone.
struct Landing {
    const char* name;
    /// What the game does after the lock went.
    std::function<void()> then;
    // The rows expected in the file at the end, empty when the kept writes are lost.
    std::vector<std::string> rows;
    /// Whether the lock is still held when the game does it.
    bool stillLocked = false;
};

// GoogleTest finds this function by its name and argument type and prints the case's name with it,
// instead of the raw bytes of the struct.
void PrintTo(const Landing& landing, std::ostream* out) {
    *out << landing.name;
}

class DBManagerKeptWriteTest : public DBManagerTest,
                               public ::testing::WithParamInterface<Landing> {};

} // namespace

// A lock that outlasts the wait: the completion and the skip after it are kept in order, the
// failure is named once, and both are stored where the game tries next; at the end a lock
// that never went costs them, and that is named too.
TEST_P(DBManagerKeptWriteTest, WritesALockKeptBackAreStoredLater) {
    const Landing& landing = GetParam();
    ProgressFile& file = openProgress();
    const std::string path = mDir.file("progress.sqlite");
    ::testing::internal::CaptureStderr();
    {
        // No duration is given, so the lock lasts until the end of this block. Both saves run into
        // it and are kept.
        LockingProcess other(path, "begin immediate");
        DBManager::saveItem(0, 1);
        DBManager::saveItem(1, 0);
        // A reserved lock still lets other connections read, so the file can be looked at here and
        // shows that nothing has landed.
        EXPECT_TRUE(file.rows().empty());
        if (landing.stillLocked) {
            landing.then();
        }
    }
    if (!landing.stillLocked) {
        landing.then();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(file.rows(), landing.rows);

    std::vector<std::string> lines;
    std::istringstream text(said);
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    // Two saves were held back but one line is expected for them; the second line appears only
    // when closing under the lock loses them.
    ASSERT_EQ(lines.size(), landing.stillLocked ? 2u : 1u) << said;
    const std::string named = "hidden-objects: progress database " + path + " cannot be written (";
    // rfind with position 0 matches at the start of the line only, so this is a test for the
    // prefix.
    EXPECT_EQ(lines[0].rfind(named, 0), 0u) << said;
    EXPECT_NE(lines[0].find("database is locked): the write is kept and tried again"),
              std::string::npos)
        << said;
    if (landing.stillLocked) {
        EXPECT_NE(lines[1].find("could not be written before the end"), std::string::npos);
        EXPECT_NE(lines[1].find("2 kept writes are lost"), std::string::npos) << said;
    }
}

// The next write stores the kept ones along with its own, giving three rows, while the background
// and the end store just the two. In the last case close runs while the lock is held, so no row
// lands. The names become part of the test names, where GoogleTest does not take spaces.
INSTANTIATE_TEST_SUITE_P(
    Landings, DBManagerKeptWriteTest,
    ::testing::Values(
        Landing{"AtTheNextWrite", [] { DBManager::saveItem(2, 1); }, {"0|1", "1|0", "2|1"}},
        Landing{"AtTheBackground", [] { DBManager::storeKeptWrites(); }, {"0|1", "1|0"}},
        Landing{"AtTheEnd", [] { DBManager::close(); }, {"0|1", "1|0"}},
        Landing{"NeverWhileTheLockOutlastsTheEnd", [] { DBManager::close(); }, {}, true}),
    [](const ::testing::TestParamInfo<Landing>& info) { return std::string(info.param.name); });
