#pragma once

#include "engine/platform/AppIdentity.hpp"

#include <optional>
#include <string>
#include <vector>

namespace eng {

/// Where files live: the read-only application package and the per-user writable directory.
///
/// A process-wide singleton that lives until the process ends. Paths are plain UTF-8 texts;
/// directory paths always end with a slash.
class FileUtils {
  public:
    /// The one instance.
    static FileUtils& getInstance();

    /// Sets the application package root; a trailing slash is added when missing.
    void setPackageRoot(const std::string& root);
    /// The package root with its trailing slash; empty until set.
    const std::string& getPackageRoot() const { return mPackageRoot; }

    /// The package root followed by the name; an absolute name is returned unchanged.
    std::string fullPathForFilename(const std::string& filename) const;
    /// The whole regular file at the path as bytes, or nullopt when it cannot be read.
    std::optional<std::vector<unsigned char>> getFileData(const std::string& fullPath) const;
    /// True when a regular file exists at the path.
    bool isFileExist(const std::string& fullPath) const;

    /// The per-user data directory with a trailing slash, created when missing: the override
    /// from `setWritablePath`, else the one `writablePathFromEnvironment` names for the
    /// application's identity (`AppIdentity::get`).
    std::string getWritablePath() const;
    /// Overrides the writable directory (tests, the --data-dir option); empty restores the
    /// environment's choice.
    void setWritablePath(const std::string& path);
    /// The identity's override variable when it names a directory, else
    /// `$XDG_DATA_HOME/<data folder>`, else `$HOME/.local/share/<data folder>`, with a
    /// trailing slash; empty variables count as unset. Creates nothing.
    static std::string writablePathFromEnvironment(const AppIdentity& identity);

  private:
    FileUtils() = default;

    std::string mPackageRoot;
    std::string mWritablePath;
};

} // namespace eng
