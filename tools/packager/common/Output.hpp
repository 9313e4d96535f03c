#pragma once
// Writing the package's files: plain files, text files and the password-protected ".bn"
// archives, plus reading an archive entry back (for the content check and the tests).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pkg {

/// What every part of the packager needs to know about the package being built.
struct PackageContext {
    std::filesystem::path outDir;   ///< the package root, e.g. build/package
    std::filesystem::path fontPath; ///< the TTF used for captions and titles
    std::string password;           ///< the archive password (32 printable ASCII characters)
};

/// Writes bytes to path, creating missing folders; throws std::runtime_error on failure.
void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);
/// Writes text to path as is (no line-ending translation), creating missing folders.
void writeTextFile(const std::filesystem::path& path, const std::string& text);
/// Reads a whole file; throws std::runtime_error when it cannot be read.
std::vector<unsigned char> readFile(const std::filesystem::path& path);

/// A ".bn" archive: a standard zip holding the one named entry, deflated, under traditional
/// PKWARE encryption, fixed timestamp and name, readable by Info-ZIP `unzip -P`. Only the
/// twelve random bytes of the encryption header differ between two writes of equal input.
/// Throws std::runtime_error on failure.
void writeEncryptedArchive(const std::filesystem::path& bnPath, const std::string& entryName,
                           const std::vector<unsigned char>& bytes, const std::string& password);

/// The decrypted bytes of the entry named exactly entryName, or nothing when it does not read
/// whole and sound (`arc::PasswordArchive::read` tells why).
std::optional<std::vector<unsigned char>> readEncryptedArchive(const std::filesystem::path& bnPath,
                                                               const std::string& entryName,
                                                               const std::string& password);

/// Names of the entries of a zip archive in their stored order (empty when it cannot be opened).
std::vector<std::string> archiveEntryNames(const std::filesystem::path& bnPath);

} // namespace pkg
