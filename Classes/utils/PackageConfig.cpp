/*
 * Reads the archive password from the package's configuration file and keeps it, or the reason
 * there is none, in static fields. `initialize` resolves the path and calls `load`, which takes
 * the text through `readBounded`, the size checks, the parser and the password check, stopping at
 * the first that fails. `archivePassword` triggers that reading on demand.
 */
#include "Classes/utils/PackageConfig.hpp"

#include "engine/platform/FileUtils.hpp"
#include "tools/packageformat/PackageConfig.hpp"

#include <fstream>
#include <map>
#include <optional>

namespace {

// At most one byte beyond the bound, so that a larger file is told apart without reading it.
std::optional<std::string> readBounded(const std::string& path, std::size_t bound) {
    // a FIFO in its place would keep the stream's open waiting forever
    if (!eng::FileUtils::getInstance().isFileExist(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // With a bound of 4096 up to 4097 bytes are asked for; getting all 4097 proves the file too
    // large, whatever its real size.
    std::string text(bound + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail bits, which is the normal case here;
    // only `bad` means a read error.
    if (in.bad()) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}
} // namespace

bool PackageConfig::mLoaded = false;
std::string PackageConfig::mArchivePassword;
std::string PackageConfig::mProblem;

void PackageConfig::initialize() {
    if (mLoaded) {
        return;
    }
    load(eng::FileUtils::getInstance().fullPathForFilename(pf::kPackageConfigName));
}

bool PackageConfig::load(const std::string& fullPath) {
    // Set before the outcome is known, so a failed read also counts and `initialize` does not try
    // again; a direct call of `load` still does.
    mLoaded = true;
    // Cleared first, so that every early return below leaves no password of an earlier file
    // behind.
    mArchivePassword.clear();
    const std::optional<std::string> data = readBounded(fullPath, kMaxSize);
    if (!data) {
        mProblem = "missing or unreadable";
        return false;
    }
    if (data->empty()) {
        mProblem = "empty";
        return false;
    }
    if (data->size() > kMaxSize) {
        mProblem = "larger than " + std::to_string(kMaxSize) + " bytes";
        return false;
    }
    const std::map<std::string, std::string> settings = pf::parsePackageConfig(*data);
    const auto password = settings.find(pf::kArchivePasswordKey);
    if (password == settings.end()) {
        mProblem = "no archive_password line";
        return false;
    }
    if (!isValidPassword(password->second)) {
        mProblem = "archive_password is not 32 printable ASCII characters";
        return false;
    }
    mProblem.clear();
    mArchivePassword = password->second;
    return true;
}

const std::string& PackageConfig::archivePassword() {
    initialize();
    return mArchivePassword;
}

// Also empty before anything has been read, so call `initialize` first to tell that from a good
// file.
const std::string& PackageConfig::problem() {
    return mProblem;
}

bool PackageConfig::isValidPassword(const std::string& password) {
    return pf::isValidArchivePassword(password);
}
