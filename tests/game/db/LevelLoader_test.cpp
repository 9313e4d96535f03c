/*
 * Checks how LevelLoader turns a location document into a list of items with ids and positions.
 * The tests feed it short texts, a file and the documents carried by LevelDataContainer, then
 * compare the list through the positions helper, which also checks that ids count up from 0. One
 * test reads the same text with the package-format library and expects equal results. A loader can
 * parse repeatedly, and its list then belongs to the latest parse, even a failed one.
 */
#include "Classes/db/Item.hpp"
#include "Classes/db/LevelDataContainer.hpp"
#include "Classes/db/LevelLoader.hpp"
#include "ProgressFile.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "tests/support/Locales.hpp"
#include "tools/packageformat/ItemDocument.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A plain value to compare lists with. Equality is exact, which works because the expected
// fractions, such as 1.5 and 0.25, have exact float forms.
struct Position {
    float x;
    float y;
    bool operator==(const Position& o) const { return x == o.x && y == o.y; }
};

// Lets GoogleTest print positions readably when a comparison fails; it is found because it shares
// Position's namespace.
std::ostream& operator<<(std::ostream& out, const Position& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

/// The positions of a loader's list, checking on the way that ids follow the list order.
std::vector<Position> positions(LevelLoader* loader) {
    std::vector<Position> result;
    eng::Array* list = loader->getItemList();
    for (std::size_t index = 0; index < list->count(); ++index) {
        Item* item = list->at<Item>(index);
        EXPECT_EQ(item->getId(), index);
        result.push_back({item->getPosition().x, item->getPosition().y});
    }
    return result;
}

class LevelLoaderTest : public ::testing::Test {
  protected:
    // The tests never release the loaders and strings that create hands them, so the pool is
    // emptied after each test.
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }
};

} // namespace

TEST_F(LevelLoaderTest, ParsesDocumentsIntoNumberedItems) {
    // The whole table runs again under each locale, since number parsing in the C library follows
    // the locale's decimal sign. 1.5 has to stay 1.5, and 1,5 has to stop at 1, even where a comma
    // is the decimal sign.
    inEachLocale([&] {
        struct Case {
            const char* name;
            const char* document;
            bool ok;
            std::vector<Position> items;
        };
        // A missing coordinate reads as 0, element names are case-sensitive and items count at any
        // depth. A broken document returns false but keeps the items completed before the error:
        // the one cut off at its third item still yields two.
        const Case cases[] = {
            {"empty location", "<location/>", true, {}},
            {"empty location pair", "<location></location>", true, {}},
            {"two items",
             "<location><item x=\"658\" y=\"257\"/><item x=\"430\" y=\"2\"/></location>",
             true,
             {{658, 257}, {430, 2}}},
            {"only y", "<location><item y=\"5\"/></location>", true, {{0, 5}}},
            {"only x", "<location><item x=\"7\"/></location>", true, {{7, 0}}},
            {"fractions",
             "<location><item x=\"1.5\" y=\"0.25\"/></location>",
             true,
             {{1.5f, 0.25f}}},
            {"a comma ends the number",
             "<location><item x=\"1,5\" y=\"-2.5e1\"/></location>",
             true,
             {{1, -25}}},
            {"nested deeper",
             "<location><group><item x=\"1\" y=\"2\"/></group><item x=\"3\" y=\"4\"/></location>",
             true,
             {{1, 2}, {3, 4}}},
            {"other elements, attributes and text",
             "<location>note<Item x=\"9\" y=\"9\"/><thing x=\"8\"/>"
             "<item z=\"1\" y=\"2\" x=\"3\">text</item></location>",
             true,
             {{3, 2}}},
            {"malformed after two items",
             "<location><item x=\"1\" y=\"2\"/><item x=\"3\" y=\"4\"/><item x=",
             false,
             {{1, 2}, {3, 4}}},
            {"mismatched end tag", "<location><item x=\"1\" y=\"1\"/></place>", false, {{1, 1}}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            LevelLoader* loader = LevelLoader::create();
            ASSERT_NE(loader, nullptr);
            EXPECT_EQ(loader->parseText(eng::String::create(c.document)), c.ok);
            EXPECT_EQ(positions(loader), c.items);
        }
    });
}

// The packager checks the documents with the package-format library: both must see the same
// items at the same places, odd values included.
TEST_F(LevelLoaderTest, ReadsAsThePackageFormatLibraryDoes) {
    const char* document =
        "<location><item x=\" 1.5\" y=\"+2\"/><g><item x=\"3px\"/></g><item y=\"-4e1\"/>"
        "<item x=\"\" y=\"abc\"/><Item x=\"9\"/></location>";
    LevelLoader* loader = LevelLoader::create();
    ASSERT_TRUE(loader->parseText(eng::String::create(document)));
    std::vector<Position> expected;
    // The library reports a missing attribute as absent, which is turned into empty text here; the
    // results are cast to float, the type the loader's positions are compared in.
    for (const pf::ItemElement& item : pf::readItemElements(document)) {
        expected.push_back(
            {static_cast<float>(pf::readItemCoordinate(item.x ? item.x->c_str() : "")),
             static_cast<float>(pf::readItemCoordinate(item.y ? item.y->c_str() : ""))});
    }
    EXPECT_EQ(positions(loader), expected);
    // Guards against both readers agreeing on too little: four elements are named item, one of
    // them inside a group, and the capitalised Item does not count.
    EXPECT_EQ(expected.size(), 4u);
}

TEST_F(LevelLoaderTest, EachParseRestartsIdsInANewList) {
    LevelLoader* loader = LevelLoader::create();
    ASSERT_TRUE(loader->parseText(eng::String::create(
        "<location><item x=\"1\" y=\"1\"/><item x=\"2\" y=\"2\"/></location>")));
    eng::Array* first = loader->getItemList();
    // Keeps the first list alive past the next parse. Without it the pointer could dangle, and a
    // new list might even get the same address, which would spoil the comparison below.
    first->retain();

    ASSERT_TRUE(
        loader->parseText(eng::String::create("<location><item x=\"5\" y=\"6\"/></location>")));
    EXPECT_NE(loader->getItemList(), first);
    EXPECT_EQ(positions(loader), (std::vector<Position>{{5, 6}}));
    EXPECT_EQ(first->count(), 2u);
    first->release();

    // A null text fails and also empties the list, so the item from the parse before must not
    // remain.
    EXPECT_FALSE(loader->parseText(nullptr));
    EXPECT_TRUE(loader->getItemList()->empty());
}

TEST_F(LevelLoaderTest, ParsesAFileFromThePackage) {
    TempDir dir;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader reads the file.
    std::ofstream(dir.file("items.xml")) << "<location><item x=\"12\" y=\"34\"/></location>";
    LevelLoader* loader = LevelLoader::create();
    EXPECT_TRUE(loader->parseFile(dir.file("items.xml")));
    EXPECT_EQ(positions(loader), (std::vector<Position>{{12, 34}}));
    EXPECT_FALSE(loader->parseFile(dir.file("missing.xml")));
    EXPECT_TRUE(loader->getItemList()->empty());
}

TEST_F(LevelLoaderTest, ValueForKeyIsEmptyForAMissingMapOrKey) {
    LevelLoader* loader = LevelLoader::create();
    const std::map<std::string, std::string> attributes = {{"x", "3"}};
    EXPECT_EQ(loader->valueForKey("x", &attributes), "3");
    EXPECT_EQ(loader->valueForKey("y", &attributes), "");
    EXPECT_EQ(loader->valueForKey("x", nullptr), "");
}

TEST_F(LevelLoaderTest, CarriedDocumentZeroHoldsTheDesignedPositions) {
    const std::vector<Position> expected = {
        {658, 257},  {430, 2},    {904, 704}, {149, 695}, {967, 183}, {0, 741},   {701, 192},
        {1086, 588}, {43, 157},   {794, 395}, {214, 617}, {826, 250}, {786, 619}, {358, 26},
        {370, 448},  {1107, 185}, {258, 565}, {841, 166}, {510, 609}, {140, 49},  {1013, 719}};
    eng::String* document = LevelDataContainer::getLevelDataById(0);
    ASSERT_NE(document, nullptr);
    // A second request gives the same string object, not a fresh copy.
    EXPECT_EQ(LevelDataContainer::getLevelDataById(0), document);

    LevelLoader* loader = LevelLoader::create();
    ASSERT_TRUE(loader->parseText(document));
    EXPECT_EQ(positions(loader), expected);
}

TEST_F(LevelLoaderTest, EveryCarriedDocumentHoldsTwentyOneItemsInsideThePhotograph) {
    // The ids run from 0 to 14; 15 is the first one without a document, and it and a far larger id
    // give null.
    for (unsigned int id = 0; id < 15; ++id) {
        SCOPED_TRACE("document " + std::to_string(id));
        eng::String* document = LevelDataContainer::getLevelDataById(id);
        ASSERT_NE(document, nullptr);
        LevelLoader* loader = LevelLoader::create();
        ASSERT_TRUE(loader->parseText(document));
        const std::vector<Position> items = positions(loader);
        EXPECT_EQ(items.size(), 21u);
        for (const Position& p : items) {
            // The bounds are inclusive: document 0 has an item at (0, 741), right on the left
            // edge, and it passes.
            EXPECT_TRUE(p.x >= 0 && p.x <= 1156 && p.y >= 0 && p.y <= 743) << p;
        }
    }
    EXPECT_EQ(LevelDataContainer::getLevelDataById(15), nullptr);
    EXPECT_EQ(LevelDataContainer::getLevelDataById(1000), nullptr);
}
