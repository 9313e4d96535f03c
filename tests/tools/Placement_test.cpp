// Where items rest: the rules that put a picture at a place (its base on a surface line, its
// top at a hook, inside a clutter zone), the refusal of a position that rests nowhere, and
// the boxes every designed level draws.

#include "LevelPlan.hpp"
#include "LevelScene.hpp"
#include "Placement.hpp"
#include "tools/packageformat/LevelDocuments.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// a shelf from x 100 to 300 at row 500, a hook at (600, 200), a zone 800..1000 x 300..450
std::vector<art::Place> samplePlaces() {
    return {{art::PlaceKind::Surface, 100, 300, 500, 0, 0.8, "shelf"},
            {art::PlaceKind::Hook, 600, 600, 200, 0, 1, "hook"},
            {art::PlaceKind::Clutter, 800, 1000, 450, 300, 0.6, "books"}};
}

// the lower-left corner (y up) of a picture whose bottom row is the given one
int upFromBottom(double bottomRow) {
    return static_cast<int>(pkg::kPictureHeight - bottomRow);
}

} // namespace

TEST(Placement, PositionsRestAtTheirPlaceOrNowhere) {
    struct Case {
        const char* label;
        pkg::ItemPosition position;
        int room;
        int place;
    };
    const Case cases[] = {
        {"base on the shelf line", {150, upFromBottom(500)}, 40, 0},
        {"base 3 pixels above the line", {150, upFromBottom(497)}, 40, 0},
        {"base floating 6 pixels above", {150, upFromBottom(494)}, 40, -1},
        {"sunk below the line", {150, upFromBottom(506)}, 40, -1},
        {"past the shelf's end", {290, upFromBottom(500)}, 40, -1},
        {"top at the hook, centred", {580, upFromBottom(240)}, 40, 1},
        {"top at the hook, off centre", {600, upFromBottom(240)}, 40, -1},
        {"hanging below the hook", {580, upFromBottom(260)}, 40, -1},
        {"inside the zone", {850, upFromBottom(440)}, 40, 2},
        {"reaching above the zone", {850, upFromBottom(320)}, 40, -1},
        {"open ground", {500, 300}, 40, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pkg::placeAt(samplePlaces(), c.position, c.room), c.place) << c.label;
    }
}

TEST(Placement, AnItemWithoutAPlaceIsRefused) {
    const std::vector<pkg::ItemPosition> positions = {
        {150, upFromBottom(500)}, {500, 300}, {850, upFromBottom(440)}};
    try {
        pkg::slotsAt(positions, samplePlaces(), 50);
        FAIL() << "a position in open ground was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("item 1 at (500, 300) rests at no place"),
                  std::string::npos)
            << e.what();
    }
}

TEST(Placement, EveryPositionOfTheFirstDocumentLandsOnAPlace) {
    const auto positions = pkg::parseLevelDocument(kLevelDocuments[0]);
    const auto slots = pkg::stageSlots(0, positions);
    const auto places = pkg::levelPlaces(pkg::stageLocations()[0]);
    ASSERT_EQ(slots.size(), positions.size());
    for (size_t id = 0; id < slots.size(); ++id) {
        EXPECT_TRUE(pkg::restsAt(places[slots[id].place], positions[id], slots[id].room))
            << "item " << id;
    }
}

TEST(Placement, ItemsRestAsTheirPlaceWantsAndGrowWithItsDepth) {
    const auto places = samplePlaces();
    const pkg::ItemSlot shelf{{150, upFromBottom(500)}, 0, 48};
    const pkg::ItemSlot hook{{580, upFromBottom(240)}, 1, 40};
    // a tall item on the shelf: its base on the line, its height the side times the depth
    const pkg::PlacedItem standing = pkg::placeItem(shelf, places[0], 0.5, 50);
    EXPECT_EQ(standing.box.x, 150);
    EXPECT_EQ(standing.box.y, upFromBottom(500));
    EXPECT_DOUBLE_EQ(standing.drawHeight, 40);
    EXPECT_DOUBLE_EQ(standing.drawY + standing.drawHeight, standing.box.height);
    // thin: padded to the touch side with the item centred in its box
    EXPECT_EQ(standing.box.width, pkg::kMinTouchSide);
    EXPECT_DOUBLE_EQ(standing.drawX * 2 + standing.drawWidth, pkg::kMinTouchSide);
    // never larger than the slot's room
    EXPECT_LE(pkg::placeItem(shelf, places[0], 1, 90).box.width, shelf.room);
    // hung: the room's square, the item's top on its top edge, centred under the hook
    const pkg::PlacedItem hung = pkg::placeItem(hook, places[1], 0.8, 36);
    EXPECT_EQ(hung.box.width, 40);
    EXPECT_EQ(hung.box.height, 40);
    EXPECT_DOUBLE_EQ(hung.drawY, 0);
    EXPECT_DOUBLE_EQ(hung.box.x + hung.drawX + hung.drawWidth * 0.5, 600);
}

TEST(Placement, EveryDesignedLevelKeepsItsBoxesInsideApartAndTouchable) {
    std::vector<std::string> documents(kLevelDocuments, kLevelDocuments + kLevelDocumentCount);
    const auto stages = pkg::designStages(documents);
    ASSERT_EQ(stages.size(), static_cast<size_t>(pkg::kStageCount));
    for (const pkg::StageDesign& stage : stages) {
        ASSERT_EQ(stage.levels.size(), static_cast<size_t>(pkg::kLevelsPerStage));
        for (const pkg::LevelDesign& level : stage.levels) {
            SCOPED_TRACE(level.folder);
            for (size_t i = 0; i < level.items.size(); ++i) {
                const pkg::ItemBox& box = level.items[i].placed.box;
                EXPECT_TRUE(pkg::boxInsidePicture(box)) << "item " << i;
                EXPECT_GE(std::min(box.width, box.height), pkg::kMinTouchSide) << "item " << i;
                EXPECT_TRUE(
                    pkg::kindFits(level.items[i].kind, stage.places[stage.slots[i].place].kind))
                    << "item " << i;
                for (size_t j = i + 1; j < level.items.size(); ++j) {
                    EXPECT_FALSE(pkg::boxesOverlap(box, level.items[j].placed.box))
                        << i << " and " << j;
                }
            }
        }
    }
}
