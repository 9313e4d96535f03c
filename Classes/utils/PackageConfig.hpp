#pragma once

#include <string>

/// The application package's configuration file "package.conf", read once at start.
///
/// Format: one setting per line as key=value (key before the first "=", value after it, both
/// as they stand); empty lines and lines starting with "#" are skipped; a later line wins.
/// The game reads the key "archive_password": the password of every ".bn" archive, 32
/// printable ASCII characters. The password lives only here, never in the game's code.
///
/// Process-wide, never destroyed. Main thread only.
class PackageConfig {
  public:
    /// Reads "package.conf" from the package root on the first call; later calls do nothing.
    static void initialize();
    /// Reads the configuration file at `fullPath`, replacing what was read before. False when
    /// the file cannot be read or holds no valid archive password; the password is then empty.
    static bool load(const std::string& fullPath);
    /// The archive password; empty when none was read (every archive read then fails).
    /// Runs `initialize` when nothing has been read yet.
    static const std::string& archivePassword();
    /// True when the text is exactly 32 printable ASCII characters.
    static bool isValidPassword(const std::string& password);

  private:
    static bool mLoaded;
    static std::string mArchivePassword;
};
