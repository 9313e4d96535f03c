#pragma once
// The game's stages and levels as the stage file lists them: 15 stages of six levels, every
// level in its own folder under "levels" and asking for a range of its stage's 21 items.

#include <string>
#include <vector>

namespace pkg {

struct LevelRange {
    int start = 0; ///< first item index, inclusive
    int end = 0;   ///< last item index, inclusive
};

struct StageLevel {
    std::string location; ///< folder under "levels"
    LevelRange range;
};

struct StageEntry {
    std::vector<StageLevel> levels; ///< in play order
};

/// The stage file "levels/stages.xml" for the stages, written by the package-format library.
std::string stagesXml(const std::vector<StageEntry>& stages);

} // namespace pkg
