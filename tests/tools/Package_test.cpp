// The package the app_package target built, and two fresh builds of the real packager.

#include "ContentCheck.hpp"
#include "LevelArt.hpp"
#include "LocalizedStrings.hpp"
#include "PackageBuilder.hpp"
#include "ProgressTemplate.hpp"
#include "ThreadPool.hpp"
#include "common/Output.hpp"
#include "tools/packageformat/PackageConfig.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Checks a finished package folder, then runs the packager itself. The PackageTest cases share the
// folder that SetUp finds, and take the archive password from the package's own configuration to
// open its ".bn" files. The content check also needs the plan and the light of each level, which
// is worked out again by painting the levels in a thread pool. The PackageBuild cases start the
// packager through the shell and judge it by its exit status and the files it leaves.
fs::path packageDir() {
    // the environment wins so a package elsewhere can be checked; else the build's own
    const char* dir = std::getenv("HO_TEST_PACKAGE_DIR");
    return dir ? fs::path(dir) : fs::path(HO_BUILD_PACKAGE_DIR);
}

// Keeps the file's bytes as they are, so checks on line endings see what is really stored.
std::string text(const fs::path& path) {
    const auto bytes = pkg::readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

std::string packagePassword(const fs::path& dir) {
    return pf::parsePackageConfig(text(dir / pf::kPackageConfigName))["archive_password"];
}

// Keys are paths relative to the root, so two trees in different places can be compared by name.
// Folders themselves are left out.
std::map<std::string, fs::path> filesBelow(const fs::path& root) {
    std::map<std::string, fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), root).string()] = entry.path();
        }
    }
    return files;
}

// the entry a ".bn" holds: its one entry, named like the archive with the picture's extension
std::string onlyEntry(const fs::path& bn) {
    const auto names = pkg::archiveEntryNames(bn);
    // An archive with no entry and one with several both give the empty string, so a caller needs
    // one check for the two.
    return names.size() == 1 ? names.front() : "";
}

class PackageTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so the cases can rely on the
    // configuration file being there.
    void SetUp() override {
        mDir = packageDir();
        ASSERT_TRUE(fs::exists(mDir / pf::kPackageConfigName))
            << "build the app_package target first";
    }
    fs::path mDir;
};

} // namespace

TEST_F(PackageTest, ConfigurationCarriesTheBuildsPassword) {
    const std::string password = packagePassword(mDir);
    EXPECT_TRUE(pf::isValidArchivePassword(password));
    std::string fromBuild = text(HO_TEST_PASSWORD_FILE);
    // Drops the newlines at the end of the password file. If it held nothing else, npos + 1 wraps
    // to 0 and the whole string is erased.
    fromBuild.erase(fromBuild.find_last_not_of('\n') + 1);
    EXPECT_EQ(password, fromBuild);
}

TEST_F(PackageTest, EveryArchiveOpensWithThePasswordAndNoOther) {
    const std::string password = packagePassword(mDir);
    for (const auto& [name, path] : filesBelow(mDir)) {
        if (path.extension() != ".bn") {
            continue;
        }
        SCOPED_TRACE(name);
        const std::string entry = onlyEntry(path);
        ASSERT_FALSE(entry.empty());
        EXPECT_EQ(fs::path(entry).stem(), path.stem());
        EXPECT_TRUE(pkg::readEncryptedArchive(path, entry, password).has_value());
        // Dropping the first character and adding one at the end keeps the length, so the refusal
        // does not come from a password of the wrong size.
        EXPECT_FALSE(pkg::readEncryptedArchive(path, entry, password.substr(1) + "#"));
    }
}

TEST_F(PackageTest, PassesTheContentCheck) {
    const pkg::PackagePlan plan = pkg::packagePlan();
    // the light of every level, as the builder knew it: a dim level's ground is judged
    // against its light, which its pixels alone do not tell
    std::vector<std::vector<pkg::ItemFacts>> facts;
    for (const pkg::StageDesign& stage : plan.design) {
        for (const pkg::LevelDesign& level : stage.levels) {
            // Adds one list per level, with one default entry per item, in stage and level order.
            // The outer vector must be full before the jobs start, because they hold references
            // into it and growth would move the lists.
            facts.emplace_back(level.items.size());
        }
    }
    {
        pkg::ThreadPool pool(4);
        size_t number = 0;
        for (const pkg::StageDesign& stage : plan.design) {
            for (const pkg::LevelDesign& level : stage.levels) {
                // number++ runs here, on the submitting thread, so each job gets a list of its own
                // and the jobs need no lock. The level is held by reference into the plan, which
                // outlives the pool.
                pool.submit(level.folder, [&level, &levelFacts = facts[number++]] {
                    const double light = pkg::paintLevel(level).light.brightness;
                    for (pkg::ItemFacts& item : levelFacts) {
                        // Light belongs to the level, so every item in it gets the same value.
                        item.brightness = light;
                    }
                });
            }
        }
        // The facts are complete only once wait() returns. A failed job stops the test here,
        // before the check could use brightness that was not filled in.
        ASSERT_EQ(pool.wait(), std::vector<std::string>{});
    }
    pkg::CheckInput input{mDir, packagePassword(mDir), plan.documents, plan.design, facts,
                          2,    std::nullopt};
    // Comparing with an empty list, rather than asking for its size, prints the problems found
    // when the check fails.
    EXPECT_EQ(pkg::checkPackage(input), std::vector<std::string>{});
    // every level in a folder of its own, as the plan has it
    const auto stages = pkg::parseStagesXml(text(mDir / "levels/stages.xml"));
    // The loops below index the plan by these positions, so a differing count has to stop the test
    // first.
    ASSERT_EQ(stages.size(), plan.stages.size());
    std::set<std::string> folders;
    for (size_t s = 0; s < stages.size(); ++s) {
        ASSERT_EQ(stages[s].levels.size(), 6u);
        for (size_t l = 0; l < stages[s].levels.size(); ++l) {
            EXPECT_EQ(stages[s].levels[l].location, plan.stages[s].levels[l].location);
            // insert reports false for a name already in the set, and the set spans the stages, so
            // two levels in different stages may not share a folder either.
            EXPECT_TRUE(folders.insert(stages[s].levels[l].location).second);
        }
    }
}

TEST_F(PackageTest, ProgressTemplateHoldsTheEmptyTable) {
    // The inserts below change the database, so they work on a copy and leave the package as it
    // was built.
    const fs::path copy = fs::path(::testing::TempDir()) / "packager_progress_copy.sqlite";
    fs::copy_file(mDir / pkg::kProgressTemplateName, copy, fs::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    auto query = [db](const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::vector<std::string> rows;
        // If the statement cannot be prepared, stmt stays null: the loop is skipped, finalize does
        // nothing, and the query gives no rows.
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* v = sqlite3_column_text(stmt, c);
                // Columns are joined by "|" and NULL becomes an empty text, so a column without a
                // default shows as two bars in a row.
                row += (c ? "|" : "") + std::string(v ? reinterpret_cast<const char*>(v) : "");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(stmt);
        return rows;
    };
    // cid|name|type|notnull|default|pk
    EXPECT_EQ(query("pragma table_info(hidden_objects)"),
              (std::vector<std::string>{"0|h_id|INTEGER|0||1", "1|h_active|INTEGER|1||0"}));
    EXPECT_EQ(query("select count(*) from hidden_objects"), std::vector<std::string>{"0"});
    // h_active may not be null and has no default, so a row without it is refused. The select
    // further down then finds only the row with 7.
    EXPECT_EQ(
        sqlite3_exec(db, "insert into hidden_objects(h_id) values(3)", nullptr, nullptr, nullptr),
        SQLITE_CONSTRAINT);
    EXPECT_EQ(sqlite3_exec(db, "insert into hidden_objects(h_id, h_active) values(7, 1)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(query("select * from hidden_objects"), std::vector<std::string>{"7|1"});
    sqlite3_close(db);
    fs::remove(copy);
}

TEST_F(PackageTest, StringsFontAndLicenceAreInPlace) {
    const std::string strings = text(mDir / pkg::kStringsFileName);
    EXPECT_EQ(strings.find('\r'), std::string::npos);
    EXPECT_EQ(strings.back(), '\n');
    EXPECT_EQ(strings.rfind("/*", 0), 0u) << "starts with a comment line";
    for (const char* key : {"\"menu.complete\" = \"", "\"menu.paused\" = \""}) {
        // The leading newline makes the key start a line; the first line is already known to be a
        // comment.
        const size_t at = strings.find(std::string("\n") + key);
        ASSERT_NE(at, std::string::npos) << key;
        // Looks at the two characters before the end of the key's line, which must close the
        // quoted value and the statement.
        EXPECT_EQ(strings.substr(strings.find('\n', at + 1) - 2, 2), "\";") << key;
    }
    EXPECT_EQ(pkg::readFile(mDir / pkg::kFontFileName), pkg::readFile(HO_TEST_FONT));
    EXPECT_GT(fs::file_size(mDir / pkg::kFontLicenceName), 0u);
}

TEST(PackageBuild, TwoBuildsGiveIdenticalFilesAndEntries) {
    // the process's own folder: other checkouts on this machine run the same test at once
    const fs::path root = fs::path(::testing::TempDir()) / "packager_twice";
    // Files left by an earlier run would otherwise enter the comparison.
    fs::remove_all(root);
    const std::string password = "Tw1ce-Tw1ce-Tw1ce-Tw1ce-Tw1ce-T!";
    // different thread counts: the output must not depend on the order jobs finish in
    for (const char* run : {"a --jobs 3", "b --jobs 8"}) {
        // The first character names the output folder, and run + 1 below passes on the rest with
        // its leading space: "a --jobs 3" builds into "a" with " --jobs 3".
        const std::string name(run, 1);
        const std::string command = std::string(HO_PACKAGER_EXE) + " --out " +
                                    (root / name).string() + " --font " + HO_TEST_FONT +
                                    " --password '" + password + "'" + (run + 1) + " >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    const auto first = filesBelow(root / "a");
    const auto second = filesBelow(root / "b");
    std::set<std::string> names1, names2;
    for (const auto& f : first) {
        names1.insert(f.first);
    }
    for (const auto& f : second) {
        names2.insert(f.first);
    }
    // Equal name sets are needed before the loop, since second.at() throws for a name it does not
    // hold.
    ASSERT_EQ(names1, names2);
    for (const auto& [name, path] : first) {
        SCOPED_TRACE(name);
        const fs::path other = second.at(name);
        // Archives are compared by entry name, size and decrypted content, not by their raw bytes.
        // Other files must match byte for byte.
        if (path.extension() == ".bn") {
            const std::string entry = onlyEntry(path);
            EXPECT_EQ(entry, onlyEntry(other));
            EXPECT_EQ(fs::file_size(path), fs::file_size(other));
            EXPECT_EQ(pkg::readEncryptedArchive(path, entry, password),
                      pkg::readEncryptedArchive(other, entry, password));
        } else {
            EXPECT_EQ(pkg::readFile(path), pkg::readFile(other));
        }
    }
    fs::remove_all(root);
}

TEST(PackageBuild, RefusesBadCommandLines) {
    const std::string exe = HO_PACKAGER_EXE;
    const std::string font = HO_TEST_FONT;
    const std::vector<std::string> bad = {
        "",
        "--out /tmp/packager_bad --font " + font,
        "--out /tmp/packager_bad --font " + font + " --password short",
        "--out /tmp/packager_bad --font " + font + " --password-file /nonexistent/pw",
        "--out /tmp/packager_bad --font " + font +
            " --password 0123456789abcdef0123456789abcdef --jobs 0",
        "--out /tmp/packager_bad --bogus x",
        "--out"};
    for (const std::string& args : bad) {
        // system() gives a wait status, from which WEXITSTATUS takes the exit code. It must be 2,
        // so another failing code does not pass as a refusal.
        EXPECT_EQ(WEXITSTATUS(std::system((exe + " " + args + " >/dev/null 2>&1").c_str())), 2)
            << args;
    }
    // A refused command line must not have created its output folder.
    EXPECT_FALSE(fs::exists("/tmp/packager_bad"));
}
