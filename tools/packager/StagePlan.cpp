#include "StagePlan.hpp"

#include "tools/packageformat/StageList.hpp"

#include <cstdint>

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
    std::vector<pf::StageRecord> records;
    for (const StageEntry& stage : stages) {
        pf::StageRecord& record = records.emplace_back();
        for (const LevelRange& level : stage.levels) {
            record.levels.push_back({stage.location, static_cast<std::uint32_t>(level.start),
                                     static_cast<std::uint32_t>(level.end)});
        }
    }
    return pf::formatStageList(records);
}

} // namespace pkg
