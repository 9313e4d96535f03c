#include "tools/manifest/PackageManifest.hpp"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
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

std::optional<std::uint32_t> archiveFingerprint(const std::filesystem::path& file) {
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
        std::error_code error;
        const std::uint64_t size = std::filesystem::file_size(file, error);
        if (error || !std::filesystem::is_regular_file(file, error)) {
            damages.push_back({entry.path, "missing"});
        } else if (size != entry.size) {
            damages.push_back({entry.path, sizeProblem(size, entry.size)});
        } else if (fingerprint(file) != entry.fingerprint) {
            damages.push_back({entry.path, isArchive(file) && !archiveFingerprint(file)
                                               ? "not a readable archive"
                                               : "contents differ from the packed ones"});
        }
    }
    return damages;
}

} // namespace manifest
