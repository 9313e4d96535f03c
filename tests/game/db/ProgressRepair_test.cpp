// The progress database made usable at start: each damage of the file, what is done about
// it, and the one line that says so.

#include "Classes/db/DBManager.hpp"
#include "Classes/db/ProgressRepair.hpp"
#include "LockingProcess.hpp"
#include "ProgressFile.hpp"
#include "RecordingHost.hpp"
#include "common/Output.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/Unprivileged.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Outcome = ProgressRepair::Outcome;

// the package's own empty database, as the game's start-up hands it over
std::string templatePath() {
    return std::string(std::getenv("HO_TEST_PACKAGE_DIR")) + "/db/progress.sqlite";
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string randomBytes(std::size_t size) {
    std::mt19937 random(11);
    std::string bytes(size, '\0');
    for (char& b : bytes) {
        b = static_cast<char>(random());
    }
    return bytes;
}

// A sound database whose table's page has one byte of its free space changed: every row still
// reads, but the next write into that page finds the page malformed.
void damageFreeSpace(const std::string& path) {
    fs::copy_file(templatePath(), path);
    {
        ProgressFile file(path, false);
        file.exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 200) "
                  "insert into hidden_objects select i, i % 2 from n;"
                  "delete from hidden_objects where h_id between 50 and 60;");
    }
    std::string bytes = contents(path);
    // the table's root page (page 2) is a leaf; its header's bytes 1-2 give its first free
    // block, whose bytes 2-3 give the block's size
    const std::size_t page = 4096;
    ASSERT_GT(bytes.size(), 2 * page);
    ASSERT_EQ(static_cast<unsigned char>(bytes[page]), 0x0d) << "a table leaf";
    const std::size_t block = (static_cast<unsigned char>(bytes[page + 1]) << 8) |
                              static_cast<unsigned char>(bytes[page + 2]);
    ASSERT_NE(block, 0u) << "the deleted rows left a free block";
    bytes[page + block + 2] = static_cast<char>(0xff);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "select count(*) from hidden_objects", -1, &count, nullptr);
    EXPECT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 189) << "the damage hides from a read";
    sqlite3_finalize(count);
    sqlite3_close(db);
}

const char* const kCompanions[] = {"-journal", "-wal", "-shm"};

// A table of every start a player's database can meet; each prepares the file in the folder
// and gives the outcome, the start of the log line (empty: none) and whether the old bytes
// are kept beside it.
TEST(ProgressRepair, EachStateOfTheFileIsMadeUsableOrNamed) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> prepare;
        Outcome outcome;
        const char* logged;
        bool keptAside;
    };
    const Case cases[] = {
        {"sound with rows",
         [](const std::string& p) {
             fs::copy_file(templatePath(), p);
             ProgressFile(p, false).exec("insert into hidden_objects values(3, 1)");
         },
         Outcome::Sound, "", false},
        {"missing", [](const std::string&) {}, Outcome::Placed, "was missing", false},
        {"zero bytes", [](const std::string& p) { std::ofstream(p).close(); }, Outcome::Replaced,
         "was damaged (no such table: hidden_objects)", true},
        {"random bytes", [](const std::string& p) { std::ofstream(p) << randomBytes(4096); },
         Outcome::Replaced, "was damaged (file is not a database)", true},
        {"without the table", [](const std::string& p) { ProgressFile(p, false); },
         Outcome::Replaced, "was damaged (no such table: hidden_objects)", true},
        {"table without its column",
         [](const std::string& p) {
             ProgressFile(p, false).exec("create table hidden_objects (h_id integer)");
         },
         Outcome::Replaced, "was damaged (no such column: h_active)", true},
        {"one byte of a page's free space", damageFreeSpace, Outcome::Replaced,
         "was damaged (Page 2: free space corruption)", true},
        {"damaged, the -shm of a crashed writer left beside it",
         [](const std::string& p) {
             std::ofstream(p) << randomBytes(4096);
             std::ofstream(p + "-shm") << randomBytes(32768);
         },
         Outcome::Replaced, "was damaged (file is not a database): kept as", true},
        {"missing, its journal left over",
         [](const std::string& p) { std::ofstream(p + "-journal") << randomBytes(2048); },
         Outcome::Placed, "was missing (its left-over files kept as", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("progress.sqlite");
        c.prepare(path);
        const std::string before = contents(path);
        std::vector<std::pair<std::string, std::string>> companions;
        for (const char* suffix : kCompanions) {
            if (fs::exists(path + suffix)) {
                companions.emplace_back(suffix, contents(path + suffix));
            }
        }
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ProgressRepair::prepare(path, templatePath()), c.outcome);
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (*c.logged) {
            EXPECT_EQ(said.rfind("hidden-objects: progress database " + path + " " + c.logged, 0),
                      0u)
                << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        const ProgressRepair::Verdict after = ProgressRepair::check(path);
        EXPECT_EQ(after.state, ProgressRepair::Verdict::State::Sound) << after.why;
        EXPECT_EQ(fs::exists(path + ".damaged"), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(contents(path + ".damaged"), before) << "kept byte for byte";
            EXPECT_EQ(contents(path), contents(templatePath()));
        }
        // every file of the old database went with it; the template meets none of them
        for (const auto& [suffix, bytes] : companions) {
            EXPECT_EQ(contents(path + ".damaged" + suffix), bytes) << suffix;
        }
        for (const char* suffix : kCompanions) {
            EXPECT_FALSE(fs::exists(path + suffix)) << suffix;
        }
        EXPECT_FALSE(fs::exists(path + ".part"));
    }
}

TEST(ProgressRepair, EarlierDamagedFilesAreNeverOverwritten) {
    TempDir dir;
    const std::string path = dir.file("progress.sqlite");
    for (const std::string aside : {".damaged", ".damaged.2", ".damaged.3"}) {
        std::ofstream(path) << "damage kept as " << aside;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ProgressRepair::prepare(path, templatePath()), Outcome::Replaced);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(contents(path + aside), "damage kept as " + aside);
    }
    EXPECT_EQ(contents(path + ".damaged"), "damage kept as .damaged");
    // a name whose journal or -wal is there is taken: the two never meet
    std::ofstream(path + ".damaged.4-wal") << "left over";
    std::ofstream(path) << "damage kept as .damaged.5";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ProgressRepair::prepare(path, templatePath()), Outcome::Replaced);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(path + ".damaged.4"));
    EXPECT_EQ(contents(path + ".damaged.5"), "damage kept as .damaged.5");
}

// The game's start as GameApplication runs it: the repair, then the manager's open. Gives
// what the repair did; what it said goes to stderr.
Outcome startTheGame() {
    Outcome outcome = Outcome::Unrepaired;
    DBManager::shutdown();
    DBManager::initialize(
        [&](const std::string& p) { outcome = ProgressRepair::prepare(p, templatePath()); });
    return outcome;
}

// The progress rows the started game reads, "id|active".
std::vector<std::string> readByTheGame() {
    std::vector<std::string> rows;
    for (eng::Ref* object : *DBManager::fetchAllItems()) {
        auto* row = static_cast<DBLevel*>(object);
        rows.push_back(std::to_string(row->getLevelId()) + "|" + std::to_string(row->getActive()));
    }
    eng::AutoreleasePool::shared().drain();
    return rows;
}

// Another process holds the exclusive lock while the game starts: the check waits for it, a
// lock that outlasts the wait is named as a lock, and the player's file stays where it is.
TEST(ProgressRepair, ALockAtStartIsWaitedForNeverTakenForDamage) {
    struct Case {
        const char* name;
        std::optional<std::chrono::milliseconds> holdFor;
        Outcome outcome;
        const char* logged;
    };
    const Case cases[] = {
        {"let go within the wait", std::chrono::milliseconds(400), Outcome::Sound, ""},
        {"held past the wait", std::nullopt, Outcome::Busy,
         " is busy (database is locked): left as it is\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ScopedHost host;
        const std::string path = dir.file("progress.sqlite");
        fs::copy_file(templatePath(), path);
        ProgressFile(path, false).exec("insert into hidden_objects values(3, 1)");
        const std::string before = contents(path);
        host.host.dbFile = path;
        ::testing::internal::CaptureStderr();
        {
            LockingProcess other(path, "begin exclusive", c.holdFor);
            EXPECT_EQ(startTheGame(), c.outcome);
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, *c.logged ? "hidden-objects: progress database " + path + c.logged : "");
        EXPECT_EQ(readByTheGame(), std::vector<std::string>{"3|1"});
        EXPECT_EQ(contents(path), before);
        EXPECT_FALSE(fs::exists(path + ".damaged"));
        DBManager::shutdown();
    }
}

// Killed mid-commit, a large database is sound with its hot journal beside it: the start lets
// SQLite roll the journal back, sets nothing aside, and the game reads every committed row.
TEST(ProgressRepair, ACommitCutOffByAKillIsRolledBackNotSetAside) {
    constexpr int kRows = 20000;
    TempDir dir;
    ScopedHost host;
    const std::string path = dir.file("progress.sqlite");
    fs::copy_file(templatePath(), path);
    ProgressFile(path, false)
        .exec("with recursive n(i) as (select 0 union all select i + 1 from n where i < " +
              std::to_string(kRows - 1) + ") insert into hidden_objects select i, 0 from n");

    // each commit sets every row to the next generation and then reports it; a kill falls
    // before, inside or after a commit, until one leaves its journal behind
    std::mt19937 random(7);
    int committed = 0;
    bool hot = false;
    for (int attempt = 0; attempt < 400 && !hot; ++attempt) {
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const int first = committed + 1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(reports[0]);
            sqlite3* db = nullptr;
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
            for (int generation = first;; ++generation) {
                const std::string sql =
                    "update hidden_objects set h_active = " + std::to_string(generation);
                if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                    ::_exit(1);
                }
                (void)!::write(reports[1], &generation, sizeof generation);
            }
        }
        ::close(reports[1]);
        ::usleep(std::uniform_int_distribution<useconds_t>(5000, 60000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the committing process failed on its own";
        for (int generation = 0;
             ::read(reports[0], &generation, sizeof generation) == sizeof generation;) {
            committed = generation;
        }
        ::close(reports[0]);
        // hot: its header written, so SQLite must roll it back before the file is read
        const std::string magic = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
        hot = contents(path + "-journal").rfind(magic, 0) == 0;
    }
    ASSERT_TRUE(hot) << "no kill fell inside a commit";

    host.host.dbFile = path;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(startTheGame(), Outcome::Sound);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    EXPECT_FALSE(fs::exists(path + "-journal")) << "rolled back";

    const std::vector<std::string> rows = readByTheGame();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRows));
    std::set<std::string> generations;
    for (std::size_t id = 0; id < rows.size(); ++id) {
        const std::string prefix = std::to_string(id) + "|";
        ASSERT_EQ(rows[id].rfind(prefix, 0), 0u) << rows[id];
        generations.insert(rows[id].substr(prefix.size()));
    }
    // the last reported commit, or the one the kill fell after but before its report
    EXPECT_EQ(generations.size(), 1u) << "the rows of one commit, never a mix";
    const std::string kept = *generations.begin();
    EXPECT_TRUE(kept == std::to_string(committed) || kept == std::to_string(committed + 1))
        << "kept generation " << kept << ", last committed " << committed;
    DBManager::shutdown();
}

// Read-only to a player; the root that runs CI may write anywhere, so the check runs as
// nobody.
TEST(ProgressRepair, ReadOnlyFileOrFolderIsNamedAndLeftAsItIs) {
    struct Case {
        const char* name;
        fs::perms folder;
        fs::perms file;
        bool damaged;
        Outcome outcome;
        const char* logged;
    };
    const fs::perms all = fs::perms::all;
    const fs::perms readable = fs::perms::owner_all | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec;
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const Case cases[] = {
        {"read-only file", all, readOnly, false, Outcome::ReadOnly,
         " is read-only: progress will not be kept"},
        {"read-only folder", readable, all, false, Outcome::ReadOnly,
         ": its folder is read-only: progress will not be kept"},
        {"damaged in a read-only folder", readable, all, true, Outcome::Unrepaired,
         " is damaged (file is not a database) and cannot be moved aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TempDir logDir;
        fs::permissions(logDir.path(), all);
        fs::permissions(dir.path(), readable);
        const std::string folder = dir.file("data");
        fs::create_directory(folder);
        const std::string path = folder + "/progress.sqlite";
        if (c.damaged) {
            std::ofstream(path) << randomBytes(2048);
        } else {
            fs::copy_file(templatePath(), path);
        }
        const std::string before = contents(path);
        fs::permissions(path, c.file);
        fs::permissions(folder, c.folder);
        const std::string log = logDir.file("stderr.txt");
        const std::string templateFile = logDir.file("template.sqlite");
        fs::copy_file(templatePath(), templateFile);
        const int status = runUnprivileged(
            [&] { return static_cast<int>(ProgressRepair::prepare(path, templateFile)); }, log);
        EXPECT_EQ(status, static_cast<int>(c.outcome));
        const std::string said = contents(log);
        EXPECT_EQ(said.rfind("hidden-objects: progress database " + path + c.logged, 0), 0u)
            << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(contents(path), before) << "left as it is";
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

} // namespace
