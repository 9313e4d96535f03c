/*
 * Copies the stages, in their order, into the package-format library's records and lets it write
 * the text.
 */
#include "StagePlan.hpp"

#include "tools/packageformat/StageList.hpp"

#include <cstdint>

namespace pkg {

std::string stagesXml(const std::vector<StageEntry>& stages) {
    std::vector<pf::StageRecord> records;
    for (const StageEntry& stage : stages) {
        pf::StageRecord& record = records.emplace_back();
        for (const StageLevel& level : stage.levels) {
            // Both ends stay inclusive; they must not be negative, as the cast would wrap them to
            // huge numbers.
            record.levels.push_back({level.location, static_cast<std::uint32_t>(level.range.start),
                                     static_cast<std::uint32_t>(level.range.end)});
        }
    }
    return pf::formatStageList(records);
}

} // namespace pkg
