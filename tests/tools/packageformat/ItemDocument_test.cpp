/*
 * Checks two readers of the same XML item documents against each other. The lenient one keeps
 * attribute text as written and turns it into a double on request, while the strict one accepts
 * integer coordinates or throws. The first tests pin each reader alone, the next sends positions
 * through the writer and back, and the last runs both readers over the built-in documents and
 * compares coordinates, so a document on which they differ fails there.
 */
#include "tools/packageformat/ItemDocument.hpp"
#include "tools/packageformat/LevelDocuments.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(ItemDocumentFormat, ACoordinateReadsAsTextToDouble) {
    struct Case {
        const char* text;
        double value;
    };
    // Conversion stops at the first character that cannot continue a number, so "5px" gives 5, and
    // text with no leading number gives 0, as null does. Nothing is reported as an error, which is
    // where the strict reading differs.
    const Case cases[] = {
        {"658", 658}, {"1.5", 1.5}, {" 2", 2}, {"+3", 3},    {"-4", -4},    {"5px", 5},
        {"1e2", 100}, {"", 0},      {"x", 0},  {nullptr, 0}, {".25", 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "null");
        EXPECT_EQ(pf::readItemCoordinate(c.text), c.value);
    }
}

TEST(ItemDocumentFormat, ReadsEveryItemElementAsWritten) {
    const auto items = pf::readItemElements(
        "<location>note<group><item y=\"7\"/></group><Item x=\"9\"/><other x=\"9\"/>"
        "<item z=\"1\" x=\"3.5\" y=\"\">text</item></location>");
    // Depth does not matter but case does: the nested item and the last one count, while Item and
    // other are skipped. An absent attribute stays nullopt and an empty one stays "", so the two
    // remain distinguishable.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].x, std::nullopt);
    EXPECT_EQ(items[0].y, std::optional<std::string>("7"));
    EXPECT_EQ(items[1].x, std::optional<std::string>("3.5"));
    EXPECT_EQ(items[1].y, std::optional<std::string>(""));
    EXPECT_TRUE(pf::readItemElements("<location/>").empty());
    EXPECT_THROW(pf::readItemElements("<location><item x=\"1\"/>"), std::runtime_error);
}

TEST(ItemDocumentFormat, TheStrictReadingWantsWholeNumbers) {
    struct Case {
        const char* name;
        const char* document;
        bool accepted;
    };
    // A missing attribute is accepted as 0, but one that is present must be an integer in full:
    // "1.5", "" and "2px" all throw, although the lenient conversion would give 1.5, 0 and 2.
    const Case cases[] = {
        {"whole numbers", "<location><item x=\"1\" y=\"2\"/></location>", true},
        {"missing coordinates are 0", "<location><item/></location>", true},
        {"fraction", "<location><item x=\"1.5\" y=\"2\"/></location>", false},
        {"empty text", "<location><item x=\"\" y=\"2\"/></location>", false},
        {"trailing text", "<location><item x=\"1\" y=\"2px\"/></location>", false},
        {"beyond int", "<location><item x=\"99999999999\"/></location>", false},
        {"unclosed item", "<location><item x=\"1\" y=\"2\"></location>", false},
        {"unclosed root", "<location>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.accepted) {
            EXPECT_NO_THROW(pf::parseLevelDocument(c.document));
        } else {
            EXPECT_THROW(pf::parseLevelDocument(c.document), std::runtime_error);
        }
    }
    const auto items = pf::parseLevelDocument(
        "<location><group><item y=\"7\"/></group><other x=\"9\"/><item x=\"3\"/></location>");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].x, 0);
    EXPECT_EQ(items[0].y, 7);
    EXPECT_EQ(items[1].x, 3);
}

TEST(ItemDocumentFormat, WritesTheCompactFormItReads) {
    const std::vector<pf::ItemPosition> items = {{658, 257}, {0, 741}, {-3, 12}};
    const std::string text = pf::formatLevelDocument(items);
    EXPECT_EQ(text, "<location><item x=\"658\" y=\"257\"/><item x=\"0\" y=\"741\"/>"
                    "<item x=\"-3\" y=\"12\"/></location>");
    const auto read = pf::parseLevelDocument(text);
    // The sizes have to match before the loop, because it indexes both vectors by the same i.
    ASSERT_EQ(read.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(read[i].x, items[i].x) << i;
        EXPECT_EQ(read[i].y, items[i].y) << i;
    }
    EXPECT_EQ(pf::formatLevelDocument({}), "<location></location>");
}

// the carried documents are what the strict reading and the game's reading agree on
TEST(ItemDocumentFormat, EveryCarriedDocumentReadsTheSameBothWays) {
    for (int d = 0; d < kLevelDocumentCount; ++d) {
        SCOPED_TRACE("document " + std::to_string(d));
        const auto strict = pf::parseLevelDocument(kLevelDocuments[d]);
        const auto written = pf::readItemElements(kLevelDocuments[d]);
        ASSERT_EQ(strict.size(), written.size());
        for (std::size_t i = 0; i < strict.size(); ++i) {
            // The strict int is widened to double for the comparison, which is exact, so a
            // fractional coordinate in the text could not pass as its truncated value.
            EXPECT_EQ(pf::readItemCoordinate(written[i].x->c_str()), strict[i].x) << i;
            EXPECT_EQ(pf::readItemCoordinate(written[i].y->c_str()), strict[i].y) << i;
        }
    }
}

} // namespace
