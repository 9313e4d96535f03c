#pragma once
// The package's file list "package.list": every file the packager wrote, with its size and a
// fingerprint, so that the game can tell at start which installed file is missing, cut short
// or overwritten, and say so, instead of failing later without a word.
//
// Format: one file per line, "SIZE CRC PATH" with the size in decimal bytes, the fingerprint
// as eight lower-case hex digits, and the path relative to the package root with "/"
// separators; lines sorted by path, each ending in a line feed. The fingerprint of a ".bn"
// archive is the CRC-32 its central directory records for its first entry (the archive's own
// bytes differ between two builds in their random encryption header); of any other file the
// CRC-32 of its bytes. The list leaves out itself and "package.conf", whose password is the
// installer's to supply and which is checked on its own.
//
// Every level folder ("levels/<name>/") carries a list of its own in the same format, its
// paths relative to the folder, and the root's list leaves such folders out: the game checks
// the root's list at start and a level's folder when the level starts, so the start-up check
// does not grow with the number of levels.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace manifest {

/// File name of the list inside the package root and inside every level folder.
constexpr const char* kManifestName = "package.list";
/// The folder whose subfolders carry lists of their own.
constexpr const char* kLevelsFolder = "levels";

/// One file the list names.
struct Entry {
    std::string path; ///< relative to the package root, "/" separators
    std::uint64_t size = 0;
    std::uint32_t fingerprint = 0;
};

/// One damaged file: its path relative to the root and what is wrong, in a few English words.
struct Damage {
    std::string path;
    std::string problem;
};

/// The fingerprint of the file (see above); nothing when it cannot be read, or when an
/// archive does not open or holds no entry.
std::optional<std::uint32_t> fingerprint(const std::filesystem::path& file);
/// The list's text for every regular file below root but the two left out and those of
/// folders below that hold a list of their own; throws std::runtime_error when a file cannot
/// be fingerprinted.
std::string manifestText(const std::filesystem::path& root);
/// The entries of a list's text; nothing when a line does not read as "SIZE CRC PATH" or its
/// path leads outside the package (absolute, or through "..").
std::optional<std::vector<Entry>> parseManifest(const std::string& text);
/// Every damage of the installed package at root, in the list's order: the list itself
/// missing or unreadable, or a listed file missing, empty, shorter or longer than packed, or
/// with another fingerprint. Empty when the package is whole. Reads every listed file once.
std::vector<Damage> checkPackage(const std::filesystem::path& root);
/// The same for one folder's own list: folder is relative to root and ends in "/" (e.g.
/// "levels/garden_1/"); the damages' paths are relative to root.
std::vector<Damage> checkFolder(const std::filesystem::path& root, const std::string& folder);
/// Writes the list of every level folder, then the root's; throws std::runtime_error when a
/// file cannot be fingerprinted or a list written.
void writeManifests(const std::filesystem::path& root);

} // namespace manifest
