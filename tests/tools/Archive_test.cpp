// Password archives as the game reads them: libzip with the password, and Info-ZIP's unzip as
// an independent reader of the same bytes.

#include "common/Output.hpp"
#include "tests/support/ZipDamage.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kPassword = "Zq8!Zq8!Zq8!Zq8!Zq8!Zq8!Zq8!Zq8!";

class ArchiveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mDir = fs::path(::testing::TempDir()) /
               ("packager_archive_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mDir);
        fs::create_directories(mDir);
    }
    void TearDown() override { fs::remove_all(mDir); }
    fs::path mDir;
};

struct ArchiveCase {
    const char* label;
    std::string entry;
    std::vector<unsigned char> bytes;
};

std::vector<ArchiveCase> archiveCases() {
    std::vector<unsigned char> noise(300000);
    unsigned state = 12345;
    for (unsigned char& b : noise) {
        state = state * 1103515245u + 12345u;
        b = static_cast<unsigned char>(state >> 16);
    }
    std::vector<unsigned char> text;
    for (int i = 0; i < 2000; ++i) {
        text.insert(text.end(), {'l', 'e', 'v', 'e', 'l', '\n'});
    }
    return {{"empty", "empty.png", {}},
            {"one byte", "a.jpg", {0x42}},
            {"compressible", "item_20.png", text},
            {"incompressible", "background.jpg", noise}};
}

int run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str());
}

} // namespace

TEST_F(ArchiveTest, OpensWithItsPasswordOnlyAndUnzipExtractsTheSameBytes) {
    for (const ArchiveCase& c : archiveCases()) {
        SCOPED_TRACE(c.label);
        const fs::path bn = mDir / (std::string(c.label) + ".bn");
        pkg::writeEncryptedArchive(bn, c.entry, c.bytes, kPassword);

        EXPECT_EQ(pkg::archiveEntryNames(bn), std::vector<std::string>{c.entry});
        const auto read = pkg::readEncryptedArchive(bn, c.entry, kPassword);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.bytes);
        // one wrong password in 256 passes the check byte of the random header, and an empty
        // entry's CRC then matches too: the case asks for one the check rejects
        const std::string wrong = zipdamage::wrongPassword(bn.string(), false);
        ASSERT_FALSE(wrong.empty());
        EXPECT_FALSE(pkg::readEncryptedArchive(bn, c.entry, wrong).has_value());
        EXPECT_FALSE(pkg::readEncryptedArchive(bn, "other.png", kPassword).has_value());

        const fs::path outDir = mDir / (std::string(c.label) + "_unzipped");
        ASSERT_EQ(run("unzip -q -P '" + kPassword + "' '" + bn.string() + "' -d '" +
                      outDir.string() + "'"),
                  0);
        EXPECT_EQ(pkg::readFile(outDir / c.entry), c.bytes);
        // unzip checks the password byte and the CRC: a wrong password must not extract
        EXPECT_NE(run("unzip -q -o -P '" + wrong + "' '" + bn.string() + "' -d '" +
                      (mDir / "wrong").string() + "'"),
                  0);
    }
}

TEST_F(ArchiveTest, RewritingGivesTheSameLayoutAndEntryTime) {
    const std::vector<unsigned char> bytes(5000, 7);
    const fs::path a = mDir / "a.bn";
    const fs::path b = mDir / "b.bn";
    pkg::writeEncryptedArchive(a, "find_3.png", bytes, kPassword);
    pkg::writeEncryptedArchive(b, "find_3.png", bytes, kPassword);
    const auto first = pkg::readFile(a);
    const auto second = pkg::readFile(b);
    ASSERT_EQ(first.size(), second.size());
    // the random encryption header changes the whole ciphertext, but the local header before
    // it and the central directory (names, sizes, CRC, time) must not change
    const size_t localHeader = 30 + std::string("find_3.png").size();
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + localHeader, second.begin()));
    const size_t end = first.size() - 22;
    const size_t directory = first[end + 16] | first[end + 17] << 8 | first[end + 18] << 16 |
                             static_cast<size_t>(first[end + 19]) << 24;
    ASSERT_LT(directory, end);
    EXPECT_TRUE(std::equal(first.begin() + directory, first.end(), second.begin() + directory));
    // zipinfo shows the fixed date of every entry
    const fs::path listing = mDir / "listing.txt";
    ASSERT_EQ(
        std::system(("unzip -Z -T '" + a.string() + "' > '" + listing.string() + "'").c_str()), 0);
    const auto text = pkg::readFile(listing);
    EXPECT_NE(std::string(text.begin(), text.end()).find("20210101.120000"), std::string::npos);
}
