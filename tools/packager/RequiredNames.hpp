#pragma once
// Every file and archive entry the game opens by name, kept in this one list: the content
// check demands each of them, so a renamed or forgotten file fails the package build instead
// of a level at run time.

#include "StagePlan.hpp"

#include <string>
#include <vector>

namespace pkg {

enum class ContentKind {
    Image, ///< a PNG or JPEG that must decode and not be blank
    Other, ///< any other file that must exist and not be empty
};

/// A file of the package, or (when entry is set) one entry of a ".bn" archive.
struct RequiredName {
    std::string path;  ///< relative to the package root
    std::string entry; ///< entry name inside the archive; empty for a plain file
    ContentKind kind = ContentKind::Other;
};

/// The names the game uses with the given stages.
std::vector<RequiredName> requiredNames(const std::vector<StageEntry>& stages);
/// The archive entry names of one location's folder, "levels/<location>/".
std::vector<RequiredName> levelFolderNames(const std::string& location);

} // namespace pkg
