#pragma once
// Builds the whole application package: the fixed files, the level content (when the scenery
// library is linked), the interface images and the sounds (when their libraries are linked),
// all as jobs of one thread pool; then runs the content check and, on request, the preview.

#include "CommandLine.hpp"

namespace pkg {

/// Builds into line.outDir, printing progress to stdout and problems to stderr. False when a
/// job failed or the content check found a violation.
bool buildPackage(const CommandLine& line);

} // namespace pkg
