#include "Classes/utils/GameAssert.hpp"
#include "Classes/utils/PackageConfig.hpp"
#include "common/Output.hpp"
#include "engine/platform/FileUtils.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kGood = "0123456789abcdefghijklmnopqrstuv";

TEST(PackageConfig, ReadsOnlyAValidArchivePassword) {
    struct Case {
        const char* name;
        std::string text;
        const char* password; // null: refused
    };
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
        {"carriage return kept, too long", std::string("archive_password=") + kGood + "\r\n",
         nullptr},
        {"not printable", "archive_password=0123456789abcdefghijklmnopqrstu\t\n", nullptr},
        {"empty file", "", nullptr},
    };
    const fs::path file = fs::path(::testing::TempDir()) / "package_config_test.conf";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pkg::writeTextFile(file, c.text);
        EXPECT_EQ(PackageConfig::load(file.string()), c.password != nullptr);
        EXPECT_EQ(PackageConfig::archivePassword(), c.password ? c.password : "");
    }
    fs::remove(file);
    EXPECT_FALSE(PackageConfig::load(file.string()));
    EXPECT_EQ(PackageConfig::archivePassword(), "");
    // later tests read the package's archives
    PackageConfig::load(eng::FileUtils::getInstance().fullPathForFilename("package.conf"));
}

TEST(GameAssert, ShowsWhereAndGoesOn) {
    ::testing::internal::CaptureStderr();
    GameAssert::raise("Classes/utils/SpriteUtility", "initFromZipFile", 140);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "Assert error: Classes/utils/SpriteUtility function:initFromZipFile line:140\n");
}

} // namespace
