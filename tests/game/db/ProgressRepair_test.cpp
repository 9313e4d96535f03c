// The progress database made usable at start: each damage of the file, what is done about
// it, and the one line that says so.

#include "Classes/db/ProgressRepair.hpp"
#include "ProgressFile.hpp"
#include "common/Output.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/Unprivileged.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("progress.sqlite");
        c.prepare(path);
        const std::string before = contents(path);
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
        EXPECT_EQ(ProgressRepair::problem(path), "") << "usable afterwards";
        EXPECT_EQ(fs::exists(path + ".damaged"), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(contents(path + ".damaged"), before) << "kept byte for byte";
            EXPECT_EQ(contents(path), contents(templatePath()));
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
