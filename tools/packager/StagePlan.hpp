#pragma once
// The game's stages and levels: 15 stages, one per location, of six levels each. Every level
// of a stage plays at the stage's location and asks for a range of six of its 21 items.

#include <string>
#include <vector>

namespace pkg {

struct LevelRange {
    int start = 0; ///< first item index, inclusive
    int end = 0;   ///< last item index, inclusive
};

struct StageEntry {
    std::string location;           ///< folder under "levels"
    std::vector<LevelRange> levels; ///< in play order
};

/// The ranges every stage uses, in play order.
const std::vector<LevelRange>& stageLevelRanges();
/// One stage per location name, in the given order.
std::vector<StageEntry> stagePlan(const std::vector<std::string>& locationNames);
/// The stage file "levels/stages.xml" for the plan, written by the package-format library.
std::string stagesXml(const std::vector<StageEntry>& stages);

} // namespace pkg
