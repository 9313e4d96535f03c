#pragma once

#include <cstddef>
#include <string>

/// The application package's configuration file "package.conf", read once at start.
///
/// The format is read by the package-format library (tools/packageformat/PackageConfig.hpp),
/// the packager's writer and this reader alike. The game reads the key "archive_password":
/// the password of every ".bn" archive, 32 printable ASCII characters.
/// The password lives only here, never in the game's code. A file above `kMaxSize` bytes is
/// refused unread, so a damaged one never costs more memory than that.
///
/// Process-wide, never destroyed. Main thread only.
class PackageConfig {
  public:
    /// The largest file read; the packaged one is a few dozen bytes.
    static constexpr std::size_t kMaxSize = 4096;

    /// Reads "package.conf" from the package root on the first call; later calls do nothing.
    static void initialize();
    /// Reads the configuration file at `fullPath`, replacing what was read before. False when
    /// the file cannot be read or holds no valid archive password; the password is then empty
    /// and `problem` says why.
    static bool load(const std::string& fullPath);
    /// The archive password; empty when none was read (every archive read then fails).
    /// Runs `initialize` when nothing has been read yet.
    static const std::string& archivePassword();
    /// What is wrong with the file last read, in a few English words ("empty", "missing or
    /// unreadable"...); empty when it gave a valid password.
    static const std::string& problem();
    /// True when the text is exactly 32 printable ASCII characters.
    static bool isValidPassword(const std::string& password);

  private:
    static bool mLoaded;
    static std::string mArchivePassword;
    static std::string mProblem;
};
