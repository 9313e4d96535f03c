#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

/// Damaged copies of a TrueType font for tests: a field of one of its tables rewritten, as a
/// flipped byte or two on disk would leave it. The table checksums are left stale, as such
/// damage leaves them; font readers do not check them.
namespace fontdamage {

/// A field to rewrite: a big-endian 16-bit value at `offset` bytes into table `tag`, and
/// `count` times more every `stride` bytes after it (the records of a table).
struct Edit {
    const char* tag;
    std::size_t offset;
    std::int16_t value;
    std::size_t count = 1;
    std::size_t stride = 0;
};

/// Well-known fields (offsets into their tables).
constexpr std::size_t kHeadUnitsPerEm = 18;
constexpr std::size_t kHheaAscender = 4;
constexpr std::size_t kHheaDescender = 6;

inline std::uint32_t be32(const std::vector<unsigned char>& b, std::size_t at) {
    return std::uint32_t(b.at(at)) << 24 | b.at(at + 1) << 16 | b.at(at + 2) << 8 | b.at(at + 3);
}

/// Where table `tag` starts in the font's bytes.
inline std::size_t tableOffset(const std::vector<unsigned char>& font, const std::string& tag) {
    const std::size_t tables = std::size_t(font.at(4)) << 8 | font.at(5);
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * i;
        if (std::string(font.begin() + long(record), font.begin() + long(record) + 4) == tag) {
            return be32(font, record + 8);
        }
    }
    throw std::runtime_error("the font has no table " + tag);
}

/// Writes a copy of the font at `source` to `target` with the edits made.
inline void writeDamaged(const std::string& source, const std::string& target,
                         const std::vector<Edit>& edits) {
    std::ifstream in(source, std::ios::binary);
    std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    for (const Edit& edit : edits) {
        const std::size_t table = tableOffset(font, edit.tag);
        for (std::size_t i = 0; i < edit.count; ++i) {
            const std::size_t at = table + edit.offset + i * edit.stride;
            font.at(at) = static_cast<unsigned char>(std::uint16_t(edit.value) >> 8);
            font.at(at + 1) = static_cast<unsigned char>(edit.value & 0xFF);
        }
    }
    std::ofstream(target, std::ios::binary)
        .write(reinterpret_cast<const char*>(font.data()), std::streamsize(font.size()));
}

} // namespace fontdamage
