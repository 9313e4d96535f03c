// The package's file list: what the packager writes, and which damage of an installed file
// the check names, and how.

#include "common/Output.hpp"
#include "tests/support/TempDir.hpp"
#include "tools/manifest/PackageManifest.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>
#include <zip.h>
#include <zlib.h>

namespace {

namespace fs = std::filesystem;

const std::string kPassword = "Manifest-test-password-012345678";

// Byte i is (7i + seed) mod 251, so seed 1 starts 1, 8, 15. The same arguments always give the
// same bytes, a longer size only extends a shorter one, and another seed changes every byte while
// the length stays the same.
std::vector<unsigned char> patterned(std::size_t size, unsigned seed) {
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<unsigned char>((i * 7 + seed) % 251);
    }
    return bytes;
}

// The closing slash matters: the string serves as a path prefix and is also joined directly with
// the manifest's name.
const std::string kLevelFolder = "levels/a/";

// a package of three files and a level folder with an archive, with their lists
void writePackage(const fs::path& root) {
    pkg::writeFile(root / "star.png", patterned(900, 1));
    pkg::writeFile(root / "levels/stages.xml", patterned(300, 2));
    pkg::writeEncryptedArchive(root / "levels/a/icon.bn", "icon.jpg", patterned(5000, 3),
                               kPassword);
    pkg::writeTextFile(root / "package.conf", "archive_password=" + kPassword + "\n");
    // Comes last, because the lists describe the files as they are on disk at this moment.
    manifest::writeManifests(root);
}

// what the game's check names for a path: the start's list, or the level folder's when the
// path lies in it
std::vector<manifest::Damage> checkFor(const fs::path& root, const std::string& path) {
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // path begins with the level folder.
    return path.rfind(kLevelFolder, 0) == 0 ? manifest::checkFolder(root, kLevelFolder)
                                            : manifest::checkPackage(root);
}

// The seed is fixed and the output of mt19937 is laid down by the standard, so each run damages
// files with the same bytes.
std::vector<unsigned char> randomBytes(std::size_t size) {
    std::mt19937 random(7);
    std::vector<unsigned char> bytes(size);
    for (unsigned char& b : bytes) {
        b = static_cast<unsigned char>(random());
    }
    return bytes;
}

// Keeps the first half: the 900 bytes of star.png become 450, the number the truncation case
// expects.
void truncate(const fs::path& file) {
    fs::resize_file(file, fs::file_size(file) / 2);
}

TEST(PackageManifest, ListsEveryFileButTheListsAndTheConfigurationAndLevelFoldersApart) {
    TempDir dir;
    const fs::path root = dir.file("package");
    writePackage(root);
    const auto listed = [](const fs::path& folder) {
        const auto bytes = pkg::readFile(folder / manifest::kManifestName);
        const auto entries = manifest::parseManifest(std::string(bytes.begin(), bytes.end()));
        std::vector<std::string> paths;
        // A list that cannot be parsed counts as empty here, so the comparison with the expected
        // paths fails instead of the test crashing.
        for (const manifest::Entry& entry : entries.value_or(std::vector<manifest::Entry>{})) {
            paths.push_back(entry.path);
            EXPECT_EQ(entry.size, fs::file_size(folder / entry.path)) << entry.path;
        }
        return paths;
    };
    // The order is part of the expectation as well, and the level folder's archive must not appear
    // in the root's list.
    EXPECT_EQ(listed(root), (std::vector<std::string>{"levels/stages.xml", "star.png"}));
    // Paths are relative to the folder that holds the list, hence icon.bn without the folder in
    // front.
    EXPECT_EQ(listed(root / kLevelFolder), std::vector<std::string>{"icon.bn"});
    EXPECT_TRUE(manifest::checkPackage(root).empty());
    EXPECT_TRUE(manifest::checkFolder(root, kLevelFolder).empty());
}

// An archive's fingerprint is its first entry's CRC, however the archive ends: the quick
// reading of its end record, and libzip's search when a comment follows that record.
TEST(PackageManifest, AnArchiveIsFingerprintedByItsFirstEntryWithOrWithoutAComment) {
    TempDir dir;
    const std::vector<unsigned char> content = patterned(5000, 3);
    // The CRC is taken over the plain content, before compression and encryption, as a zip entry
    // records it. The inner call only supplies zlib's starting value.
    const std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), content.data(), static_cast<uInt>(content.size())));
    const fs::path file = dir.file("icon.bn");
    pkg::writeEncryptedArchive(file, "icon.jpg", content, kPassword);
    EXPECT_EQ(manifest::fingerprint(file), crc);

    int error = 0;
    zip_t* archive = zip_open(file.c_str(), 0, &error);
    ASSERT_NE(archive, nullptr);
    // 12 is the length of the comment. libzip writes the change on closing, so the archive has to
    // be closed before the fingerprint is taken again.
    ASSERT_EQ(zip_set_archive_comment(archive, "made by hand", 12), 0);
    ASSERT_EQ(zip_close(archive), 0);
    EXPECT_EQ(manifest::fingerprint(file), crc);
}

TEST(PackageManifest, NamesEachDamage) {
    // The path does two jobs: it selects the check to run through checkFor, and it is the path the
    // damage must be reported under. The problem is only the beginning of the expected message.
    struct Case {
        const char* name;
        std::function<void(const fs::path& root)> damage;
        std::string path;
        std::string problem;
    };
    const Case cases[] = {
        {"file missing", [](const fs::path& r) { fs::remove(r / "star.png"); }, "star.png",
         "missing"},
        {"file empty", [](const fs::path& r) { pkg::writeTextFile(r / "star.png", ""); },
         "star.png", "empty"},
        {"file truncated", [](const fs::path& r) { truncate(r / "star.png"); }, "star.png",
         "truncated (450 of 900 bytes)"},
        {"file longer",
         [](const fs::path& r) { pkg::writeFile(r / "star.png", patterned(901, 1)); }, "star.png",
         "longer than packed (901 of 900 bytes)"},
        {"file random",
         [](const fs::path& r) { pkg::writeFile(r / "levels/stages.xml", randomBytes(300)); },
         "levels/stages.xml", "contents differ from the packed ones"},
        {"file a folder",
         [](const fs::path& r) {
             // The file has to go first, since a folder cannot be created under a name that a file
             // still holds.
             fs::remove(r / "star.png");
             fs::create_directory(r / "star.png");
         },
         "star.png", "not a regular file"},
        // opened without a writer, a FIFO would keep the check waiting forever
        {"file a FIFO",
         [](const fs::path& r) {
             fs::remove(r / "star.png");
             ::mkfifo((r / "star.png").c_str(), 0644);
         },
         "star.png", "not a regular file"},
        {"archive truncated", [](const fs::path& r) { truncate(r / "levels/a/icon.bn"); },
         "levels/a/icon.bn", "truncated"},
        {"archive random",
         [](const fs::path& r) {
             // The size is kept, so the damage cannot be told by length and has to show when the
             // archive is read.
             const fs::path file = r / "levels/a/icon.bn";
             pkg::writeFile(file, randomBytes(fs::file_size(file)));
         },
         "levels/a/icon.bn", "not a readable archive"},
        {"archive of other contents",
         [](const fs::path& r) {
             // The entry's name and length stay as they were and the archive is perfectly
             // readable; only the content's CRC gives it away.
             pkg::writeEncryptedArchive(r / "levels/a/icon.bn", "icon.jpg", patterned(5000, 4),
                                        kPassword);
         },
         "levels/a/icon.bn", "contents differ from the packed ones"},
        {"list missing", [](const fs::path& r) { fs::remove(r / manifest::kManifestName); },
         manifest::kManifestName, "missing or unreadable"},
        {"list a FIFO",
         [](const fs::path& r) {
             fs::remove(r / manifest::kManifestName);
             ::mkfifo((r / manifest::kManifestName).c_str(), 0644);
         },
         manifest::kManifestName, "not a regular file"},
        {"list naming a file outside the package",
         [](const fs::path& r) {
             // A well-formed line with an absolute path. The list as a whole is refused and
             // reported, not the file it names.
             pkg::writeTextFile(r / manifest::kManifestName, "13 0a0b0c0d /etc/hostname\n");
         },
         manifest::kManifestName, "not a file list"},
        {"list climbing out of the package",
         [](const fs::path& r) {
             // This path starts inside the package, and only its two parent steps lead out of it.
             pkg::writeTextFile(r / manifest::kManifestName, "13 0a0b0c0d levels/../../x\n");
         },
         manifest::kManifestName, "not a file list"},
        {"list empty",
         [](const fs::path& r) { pkg::writeTextFile(r / manifest::kManifestName, ""); },
         manifest::kManifestName, "not a file list"},
        {"list random",
         [](const fs::path& r) { pkg::writeFile(r / manifest::kManifestName, randomBytes(500)); },
         manifest::kManifestName, "not a file list"},
        {"level list missing",
         [](const fs::path& r) { fs::remove(r / kLevelFolder / manifest::kManifestName); },
         kLevelFolder + manifest::kManifestName, "missing or unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path root = dir.file("package");
        // Each case gets a fresh package, damaged only after its lists are written, so that the
        // lists still describe the intact files.
        writePackage(root);
        c.damage(root);
        const std::vector<manifest::Damage> damages = checkFor(root, c.path);
        // Exactly one report per damage: a truncated file, for instance, must not be named a
        // second time for its contents. Stopping here also guards the access to damages[0] below.
        ASSERT_EQ(damages.size(), 1u);
        if (c.path.rfind(kLevelFolder, 0) == 0) {
            EXPECT_TRUE(manifest::checkPackage(root).empty()) << "start-up reads no level";
        }
        EXPECT_EQ(damages[0].path, c.path);
        // Compared as a prefix, so a case may leave out details such as the byte counts of a
        // truncated archive, whose packed size the test does not fix.
        EXPECT_EQ(damages[0].problem.rfind(c.problem, 0), 0u) << damages[0].problem;
    }
}

} // namespace
