// The one archive reader: what it gives for a whole entry, and which error kind each damage
// gives, the same from a file and from memory.

#include "common/Output.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/ZipDamage.hpp"
#include "tools/archive/PasswordArchive.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes an encrypted archive into a temporary folder, damages it where a case asks for that, and
// reads it back to compare the error kind and the bytes. Most reads go through readBothWays, which
// holds the reader on a file against the reader on memory. opens() is checked beside read()
// because it goes no further than the encryption header, so faults in the data show up only in a
// full read.
const std::string kPassword = "Reader-test-password-0123456789a";

// Values run 0, 7, 14 and so on and repeat only after 251 bytes; at i = 36 the product 252 wraps
// to 1. Lost or shifted bytes therefore show up in a comparison, which a constant fill would hide.
std::vector<unsigned char> patterned(std::size_t size) {
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<unsigned char>((i * 7) % 251);
    }
    return bytes;
}

// Reads through a file and through memory; both roads must agree on the kind and the bytes.
arc::EntryData readBothWays(const std::string& path, const std::string& entry,
                            const std::string& password) {
    arc::EntryData fromFile = arc::PasswordArchive(path).read(entry, password);
    std::error_code missing;
    // Without a file there is nothing to load into memory, so only the file's result counts. The
    // error_code form keeps exists() from throwing.
    if (!std::filesystem::exists(path, missing)) {
        return fromFile;
    }
    const std::vector<unsigned char> bytes = pkg::readFile(path);
    // The memory reader gets only a pointer and a size, so the bytes are kept in a local that
    // outlives the read.
    const arc::EntryData fromMemory =
        arc::PasswordArchive(bytes.data(), bytes.size()).read(entry, password);
    // These are EXPECT checks because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    EXPECT_EQ(fromMemory.error, fromFile.error) << "from memory";
    EXPECT_EQ(fromMemory.toVector(), fromFile.toVector()) << "from memory";
    return fromFile;
}

TEST(PasswordArchive, WholeEntriesReadExactly) {
    TempDir dir;
    // Covers the empty entry, the smallest one with data, and one of many thousand bytes.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{300000}}) {
        SCOPED_TRACE(size);
        const std::string path = dir.file("entry.bn");
        pkg::writeEncryptedArchive(path, "item_3.png", patterned(size), kPassword);
        const arc::EntryData entry = readBothWays(path, "item_3.png", kPassword);
        EXPECT_EQ(entry.error, arc::ReadError::None) << arc::describe(entry.error);
        EXPECT_EQ(entry.declaredSize, size);
        EXPECT_EQ(entry.toVector(), patterned(size));
        // The path is used again for each size, so a single name also shows that the earlier
        // archive was replaced and not added to.
        EXPECT_EQ(arc::PasswordArchive(path).entryNames(), std::vector<std::string>{"item_3.png"});
        EXPECT_EQ(arc::PasswordArchive(path).opens("item_3.png", kPassword), arc::ReadError::None);
    }
}

// A wrong password that passes the check byte opens the entry; only reading it whole (the
// CRC at the end) finds it out.
TEST(PasswordArchive, OpeningChecksOnlyTheCheckByte) {
    TempDir dir;
    const std::string path = dir.file("entry.bn");
    pkg::writeEncryptedArchive(path, "item_3.png", patterned(5000), kPassword);
    const std::string passing = zipdamage::wrongPassword(path, true);
    // An empty result means no such password was found, and the checks below would then say
    // nothing about the check byte.
    ASSERT_FALSE(passing.empty());
    const arc::PasswordArchive archive(path);
    EXPECT_EQ(archive.opens("item_3.png", passing), arc::ReadError::None);
    EXPECT_EQ(archive.read("item_3.png", passing).error, arc::ReadError::ReadFailed);
}

TEST(PasswordArchive, EachDamageGivesItsErrorKind) {
    const std::vector<unsigned char> data = patterned(5000);
    struct Case {
        const char* name;
        // Left null where the archive stays whole and only the entry name or the password is
        // wrong.
        std::function<void(const std::string& path)> damage;
        const char* entry;
        bool wrongPassword;
        arc::ReadError expected;
    };
    const Case cases[] = {
        {"missing archive", [](const std::string& p) { std::filesystem::remove(p); }, "item_3.png",
         false, arc::ReadError::NoArchive},
        {"not a zip archive", [](const std::string& p) { pkg::writeTextFile(p, "not a zip"); },
         "item_3.png", false, arc::ReadError::NoArchive},
        {"missing entry", nullptr, "item_4.png", false, arc::ReadError::NoEntry},
        {"entry name in other capitals", nullptr, "ITEM_3.png", false, arc::ReadError::NoEntry},
        {"wrong password", nullptr, "item_3.png", true, arc::ReadError::WrongPassword},
        {"data not matching the CRC",
         [](const std::string& p) {
             std::vector<unsigned char> bytes = pkg::readFile(p);
             // Damage is done on a copy in memory, which is then written back over the archive.
             zipdamage::breakCrc(bytes);
             pkg::writeFile(p, bytes);
         },
         "item_3.png", false, arc::ReadError::ReadFailed},
        {"strong encryption asked for",
         [](const std::string& p) {
             std::vector<unsigned char> bytes = pkg::readFile(p);
             // This one is expected from opens() as well, so it must be noticed before any data is
             // read.
             zipdamage::askStrongEncryption(bytes);
             pkg::writeFile(p, bytes);
         },
         "item_3.png", false, arc::ReadError::UnsupportedEncryption},
        {"declared size beyond the cap",
         [](const std::string& p) {
             std::vector<unsigned char> bytes = pkg::readFile(p);
             // Declares 2147483647 bytes while the data stays at 5000, so the refusal has to come
             // from the declared size alone.
             zipdamage::declareSize(bytes, 0x7fffffffu);
             pkg::writeFile(p, bytes);
         },
         "item_3.png", false, arc::ReadError::TooLarge},
        {"declared size larger than the data",
         [](const std::string& p) {
             std::vector<unsigned char> bytes = pkg::readFile(p);
             // Declares 5100 bytes where the data gives 5000, so the read runs out early.
             zipdamage::declareSize(bytes, zipdamage::declaredSize(bytes) + 100);
             pkg::writeFile(p, bytes);
         },
         "item_3.png", false, arc::ReadError::Short},
        {"declared size smaller than the data",
         [](const std::string& p) {
             std::vector<unsigned char> bytes = pkg::readFile(p);
             // Declares 4990 bytes where the data gives 5000, so 10 are left over.
             zipdamage::declareSize(bytes, zipdamage::declaredSize(bytes) - 10);
             pkg::writeFile(p, bytes);
         },
         "item_3.png", false, arc::ReadError::Longer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder and a fresh archive, so one case's damage does not reach
        // the next.
        TempDir dir;
        const std::string path = dir.file("entry.bn");
        pkg::writeEncryptedArchive(path, "item_3.png", data, kPassword);
        if (c.damage) {
            c.damage(path);
        }
        // one the check byte rejects: about one wrong password in 256 passes it
        const std::string password =
            c.wrongPassword ? zipdamage::wrongPassword(path, false) : kPassword;
        const arc::EntryData entry = readBothWays(path, c.entry, password);
        EXPECT_EQ(entry.error, c.expected) << arc::describe(entry.error);
        // Short and Longer count as failures too, even though they hand back bytes.
        EXPECT_FALSE(entry.ok());
        // opening alone sees what the data holds no further than the encryption header
        const bool inTheData = c.expected == arc::ReadError::ReadFailed ||
                               c.expected == arc::ReadError::Short ||
                               c.expected == arc::ReadError::Longer;
        // Errors in the data leave opens() with None; the other kinds must already be reported by
        // it.
        EXPECT_EQ(arc::PasswordArchive(path).opens(c.entry, password),
                  inTheData ? arc::ReadError::None : c.expected)
            << "opens";
        if (c.expected == arc::ReadError::Longer) {
            // The first 4990 bytes, which is the declared size.
            const std::vector<unsigned char> head(data.begin(), data.end() - 10);
            EXPECT_EQ(entry.toVector(), head) << "the declared bytes are read";
        }
        if (c.expected == arc::ReadError::Short) {
            // The result holds the 5000 bytes that were there and is not filled up to the declared
            // 5100.
            EXPECT_EQ(entry.toVector(), data) << "what the data holds is read";
        }
    }
}

} // namespace
