#pragma once
// The content check's measures of the levels themselves (ContentCheck.hpp lists the limits):
// every item of every level measured on the finished pixels, the stage averages, and the
// table of both.

#include "ContentCheck.hpp"

#include <string>
#include <vector>

namespace pkg {

/// Measures every level of input.design read back from the package, adds a line per breach
/// to violations and writes the table to input.tableFile when set.
void checkLevels(const CheckInput& input, std::vector<std::string>& violations);

} // namespace pkg
