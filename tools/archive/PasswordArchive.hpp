#pragma once
// Reading the package's password-protected ".bn" archives: one reader for the game, the
// packager's content check and preview, and the archive benchmark, so that all of them agree
// on what a whole, sound entry is.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct zip;
struct zip_file;

namespace arc {

/// Why an entry did not read whole.
enum class ReadError {
    None,          ///< exactly the declared size was read and the CRC at the end matched
    NoArchive,     ///< the archive is missing, unreadable or not a zip archive
    NoEntry,       ///< no entry has exactly that name (the match is case-sensitive)
    TooLarge,      ///< the declared size is unknown or above `kMaxEntrySize`; nothing allocated
    WrongPassword, ///< the entry does not open with the password (its check byte differs)
    UnsupportedEncryption, ///< the entry asks for encryption other than traditional PKWARE;
                           ///< refused from its stat, never opened
    OpenFailed, ///< the entry does not open for another reason (compression not supported...)
    ReadFailed, ///< decrypting or inflating failed, or the CRC or size at the end did not match
    Short,      ///< the data ended cleanly before the declared size
    Longer,     ///< the declared size was read but more data follows; the CRC is unchecked
};

/// A short English phrase for an error kind, for messages.
const char* describe(ReadError error);

/// Nothing packaged comes near this; a larger declared size is a damaged or hostile archive.
constexpr std::uint64_t kMaxEntrySize = 64u * 1024u * 1024u;

/// What reading one entry gave.
struct EntryData {
    ReadError error = ReadError::NoArchive;
    /// The uncompressed size the archive declares for the entry (0 when it was not found).
    std::uint64_t declaredSize = 0;
    /// How many bytes of `bytes` were read: the declared size when whole (and for `Longer`),
    /// fewer after `Short` or `ReadFailed`.
    std::size_t size = 0;
    /// Room for the declared size, not zero-filled; null when nothing was allocated.
    std::unique_ptr<unsigned char[]> bytes;

    /// True when the entry read whole and sound.
    bool ok() const { return error == ReadError::None; }
    /// The bytes read, copied.
    std::vector<unsigned char> toVector() const;
};

/// One open zip archive, read only. Move-only; the archive is closed on destruction.
class PasswordArchive {
  public:
    /// Opens the archive file at `path`; `isOpen` tells whether that worked.
    explicit PasswordArchive(const std::string& path);
    /// Opens an archive held in memory. The bytes are not copied: they must outlive this
    /// object.
    PasswordArchive(const unsigned char* data, std::size_t size);
    ~PasswordArchive();
    PasswordArchive(PasswordArchive&& other) noexcept;
    PasswordArchive& operator=(PasswordArchive&& other) noexcept;
    PasswordArchive(const PasswordArchive&) = delete;
    PasswordArchive& operator=(const PasswordArchive&) = delete;

    /// Whether the archive opened.
    bool isOpen() const { return mArchive != nullptr; }
    /// The entries' names in their stored order; empty when the archive did not open.
    std::vector<std::string> entryNames() const;
    /// Reads the entry named exactly `entryName` with `password` (ignored for an unencrypted
    /// entry). Reads up to the declared size and then once more, since libzip checks the CRC
    /// only when a read reaches the end of the entry; that check is what catches a wrong
    /// password that happened to pass the one-byte check.
    EntryData read(const std::string& entryName, const std::string& password) const;
    /// Opens the entry named exactly `entryName` with `password` and reads none of its data:
    /// `None` when it opened, else why not (`NoArchive`, `NoEntry`, `TooLarge`,
    /// `UnsupportedEncryption`, `WrongPassword`, `OpenFailed`). Only the one-byte check of
    /// the encryption header is made, which one wrong password in 256 passes.
    ReadError opens(const std::string& entryName, const std::string& password) const;

  private:
    struct FileCloser {
        void operator()(zip_file* file) const;
    };
    using OpenedEntry = std::unique_ptr<zip_file, FileCloser>;
    /// The open entry and its declared size; null with the reason in `entry.error`.
    OpenedEntry open(const std::string& entryName, const std::string& password,
                     EntryData& entry) const;

    zip* mArchive = nullptr;
};

} // namespace arc
