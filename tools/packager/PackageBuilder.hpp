#pragma once
// Builds the whole application package: the fixed files, the level content, the interface
// images and the sounds, all as jobs of one thread pool; then runs the content check and, on
// request, the preview.

#include "CommandLine.hpp"
#include "ContentCheck.hpp"
#include "LevelPlan.hpp"
#include "StagePlan.hpp"

#include <string>
#include <vector>

namespace pkg {

/// What the package holds, worked out before anything is drawn.
struct PackagePlan {
    std::vector<std::string> documents; ///< the carried item documents
    std::vector<StageDesign> design;    ///< every stage's levels and items
    std::vector<StageEntry> stages;     ///< the stage file's entries
};

/// The plan of this packager build.
PackagePlan packagePlan();

/// Builds into line.outDir, printing progress to stdout and problems to stderr. False when a
/// job failed or the content check found a violation.
bool buildPackage(const CommandLine& line);

} // namespace pkg
