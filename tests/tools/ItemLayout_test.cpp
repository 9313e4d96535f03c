// Item positions: the carried documents, their designer, and the box geometry every check
// of overlap and bounds rests on.

#include "ItemLayout.hpp"
#include "LevelDocumentsFile.hpp"
#include "common/Output.hpp"
#include "tools/packageformat/LevelDocuments.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks the item positions compiled in as kLevelDocuments, and the box arithmetic used on such
// positions. Documents are parsed and held against fixed values, against the text the formatter
// gives back and against the carried bounds, and the committed header is compared with fresh
// output of the designer. Box y counts upwards from the picture's bottom, while topRow gives a row
// counted from its top.
std::vector<pkg::ItemPosition> carried(int document) {
    return pkg::parseLevelDocument(kLevelDocuments[document]);
}

} // namespace

TEST(LevelDocuments, FirstDocumentHoldsTheFirstLocationsPositions) {
    const std::vector<std::pair<int, int>> expected = {
        {658, 257},  {430, 2},    {904, 704}, {149, 695}, {967, 183}, {0, 741},   {701, 192},
        {1086, 588}, {43, 157},   {794, 395}, {214, 617}, {826, 250}, {786, 619}, {358, 26},
        {370, 448},  {1107, 185}, {258, 565}, {841, 166}, {510, 609}, {140, 49},  {1013, 719}};
    const auto items = carried(0);
    ASSERT_EQ(items.size(), expected.size());
    for (size_t id = 0; id < items.size(); ++id) {
        // An item's id is its index in the document, so the same positions in another order fail
        // here.
        EXPECT_EQ(std::make_pair(items[id].x, items[id].y), expected[id]) << "item " << id;
    }
    // rfind with position 0 matches only at the very start, so no declaration or blank may come
    // before the first tag.
    EXPECT_EQ(
        std::string(kLevelDocuments[0]).rfind("<location><item x=\"658\" y=\"257\"/><item", 0), 0u);
}

TEST(LevelDocuments, EveryDocumentIsCompactAndWithinTheCarriedBounds) {
    ASSERT_EQ(kLevelDocumentCount, pkg::kLocationCount);
    for (int d = 0; d < kLevelDocumentCount; ++d) {
        SCOPED_TRACE("document " + std::to_string(d));
        const std::string text = kLevelDocuments[d];
        const auto items = carried(d);
        // Parsing and formatting again must give the carried text byte for byte.
        EXPECT_EQ(pkg::formatLevelDocument(items), text);
        ASSERT_EQ(items.size(), static_cast<size_t>(pkg::kItemsPerLocation));
        for (const auto& item : items) {
            EXPECT_GE(item.x, 0);
            EXPECT_LE(item.x, pkg::kMaxItemX);
            EXPECT_GE(item.y, 0);
            EXPECT_LE(item.y, pkg::kMaxItemY);
        }
    }
}

TEST(LevelDocuments, CommittedHeaderIsWhatTheDesignerWrites) {
    const auto bytes = pkg::readFile(HO_SOURCE_DIR "/tools/packageformat/LevelDocuments.hpp");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              pkg::levelDocumentsHeader(pkg::designLevelPositions(8)))
        << "re-run packager --design-positions tools/packageformat/LevelDocuments.hpp";
}

TEST(ItemLayout, BoxGeometry) {
    const pkg::ItemBox box{10, 20, 30, 40};
    // The top edge lies at 20 + 40 = 60 above the bottom, hence the row 60 short of the picture's
    // height.
    EXPECT_EQ(box.topRow(), pkg::kPictureHeight - 60);
    struct Case {
        pkg::ItemBox other;
        bool overlaps;
    };
    // The box covers columns 10 to 39 and heights 20 to 59, so 40 and 60 are the first values
    // outside.
    const Case cases[] = {{{39, 20, 5, 5}, true},   // one column shared
                          {{40, 20, 5, 5}, false},  // touching on the right edge
                          {{10, 60, 5, 5}, false},  // touching on the top edge
                          {{0, 0, 100, 100}, true}, // containing it
                          {{15, 59, 1, 1}, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(pkg::boxesOverlap(box, c.other), c.overlaps)
            << c.other.x << "," << c.other.y << " " << c.other.width << "x" << c.other.height;
        // Overlap must not depend on which box comes first.
        EXPECT_EQ(pkg::boxesOverlap(c.other, box), c.overlaps);
    }
    // 1144 + 56 = 1200 and 744 + 56 = 800 still count as inside; one column further right does
    // not.
    EXPECT_TRUE(pkg::boxInsidePicture({1144, 744, 56, 56}));
    EXPECT_FALSE(pkg::boxInsidePicture({1145, 0, 56, 56}));
    EXPECT_FALSE(pkg::boxInsidePicture({0, -1, 10, 10}));
}
