#include "ContentCheck.hpp"

#include "IconStrip.hpp"
#include "ImageDecode.hpp"
#include "ThreadPool.hpp"
#include "common/Output.hpp"
#include "tools/archive/PasswordArchive.hpp"
#include "tools/packageformat/StageList.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace pkg {

namespace fs = std::filesystem;

namespace {

void checkStages(const std::vector<StageEntry>& stages, const CheckInput& input,
                 std::vector<std::string>& violations) {
    if (stages.empty()) {
        violations.push_back("stages.xml: no stages");
    }
    if (stages.size() > input.documents.size()) {
        violations.push_back("stages.xml: " + std::to_string(stages.size()) +
                             " stages but item positions for only " +
                             std::to_string(input.documents.size()));
    }
    for (size_t s = 0; s < stages.size(); ++s) {
        const StageEntry& stage = stages[s];
        const std::string where = "stage " + std::to_string(s);
        if (stage.location.find('|') != std::string::npos) {
            violations.push_back(where + ": levels at different locations " + stage.location);
        }
        if (stage.levels.empty()) {
            violations.push_back(where + ": no levels");
        }
        const int itemCount =
            s < input.locationBoxes.size() ? static_cast<int>(input.locationBoxes[s].size()) : 0;
        for (size_t l = 0; l < stage.levels.size(); ++l) {
            const LevelRange& range = stage.levels[l];
            if (range.start < 0 || range.end > kItemsPerLocation - 1 || range.start > range.end ||
                range.end >= itemCount) {
                violations.push_back(where + " level " + std::to_string(l) + ": range " +
                                     std::to_string(range.start) + ".." +
                                     std::to_string(range.end) + " outside the stage's " +
                                     std::to_string(itemCount) + " items");
            }
        }
    }
}

void checkPositions(const CheckInput& input, size_t stageCount,
                    std::vector<std::string>& violations) {
    for (size_t s = 0; s < stageCount && s < input.documents.size(); ++s) {
        const std::string where = "document " + std::to_string(s);
        std::vector<ItemPosition> positions;
        try {
            positions = parseLevelDocument(input.documents[s]);
        } catch (const std::exception& e) {
            violations.push_back(where + ": " + e.what());
            continue;
        }
        if (positions.size() != static_cast<size_t>(kItemsPerLocation)) {
            violations.push_back(where + ": " + std::to_string(positions.size()) +
                                 " items instead of " + std::to_string(kItemsPerLocation));
        }
        const std::vector<ItemBox> none;
        const std::vector<ItemBox>& boxes =
            s < input.locationBoxes.size() ? input.locationBoxes[s] : none;
        if (boxes.size() != positions.size()) {
            violations.push_back(where + ": item sizes do not match its items");
            continue;
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            const std::string item = where + " item " + std::to_string(i);
            const ItemBox& box = boxes[i];
            if (box.x != positions[i].x || box.y != positions[i].y) {
                violations.push_back(item + ": drawn at another place than carried");
            }
            if (positions[i].x < 0 || positions[i].x > kMaxItemX || positions[i].y < 0 ||
                positions[i].y > kMaxItemY) {
                violations.push_back(item + ": position outside 0..1156 x 0..743");
            }
            if (!boxInsidePicture(box)) {
                violations.push_back(item + ": not inside its picture");
            }
            const int longer = std::max(box.width, box.height);
            if (longer < kMinItemSide || longer > kMaxItemSide) {
                violations.push_back(item + ": longer side " + std::to_string(longer) +
                                     " outside 36..56");
            }
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (boxesOverlap(box, boxes[j])) {
                    violations.push_back(item + ": overlaps item " + std::to_string(j));
                }
            }
        }
    }
}

// the sizes the game relies on; 0 means any size
struct ExpectedSize {
    int width = 0;
    int height = 0;
};

ExpectedSize expectedSize(const RequiredName& name, const CheckInput& input,
                          const std::vector<StageEntry>& stages) {
    if (name.entry == "icon.jpg") {
        return {kIconTileWidth * 3, kIconTileHeight};
    }
    if (name.entry == "background.jpg") {
        return {kPictureWidth, kPictureHeight};
    }
    if (name.entry.rfind("item_", 0) == 0) {
        const int id = std::atoi(name.entry.c_str() + 5);
        for (size_t s = 0; s < stages.size() && s < input.locationBoxes.size(); ++s) {
            if (name.path.rfind("levels/" + stages[s].location + "/", 0) == 0 &&
                id < static_cast<int>(input.locationBoxes[s].size())) {
                return {input.locationBoxes[s][id].width, input.locationBoxes[s][id].height};
            }
        }
    }
    return {};
}

// images the game draws with a repeating texture
bool mustRepeat(const RequiredName& name) {
    return name.entry.empty() && name.path == "hint_energy.png";
}

bool isPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

std::string checkName(const RequiredName& name, const CheckInput& input,
                      const std::vector<StageEntry>& stages) {
    const fs::path path = input.packageDir / name.path;
    std::vector<unsigned char> bytes;
    if (name.entry.empty()) {
        std::error_code error;
        if (!fs::is_regular_file(path, error) || fs::file_size(path, error) == 0) {
            return name.path + ": missing or empty";
        }
        if (name.kind != ContentKind::Image) {
            return "";
        }
        bytes = readFile(path);
    } else {
        const arc::EntryData entry =
            arc::PasswordArchive(path.string()).read(name.entry, input.password);
        if (!entry.ok()) {
            return name.path + ": no entry " + name.entry + " readable with the password (" +
                   arc::describe(entry.error) + ")";
        }
        bytes = entry.toVector();
    }
    if (name.kind != ContentKind::Image) {
        return bytes.empty() ? name.path + ": empty entry " + name.entry : "";
    }
    const std::string label = name.entry.empty() ? name.path : name.path + ":" + name.entry;
    const auto image = decodeImage(bytes);
    if (!image) {
        return label + ": does not decode";
    }
    if (isBlank(*image)) {
        return label + ": blank";
    }
    const ExpectedSize size = expectedSize(name, input, stages);
    if (size.width && (image->width != size.width || image->height != size.height)) {
        return label + ": " + std::to_string(image->width) + " x " + std::to_string(image->height) +
               " instead of " + std::to_string(size.width) + " x " + std::to_string(size.height);
    }
    if (mustRepeat(name) && !(isPowerOfTwo(image->width) && isPowerOfTwo(image->height))) {
        return label + ": " + std::to_string(image->width) + " x " + std::to_string(image->height) +
               ", sides not powers of two (GL ES 2.0 repeats no other texture)";
    }
    return "";
}

} // namespace

std::vector<StageEntry> parseStagesXml(const std::string& text) {
    std::vector<StageEntry> stages;
    for (const pf::StageRecord& record : pf::parseStageList(text)) {
        StageEntry& stage = stages.emplace_back();
        for (const pf::LevelRecord& level : record.levels) {
            // a stage plays at one location: a second one is kept for checkStages to report
            if (stage.levels.empty()) {
                stage.location = level.location;
            } else if (stage.location != level.location) {
                stage.location += "|" + level.location;
            }
            // back to signed, so that a written "-1" still shows as below 0 in the range check
            stage.levels.push_back({static_cast<int>(level.start), static_cast<int>(level.end)});
        }
    }
    return stages;
}

std::vector<std::string> checkPackage(const CheckInput& input) {
    std::vector<std::string> violations;
    std::vector<StageEntry> stages;
    if (input.parts.levels) {
        try {
            const auto bytes = readFile(input.packageDir / pf::kStageListPath);
            stages = parseStagesXml(std::string(bytes.begin(), bytes.end()));
        } catch (const std::exception& e) {
            violations.push_back(e.what());
        }
        checkStages(stages, input, violations);
        checkPositions(input, stages.size(), violations);
    }

    const std::vector<RequiredName> names = requiredNames(stages, input.parts);
    std::vector<std::string> nameViolations(names.size());
    {
        ThreadPool pool(input.jobs);
        for (size_t i = 0; i < names.size(); ++i) {
            pool.submit(names[i].path,
                        [&, i] { nameViolations[i] = checkName(names[i], input, stages); });
        }
        for (const std::string& failure : pool.wait()) {
            violations.push_back(failure);
        }
    }
    for (std::string& violation : nameViolations) {
        if (!violation.empty()) {
            violations.push_back(std::move(violation));
        }
    }
    return violations;
}

} // namespace pkg
