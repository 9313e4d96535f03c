#pragma once
// The package's configuration file "package.conf", written by the packager, read by the game
// at start.
//
// Format: one setting per line as key=value; the key is everything before the first "=", the
// value everything after it, both as they stand (no trimming). A line ends at a line feed or
// at the end of the text; a carriage return just before either belongs to the line ending,
// not to the value, so a file saved with CR LF endings reads the same. A carriage return
// anywhere else stays in the value. Empty lines, lines starting with "#" and lines without
// "=" are skipped; a later line wins over an earlier one with the same key. Keys:
//   archive_password  the password of every ".bn" archive: 32 printable ASCII characters.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace pf {

/// File name of the configuration inside the package root.
constexpr const char* kPackageConfigName = "package.conf";
/// Key of the archive password.
constexpr const char* kArchivePasswordKey = "archive_password";
/// Length of a valid archive password.
constexpr std::size_t kArchivePasswordLength = 32;

/// True when `password` has exactly 32 characters, each printable ASCII (0x20 to 0x7e).
bool isValidArchivePassword(std::string_view password);
/// The settings of a configuration text, by key.
std::map<std::string, std::string> parsePackageConfig(std::string_view text);
/// The file's text for the password; throws std::invalid_argument for an invalid password.
std::string packageConfigText(const std::string& archivePassword);

} // namespace pf
