#include "engine/platform/FileUtils.hpp"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace {

std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string homeDirectory() {
    std::string home = environmentValue("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid())) {
            home = entry->pw_dir != nullptr ? entry->pw_dir : "";
        }
    }
    return home;
}

} // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setPackageRoot(const std::string& root) {
    mPackageRoot = withTrailingSlash(root);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (!filename.empty() && filename.front() == '/') {
        return filename;
    }
    return mPackageRoot + filename;
}

std::optional<std::vector<unsigned char>>
FileUtils::getFileData(const std::string& fullPath) const {
    // without blocking: opening a FIFO for reading waits for a writer, forever in a package;
    // what is not a regular file is refused below, and on a regular file the flag changes
    // nothing
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<unsigned char> data(static_cast<size_t>(info.st_size));
    size_t done = 0;
    // read until end of file rather than trusting st_size: the file may change while read.
    // Past the expected size a small probe reads on, so a file of the size stat gave is
    // neither grown nor copied
    unsigned char probe[4096];
    for (;;) {
        const bool filled = done == data.size();
        const ssize_t got = filled ? ::read(fd, probe, sizeof probe)
                                   : ::read(fd, data.data() + done, data.size() - done);
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        if (filled) {
            data.insert(data.end(), probe, probe + got);
        }
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    return data;
}

bool FileUtils::isFileExist(const std::string& fullPath) const {
    struct stat info {};
    return ::stat(fullPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string FileUtils::getWritablePath() const {
    const std::string path =
        mWritablePath.empty() ? writablePathFromEnvironment(AppIdentity::get()) : mWritablePath;
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    mWritablePath = withTrailingSlash(path);
}

std::string FileUtils::writablePathFromEnvironment(const AppIdentity& identity) {
    if (!identity.dataDirVariable.empty()) {
        const std::string explicitDir = environmentValue(identity.dataDirVariable.c_str());
        if (!explicitDir.empty()) {
            return withTrailingSlash(explicitDir);
        }
    }
    const std::string folder = withTrailingSlash(identity.dataFolderName);
    const std::string dataHome = environmentValue("XDG_DATA_HOME");
    if (!dataHome.empty()) {
        return withTrailingSlash(dataHome) + folder;
    }
    return withTrailingSlash(homeDirectory()) + ".local/share/" + folder;
}

} // namespace eng
