#include "tools/manifest/PackageManifest.hpp"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

namespace manifest {

namespace {

constexpr const char* kConfigName = "package.conf";
// read in pieces: the largest archives are a few megabytes
constexpr std::size_t kChunk = 1 << 16;

bool isArchive(const std::filesystem::path& file) {
    return file.extension() == ".bn";
}

std::uint32_t littleEndian32(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

// The first directory record's CRC read straight from the file: an archive without a comment
// ends in its 22-byte end record, which says where the directory starts. Four system calls
// where opening the archive takes a dozen (libzip also converts every entry's time, and glibc
// looks at the time zone file for each conversion); the start-up check opens every archive.
// Nothing when the end is not that record: libzip then searches for it properly.
std::optional<std::uint32_t> plainArchiveFingerprint(const std::filesystem::path& file) {
    constexpr std::size_t kEndRecord = 22;
    constexpr std::size_t kDirectoryRecord = 46;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::uint32_t> crc;
    struct stat info {};
    unsigned char end[kEndRecord];
    unsigned char record[kDirectoryRecord];
    if (::fstat(fd, &info) == 0 && info.st_size >= off_t(kEndRecord + kDirectoryRecord) &&
        ::pread(fd, end, kEndRecord, info.st_size - off_t(kEndRecord)) == off_t(kEndRecord) &&
        littleEndian32(end) == 0x06054b50u && end[20] == 0 && end[21] == 0) {
        const off_t directory = littleEndian32(end + 16);
        if (directory + off_t(kDirectoryRecord) <= info.st_size - off_t(kEndRecord) &&
            ::pread(fd, record, kDirectoryRecord, directory) == off_t(kDirectoryRecord) &&
            littleEndian32(record) == 0x02014b50u) {
            crc = littleEndian32(record + 16);
        }
    }
    ::close(fd);
    return crc;
}

std::optional<std::uint32_t> archiveFingerprint(const std::filesystem::path& file) {
    if (const std::optional<std::uint32_t> crc = plainArchiveFingerprint(file)) {
        return crc;
    }
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        return std::nullopt;
    }
    zip_stat_t info;
    zip_stat_init(&info);
    std::optional<std::uint32_t> crc;
    if (zip_stat_index(archive, 0, 0, &info) == 0 && (info.valid & ZIP_STAT_CRC)) {
        crc = info.crc;
    }
    zip_discard(archive);
    return crc;
}

std::optional<std::uint32_t> bytesFingerprint(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    uLong crc = crc32(0L, Z_NULL, 0);
    std::vector<char> chunk(kChunk);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.data()),
                    static_cast<uInt>(in.gcount()));
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(crc);
}

std::string sizeProblem(std::uint64_t found, std::uint64_t packed) {
    if (found == 0) {
        return "empty";
    }
    return (found < packed ? "truncated (" : "longer than packed (") + std::to_string(found) +
           " of " + std::to_string(packed) + " bytes)";
}

} // namespace

std::optional<std::uint32_t> fingerprint(const std::filesystem::path& file) {
    return isArchive(file) ? archiveFingerprint(file) : bytesFingerprint(file);
}

std::string manifestText(const std::filesystem::path& root) {
    std::vector<Entry> entries;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        if (!item.is_regular_file()) {
            continue;
        }
        const std::string path = item.path().lexically_relative(root).generic_string();
        if (path == kManifestName || path == kConfigName) {
            continue;
        }
        const std::optional<std::uint32_t> print = fingerprint(item.path());
        if (!print) {
            throw std::runtime_error("cannot fingerprint " + item.path().string());
        }
        entries.push_back({path, item.file_size(), *print});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.path < b.path; });
    std::string text;
    for (const Entry& entry : entries) {
        char head[40];
        std::snprintf(head, sizeof head, "%" PRIu64 " %08" PRIx32 " ", entry.size,
                      entry.fingerprint);
        text += head + entry.path + "\n";
    }
    return text;
}

std::optional<std::vector<Entry>> parseManifest(const std::string& text) {
    std::vector<Entry> entries;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        Entry entry;
        char crc[9] = {};
        int pathStart = 0;
        if (std::sscanf(line.c_str(), "%" SCNu64 " %8[0-9a-f] %n", &entry.size, crc, &pathStart) !=
                2 ||
            pathStart == 0 || static_cast<std::size_t>(pathStart) >= line.size()) {
            return std::nullopt;
        }
        entry.fingerprint = static_cast<std::uint32_t>(std::stoul(crc, nullptr, 16));
        entry.path = line.substr(static_cast<std::size_t>(pathStart));
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<Damage> checkPackage(const std::filesystem::path& root) {
    std::ifstream in(root / kManifestName, std::ios::binary);
    if (!in) {
        return {{kManifestName, "missing or unreadable"}};
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::optional<std::vector<Entry>> entries = parseManifest(text.str());
    if (!entries || entries->empty()) {
        return {{kManifestName, "not a file list"}};
    }
    std::vector<Damage> damages;
    for (const Entry& entry : *entries) {
        const std::filesystem::path file = root / entry.path;
        struct stat info {};
        if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            damages.push_back({entry.path, "missing"});
        } else if (std::uint64_t(info.st_size) != entry.size) {
            damages.push_back({entry.path, sizeProblem(std::uint64_t(info.st_size), entry.size)});
        } else if (fingerprint(file) != entry.fingerprint) {
            damages.push_back({entry.path, isArchive(file) && !archiveFingerprint(file)
                                               ? "not a readable archive"
                                               : "contents differ from the packed ones"});
        }
    }
    return damages;
}

} // namespace manifest
