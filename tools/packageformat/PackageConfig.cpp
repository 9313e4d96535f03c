/*
 * Reads and writes the text of the package's settings. packageConfigText refuses a password that
 * isValidArchivePassword rejects, while parsePackageConfig takes values as they stand and leaves
 * that check to its caller.
 */
#include "tools/packageformat/PackageConfig.hpp"

#include <stdexcept>

namespace pf {

bool isValidArchivePassword(std::string_view password) {
    if (password.size() != kArchivePasswordLength) {
        return false;
    }
    for (const char c : password) {
        // A byte above 0x7f fails either way: it is negative where char is signed and above 0x7e
        // where it is not.
        if (c < 0x20 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

std::map<std::string, std::string> parsePackageConfig(std::string_view text) {
    std::map<std::string, std::string> settings;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // When the last line has no line feed, this puts start one past the size, which ends the
        // loop.
        start = end + 1;
        // files edited on another system end their lines with CR LF
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Splitting at the first "=" lets a value hold more of them: "a=b=c" gives key "a" and
        // value "b=c".
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) {
            continue;
        }
        settings[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
    }
    return settings;
}

// A valid password holds no line break, so it stays on one line and parsePackageConfig returns it
// unchanged.
std::string packageConfigText(const std::string& archivePassword) {
    if (!isValidArchivePassword(archivePassword)) {
        throw std::invalid_argument("the archive password must be 32 printable ASCII characters");
    }
    return "# Application package settings, written by the packager.\n" +
           std::string(kArchivePasswordKey) + "=" + archivePassword + "\n";
}

} // namespace pf
