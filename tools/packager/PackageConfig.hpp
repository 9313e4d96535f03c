#pragma once
// The package's configuration file "package.conf", read by the game at start.
//
// Format: UTF-8 text, one setting per line as key=value, lines ending in a line feed. The key
// is everything before the first "=", the value everything after it, both taken as they stand
// (no trimming). Empty lines and lines starting with "#" are comments. Keys:
//   archive_password  the password of every ".bn" archive: 32 printable ASCII characters.

#include <filesystem>
#include <map>
#include <string>

namespace pkg {

/// File name of the configuration inside the package root.
constexpr const char* kPackageConfigName = "package.conf";

/// True when password has exactly 32 characters, each printable ASCII (0x20 to 0x7e).
bool isValidArchivePassword(const std::string& password);
/// The file's text for the password; throws std::invalid_argument for an invalid password.
std::string packageConfigText(const std::string& archivePassword);
/// The settings of a configuration text; later lines win over earlier ones.
std::map<std::string, std::string> parsePackageConfig(const std::string& text);

} // namespace pkg
