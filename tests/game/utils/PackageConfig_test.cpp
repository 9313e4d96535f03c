/*
 * Checks how PackageConfig reads package.conf: load parses a file, keeps the password if it is
 * acceptable and returns whether it was, while archivePassword and problem report on the latest
 * load. That result is shared by the whole process, so both configuration tests finish by loading
 * the real package's file again. A last test pins the text GameAssert writes to stderr.
 */
#include "Classes/utils/GameAssert.hpp"
#include "Classes/utils/PackageConfig.hpp"
#include "common/Output.hpp"
#include "engine/platform/FileUtils.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Exactly 32 printable characters, the one length accepted: ten digits and the letters a to v.
constexpr const char* kGood = "0123456789abcdefghijklmnopqrstuv";

TEST(PackageConfig, ReadsOnlyAValidArchivePassword) {
    struct Case {
        const char* name;
        std::string text;
        const char* password; // null: refused
    };
    // The value starts right after the first equals sign and nothing in it is trimmed except one
    // carriage return at the line's end. So " a=b c ... p" counts its leading space to reach 32.
    // The inner carriage return and the tab also stand in values of 32 characters, which shows
    // that they are refused for the character and not for the length.
    const Case cases[] = {
        {"plain", std::string("archive_password=") + kGood + "\n", kGood},
        {"comments and other keys",
         std::string("# settings\n\nother=1\narchive_password=") + kGood + "\n", kGood},
        {"no final line feed", std::string("archive_password=") + kGood, kGood},
        {"later line wins", std::string("archive_password=") + kGood + "\narchive_password=short\n",
         nullptr},
        {"value with = and spaces kept", "archive_password= a=b c d e f g h i j k l m n o p\n",
         " a=b c d e f g h i j k l m n o p"},
        {"commented out", std::string("#archive_password=") + kGood + "\n", nullptr},
        {"padded key", std::string("archive_password =") + kGood + "\n", nullptr},
        {"carriage return ending the line", std::string("archive_password=") + kGood + "\r\n",
         kGood},
        {"carriage return on the last line", std::string("archive_password=") + kGood + "\r",
         kGood},
        {"inner carriage return kept", "archive_password=0123456789abcdef\rghijklmnopqrstu\n",
         nullptr},
        {"not printable", "archive_password=0123456789abcdefghijklmnopqrstu\t\n", nullptr},
        {"empty file", "", nullptr},
    };
    const fs::path file = fs::path(::testing::TempDir()) / "package_config_test.conf";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pkg::writeTextFile(file, c.text);
        EXPECT_EQ(PackageConfig::load(file.string()), c.password != nullptr);
        // A refused load leaves the password empty. "later line wins" directly follows an accepted
        // case, so a password kept from before would show up here.
        EXPECT_EQ(PackageConfig::archivePassword(), c.password ? c.password : "");
    }
    fs::remove(file);
    // The file is gone now: load reports failure by its return value.
    EXPECT_FALSE(PackageConfig::load(file.string()));
    EXPECT_EQ(PackageConfig::archivePassword(), "");
    // later tests read the package's archives
    PackageConfig::load(eng::FileUtils::getInstance().fullPathForFilename("package.conf"));
}

TEST(PackageConfig, NamesWhatIsWrong) {
    struct Case {
        const char* name;
        std::optional<std::string> text; // nullopt: no file
        const char* problem;
    };
    // The password line at the front is good and the filler is one long comment line, so only the
    // size can be the reason for refusal: 50 bytes for the first line, then 4096 and a line feed
    // make 4147.
    const std::string tooLarge = std::string("archive_password=") + kGood + "\n" +
                                 std::string(PackageConfig::kMaxSize, '#') + "\n";
    const Case cases[] = {
        {"good", std::string("archive_password=") + kGood + "\n", ""},
        {"missing", std::nullopt, "missing or unreadable"},
        {"empty", std::string(), "empty"},
        {"larger than the bound", tooLarge, "larger than 4096 bytes"},
        {"no password line", std::string("other=1\n"), "no archive_password line"},
        {"wrong password", std::string("archive_password=short\n"),
         "archive_password is not 32 printable ASCII characters"},
    };
    const fs::path file = fs::path(::testing::TempDir()) / "package_config_problem.conf";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file name is shared by the cases, so without this the "missing" case would find the
        // file written by "good".
        fs::remove(file);
        if (c.text) {
            pkg::writeTextFile(file, *c.text);
        }
        // Ties the two results together: load succeeds exactly when the expected problem text is
        // empty.
        EXPECT_EQ(PackageConfig::load(file.string()), *c.problem == '\0');
        EXPECT_EQ(PackageConfig::problem(), c.problem);
    }
    fs::remove(file);
    // The last case left a refused configuration behind, which later tests would otherwise run
    // into when they open archives.
    PackageConfig::load(eng::FileUtils::getInstance().fullPathForFilename("package.conf"));
}

// That the line after raise is reached at all is part of the test: the assertion reports its place
// and returns to the caller instead of ending the process.
TEST(GameAssert, ShowsWhereAndGoesOn) {
    ::testing::internal::CaptureStderr();
    GameAssert::raise("Classes/utils/SpriteUtility", "initFromZipFile", 140);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "Assert error: Classes/utils/SpriteUtility function:initFromZipFile line:140\n");
}

} // namespace
