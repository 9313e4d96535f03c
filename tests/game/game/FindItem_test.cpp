/*
 * Checks a cell of the find list: how the item's picture is fitted into it, how it switches
 * between a to-find and a found look, and which archive it needs. A picture goes into an archive
 * first, then a cell is made from an item's id, and `activate` and `disable` drive the switch. The
 * look being shown is expected to be the cell's only child, so the tests reach the state through
 * that child and confirm it by geometry, drawn pixels or scene dump.
 */
#include "Classes/db/Item.hpp"
#include "Classes/game/FindItem.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/script/SceneDump.hpp"
#include "tests/game/game/ItemArchives.hpp"

#include <gtest/gtest.h>

using find_test::GlItemArchives;

namespace {

// Adds the list background to the archive fixture and gives the tests short access to a cell's
// inner nodes.
class GlFindItem : public GlItemArchives {
  protected:
    void SetUp() override {
        GlItemArchives::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so the failure has
        // to be asked for here before going on.
        if (HasFatalFailure()) {
            return;
        }
        listBackground();
    }

    // The item gets an id but no position, as the cell is laid out by `side` alone. The result is
    // null when the list picture cannot be read, so tests check it before use.
    FindItem* cell(std::uint32_t id, float side) {
        return FindItem::create(Item::create(id), "a_", side);
    }
    // The look node shown, and its children: the background tile, then the picture.
    static eng::Node* look(FindItem* item) {
        EXPECT_EQ(item->getChildrenCount(), 1u) << "exactly one look is shown";
        // The expectation above does not stop the test, so an empty cell gives null instead of an
        // index into no children.
        return item->getChildrenCount()
                   ? static_cast<eng::Node*>(item->getChildren()->objectAtIndex(0))
                   : nullptr;
    }
    // Does not check `i`; the caller has to know that the node has that many children.
    static eng::Node* child(eng::Node* node, std::size_t i) {
        return static_cast<eng::Node*>(node->getChildren()->objectAtIndex(i));
    }
};

// Where a sprite draws in its parent: its texture rectangle scaled, from its anchored corner.
eng::Rect drawnRect(const eng::Node* node) {
    // The cast is unchecked, so the node passed in must be a sprite; the parameter is a plain node
    // because that is what `child` returns.
    const auto* sprite = static_cast<const eng::Sprite*>(node);
    const eng::Size texture = sprite->getTextureRect().size;
    const eng::Size drawn(texture.width * sprite->getScaleX(),
                          texture.height * sprite->getScaleY());
    const eng::Point& a = sprite->getAnchorPoint();
    const eng::Point& p = sprite->getPosition();
    return {p.x - drawn.width * a.x, p.y - drawn.height * a.y, drawn.width, drawn.height};
}

// The tolerance absorbs float rounding: a scale of 56 / 100 has no exact binary value, so a width
// of 56 may come back slightly off.
void expectRect(const eng::Rect& actual, const eng::Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

} // namespace

// The picture is fitted into 80 % of the cell, keeping its aspect ratio, and centred.
TEST_F(GlFindItem, PictureFitsEightyPercentOfTheCellCentred) {
    struct Case {
        const char* name;
        int w, h;
        float side;
        eng::Rect picture;
    };
    // First row: 80 % of 70 is 56, the width limits the scale to 0.56, and 100 × 50 becomes 56 ×
    // 28 with margins (70 - 56) / 2 = 7 and (70 - 28) / 2 = 21. In the second the height limits,
    // 40 in a box of 40, so the size stays. The third shows that small pictures are enlarged, from
    // 10 to 80.
    const Case cases[] = {
        {"wide 100 x 50 in 70", 100, 50, 70, {7, 21, 56, 28}},
        {"tall 20 x 40 in 50", 20, 40, 50, {15, 5, 20, 40}},
        {"square 10 x 10 in 100", 10, 10, 100, {10, 10, 80, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        archive("a_find_12.bn", "find_12.png", png(c.w, c.h));
        FindItem* item = cell(12, c.side);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getId(), 12u);
        EXPECT_EQ(item->getContentSize(), eng::Size(c.side, c.side));
        EXPECT_EQ(item->getAnchorPoint(), eng::Point(0, 0));
        // The order matters: a new cell starts in the to-find look, and `activate` then switches
        // it for the second pass.
        for (bool found : {false, true}) {
            SCOPED_TRACE(found ? "found look" : "to-find look");
            if (found) {
                item->activate();
            }
            eng::Node* shown = look(item);
            ASSERT_NE(shown, nullptr);
            // Fatal on failure, because both children are read by index next.
            ASSERT_EQ(shown->getChildrenCount(), 2u);
            // The tile has to cover the whole cell, whatever the size of its texture.
            expectRect(drawnRect(child(shown, 0)), {0, 0, c.side, c.side});
            expectRect(drawnRect(child(shown, 1)), c.picture);
        }
    }
}

// The looks as drawn: the to-find tile is blue, the found tile green; the picture is red.
TEST_F(GlFindItem, LooksSwitchAndStaySwitched) {
    archive("a_find_12.bn", "find_12.png", png(100, 50));
    FindItem* item = cell(12, 70);
    ASSERT_NE(item, nullptr);
    item->setPosition({10, 10});
    auto drawnLook = [&] {
        // Without clearing, pixels of the previous step could pass for a look that was not drawn
        // at all.
        glClear(GL_COLOR_BUFFER_BIT);
        item->visit(eng::AffineTransform::identity());
        const std::vector<unsigned char> pixels = frame();
        const int height = static_cast<int>(surface().getDrawableSize().height);
        const float k = surface().getContentScaleFactor();
        // Points become pixels through `k`, and the row is flipped because node y grows upwards.
        // With the cell at (10, 10), point (12, 12) is 2 inside its corner, clear of the picture,
        // which starts at (17, 31).
        const eng::Color4B tile = pixelAt(pixels, int(12 * k), height - 1 - int(12 * k));
        // The cell's centre, 10 + 70 / 2 = 45, lies within the picture.
        const eng::Color4B picture = pixelAt(pixels, int(45 * k), height - 1 - int(45 * k));
        EXPECT_EQ(picture.r, 255) << "the picture shows in either look";
        return tile.g == 255 ? std::string("found") : tile.b == 255 ? "toFind" : "neither";
    };
    struct Step {
        const char* op;
        const char* look;
    };
    // Each step acts on the state the one before left, so the list covers `disable` on a new cell,
    // `activate` twice in a row, and a second full round.
    const Step steps[] = {
        {"new", "toFind"},     {"disable", "toFind"}, {"activate", "found"},
        {"activate", "found"}, {"disable", "toFind"}, {"activate", "found"},
    };
    // Taken before any switch, so later steps can compare node identity and not just appearance.
    const eng::Node* firstToFind = look(item);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.op);
        if (std::string(s.op) == "activate") {
            item->activate();
        } else if (std::string(s.op) == "disable") {
            item->disable();
        }
        EXPECT_EQ(drawnLook(), s.look);
        EXPECT_EQ(item->isFound(), std::string(s.look) == "found");
        EXPECT_EQ(eng::SceneDump::dumpNode(*item)["properties"]["look"], s.look);
        if (std::string(s.look) == "toFind") {
            EXPECT_EQ(look(item), firstToFind) << "the same look node comes back";
        }
    }
    EXPECT_EQ(eng::SceneDump::dumpNode(*item)["properties"]["itemId"], 12);
}

// A hidden look is removed without clean-up: an action running on it survives being hidden.
TEST_F(GlFindItem, HiddenLookKeepsItsState) {
    archive("a_find_1.bn", "find_1.png", png(10, 10));
    FindItem* item = cell(1, 40);
    ASSERT_NE(item, nullptr);
    eng::Node* toFind = look(item);
    // Tag and scale serve as marks: a look built anew on the way back would not carry them.
    toFind->setTag(77);
    toFind->setScale(0.5f);
    item->activate();
    item->disable();
    // The look is fetched again, so the marks are read from the node now shown.
    EXPECT_EQ(look(item)->getTag(), 77);
    EXPECT_FLOAT_EQ(look(item)->getScale(), 0.5f);
}

TEST_F(GlFindItem, CellNeedsItsListPictureFromTheNamedArchive) {
    struct Case {
        const char* name;
        const char* archiveName;
        const char* entryName;
        bool made;
    };
    const Case cases[] = {
        {"a_find_12.bn holding find_12.png", "a_find_12.bn", "find_12.png", true},
        {"the item picture's archive name", "a_item_12.bn", "find_12.png", false},
        {"the entry under another name", "a_find_12.bn", "item_12.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        archive(c.archiveName, c.entryName, png(8, 8));
        EXPECT_EQ(cell(12, 40) != nullptr, c.made);
        // The archive of the first row would otherwise still be there and let the second row make
        // a cell.
        std::filesystem::remove(mDir->file(c.archiveName));
    }
    // The name is right and the file exists, so only its contents can be the reason for null.
    pkg::writeTextFile(mDir->file("a_find_12.bn"), "not an archive");
    EXPECT_EQ(cell(12, 40), nullptr) << "a damaged archive";
}
