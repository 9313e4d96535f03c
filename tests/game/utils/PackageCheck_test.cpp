// A damaged package named at start, and a damaged level when it starts: a whole one says
// nothing; each damage is named in one log line and the message box, with the file and what
// is wrong.

#include "Classes/utils/PackageCheck.hpp"
#include "Classes/utils/PackageConfig.hpp"
#include "common/Output.hpp"
#include "engine/platform/FileUtils.hpp"
#include "tests/support/TempDir.hpp"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Works on a private copy of the package, because the tests delete, truncate and rewrite its
// files. The package root and the loaded PackageConfig are shared by the whole process, so both
// are pointed at the copy in SetUp or check() and put back in TearDown.
class PackageCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mPackage = mDir.file("package");
        // HO_TEST_PACKAGE_DIR has to name a whole package folder; the copy is recursive so that
        // the level folders come along.
        fs::copy(std::getenv("HO_TEST_PACKAGE_DIR"), mPackage, fs::copy_options::recursive);
        eng::FileUtils::getInstance().setPackageRoot(mPackage);
    }
    void TearDown() override {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        // The root goes back first, since the next line finds package.conf through it. Tests that
        // follow would otherwise use a folder that is deleted with mDir.
        files.setPackageRoot(std::getenv("HO_TEST_PACKAGE_DIR"));
        PackageConfig::load(files.fullPathForFilename("package.conf"));
    }
    // runs the check as start-up does, on a configuration not read yet
    std::string check() {
        PackageConfig::load(mPackage + "/package.conf");
        ::testing::internal::CaptureStderr();
        // Loading comes before the capture starts, so the returned text holds only what the check
        // itself writes to stderr.
        PackageCheck::run();
        return ::testing::internal::GetCapturedStderr();
    }

    TempDir mDir;
    std::string mPackage;
};

TEST_F(PackageCheckTest, WholePackageSaysNothing) {
    // the package's own password, not whatever configuration an earlier test left loaded
    ASSERT_TRUE(PackageConfig::load(mPackage + "/package.conf"));
    const std::string password = PackageConfig::archivePassword();
    // Rewrites the file with the right password and a CR LF ending. If the carriage return were
    // kept, the password would be 33 characters long and the check would report it.
    pkg::writeTextFile(mPackage + "/package.conf", "archive_password=" + password + "\r\n");
    EXPECT_EQ(check(), "") << "a CR LF line ending is not damage";
}

// Each case applies one damage to a fresh copy and gives the start of the text expected for it.
// Entries ending in an open bracket or "of " stop before details that depend on the package, such
// as a file's full size.
TEST_F(PackageCheckTest, NamesEachDamageInOneLogLineAndTheMessageBox) {
    struct Case {
        const char* name;
        std::function<void(const std::string& root)> damage;
        const char* named;
    };
    const Case cases[] = {
        {"package.conf missing", [](const std::string& r) { fs::remove(r + "/package.conf"); },
         "package.conf: missing or unreadable"},
        {"package.conf empty",
         [](const std::string& r) { pkg::writeTextFile(r + "/package.conf", ""); },
         "package.conf: empty"},
        {"package.conf wrong",
         [](const std::string& r) {
             pkg::writeTextFile(r + "/package.conf", "archive_password=short\n");
         },
         "package.conf: archive_password is not 32 printable ASCII characters"},
        {"package.conf with another well-formed password",
         [](const std::string& r) {
             // 32 printable characters satisfy the format rule, so this password loads without
             // complaint and only trying it on an archive shows that it is wrong.
             pkg::writeTextFile(r + "/package.conf",
                                "archive_password=" + std::string(32, 'x') + "\n");
         },
         "package.conf: archive_password does not open the archives ("},
        {"sheet missing", [](const std::string& r) { fs::remove(r + "/buttons.plist"); },
         "buttons.plist: missing"},
        {"stage file empty",
         [](const std::string& r) { pkg::writeTextFile(r + "/levels/stages.xml", ""); },
         "levels/stages.xml: empty"},
        {"background archive truncated",
         [](const std::string& r) {
             const std::string file = r + "/main_menu_background.bn";
             // Cuts the archive to its first 100 bytes: the file still exists and is not empty, so
             // only the comparison with its expected length finds the damage.
             fs::resize_file(file, 100);
         },
         "main_menu_background.bn: truncated (100 of "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Damages must not add up, because the line count below allows for one report only.
        fs::remove_all(mPackage);
        fs::copy(std::getenv("HO_TEST_PACKAGE_DIR"), mPackage, fs::copy_options::recursive);
        c.damage(mPackage);
        const std::string said = check();
        const std::string log = "hidden-objects: damaged package " +
                                eng::FileUtils::getInstance().getPackageRoot() + ": " + c.named;
        // A search backwards from position 0 can match only at the start, so nothing may be
        // written before the log line.
        EXPECT_EQ(said.rfind(log, 0), 0u) << said;
        EXPECT_NE(said.find("\nDamaged installation: The game's files are damaged: " +
                            std::string(c.named)),
                  std::string::npos)
            << said;
        // One line feed ends the log line and one ends the message box text. A damage that led to
        // a second report, such as a missing configuration also blamed on the archives, would
        // raise the count.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    }
}

TEST_F(PackageCheckTest, ALevelsFilesAreNamedWhenTheLevelStartsNotAtStart) {
    const std::string folder = "levels/garden_1/";
    // The damage is in place before both checks, so the silent start-up check shows that it passes
    // over level files, not that the package was whole.
    fs::resize_file(mPackage + "/" + folder + "item_3.bn", 10);
    EXPECT_EQ(check(), "") << "start-up reads no level's files";
    ::testing::internal::CaptureStderr();
    // The folder is relative to the package root and ends in a slash; the damage's path comes back
    // in the same form, folder plus file name.
    const auto damages = PackageCheck::runLevel(folder);
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(damages.size(), 1u);
    EXPECT_EQ(damages[0].path, folder + "item_3.bn");
    EXPECT_NE(said.find(": " + folder + "item_3.bn: truncated (10 of "), std::string::npos) << said;
    ::testing::internal::CaptureStderr();
    // A different level of the same damaged package stays silent, so the check covers just the
    // folder it is given.
    EXPECT_TRUE(PackageCheck::runLevel("levels/garden_2/").empty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(PackageCheck, MessageNamesTheFirstDamageAndHowManyMore) {
    // A single damage gets no bracket. With three, the first is named and the rest counted: 3 - 1
    // = 2 more.
    EXPECT_EQ(PackageCheck::message({{"a.png", "missing"}}),
              "The game's files are damaged: a.png: missing. Reinstall the game to play it whole.");
    EXPECT_EQ(PackageCheck::message({{"a.png", "missing"}, {"b.png", "empty"}, {"c", "empty"}}),
              "The game's files are damaged: a.png: missing (and 2 more). Reinstall the game to "
              "play it whole.");
}

} // namespace
