/*
 * Reads a written package back and collects one line of text per violation instead of stopping at
 * the first. The stage list is parsed and its ranges checked first, because the required names are
 * derived from it. The named files and archive entries are then examined on a thread pool, images
 * being decoded and compared with the sizes planned in the design. The levels' pixels come last,
 * since measuring them builds on files that passed.
 */
#include "ContentCheck.hpp"

#include "IconStrip.hpp"
#include "ImageDecode.hpp"
#include "LevelCheck.hpp"
#include "RequiredNames.hpp"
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

// Appends to violations and carries on, so several faults in one stage file show up together.
// Stages and levels count from 0 in the messages.
void checkStages(const std::vector<StageEntry>& stages, const CheckInput& input,
                 std::vector<std::string>& violations) {
    if (stages.empty()) {
        violations.push_back("stages.xml: no stages");
    }
    // Stages and documents are matched by index, so spare documents do no harm, while a surplus
    // stage would have no item positions.
    if (stages.size() > input.documents.size()) {
        violations.push_back("stages.xml: " + std::to_string(stages.size()) +
                             " stages but item positions for only " +
                             std::to_string(input.documents.size()));
    }
    for (size_t s = 0; s < stages.size(); ++s) {
        const StageEntry& stage = stages[s];
        const std::string where = "stage " + std::to_string(s);
        if (stage.levels.empty()) {
            violations.push_back(where + ": no levels");
        }
        for (size_t l = 0; l < stage.levels.size(); ++l) {
            const LevelRange& range = stage.levels[l].range;
            // Both ends are inclusive item indices: with 21 items, 0..20 and 20..20 pass, while
            // 5..21 and 7..6 are reported.
            if (range.start < 0 || range.end > kItemsPerLocation - 1 || range.start > range.end) {
                violations.push_back(where + " level " + std::to_string(l) + ": range " +
                                     std::to_string(range.start) + ".." +
                                     std::to_string(range.end) + " outside the stage's " +
                                     std::to_string(kItemsPerLocation) + " items");
            }
        }
    }
}

// the sizes the game relies on; 0 means any size
struct ExpectedSize {
    int width = 0;
    int height = 0;
};

// The slash after the folder name keeps a folder "1" from matching a path under "levels/10/". The
// pointer refers into input.design and must not outlive it.
const LevelDesign* levelOfFolder(const CheckInput& input, const std::string& path) {
    for (const StageDesign& stage : input.design) {
        for (const LevelDesign& level : stage.levels) {
            if (path.rfind("levels/" + level.folder + "/", 0) == 0) {
                return &level;
            }
        }
    }
    return nullptr;
}

ExpectedSize expectedSize(const RequiredName& name, const CheckInput& input) {
    if (name.entry == "icon.jpg") {
        return {kIconTileWidth * 3, kIconTileHeight};
    }
    if (name.entry == "background.jpg") {
        return {kPictureWidth, kPictureHeight};
    }
    if (name.entry.rfind("item_", 0) == 0) {
        // The number follows the five characters of "item_" and atoi stops at the first non-digit,
        // so "item_7.png" gives 7. An id past the level's list, or a path outside the level
        // folders, ends in the any-size result below.
        const int id = std::atoi(name.entry.c_str() + 5);
        const LevelDesign* level = levelOfFolder(input, name.path);
        if (level && id < static_cast<int>(level->items.size())) {
            const ItemBox& box = level->items[id].placed.box;
            return {box.width, box.height};
        }
    }
    return {};
}

// images the game draws with a repeating texture
bool mustRepeat(const RequiredName& name) {
    return name.entry.empty() && name.path == "hint_energy.png";
}

bool isPowerOfTwo(int n) {
    // A power of two has a single bit set, which n - 1 clears: 64 & 63 is 0, but 96 & 95 is 64.
    // Zero would pass the bit test, hence n > 0.
    return n > 0 && (n & (n - 1)) == 0;
}

// Returns the first fault found, or an empty string for none. The order matters: blankness and
// size can be judged only once the bytes have been read and decoded.
std::string checkName(const RequiredName& name, const CheckInput& input) {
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
    // Plain files that are not images have returned above, so this concerns archive entries, which
    // must merely hold some bytes.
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
    const ExpectedSize size = expectedSize(name, input);
    // A width of 0 means that expectedSize had no demand, and the image may then have any size.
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
        // The reference stays valid because only this stage's own levels grow until the next
        // round.
        StageEntry& stage = stages.emplace_back();
        for (const pf::LevelRecord& level : record.levels) {
            // back to signed, so that a written "-1" still shows as below 0 in the range check
            stage.levels.push_back(
                {level.location, {static_cast<int>(level.start), static_cast<int>(level.end)}});
        }
    }
    return stages;
}

std::vector<std::string> checkPackage(const CheckInput& input) {
    std::vector<std::string> violations;
    std::vector<StageEntry> stages;
    // When reading or parsing throws, stages stays empty. The message is then followed by the "no
    // stages" line from checkStages, and the run goes on.
    try {
        const auto bytes = readFile(input.packageDir / pf::kStageListPath);
        stages = parseStagesXml(std::string(bytes.begin(), bytes.end()));
    } catch (const std::exception& e) {
        violations.push_back(e.what());
    }
    checkStages(stages, input, violations);

    const std::vector<RequiredName> names = requiredNames(stages);
    std::vector<std::string> nameViolations(names.size());
    {
        ThreadPool pool(input.jobs);
        for (size_t i = 0; i < names.size(); ++i) {
            // Each job writes only the slot of its own index, so no lock is needed and the report
            // keeps the order of names. The index is captured by value because the loop moves on
            // while jobs wait.
            pool.submit(names[i].path, [&, i] { nameViolations[i] = checkName(names[i], input); });
        }
        // The slots may be read only after this wait, when the jobs writing them are done.
        for (const std::string& failure : pool.wait()) {
            violations.push_back(failure);
        }
    }
    bool namesSound = true;
    for (std::string& violation : nameViolations) {
        if (!violation.empty()) {
            violations.push_back(std::move(violation));
            namesSound = false;
        }
    }
    // the levels' pixels are measured only over a package whose files are all there
    if (namesSound) {
        checkLevels(input, violations);
    }
    return violations;
}

} // namespace pkg
