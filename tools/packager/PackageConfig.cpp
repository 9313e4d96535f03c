/*
 * Turns the archive password into settings text and such text back into a key-value map; only the
 * writing side validates the password.
 */
#include "PackageConfig.hpp"

#include <sstream>
#include <stdexcept>

namespace pkg {

bool isValidArchivePassword(const std::string& password) {
    if (password.size() != 32) {
        return false;
    }
    for (char c : password) {
        // Where char is signed, bytes from 0x80 up are negative and fail the first test; where
        // unsigned, the second.
        if (c < 0x20 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

std::string packageConfigText(const std::string& archivePassword) {
    if (!isValidArchivePassword(archivePassword)) {
        throw std::invalid_argument("the archive password must be 32 printable ASCII characters");
    }
    return "# Application package settings, written by the packager.\n"
           "archive_password=" +
           archivePassword + "\n";
}

std::map<std::string, std::string> parsePackageConfig(const std::string& text) {
    std::map<std::string, std::string> settings;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos) {
            continue;
        }
        // Splitting at the first "=" keeps later ones in the value: "k=a=b" stores "a=b" under
        // "k".
        settings[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return settings;
}

} // namespace pkg
