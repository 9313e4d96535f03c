#include "Classes/utils/PackageConfig.hpp"

#include "engine/platform/FileUtils.hpp"

#include <fstream>
#include <optional>
#include <string_view>

namespace {
constexpr const char* kConfigName = "package.conf";
constexpr std::string_view kPasswordKey = "archive_password";
constexpr std::size_t kPasswordLength = 32;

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
    std::string text(bound + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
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
    load(eng::FileUtils::getInstance().fullPathForFilename(kConfigName));
}

bool PackageConfig::load(const std::string& fullPath) {
    mLoaded = true;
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
    const std::string_view text(*data);
    std::optional<std::string> password;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // files edited on another system end their lines with CR LF
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) {
            continue;
        }
        if (line.substr(0, equals) == kPasswordKey) {
            password = std::string(line.substr(equals + 1));
        }
    }
    if (!password) {
        mProblem = "no archive_password line";
        return false;
    }
    if (!isValidPassword(*password)) {
        mProblem = "archive_password is not 32 printable ASCII characters";
        return false;
    }
    mProblem.clear();
    mArchivePassword = *password;
    return true;
}

const std::string& PackageConfig::archivePassword() {
    initialize();
    return mArchivePassword;
}

const std::string& PackageConfig::problem() {
    return mProblem;
}

bool PackageConfig::isValidPassword(const std::string& password) {
    if (password.size() != kPasswordLength) {
        return false;
    }
    for (const char ch : password) {
        if (ch < 0x20 || ch > 0x7e) {
            return false;
        }
    }
    return true;
}
