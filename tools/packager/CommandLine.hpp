#pragma once
// The packager's command line:
//   packager --out DIR --font FILE (--password-file F | --password P) [--jobs N]
//            [--preview DIR] [--font-licence FILE]
//   packager --design-positions FILE
// --password-file is the form builds use: the password then stays out of process listings.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pkg {

struct CommandLine {
    std::filesystem::path outDir;
    std::filesystem::path fontPath;
    std::filesystem::path fontLicencePath = "/usr/share/doc/fonts-dejavu-core/copyright";
    std::string password;
    unsigned jobs = 0; ///< 0: one per hardware thread
    std::optional<std::filesystem::path> previewDir;
    std::optional<std::filesystem::path> designPositionsFile;
};

/// Parses the arguments after the program name. Throws std::invalid_argument with a message
/// for the user on unknown options, missing values, a missing required option, an unreadable
/// password file or a password that is not 32 printable ASCII characters.
CommandLine parseCommandLine(const std::vector<std::string>& args);
/// The usage text.
std::string usageText();

} // namespace pkg
