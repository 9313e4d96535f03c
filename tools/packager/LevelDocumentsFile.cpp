#include "LevelDocumentsFile.hpp"

#include "ImageDecode.hpp"
#include "LevelArt.hpp"
#include "LevelPlan.hpp"
#include "LevelScene.hpp"
#include "ThreadPool.hpp"

#include <stdexcept>

namespace pkg {

const std::vector<ItemPosition>& firstLocationPositions() {
    static const std::vector<ItemPosition> positions = {
        {658, 257},  {430, 2},    {904, 704}, {149, 695}, {967, 183}, {0, 741},   {701, 192},
        {1086, 588}, {43, 157},   {794, 395}, {214, 617}, {826, 250}, {786, 619}, {358, 26},
        {370, 448},  {1107, 185}, {258, 565}, {841, 166}, {510, 609}, {140, 49},  {1013, 719}};
    return positions;
}

namespace {

// rounds of design and measure before a stage's slots are taken as they are
constexpr int kDesignRounds = 6;
// an item's ring must hold this gradient in the design, a little over the check's limit
constexpr double kDesignedGround = 2.2;

// The boxes of the stage's items that lie on plain ground in some level, as the check reads
// the ground: the ring around the item's box, the other items' boxes left out.
std::vector<ItemBox> plainItems(const StageDesign& stage,
                                const std::vector<MeasuredPicture>& variants) {
    std::vector<ItemBox> plain;
    for (const LevelDesign& level : stage.levels) {
        std::vector<ItemBox> boxes;
        for (const LevelItem& item : level.items) {
            boxes.push_back(item.placed.box);
        }
        for (size_t id = 0; id < boxes.size(); ++id) {
            std::vector<ItemBox> others = boxes;
            others.erase(others.begin() + static_cast<long>(id));
            const ItemBox& box = boxes[id];
            if (variants[level.level]
                    .ring(box.x, box.topRow(), box.width, box.height, others)
                    .gradient < kDesignedGround) {
                plain.push_back(box);
            }
        }
    }
    return plain;
}

} // namespace

std::vector<std::vector<ItemPosition>> designLevelPositions(unsigned jobs) {
    // one fixed seed per stage: changing it would move items away from the committed data
    constexpr std::uint32_t kSeedBase = 0x51ed0000u;
    std::vector<std::vector<ItemPosition>> stages(kStageCount);
    stages[0] = firstLocationPositions();
    ThreadPool pool(jobs);
    for (int stage = 1; stage < kStageCount; ++stage) {
        pool.submit("stage " + std::to_string(stage), [&stages, stage] {
            const int location = stageLocations()[stage];
            // the brightest and the darkest variant steer the design; every variant's levels,
            // measured as the check measures them, then forbid where an item lay on plain ground
            std::vector<PaintedLevel> variants;
            std::vector<MeasuredPicture> measured;
            for (int variant = 0; variant < kLevelsPerStage; ++variant) {
                variants.push_back(paintVariant(location, variant));
                // measured as packed: the photograph's JPEG softens the finest grain
                const auto packed =
                    decodeImage(variants.back().picture.encodeJpeg(kBackgroundQuality));
                if (!packed) {
                    throw std::runtime_error("a packed photograph does not decode");
                }
                measured.emplace_back(toCanvas(*packed).surface(),
                                      variants.back().light.brightness);
            }
            SlotDemands demands;
            demands.nearSide = itemSide(levelDifficulty(stage, 0));
            demands.farSide = itemSide(levelDifficulty(stage, kLevelsPerStage - 1));
            demands.pictures = {&measured.front(), &measured.back()};
            demands.cover = variants.front().cover.surface();
            demands.coveredSlots = coveredSlots(stage);
            std::vector<ItemSlot> slots;
            for (int round = 0; round < kDesignRounds; ++round) {
                try {
                    slots = designSlots(levelPlaces(location), demands,
                                        kSeedBase + static_cast<std::uint32_t>(stage));
                } catch (const std::runtime_error&) {
                    // the places hold no more: the last whole design stands
                    if (slots.empty()) {
                        throw;
                    }
                    break;
                }
                std::vector<ItemPosition> positions;
                for (const ItemSlot& slot : slots) {
                    positions.push_back(slot.position);
                }
                const std::vector<ItemBox> plain =
                    plainItems(designStage(stage, stageSlots(stage, positions)), measured);
                if (plain.empty()) {
                    break;
                }
                demands.forbidden.insert(demands.forbidden.end(), plain.begin(), plain.end());
            }
            for (const ItemSlot& slot : slots) {
                stages[stage].push_back(slot.position);
            }
        });
    }
    const std::vector<std::string> failures = pool.wait();
    if (!failures.empty()) {
        throw std::runtime_error("designing the positions: " + failures.front());
    }
    return stages;
}

std::string levelDocumentsHeader(const std::vector<std::vector<ItemPosition>>& locations) {
    std::string out =
        "#pragma once\n"
        "// Item positions of every stage, carried by the game and read by the packager,\n"
        "// so the pictures it packs and the places the game puts them always agree.\n"
        "//\n"
        "// kLevelDocuments[i] belongs to the stage at index i of levels/stages.xml. Each is a\n"
        "// UTF-8 XML document without spaces or line breaks: a <location> root holding 21\n"
        "// empty <item x=\"..\" y=\"..\"/> elements; an item's id is its element's index.\n"
        "// (x, y) is the item picture's lower-left corner in pixels of the 1200 x 800\n"
        "// photograph, measured from its lower-left corner with y upwards (x 0..1156,\n"
        "// y 0..743). Written by `packager --design-positions`; change it only that way.\n"
        "\n"
        "constexpr int kLevelDocumentCount = " +
        std::to_string(locations.size()) +
        ";\n"
        "\n"
        "constexpr const char* kLevelDocuments[kLevelDocumentCount] = {\n";
    for (size_t i = 0; i < locations.size(); ++i) {
        out += "    // document " + std::to_string(i) + "\n    \"<location>\"\n";
        for (const ItemPosition& item : locations[i]) {
            out += "    \"<item x=\\\"" + std::to_string(item.x) + "\\\" y=\\\"" +
                   std::to_string(item.y) + "\\\"/>\"\n";
        }
        out += "    \"</location>\",\n";
    }
    return out + "};\n";
}

} // namespace pkg
