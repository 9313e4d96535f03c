#include "Classes/utils/PackageConfig.hpp"

#include "engine/platform/FileUtils.hpp"

#include <string_view>

namespace {
constexpr const char* kConfigName = "package.conf";
constexpr std::string_view kPasswordKey = "archive_password";
constexpr std::size_t kPasswordLength = 32;
} // namespace

bool PackageConfig::mLoaded = false;
std::string PackageConfig::mArchivePassword;

void PackageConfig::initialize() {
    if (mLoaded) {
        return;
    }
    load(eng::FileUtils::getInstance().fullPathForFilename(kConfigName));
}

bool PackageConfig::load(const std::string& fullPath) {
    mLoaded = true;
    mArchivePassword.clear();
    const auto data = eng::FileUtils::getInstance().getFileData(fullPath);
    if (!data) {
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(data->data()), data->size());
    std::string password;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) {
            continue;
        }
        if (line.substr(0, equals) == kPasswordKey) {
            password = std::string(line.substr(equals + 1));
        }
    }
    if (!isValidPassword(password)) {
        return false;
    }
    mArchivePassword = password;
    return true;
}

const std::string& PackageConfig::archivePassword() {
    initialize();
    return mArchivePassword;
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
