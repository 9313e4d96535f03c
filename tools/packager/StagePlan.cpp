#include "StagePlan.hpp"

namespace pkg {

const std::vector<LevelRange>& stageLevelRanges() {
    // the first three walk through most items; the later ones overlap them so that replays
    // of a stage meet items in new company
    static const std::vector<LevelRange> ranges = {{0, 5},   {6, 11}, {12, 17},
                                                   {15, 20}, {3, 8},  {9, 14}};
    return ranges;
}

std::vector<StageEntry> stagePlan(const std::vector<std::string>& locationNames) {
    std::vector<StageEntry> stages;
    for (const std::string& name : locationNames) {
        stages.push_back(StageEntry{name, stageLevelRanges()});
    }
    return stages;
}

std::string stagesXml(const std::vector<StageEntry>& stages) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<stages>\n";
    for (const StageEntry& stage : stages) {
        out += "    <stage>\n";
        for (const LevelRange& level : stage.levels) {
            out += "        <level location=\"" + stage.location + "\" start=\"" +
                   std::to_string(level.start) + "\" end=\"" + std::to_string(level.end) + "\"/>\n";
        }
        out += "    </stage>\n";
    }
    return out + "</stages>\n";
}

} // namespace pkg
