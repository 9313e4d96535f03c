#pragma once

#include "tools/manifest/PackageManifest.hpp"

#include <string>
#include <vector>

/// Names a damaged application package: at start "package.conf" as `PackageConfig` reads it,
/// every file of the package's list (`manifest::checkPackage`) and a well-formed archive
/// password that does not open the three smallest archives the list finds whole; when a level
/// starts the files of its folder's own list (`manifest::checkFolder`), so that start-up does not
/// grow with the number of levels. When anything is wrong it writes one log line (stderr,
/// "hidden-objects: damaged package ...", every damage) and shows the game's message box (the
/// first damage and how many more), and play goes on with what is there. A whole package
/// says nothing.
///
/// Main thread.
class PackageCheck {
  public:
    /// Checks the package at the engine's package root and names what is wrong as above.
    /// Returns every damage found, "package.conf" first.
    static std::vector<manifest::Damage> run();
    /// Checks a level's folder ("levels/<name>/", as the level's location prefix) the same way.
    static std::vector<manifest::Damage> runLevel(const std::string& folder);
    /// The message box's text for a non-empty list of damages.
    static std::string message(const std::vector<manifest::Damage>& damages);
};
