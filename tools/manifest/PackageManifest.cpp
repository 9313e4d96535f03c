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

// A file opened for reading, with what fstat says of it: the check learns a file's kind and
// size and reads its fingerprint through one open. Closed when it goes. Opened without
// blocking: a FIFO would otherwise wait for a writer forever; it is no regular file, and on a
// regular file the flag changes nothing.
class OpenedFile {
  public:
    explicit OpenedFile(const std::filesystem::path& file)
        : mFd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
        if (mFd >= 0 && ::fstat(mFd, &mInfo) != 0) {
            ::close(mFd);
            mFd = -1;
        }
    }
    ~OpenedFile() {
        if (mFd >= 0) {
            ::close(mFd);
        }
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool isOpen() const { return mFd >= 0; }
    bool isRegular() const { return mFd >= 0 && S_ISREG(mInfo.st_mode); }
    std::uint64_t size() const { return static_cast<std::uint64_t>(mInfo.st_size); }
    int fd() const { return mFd; }

    /// The whole file from where it was left; nothing on a read error.
    std::optional<std::string> readAll() const {
        std::string text;
        char chunk[4096];
        for (;;) {
            const ssize_t got = ::read(mFd, chunk, sizeof chunk);
            if (got < 0) {
                return std::nullopt;
            }
            if (got == 0) {
                return text;
            }
            text.append(chunk, static_cast<std::size_t>(got));
        }
    }

  private:
    int mFd;
    struct stat mInfo {};
};

// The first directory record's CRC read straight from the file: an archive without a comment
// ends in its 22-byte end record, which says where the directory starts. Two reads where
// opening the archive takes a dozen system calls (libzip also converts every entry's time,
// and glibc looks at the time zone file for each conversion); the start-up check reads every
// archive. Nothing when the end is not that record: libzip then searches for it properly.
std::optional<std::uint32_t> plainArchiveFingerprint(const OpenedFile& file) {
    constexpr std::uint64_t kEndRecord = 22;
    constexpr std::uint64_t kDirectoryRecord = 46;
    unsigned char end[kEndRecord];
    unsigned char record[kDirectoryRecord];
    const std::uint64_t size = file.size();
    if (size < kEndRecord + kDirectoryRecord ||
        ::pread(file.fd(), end, kEndRecord, off_t(size - kEndRecord)) != off_t(kEndRecord) ||
        littleEndian32(end) != 0x06054b50u || end[20] != 0 || end[21] != 0) {
        return std::nullopt;
    }
    const std::uint64_t directory = littleEndian32(end + 16);
    if (directory + kDirectoryRecord > size - kEndRecord ||
        ::pread(file.fd(), record, kDirectoryRecord, off_t(directory)) != off_t(kDirectoryRecord) ||
        littleEndian32(record) != 0x02014b50u) {
        return std::nullopt;
    }
    return littleEndian32(record + 16);
}

std::optional<std::uint32_t> archiveFingerprint(const std::filesystem::path& path,
                                                const OpenedFile& file) {
    if (const std::optional<std::uint32_t> crc = plainArchiveFingerprint(file)) {
        return crc;
    }
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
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

std::optional<std::uint32_t> bytesFingerprint(const OpenedFile& file) {
    uLong crc = crc32(0L, Z_NULL, 0);
    std::vector<unsigned char> chunk(kChunk);
    for (;;) {
        const ssize_t got = ::read(file.fd(), chunk.data(), chunk.size());
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return static_cast<std::uint32_t>(crc);
        }
        crc = crc32(crc, chunk.data(), static_cast<uInt>(got));
    }
}

std::optional<std::uint32_t> fingerprintOf(const std::filesystem::path& path,
                                           const OpenedFile& file) {
    if (!file.isRegular()) {
        return std::nullopt;
    }
    return isArchive(path) ? archiveFingerprint(path, file) : bytesFingerprint(file);
}

void writeList(const std::filesystem::path& folder, const std::string& text) {
    std::ofstream out(folder / kManifestName, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + (folder / kManifestName).string());
    }
}

// The packager lists paths below the root only: a damaged list must not send the check to read
// files elsewhere (an absolute path replaces the root when joined to it).
bool insidePackage(const std::string& path) {
    if (path.front() == '/') {
        return false;
    }
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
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
    return fingerprintOf(file, OpenedFile(file));
}

std::string manifestText(const std::filesystem::path& root) {
    std::vector<Entry> entries;
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        const auto& item = *it;
        if (item.is_directory() && std::filesystem::exists(item.path() / kManifestName)) {
            it.disable_recursion_pending();
            continue;
        }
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
        if (!insidePackage(entry.path)) {
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<Damage> checkFolder(const std::filesystem::path& root, const std::string& folder) {
    const std::string name = folder + kManifestName;
    const OpenedFile list(root / name);
    if (list.isOpen() && !list.isRegular()) {
        return {{name, "not a regular file"}};
    }
    const std::optional<std::string> text = list.isOpen() ? list.readAll() : std::nullopt;
    if (!text) {
        return {{name, "missing or unreadable"}};
    }
    const std::optional<std::vector<Entry>> entries = parseManifest(*text);
    if (!entries || entries->empty()) {
        return {{name, "not a file list"}};
    }
    std::vector<Damage> damages;
    for (const Entry& entry : *entries) {
        const std::string entryName = folder + entry.path;
        const std::filesystem::path path = root / entryName;
        const OpenedFile file(path);
        if (!file.isRegular()) {
            damages.push_back({entryName, file.isOpen() ? "not a regular file" : "missing"});
        } else if (file.size() != entry.size) {
            damages.push_back({entryName, sizeProblem(file.size(), entry.size)});
        } else if (const auto print = fingerprintOf(path, file); print != entry.fingerprint) {
            damages.push_back({entryName, isArchive(path) && !print
                                              ? "not a readable archive"
                                              : "contents differ from the packed ones"});
        }
    }
    return damages;
}

std::vector<Damage> checkPackage(const std::filesystem::path& root) {
    return checkFolder(root, "");
}

void writeManifests(const std::filesystem::path& root) {
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(root / kLevelsFolder, error)) {
        if (item.is_directory()) {
            writeList(item.path(), manifestText(item.path()));
        }
    }
    writeList(root, manifestText(root));
}

} // namespace manifest
