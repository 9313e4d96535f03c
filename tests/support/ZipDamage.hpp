#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include <zip.h>

/// Edits of the bytes of a one-entry zip archive, for tests of damaged archives. Each edit is
/// made wherever the archive records the field: the central directory, the local header (when
/// it holds the field) and a data descriptor.
namespace zipdamage {

inline std::uint32_t le32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

inline void putLe32(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

constexpr std::uint32_t kCentralHeader = 0x02014b50u;
constexpr std::uint32_t kLocalHeader = 0x04034b50u;
constexpr std::uint32_t kDataDescriptor = 0x08074b50u;

/// The uncompressed size the central directory declares for the entry (0 when there is none).
inline std::uint32_t declaredSize(const std::vector<unsigned char>& bytes) {
    for (std::size_t i = 0; i + 46 <= bytes.size(); ++i) {
        if (le32(bytes, i) == kCentralHeader) {
            return le32(bytes, i + 24);
        }
    }
    return 0;
}

/// Rewrites the uncompressed size the archive declares for its entry.
inline void declareSize(std::vector<unsigned char>& bytes, std::uint32_t size) {
    for (std::size_t i = 0; i + 46 <= bytes.size(); ++i) {
        const std::uint32_t signature = le32(bytes, i);
        if (signature == kCentralHeader) {
            putLe32(bytes, i + 24, size);
        } else if (signature == kLocalHeader && le32(bytes, i + 22) != 0) {
            putLe32(bytes, i + 22, size);
        }
    }
}

/// Sets the general-purpose flag that asks for strong encryption (bit 6) on the entry, in the
/// central directory and the local header, so the entry claims a method other than the
/// traditional one.
inline void askStrongEncryption(std::vector<unsigned char>& bytes) {
    constexpr unsigned char kStrongEncryption = 0x40;
    for (std::size_t i = 0; i + 46 <= bytes.size(); ++i) {
        const std::uint32_t signature = le32(bytes, i);
        if (signature == kCentralHeader) {
            bytes[i + 8] |= kStrongEncryption;
        } else if (signature == kLocalHeader) {
            bytes[i + 6] |= kStrongEncryption;
        }
    }
}

/// Flips the low byte of the entry's recorded CRC. The package's archives take their password
/// check byte from the entry's time, so the entry still opens and inflates whole, whatever its
/// random encryption header, and only the CRC at its end fails.
inline void breakCrc(std::vector<unsigned char>& bytes) {
    for (std::size_t i = 0; i + 46 <= bytes.size(); ++i) {
        const std::uint32_t signature = le32(bytes, i);
        if (signature == kCentralHeader) {
            bytes[i + 16] ^= 0xff;
        } else if (signature == kLocalHeader && le32(bytes, i + 14) != 0) {
            bytes[i + 14] ^= 0xff;
        } else if (signature == kDataDescriptor) {
            bytes[i + 4] ^= 0xff;
        }
    }
}

/// A 32-character password other than the archive's that its first entry's one-byte password
/// check rejects (`passesCheck` false) or accepts (true). Which wrong passwords pass depends on
/// the random encryption header, about one in 256, so a test that needs either kind asks for
/// it. Empty when none is found.
inline std::string wrongPassword(const std::string& archivePath, bool passesCheck) {
    int error = 0;
    zip_t* zip = zip_open(archivePath.c_str(), ZIP_RDONLY, &error);
    if (!zip) {
        return {};
    }
    std::string found;
    for (int i = 0; i < 100000 && found.empty(); ++i) {
        std::string candidate = "Wrong-password-" + std::to_string(i);
        candidate.resize(32, 'x');
        zip_file_t* file = zip_fopen_index_encrypted(zip, 0, 0, candidate.c_str());
        if (file) {
            zip_fclose(file);
        }
        if ((file != nullptr) == passesCheck) {
            found = candidate;
        }
    }
    zip_discard(zip);
    return found;
}

} // namespace zipdamage
